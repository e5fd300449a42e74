/*
 * Checks that a callback from a panel or a dialog may replace or destroy the very thing that is
 * calling it. One action rebuilds its panel from the handler of a check box; one handler deletes
 * its dialog while the dialog reports a choice.
 */
#include "Support/Fixture.h"

namespace
{

using Inputs = EditTest;

TEST_F(Inputs, APanelCallbackMayBuildThePanelAnew)
{
    struct Growing : vy::VyActionBaseWithDynamicPanel
    {
        void InitAction(kort::IUiView*) override { InitDynamicPanel(); }
        std::wstring GetDynamicPanelCaption() override { return caption; }
        void OnPostProcess() override {}
        bool InitDynamicPanelItems() override
        {
            // The caption is empty at the start, which gives one entry; the callback sets it, so
            // the rebuilt panel has two.
            if (!caption.empty())
                AddTextValueInput(1, L"more", {}, {});
            return AddBoolValueInput(
                0, L"show more", false,
                [this, own = std::wstring(L"a text of the callback's own")](const ruvo::ValueInputBase* pInput) {
                    caption = L"grown";
                    // This replaces the entry whose callback is running. The next line still reads
                    // pInput and the captured text, so both must live until the callback returns.
                    InitDynamicPanel();
                    SetPromptMessage(pInput->GetLabel() + L", " + own);
                });
        }

        std::wstring caption;
    };
    host.Start<Growing>();
    host.CheckInPanel(0, true);
    EXPECT_THAT(host.CurrentPanel()->entries, SizeIs(2));
    EXPECT_EQ(host.Prompt(), L"show more, a text of the callback's own");
}

TEST_F(Inputs, ADialogsHandlerMayCloseTheDialog)
{
    struct Closer : kort::IActionInputEventHandler
    {
        // Destroys the dialog from inside its own event, so nothing on the way back to Choose may
        // touch it.
        void On(kort::IActionInputEventArgs*) override { opDialog.reset(); }

        OwnerPtr<kort::IActionInputDialog> opDialog;
    } closer;
    kort::ControlDefinitions controls;
    controls.push_back(kort::IComboBoxDefinition::Create(L"choice", {}));
    closer.opDialog = kort::IActionInputDialog::Create({}, std::move(controls), nullptr);
    closer.opDialog->GetInputEvent()->Add(&closer);

    // Choose must still report success although the dialog is gone by the time it returns.
    EXPECT_TRUE(host.Dialog()->Choose(L"choice", 1));
    EXPECT_EQ(host.Dialog(), nullptr);
}

} // namespace
