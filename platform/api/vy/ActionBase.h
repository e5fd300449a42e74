#pragma once

#include "kort/Action.h"
#include "ruvo/ValueInputs.h"

namespace vy
{

/// The base of the product family's commands.
class KORT_API VyActionBase : public kort::ActionBase
{
};

/// A command with a panel of inputs beside the cursor. A change runs the input's own callback, then `onEvent`.
class KORT_API VyActionBaseWithDynamicPanel : public VyActionBase, public ruvo::INotificationCenterEventHandler
{
public:
    using ChangeCallback = std::function<void(const ruvo::ValueInputBase*)>;

    virtual bool InitDynamicPanelItems() = 0;
    virtual std::wstring GetDynamicPanelCaption() = 0;
    virtual void OnPostProcess() = 0;
    void onEvent(ruvo::INotificationCenterEventArgs*) override {}

    /// Shows the panel, or builds it anew, also from one of its own callbacks: asks for its items and its caption, then
    /// calls `OnPostProcess`.
    bool InitDynamicPanel();

    /// Each refuses an id that the panel already has.
    bool AddTextValueInput(ruvo::ControlId id, const std::wstring& label, const std::wstring& text,
                           ChangeCallback onChange);
    bool AddBoolValueInput(ruvo::ControlId id, const std::wstring& label, bool value, ChangeCallback onChange);
    bool AddListValueInput(ruvo::ControlId id, const std::wstring& label, const std::vector<std::wstring>& items,
                           int index, ChangeCallback onChange);
    bool AddBoolValueInputGroup(ruvo::ControlId id, const std::wstring& label, const std::vector<std::wstring>& items,
                                ruvo::GroupStyle style, int index, ChangeCallback onChange);
};

} // namespace vy
