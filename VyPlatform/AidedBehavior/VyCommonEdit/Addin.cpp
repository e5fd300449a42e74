/*
 * Registers three plug-ins for aligning openings and takes them out again: a post-processor for
 * picks, a validator of the picked pair and a pre-processor that runs ahead of the edit. Each goes
 * into its own manager and is removed by the key that its class supplies, a Uid or a NAME.
 */
#include "VyCommonEdit/Addin.h"

#include "Alignment/VyOpeningAlignmentCondationValidator.h"
#include "Alignment/VyOpeningAlignmentPickPostProcessor.h"
#include "Alignment/VyOpeningAlignmentPreProcessor.h"
#include "Support/Unloading.h"
#include "vy/AppClosedCallback.h"

namespace
{

constexpr const wchar_t* MODULE_GUID = L"{4C63EA25-A4AB-46F5-AB39-FA8F76824D05}";

// Shared by the unload hook and UnInitializeAddin, so that both remove by the same Uid.
void RemovePickPostProcessor()
{
    vy::ICommonPickPostProcessManager::Get()->Remove(vy::VyOpeningAlignmentPickPostProcessor::Uid());
}

} // namespace

void InitializeAddin()
{
    vy::ICommonPickPostProcessManager::Get()->Add(kort::MakeOwner<vy::VyOpeningAlignmentPickPostProcessor>());
    // The alignment registries go with this library. That one does not, and would call into code that is no longer
    // there.
    vy::AtUnloadLetGo(RemovePickPostProcessor);

    vy::IAlignmentConditionValidatorsManager::Get()->Add(kort::MakeOwner<vy::VyOpeningAlignmentCondationValidator>());
    vy::IAlignmentPreProcessManager::Get()->Add(kort::MakeOwner<vy::VyOpeningAlignmentPreProcessor>());
}

void UnInitializeAddin()
{
    if (!vy::VyAppClosedCallbackManager().ShouldCleanUp(kort::Guid::Parse(MODULE_GUID)))
        return;
    RemovePickPostProcessor();
    vy::IAlignmentConditionValidatorsManager::Get()->Remove(vy::VyOpeningAlignmentCondationValidator::NAME);
    vy::IAlignmentPreProcessManager::Get()->Remove(vy::VyOpeningAlignmentPreProcessor::NAME);
}
