#pragma once

#include "VyCommonEdit/EditUpdateEvents.h"
#include "headless/Host/Host.h"
#include "vy/Categories.h"

#include <gmock/gmock.h>

// What every test file needs, so that each can read as the story of a user and a model.
using namespace testing;
using headless::Curve;
using headless::ElementData;
using headless::Kind;
using headless::Model;
using headless::Trait;
using headless::UserMessage;
using kort::ElementId;
using kort::ElementIds;
using kort::FinishStatus;
using kort::MakeOwner;
using kort::OwnerPtr;
using kort::Vector3d;
using vy::VyCommonEditType;
using Keys = kort::Key;
using BuiltIn = kort::BuiltInCategoryUniIdentities;
using Tarvik = vy::TarvikCategoryUniIdentities;

inline constexpr double PI = kort::Constants::MATH_PI;
/// How exact results are near the origin, and at survey coordinates.
inline constexpr double EXACT = 1e-6;
inline constexpr double EXACT_AT_SURVEY = 1e-3;
inline constexpr Vector3d SURVEY{5e8, 3e9, 0};

/// An edit-update event as a listener saw it.
struct Notice
{
    VyCommonEditType type;
    ElementIds ids;
    bool isInTransaction;

    friend bool operator==(const Notice&, const Notice&) = default;
};

inline Notice BeforeCommit(VyCommonEditType type)
{
    return {type, {}, true};
}

inline Notice AfterCommit(const ElementIds& ids)
{
    return {VyCommonEditType::Committed, ids, false};
}

inline UserMessage Hint(const std::wstring& text)
{
    return {UserMessage::Kind::Hint, {}, text};
}

inline UserMessage Error(const std::wstring& text)
{
    return {UserMessage::Kind::Error, {}, text};
}

inline UserMessage Box(const std::wstring& caption, const std::wstring& text)
{
    return {UserMessage::Kind::Box, caption, text};
}

inline UserMessage MiniBox(const std::wstring& text)
{
    return {UserMessage::Kind::MiniBox, L"提示", text};
}

Matcher<const Vector3d&> IsAt(const Vector3d& point, double tolerance = EXACT);
/// A line from one point to the other, in that direction.
Matcher<const Curve&> Runs(const Vector3d& start, const Vector3d& end, double tolerance = EXACT);
/// An arc from start to end whose middle is `mid`.
Matcher<const Curve&> Bends(const Vector3d& start, const Vector3d& mid, const Vector3d& end, double tolerance = EXACT);

Curve Line(const Vector3d& start, const Vector3d& end);
Curve Arc(const Vector3d& start, const Vector3d& through, const Vector3d& end);
/// Counter-clockwise from the X axis, in plan.
Vector3d Polar(double radius, double degrees);

/// A model, a user in its plan, and a listener on the main channel.
///
/// The test fails on a debug warning, an assertion or a message to the user that it has not taken, and on a
/// transaction that is left open.
class EditTest : public Test
{
protected:
    EditTest();
    ~EditTest() override;

    /// Each answers what has come since it was last called.
    static std::vector<std::wstring> TakeWarnings();
    std::vector<Notice> TakeNotices() { return std::exchange(m_listener.notices, {}); }

    const Curve& CurveOf(ElementId id) const { return *model.Data(id).AsCurve(); }
    Vector3d PlaceOf(ElementId id) const { return model.Data(id).Anchor(); }

    /// Runs a host's own edit, and commits it.
    template <class Work>
    void Edit(const Work& work) const
    {
        const auto opTransaction = kort::IUserTransaction::Create(model.Doc(), L"编辑", true);
        work();
        opTransaction->Commit();
    }

    /// The model is as it was, and has nothing to undo.
    void ExpectUnchanged(const Model::Snapshot& before) const;
    /// The history is one step of that name, and undoing it gives back the model exactly.
    void ExpectOneUndoStep(const std::wstring& name, const Model::Snapshot& before);

    Model model;
    headless::Host host{model};

private:
    struct Listener final : vy::IVyCommonEditUpdateEventHandler
    {
        void On(vy::IVyCommonEditUpdateEventArgs* pArgs) override;

        std::vector<Notice> notices;
    };

    Listener m_listener;
};

// For the messages of failed tests.
namespace kort
{
void PrintTo(const Vector3d& point, std::ostream* pOut);
void PrintTo(const ElementId& id, std::ostream* pOut);
} // namespace kort

namespace headless
{
void PrintTo(const Curve& curve, std::ostream* pOut);
void PrintTo(const UserMessage& message, std::ostream* pOut);
} // namespace headless

void PrintTo(const Notice& notice, std::ostream* pOut);
