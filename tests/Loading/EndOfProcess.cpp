// Ends the process in the middle of a command, in the way that its argument names. All that is asked is a clean end.
#include "Setup/Building.h"
#include "Setup/Commands.h"
#include "VyCommonEdit/ActionAttachToPlate.h"
#include "VyCommonEdit/ActionTrimMultiElement.h"
#include "VyCommonEdit/Addin.h"
#include "VyCommonEdit/ClipBoard.h"
#include "VyCommonEdit/EditUpdateEvents.h"
#include "VyCommonEdit/ElementClickEvents.h"
#include "VyCommonEdit/InteractionEvents.h"
#include "headless/Host/Host.h"

#include <cstdlib>

namespace
{

struct WallClickHandler : vy::IInteractionEventHandler
{
    void Execute(vy::IInteractionEventArgs*) override {}
};

/// Tidies up as a careful host does, however late that is.
struct Application : vy::IVyCommonEditUpdateEventHandler
{
    Application()
    {
        InitializeAddin();
        vy::VyCommonEditEventHandlerProcess::Get()->RegisterEventHandler(this);
        vy::ClipBoard::Get()->Copy(building.model.Doc(), building.model.Plan(), building.room);
        DropClickHandlers();
        vy::IInteractionEventManager::Get()->AddHandler(WallType(), vy::ICommandInteractionEventArgs::GetEventTypeId(),
                                                        kort::MakeOwner<WallClickHandler>());
    }

    ~Application() override
    {
        DropClickHandlers();
        vy::IInteractionEventManager::Get()->DeleteHandler(WallType(),
                                                           vy::ICommandInteractionEventArgs::GetEventTypeId());
        vy::ClipBoard::Get()->ClearContent();
        vy::VyCommonEditEventHandlerProcess::Get()->UnRegisterEventHandler(this);
        UnInitializeAddin();
    }

    static void DropClickHandlers()
    {
        vy::IVyElementClickEventManager::Get()->DeleteClickEventHandler(
            vy::IVyElementDoubleClickEvent::GetClickEventTypeId());
    }

    const kort::UniIdentity& WallType() const
    {
        return building.model.Doc()->GetElement(building.partition)->GetBasicInformation()->GetImplementationUid();
    }

    void On(vy::IVyCommonEditUpdateEventArgs*) override {}

    example::Building building;
    headless::Host host{building.model};
};

/// Older than all that the libraries set up on first use.
kort::OwnerPtr<Application> g_opApplication;

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3)
        return EXIT_FAILURE;
    const std::string command = argv[1];
    const bool isGlobal = std::string(argv[2]) == "global";

    g_opApplication = kort::MakeOwner<Application>();
    headless::Host& host = g_opApplication->host;
    host.Select({g_opApplication->building.partition});
    if (command == "trim")
        host.Start<vy::ActionTrimMultiElement>();
    else if (command == "attach")
        host.Start<vy::ActionAttachToPlate>();
    else if (command == "align")
        host.Start(example::MakeAlign());
    else if (command == "chamfer")
        host.Start(example::MakeChamfer());
    host.Move({3000, 0});
    if (isGlobal)
        return EXIT_SUCCESS;

    // Like the locals of a host that calls `exit`, this is never destroyed.
    [[maybe_unused]] static const Application* volatile s_pAbandoned = g_opApplication.release();
    std::exit(EXIT_SUCCESS);
}
