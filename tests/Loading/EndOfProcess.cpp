// Ends the process in the middle of a command, in the way that its argument names. All that is asked is a clean end.
#include "Setup/Building.h"
#include "Setup/Commands.h"
#include "VyCommonEdit/ActionAttachToPlate.h"
#include "VyCommonEdit/ActionTrimMultiElement.h"
#include "VyCommonEdit/Addin.h"
#include "VyCommonEdit/AlignmentPlugins.h"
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

/// A module's object that listens for edits as long as it lives, on every channel, and that a holder of the add-in's
/// owns. The holder is used before anything else, so it is the oldest.
struct Module : vy::IVyElementClickEventHandler,
                vy::IInteractionEventHandler,
                vy::IAlignmentCondationValidator,
                vy::IAlignmentPreProcessor,
                vy::IVyCommonEditUpdateEventHandler
{
    explicit Module(std::wstring theName) : name(std::move(theName))
    {
        vy::VyCommonEditEventHandlerProcess::Get()->RegisterEventHandler(this);
        vy::VyPreCommonEditEventHandlerProcess::Get()->RegisterEventHandler(this);
        vy::VyPostCommonEditEventHandlerProcess::Get()->RegisterEventHandler(this);
    }

    ~Module() override
    {
        vy::VyPostCommonEditEventHandlerProcess::Get()->UnRegisterEventHandler(this);
        vy::VyPreCommonEditEventHandlerProcess::Get()->UnRegisterEventHandler(this);
        vy::VyCommonEditEventHandlerProcess::Get()->UnRegisterEventHandler(this);
        // Its own handlers too.
        vy::IVyElementClickEventManager::Get()->HasClickEventHandler(
            vy::IVyElementSingleClickEvent::GetClickEventTypeId());
        vy::IInteractionEventManager::Get()->HasHandler(kort::UniIdentity::InvalidUid,
                                                        vy::ICommandInteractionEventArgs::GetEventTypeId());
        vy::IAlignmentPreProcessManager::Get()->Remove(name);
    }

    void On(vy::ICommandInteractionEventArgs*) override {}
    void Execute(vy::IInteractionEventArgs*) override {}
    std::wstring GetName() const override { return name; }
    bool Validate(kort::IUiView*, const kort::NodeReferences&) override { return true; }
    void Process(kort::IUiView*, kort::IGraphicsNodeReference*&, kort::IGraphicsNodeReference*&) override {}
    void ClearCache() override {}
    void On(vy::IVyCommonEditUpdateEventArgs*) override {}

    std::wstring name;
};

/// Gives a module to each holder of a host's code, each holder used before the channels that the modules call.
void HandOverModules()
{
    vy::IVyElementClickEventManager::Get()->AddClickEventHandler(vy::IVyElementSingleClickEvent::GetClickEventTypeId(),
                                                                 kort::MakeOwner<Module>(L"click"));
    vy::IInteractionEventManager::Get()->AddHandler(kort::UniIdentity::InvalidUid,
                                                    vy::ICommandInteractionEventArgs::GetEventTypeId(),
                                                    kort::MakeOwner<Module>(L"interaction"));
    vy::IAlignmentConditionValidatorsManager::Get()->Add(kort::MakeOwner<Module>(L"validator"));
    vy::IAlignmentPreProcessManager::Get()->Add(kort::MakeOwner<Module>(L"pre-processor"));
}

/// Older than all that the libraries set up on first use.
kort::OwnerPtr<Application> g_opApplication;

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3)
        return EXIT_FAILURE;
    const std::string command = argv[1];
    const bool isGlobal = std::string(argv[2]) == "global";

    HandOverModules();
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
