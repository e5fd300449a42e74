#pragma once

#include "kort/InputDialog.h"

namespace headless
{

/// An open dialog, with the user's side of it. Each change answers false when there is no such control to change.
class KORT_API InputDialog final : public kort::IActionInputDialog
{
public:
    InputDialog(std::wstring title, kort::ControlDefinitions controls);
    InputDialog(const InputDialog&) = delete;
    ~InputDialog() override;

    const std::wstring& Title() const { return m_title; }

    template <class Control>
    Control* Find(const std::wstring& id) const
    {
        const auto found = std::ranges::find(m_controls, id, &kort::IControlDefinition::GetId);
        return found == m_controls.end() ? nullptr : kort::quick_cast<Control>(found->get());
    }

    bool Type(const std::wstring& id, const std::wstring& text);
    bool Check(const std::wstring& groupId, const std::wstring& boxId, bool isChecked);
    bool Choose(const std::wstring& id, int index);

    kort::HandlerList<kort::IActionInputEventHandler>* GetInputEvent() override { return &m_handlers; }

private:
    void Tell(const std::wstring& id, kort::IActionInputEventArgs::Value value);

    std::wstring m_title;
    kort::ControlDefinitions m_controls;
    kort::HandlerList<kort::IActionInputEventHandler> m_handlers;
};

} // namespace headless
