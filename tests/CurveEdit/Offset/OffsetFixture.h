#pragma once

#include "Support/Fixture.h"
#include "VyCommonEdit/ActionOffsetCreator.h"

#include <set>

/// The offset command with its default panel.
struct OffsetTest : EditTest
{
    enum Control : ruvo::ControlId
    {
        FIXED_VALUE,
        VALUE,
        COPY
    };
    enum class Mode
    {
        Copy,
        Move
    };

    void Start(const std::wstring& value, Mode mode = Mode::Copy)
    {
        host.Start(vy::ActionOffsetCreator::Create(MakeOwner<vy::ActionOffsetInput>(nullptr)));
        host.TypeInPanel(VALUE, value);
        host.CheckInPanel(COPY, mode == Mode::Copy);
    }

    /// Answers what was previewed at the moment of the click.
    std::vector<Curve> HoverAndClick(const Vector3d& point, int tabs = 0)
    {
        host.Move(point);
        for (int i = 0; i < tabs; ++i)
            host.Press(Keys::Tab);
        const std::vector<Curve> preview = host.Preview();
        host.Click(point);
        return preview;
    }

    /// The pairs of elements that are joined, each the lesser id first.
    std::set<std::pair<ElementId, ElementId>> JoinedPairs() const
    {
        std::set<std::pair<ElementId, ElementId>> pairs;
        for (const ElementId id : model.Ids(Kind::Join))
        {
            const headless::Relation& join = *model.Data(id).Get<headless::Relation>();
            pairs.insert(std::minmax(join.first, join.second));
        }
        return pairs;
    }

    void ExpectNoOffsetWasFound() { EXPECT_THAT(TakeWarnings(), ElementsAre(L"vecOffsetElementCurve为空")); }
};
