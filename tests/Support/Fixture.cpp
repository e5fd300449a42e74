/*
 * Gives tests their matchers, short ways to make geometry, readable failure output and a fixture
 * that checks up on each test as it ends. The fixture's destructor fails a test that leaves a
 * transaction open or messages untaken, so a test that provokes warnings must fetch them with
 * TakeWarnings before it ends.
 */
#include "Support/Fixture.h"

#include "headless/Foundation/Text.h"

#include <iomanip>

using headless::Messages;
using headless::ToUtf8;

namespace
{

MATCHER_P2(IsNear, point, tolerance, "is at " + PrintToString(point))
{
    return arg.DistanceTo(point) <= tolerance;
}

} // namespace

Matcher<const Vector3d&> IsAt(const Vector3d& point, double tolerance)
{
    return IsNear(point, tolerance);
}

Matcher<const Curve&> Runs(const Vector3d& start, const Vector3d& end, double tolerance)
{
    // Asks for a straight curve, so an arc between the same ends does not match.
    return AllOf(Property("kind", &Curve::IsArc, false), Property("start", &Curve::Start, IsAt(start, tolerance)),
                 Property("end", &Curve::End, IsAt(end, tolerance)));
}

Matcher<const Curve&> Bends(const Vector3d& start, const Vector3d& mid, const Vector3d& end, double tolerance)
{
    // Does not ask for the kind: a straight line matches too if `mid` is its midpoint.
    return AllOf(Property("start", &Curve::Start, IsAt(start, tolerance)),
                 Property("middle", &Curve::Mid, IsAt(mid, tolerance)),
                 Property("end", &Curve::End, IsAt(end, tolerance)));
}

Curve Line(const Vector3d& start, const Vector3d& end)
{
    // Throws if no line can be made of the points, which ends the test at once.
    return Curve::Line(start, end).value();
}

Curve Arc(const Vector3d& start, const Vector3d& through, const Vector3d& end)
{
    // ArcThrough takes the point on the way last, whereas here it stands between the ends.
    return Curve::ArcThrough(start, end, through).value();
}

Vector3d Polar(double radius, double degrees)
{
    // The angle runs from the x axis towards y: a radius of 1000 at 90 degrees gives about (0,
    // 1000).
    return {radius * std::cos(degrees * PI / 180), radius * std::sin(degrees * PI / 180)};
}

EditTest::EditTest()
{
    vy::VyCommonEditEventHandlerProcess::Get()->RegisterEventHandler(&m_listener);
}

EditTest::~EditTest()
{
    // Comes first so that whatever leaving sets off falls under the checks below.
    headless::Workspace::Instance().Leave();
    EXPECT_FALSE(model.Doc()->IsInTransaction());
    EXPECT_THAT(host.TakeMessages(), IsEmpty());
    // Emptied as it is read, so that the next test does not answer for these messages.
    for (const headless::DebugMessage& message : std::exchange(Messages::Get().debug, {}))
        ADD_FAILURE() << "unexpected: " << ToUtf8(message.text) << "\n  from " << message.origin;
    headless::Translator::Instance().Clear();
}

std::vector<std::wstring> EditTest::TakeWarnings()
{
    std::vector<std::wstring> texts;
    for (const headless::DebugMessage& message : std::exchange(Messages::Get().debug, {}))
        texts.push_back(message.text);
    return texts;
}

void EditTest::ExpectUnchanged(const Model::Snapshot& before) const
{
    // Holds only while there is nothing to undo, even if the model itself is as before.
    EXPECT_THAT(model.UndoNames(), IsEmpty());
    EXPECT_TRUE(model.TakeSnapshot() == before) << "the model has changed";
}

void EditTest::ExpectOneUndoStep(const std::wstring& name, const Model::Snapshot& before)
{
    EXPECT_THAT(model.UndoNames(), ElementsAre(name));
    // Really undoes the step, so the model is back at `before` when this returns.
    EXPECT_TRUE(model.Doc()->Undo());
    ExpectUnchanged(before);
}

void EditTest::Listener::On(vy::IVyCommonEditUpdateEventArgs* pArgs)
{
    // Notes whether the transaction is still open at that moment, which tells a notice before the
    // commit from one after it.
    if (pArgs && pArgs->GetDocument())
        notices.push_back({pArgs->GetEventSubType(), pArgs->GetModifiedElementIds(),
                           headless::Document::From(pArgs->GetDocument())->IsInTransaction()});
}

void kort::PrintTo(const Vector3d& point, std::ostream* pOut)
{
    *pOut << std::setprecision(15) << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

void kort::PrintTo(const ElementId& id, std::ostream* pOut)
{
    *pOut << '#' << id.AsInt64();
}

void headless::PrintTo(const Curve& curve, std::ostream* pOut)
{
    *pOut << PrintToString(curve.Start()) << (curve.IsArc() ? " through " + PrintToString(curve.Mid()) : "") << " to "
          << PrintToString(curve.End());
}

void headless::PrintTo(const UserMessage& message, std::ostream* pOut)
{
    // Indexed by the message's kind, so the order must follow that of the enumeration.
    constexpr const char* KINDS[] = {"hint", "error", "box", "mini box"};
    *pOut << KINDS[static_cast<int>(message.kind)] << " [" << ToUtf8(message.caption) << "] " << ToUtf8(message.text);
}

void PrintTo(const Notice& notice, std::ostream* pOut)
{
    *pOut << "edit " << static_cast<int>(notice.type) << (notice.isInTransaction ? " before" : " after")
          << " the commit, of " << PrintToString(notice.ids);
}
