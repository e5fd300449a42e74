#pragma once

#include "VyCommonEdit/Export.h"
#include "VyCommonEdit/VyEvent.h"
#include "kort/Document.h"

// The channels on which edits are announced to other modules.
namespace vy
{

/// All but `Committed` are sent inside the edit's transaction, and carry no ids.
enum class VyCommonEditType : std::int32_t
{
    /// Also sent when the platform refused the rotation.
    Rotate = 3,
    TrimToAngle = 4,
    /// Also sent when the platform refused the break, and not sent for a post-poured strip.
    Break = 5,
    Offset = 6,
    TrimMultiElement = 8,
    LinearArray = 9,
    DeleteSelection = 12,
    /// After the commit of a rotation or an offset, with the ids of the elements that it changed.
    Committed = 13,
};

/// The sender type of the event. The channels have no sender.
class VY_API IVyCommonEditUpdate
{
};

class VY_API IVyCommonEditUpdateEventArgs : public kort::IEventArgs
{
public:
    /// Null until the arguments are emitted.
    virtual const kort::IEvent* GetEvent() const = 0;
    virtual VyCommonEditType GetEventSubType() const = 0;
    virtual kort::IDocument* GetDocument() const = 0;
    virtual kort::ElementIds GetModifiedElementIds() const = 0;
    virtual kort::ElementIds GetUpdateElementIds() const = 0;
};

class VY_API VyCommonEditUpdateEventArgs : public IVyCommonEditUpdateEventArgs
{
public:
    VyCommonEditUpdateEventArgs(kort::IDocument* pDoc, VyCommonEditType type, const kort::ElementIds& modifiedIds);

    const kort::IEvent* GetEvent() const override { return m_pEvent; }
    VyCommonEditType GetEventSubType() const override { return m_type; }
    kort::IDocument* GetDocument() const override { return m_pDoc; }
    kort::ElementIds GetModifiedElementIds() const override { return m_modifiedIds; }
    kort::ElementIds GetUpdateElementIds() const override { return m_updateIds; }

    void SetEvent(const kort::IEvent* pEvent) { m_pEvent = pEvent; }
    void SetUpdateElementIds(const kort::ElementIds& ids) { m_updateIds = ids; }

private:
    const kort::IEvent* m_pEvent = nullptr;
    VyCommonEditType m_type;
    kort::IDocument* m_pDoc;
    kort::ElementIds m_modifiedIds;
    kort::ElementIds m_updateIds;
};

/// Held weakly: a handler may be destroyed without being unregistered.
class VY_API IVyCommonEditUpdateEventHandler : public kort::WeakReferenceable
{
public:
    virtual void On(IVyCommonEditUpdateEventArgs* pArgs) = 0;

protected:
    IVyCommonEditUpdateEventHandler() = default;
    IVyCommonEditUpdateEventHandler(const IVyCommonEditUpdateEventHandler&) = default;
    IVyCommonEditUpdateEventHandler& operator=(const IVyCommonEditUpdateEventHandler&) = default;
};

class VY_API IVyCommonEditUpdateEvent : public kort::IEvent
{
public:
    virtual std::wstring GetName() const = 0;
    virtual bool Add(IVyCommonEditUpdateEventHandler* pHandler) = 0;
    virtual bool Delete(IVyCommonEditUpdateEventHandler* pHandler) = 0;
    virtual IVyCommonEditUpdate* GetSender() const = 0;
};

class VY_API VyCommonEditUpdateEvent : public VyEvent<IVyCommonEditUpdate, IVyCommonEditUpdateEvent,
                                                      IVyCommonEditUpdateEventHandler, VyCommonEditUpdateEventArgs>
{
public:
    VyCommonEditUpdateEvent(const std::wstring& name, IVyCommonEditUpdate* pSender);
};

/// What the three channels have in common. They are not synchronised.
class VY_API VyEditChannel
{
public:
    /// These two answer false for null only: registering twice keeps one entry.
    bool RegisterEventHandler(IVyCommonEditUpdateEventHandler* pHandler);
    bool UnRegisterEventHandler(IVyCommonEditUpdateEventHandler* pHandler);
    void Emit(VyCommonEditUpdateEventArgs* pArgs);

protected:
    explicit VyEditChannel(const std::wstring& name);

private:
    kort::OwnerPtr<VyCommonEditUpdateEvent> m_opEvent;
};

/// The channel on which the commands announce their edits.
class VY_API VyCommonEditEventHandlerProcess : public VyEditChannel
{
public:
    static VyCommonEditEventHandlerProcess* Get();

private:
    VyCommonEditEventHandlerProcess() : VyEditChannel(L"CommonEditEventHandler") {}
};

/// For other modules, as is the post-edit channel: no command emits on either.
class VY_API VyPreCommonEditEventHandlerProcess : public VyEditChannel
{
public:
    static VyPreCommonEditEventHandlerProcess* Get();

private:
    VyPreCommonEditEventHandlerProcess() : VyEditChannel(L"PreCommonEditEventHandler") {}
};

class VY_API VyPostCommonEditEventHandlerProcess : public VyEditChannel
{
public:
    static VyPostCommonEditEventHandlerProcess* Get();

private:
    VyPostCommonEditEventHandlerProcess() : VyEditChannel(L"PostCommonEditEventHandler") {}
};

} // namespace vy
