/*
 * Checks that the surface picked in the attach dialog carries over between dialogs: a choice made
 * through one behavior is preset in the dialog of another, and an index outside the list is
 * refused without changing it.
 */
#include "Plate/ActionAttachToPlateBehavior.h"
#include "Support/Fixture.h"

namespace
{

using AttachDialog = EditTest;

TEST_F(AttachDialog, OffersTheLastSurfaceAndTakesOnlyPositionsOfItsList)
{
    vy::ActionAttachToPlateBehavior first, second;
    const auto choose = [&](const wchar_t* controlId, int index) {
        kort::IActionInputEventArgs args(controlId, index);
        return first.OnActionInputEvent(&args);
    };
    std::wstring title;
    kort::ControlDefinitions controls;
    ASSERT_TRUE(first.DefineInputDialog(title, controls));
    EXPECT_EQ(title, L"附着");
    EXPECT_EQ(first.GetAttachedSurface(), vy::AttachedSurface::Bottom);

    EXPECT_TRUE(choose(L"oxSelectSurface", 1));
    // An event of another control is accepted and leaves the surface alone.
    EXPECT_TRUE(choose(L"another", 0));
    EXPECT_FALSE(choose(L"oxSelectSurface", -1));
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"m_ComboBoxData不满足要求"));
    EXPECT_EQ(first.GetAttachedSurface(), vy::AttachedSurface::Top);

    // No event reached this object, so index 1 has to come from state that both behaviors share.
    second.DefineInputDialog(title, controls);
    const auto& comboBox = *kort::quick_cast<kort::IComboBoxDefinition>(controls.back().get());
    EXPECT_THAT(comboBox.GetItems(), ElementsAre(L"下表面", L"上表面"));
    EXPECT_EQ(comboBox.GetCurrentIndex(), 1);
    EXPECT_EQ(second.GetAttachedSurface(), vy::AttachedSurface::Top);

    // The choice outlives the test.
    choose(L"oxSelectSurface", 0);
}

} // namespace
