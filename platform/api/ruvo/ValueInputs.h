/*
 * Models each panel input as an object with an id, a label and a typed value, and wraps a changed
 * input in event arguments for a handler. The base class carries what does not depend on the
 * value's type, so that inputs of different kinds can be passed as one pointer type. The template
 * below it adds the value, and the concrete classes give each kind its own object type.
 */
#pragma once

#include "kort/Object.h"

#include <cstdint>
#include <vector>

// The inputs of a command's dynamic panel, and the event that tells of a change to one.
namespace ruvo
{

using ControlId = std::uint16_t;

class KORT_API ValueInputBase : public kort::IObject
{
    KORT_OBJECT(ValueInputBase, kort::IObject)

    ValueInputBase(ControlId id, std::wstring label) : m_id(id), m_label(std::move(label)) {}

    ControlId GetId() const { return m_id; }
    const std::wstring& GetLabel() const { return m_label; }

private:
    ControlId m_id;
    std::wstring m_label;
};

template <class Value>
class ValueInput : public ValueInputBase
{
public:
    ValueInput(ControlId id, std::wstring label, Value value)
        : ValueInputBase(id, std::move(label)), m_value(std::move(value))
    {
    }

    const Value& GetValue() const { return m_value; }
    // Only stores the value: no event is raised from here.
    void SetValue(Value value) { m_value = std::move(value); }

private:
    Value m_value;
};

class KORT_API TextValueInput : public ValueInput<std::wstring>
{
    // Names `ValueInputBase` as the parent because the template in between declares no object type
    // of its own.
    KORT_OBJECT(TextValueInput, ValueInputBase)

    using ValueInput::ValueInput;
};

class KORT_API BoolValueInput : public ValueInput<bool>
{
    KORT_OBJECT(BoolValueInput, ValueInputBase)

    using ValueInput::ValueInput;
};

/// One of several items; the value is its index.
class KORT_API ChoiceInput : public ValueInput<int>
{
    KORT_OBJECT(ChoiceInput, ValueInputBase)

    ChoiceInput(ControlId id, std::wstring label, std::vector<std::wstring> items, int index)
        : ValueInput(id, std::move(label), index), m_items(std::move(items))
    {
    }

    // The inherited value indexes this list from 0. The constructor stores the index as given, so
    // keeping it in range is up to the caller.
    const std::vector<std::wstring>& GetItems() const { return m_items; }

private:
    std::vector<std::wstring> m_items;
};

/// Shown as a drop-down list.
class KORT_API ListValueInput : public ChoiceInput
{
    KORT_OBJECT(ListValueInput, ChoiceInput)

    using ChoiceInput::ChoiceInput;
};

enum class GroupStyle
{
    Exclusive = 1
};

/// Shown as a row of buttons.
class KORT_API BoolValueInputGroup : public ChoiceInput
{
    KORT_OBJECT(BoolValueInputGroup, ChoiceInput)

    using ChoiceInput::ChoiceInput;
};

class KORT_API INotificationCenterEventArgs : public kort::IObject
{
    KORT_OBJECT(INotificationCenterEventArgs, kort::IObject)
};

class KORT_API ValueInputChangeEventArgs : public INotificationCenterEventArgs
{
    KORT_OBJECT(ValueInputChangeEventArgs, INotificationCenterEventArgs)

    explicit ValueInputChangeEventArgs(const ValueInputBase* pInput) : m_pInput(pInput) {}

    const ValueInputBase* GetValueInput() const { return m_pInput; }

private:
    // Not owned: the input has to outlive these arguments, and a handler that wants the value
    // later should copy it.
    const ValueInputBase* m_pInput;
};

class KORT_API INotificationCenterEventHandler
{
public:
    virtual ~INotificationCenterEventHandler() = default;

    // Receives the base type, so a handler has to establish that the arguments are a
    // `ValueInputChangeEventArgs` before it can ask for the input.
    virtual void onEvent(INotificationCenterEventArgs* pArgs) = 0;
};

} // namespace ruvo
