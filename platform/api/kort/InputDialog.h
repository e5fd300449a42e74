#pragma once

#include "kort/Event.h"

#include <map>
#include <optional>
#include <variant>

namespace kort
{

class IAction;

/// One control of an input dialog. It holds what the control shows; setting that raises no event.
class KORT_API IControlDefinition : public IObject
{
    KORT_OBJECT(IControlDefinition, IObject)

    IControlDefinition(std::wstring id, std::wstring label) : m_id(std::move(id)), m_label(std::move(label)) {}

    const std::wstring& GetId() const { return m_id; }
    const std::wstring& GetLabel() const { return m_label; }

private:
    std::wstring m_id;
    std::wstring m_label;
};

using ControlDefinitions = std::vector<OwnerPtr<IControlDefinition>>;

enum class LineEditInputType
{
    /// Reported as a `double`: NaN for a text that is no number.
    Double = 2,
};

class KORT_API ILineEditDefinition : public IControlDefinition
{
    KORT_OBJECT(ILineEditDefinition, IControlDefinition)

    static OwnerPtr<ILineEditDefinition> Create(const std::wstring& id, const std::wstring& label, LineEditInputType)
    {
        return MakeOwner<ILineEditDefinition>(id, label);
    }
    using IControlDefinition::IControlDefinition;

    const std::wstring& GetText() const { return m_text; }
    void SetText(const std::wstring& text) { m_text = text; }
    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool isEnabled) { m_isEnabled = isEnabled; }

private:
    std::wstring m_text;
    bool m_isEnabled = true;
};

enum class CheckState
{
    Unchecked = 0,
    Checked = 2
};

/// A change of one of its boxes is reported as a `bool`, under the group's id, "_" and the box's id.
class KORT_API ICheckBoxGroupDefinition : public IControlDefinition
{
    KORT_OBJECT(ICheckBoxGroupDefinition, IControlDefinition)

    static OwnerPtr<ICheckBoxGroupDefinition> Create(const std::wstring& id, const std::wstring& label)
    {
        return MakeOwner<ICheckBoxGroupDefinition>(id, label);
    }
    using IControlDefinition::IControlDefinition;

    void AddCheckBox(const std::wstring& id, const std::wstring& text, const std::wstring& tooltip, CheckState state)
    {
        m_boxes[id] = {text, tooltip, state};
    }
    /// Empty for a box that the group does not have.
    std::optional<CheckState> GetCheckState(const std::wstring& id) const;
    void SetCheckState(const std::wstring& id, CheckState state);

private:
    struct Box
    {
        std::wstring text;
        std::wstring tooltip;
        CheckState state;
    };

    std::map<std::wstring, Box> m_boxes;
};

/// A choice is reported as an `int`, its index.
class KORT_API IComboBoxDefinition : public IControlDefinition
{
    KORT_OBJECT(IComboBoxDefinition, IControlDefinition)

    static OwnerPtr<IComboBoxDefinition> Create(const std::wstring& id, const std::wstring& label)
    {
        return MakeOwner<IComboBoxDefinition>(id, label);
    }
    using IControlDefinition::IControlDefinition;

    const std::vector<std::wstring>& GetItems() const { return m_items; }
    void AddItem(const std::wstring& text) { m_items.push_back(text); }
    int GetCurrentIndex() const { return m_current; }
    void SetCurrentIndex(int index) { m_current = index; }

private:
    std::vector<std::wstring> m_items;
    int m_current = 0;
};

class KORT_API IActionInputEventArgs : public IEventArgs
{
    KORT_OBJECT(IActionInputEventArgs, IEventArgs)

    using Value = std::variant<bool, int, double>;

    IActionInputEventArgs(std::wstring controlId, Value value) : m_controlId(std::move(controlId)), m_value(value) {}

    const std::wstring& GetControlId() const { return m_controlId; }
    /// `otherwise` when the control reports another type.
    template <class T>
    T GetValueOr(T otherwise) const
    {
        return std::holds_alternative<T>(m_value) ? std::get<T>(m_value) : otherwise;
    }

private:
    std::wstring m_controlId;
    Value m_value;
};

class KORT_API IActionInputEventHandler : public WeakReferenceable
{
public:
    virtual void On(IActionInputEventArgs* pArgs) = 0;
};

/// A dialog beside the view, which is open for as long as the object lives.
class KORT_API IActionInputDialog
{
public:
    static OwnerPtr<IActionInputDialog> Create(const std::wstring& title, ControlDefinitions controls, IAction* pOwner);
    virtual ~IActionInputDialog() = default;

    virtual HandlerList<IActionInputEventHandler>* GetInputEvent() = 0;
};

} // namespace kort
