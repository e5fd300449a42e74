/*
 * Implements the arguments and events for single and double clicks on an element. The Create
 * functions hand out the concrete classes under their interfaces, and those classes share two
 * templates, one for arguments and one for events. An event refers to its arguments without owning
 * them, so the two are made separately and joined by SetEventArgs. The type ids are strings that
 * are made on first use and kept until unloading.
 */
#include "VyCommonEdit/ElementClickEvents.h"
#include "Support/Unloading.h"

namespace vy
{
namespace
{

// Joins the two halves of a click: the element and its uid come from BaseInteractionEventArgs, the
// click's own questions from the interface.
template <class Interface, ClickType TYPE>
class ClickEventArgs : public BaseInteractionEventArgs, public Interface
{
public:
    explicit ClickEventArgs(kort::IElement* pElement) : BaseInteractionEventArgs(pElement) {}

    // Both bases answer safe casts. Those of a click go by its interface.
    kort::ClassKind ObjectKind() const override { return Interface::ObjectKind(); }
    const void* QueryObject(kort::ClassKind kind) const override { return Interface::QueryObject(kind); }

    // Single and double clicks share this id. InteractionEventManager files handlers by it, so one
    // handler gets both kinds for an element and tells them apart by GetClickType.
    const std::wstring& GetEventTypeId() const override { return ICommandInteractionEventArgs::GetEventTypeId(); }
    // Does nothing, as the type is fixed by TYPE when the class is made.
    void SetClickType(ClickType) override {}
    ClickType GetClickType() const override { return TYPE; }
    void SetCommandParameters(const kort::CommandParameters& parameters) override { m_parameters = parameters; }
    kort::CommandParameters& GetCommandParameters() override { return m_parameters; }
    bool IsHandled() const override { return m_isHandled; }
    void SetHandled(bool isHandled) override { m_isHandled = isHandled; }
    bool IsContinueDispatch() const override { return m_isContinued; }
    void SetContinueDispatch(bool isContinued) override { m_isContinued = isContinued; }

private:
    kort::CommandParameters m_parameters;
    // Both flags are only stored here. InteractionEventManager::Execute does not read them, so
    // acting on them is up to whoever sends the click.
    bool m_isHandled = false;
    bool m_isContinued = false;
};

class VyElementSingleClickEventArgs final
    : public ClickEventArgs<IVyElementSingleClickEventArgs, ClickType::SingleClick>
{
    KORT_OBJECT(VyElementSingleClickEventArgs, ClickEventArgs)

    using ClickEventArgs::ClickEventArgs;
};

class VyElementDoubleClickEventArgs final
    : public ClickEventArgs<IVyElementDoubleClickEventArgs, ClickType::DoubleClick>
{
    KORT_OBJECT(VyElementDoubleClickEventArgs, ClickEventArgs)

    using ClickEventArgs::ClickEventArgs;
};

template <class Interface>
class ClickEvent final : public Interface
{
public:
    const std::wstring& GetClickEventTypeId() const override { return Interface::GetClickEventTypeId(); }
    ICommandInteractionEventArgs* GetEventArgs() const override { return m_wpArgs.Get(); }
    void SetEventArgs(ICommandInteractionEventArgs* pArgs) override { m_wpArgs = pArgs; }

private:
    // Weak, so whoever made the arguments must keep them alive for as long as the event is in use.
    kort::WeakRef<ICommandInteractionEventArgs> m_wpArgs;
};

using VyElementSingleClickEvent = ClickEvent<IVyElementSingleClickEvent>;
using VyElementDoubleClickEvent = ClickEvent<IVyElementDoubleClickEvent>;

} // namespace

kort::OwnerPtr<ICommandInteractionEventArgs> ICommandInteractionEventArgs::Create(kort::IElement* pElement,
                                                                                  ClickType type)
{
    // A value that matches neither case leaves the switch and gives null.
    switch (type)
    {
    case ClickType::SingleClick:
        return IVyElementSingleClickEventArgs::Create(pElement);
    case ClickType::DoubleClick:
        return IVyElementDoubleClickEventArgs::Create(pElement);
    }
    return nullptr;
}

const std::wstring& ICommandInteractionEventArgs::GetEventTypeId(StaticId)
{
    // The reference is bound once, and callers may hold on to it until the string goes at
    // unloading.
    static const std::wstring& s_id = *KeepUntilUnload(new std::wstring(L"C36F896F-31D4-4B42-BD78-54B687D65E77"));
    return s_id;
}

kort::OwnerPtr<IVyElementSingleClickEventArgs> IVyElementSingleClickEventArgs::Create(kort::IElement* pElement)
{
    return kort::MakeOwner<VyElementSingleClickEventArgs>(pElement);
}

kort::OwnerPtr<IVyElementSingleClickEvent> IVyElementSingleClickEvent::Create()
{
    return kort::MakeOwner<VyElementSingleClickEvent>();
}

const std::wstring& IVyElementSingleClickEvent::GetClickEventTypeId(StaticId)
{
    static const std::wstring& s_id = *KeepUntilUnload(new std::wstring(L"IVyElementSingleClickEvent"));
    return s_id;
}

kort::OwnerPtr<IVyElementDoubleClickEventArgs> IVyElementDoubleClickEventArgs::Create(kort::IElement* pElement)
{
    return kort::MakeOwner<VyElementDoubleClickEventArgs>(pElement);
}

kort::OwnerPtr<IVyElementDoubleClickEvent> IVyElementDoubleClickEvent::Create()
{
    return kort::MakeOwner<VyElementDoubleClickEvent>();
}

const std::wstring& IVyElementDoubleClickEvent::GetClickEventTypeId(StaticId)
{
    static const std::wstring& s_id = *KeepUntilUnload(new std::wstring(L"IVyElementDoubleClickEvent"));
    return s_id;
}

} // namespace vy
