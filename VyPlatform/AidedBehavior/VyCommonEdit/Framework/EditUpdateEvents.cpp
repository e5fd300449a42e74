#include "Framework/Announce.h"

namespace vy
{

VyCommonEditUpdateEventArgs::VyCommonEditUpdateEventArgs(kort::IDocument* pDoc, VyCommonEditType type,
                                                         const kort::ElementIds& modifiedIds)
    : m_type(type), m_pDoc(pDoc), m_modifiedIds(modifiedIds)
{
}

VyCommonEditUpdateEvent::VyCommonEditUpdateEvent(const std::wstring& name, IVyCommonEditUpdate* pSender)
    : VyEvent(name, pSender)
{
}

VyEditChannel::VyEditChannel(const std::wstring& name)
    : m_opEvent(kort::MakeOwner<VyCommonEditUpdateEvent>(name, nullptr))
{
}

bool VyEditChannel::RegisterEventHandler(IVyCommonEditUpdateEventHandler* pHandler)
{
    m_opEvent->Add(pHandler);
    return pHandler != nullptr;
}

bool VyEditChannel::UnRegisterEventHandler(IVyCommonEditUpdateEventHandler* pHandler)
{
    m_opEvent->Delete(pHandler);
    return pHandler != nullptr;
}

void VyEditChannel::Emit(VyCommonEditUpdateEventArgs* pArgs)
{
    m_opEvent->Emit(pArgs);
}

VyCommonEditEventHandlerProcess* VyCommonEditEventHandlerProcess::Get()
{
    static VyCommonEditEventHandlerProcess s_channel;
    return &s_channel;
}

VyPreCommonEditEventHandlerProcess* VyPreCommonEditEventHandlerProcess::Get()
{
    static VyPreCommonEditEventHandlerProcess s_channel;
    return &s_channel;
}

VyPostCommonEditEventHandlerProcess* VyPostCommonEditEventHandlerProcess::Get()
{
    static VyPostCommonEditEventHandlerProcess s_channel;
    return &s_channel;
}

void Announce(kort::IDocument* pDoc, VyCommonEditType type, const kort::ElementIds& ids)
{
    VyCommonEditUpdateEventArgs args(pDoc, type, ids);
    VyCommonEditEventHandlerProcess::Get()->Emit(&args);
}

} // namespace vy
