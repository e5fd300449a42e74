/*
 * Carries notices of edits to registered handlers over three separate channels, each a single
 * object made on first use. Announce packs the document, the kind of edit and the element ids into
 * arguments and emits them on the main channel; it does not touch the pre and post channels.
 */
#include "Framework/Announce.h"
#include "Support/Unloading.h"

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

// The answer says only whether a handler was given, not whether it was already registered.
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
    static auto* const s_pChannel = KeepUntilUnload(new VyCommonEditEventHandlerProcess);
    return s_pChannel;
}

VyPreCommonEditEventHandlerProcess* VyPreCommonEditEventHandlerProcess::Get()
{
    static auto* const s_pChannel = KeepUntilUnload(new VyPreCommonEditEventHandlerProcess);
    return s_pChannel;
}

VyPostCommonEditEventHandlerProcess* VyPostCommonEditEventHandlerProcess::Get()
{
    static auto* const s_pChannel = KeepUntilUnload(new VyPostCommonEditEventHandlerProcess);
    return s_pChannel;
}

void Announce(kort::IDocument* pDoc, VyCommonEditType type, const kort::ElementIds& ids)
{
    // Lives on the stack, so a handler must not keep the pointer after it returns.
    VyCommonEditUpdateEventArgs args(pDoc, type, ids);
    VyCommonEditEventHandlerProcess::Get()->Emit(&args);
}

} // namespace vy
