/*
 * Tests two ways of sending interaction events to handlers. InteractionEventManager keeps one
 * handler for each element type and event type and climbs the tree of types until it finds one,
 * while the click event manager calls a list of handlers in order until one stops it. In both, a
 * handler that is removed while it runs must live until it has finished. The handlers write names
 * into a log, which Raise and Send return and clear.
 */
#include "Support/Fixture.h"
#include "VyCommonEdit/ElementClickEvents.h"
#include "headless/Foundation/Identities.h"

namespace
{

using kort::UniIdentity;
using Log = std::vector<std::string>;

struct Recorder : vy::IInteractionEventHandler
{
    Recorder(Log& calls, std::string ownName) : log(calls), name(std::move(ownName)) {}
    void Execute(vy::IInteractionEventArgs*) override { log.push_back(name); }

    // Held by reference, so the log has to outlive the manager that owns the recorder.
    Log& log;
    std::string name;
};

struct InteractionRouting : EditTest
{
    bool Add(const UniIdentity& uid, const std::string& name)
    {
        return manager.AddHandler(uid, type, MakeOwner<Recorder>(log, name));
    }

    Log Raise(ElementId id)
    {
        // The temporary that owns the arguments lives until the end of the statement, and so
        // throughout Execute.
        manager.Execute(vy::IVyElementSingleClickEventArgs::Create(model.Doc()->GetElement(id)).get());
        return std::exchange(log, {});
    }

    Log log;
    vy::InteractionEventManager manager;
    const std::wstring type = vy::ICommandInteractionEventArgs::GetEventTypeId();
    headless::UidTree& tree = headless::ImplementationUidTree();
    const ElementId wall = model.AddWall({0, 0}, {6000, 0});
    // The initialisers here build on wall and tree, so these members must stay declared after
    // them.
    const UniIdentity wallUid = model.Doc()->GetElement(wall)->GetBasicInformation()->GetImplementationUid();
    const UniIdentity instanceUid = tree.GetParent(wallUid);
};

TEST_F(InteractionRouting, ReachesTheOwnTypeOrElseTheNearestAncestorOnce)
{
    Add(tree.GetRoot(), "root");
    Add(instanceUid, "instance");
    Add(wallUid, "wall");
    EXPECT_THAT(Raise(wall), ElementsAre("wall"));
    // A line is no kind of instance, so its search passes by the other two handlers and ends at
    // the root.
    EXPECT_THAT(Raise(model.AddLine({0, 0}, {0, 900})), ElementsAre("root"));

    EXPECT_TRUE(manager.DeleteHandler(wallUid, type));
    EXPECT_FALSE(manager.DeleteHandler(wallUid, type));
    EXPECT_FALSE(manager.HasHandler(wallUid, type));
    EXPECT_THAT(Raise(wall), ElementsAre("instance"));
    manager.DeleteHandler(instanceUid, type);
    EXPECT_THAT(Raise(wall), ElementsAre("root"));
    manager.DeleteHandler(tree.GetRoot(), type);
    EXPECT_THAT(Raise(wall), IsEmpty());
}

TEST_F(InteractionRouting, KeepsOneHandlerForAGuidAndAnExactEventType)
{
    auto opFirst = MakeOwner<Recorder>(log, "first");
    // Becomes empty when the manager destroys the handler, which shows that a replaced one is not
    // kept.
    const kort::WeakRef<Recorder> wpFirst = opFirst.get();
    manager.AddHandler(wallUid, type, std::move(opFirst));
    // Only the GUID identifies a type: with another name this still replaces the first handler.
    // The null handler below is refused and leaves the second in place.
    EXPECT_TRUE(Add({wallUid.GetGuid(), L"another name"}, "second"));
    EXPECT_FALSE(manager.AddHandler(wallUid, type, nullptr));

    EXPECT_FALSE(wpFirst);
    EXPECT_THAT(Raise(wall), ElementsAre("second"));
    EXPECT_FALSE(manager.HasHandler(wallUid, L"c36f896f-31d4-4b42-bd78-54b687d65e77"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"opHandler is null."));
    EXPECT_EQ(vy::IInteractionEventManager::Get(), vy::InteractionEventManager::GetInstance());
}

TEST_F(InteractionRouting, GivesUpWhereTheParentsDoNotLeadToTheRoot)
{
    Add(tree.GetRoot(), "root");
    // The first parent closes a circle from the wall to the instance and back, and the second is
    // not in the tree. The search has to end in both cases without calling the root's handler.
    for (const UniIdentity& parent : {wallUid, headless::MakeUid(L"Stranger", L"Stranger")})
    {
        tree.Add(instanceUid, parent);
        EXPECT_THAT(Raise(wall), IsEmpty());
    }
    // Puts the parent back, because tree refers to an object outside this fixture.
    tree.Add(instanceUid, tree.GetRoot());

    EXPECT_THAT(Raise(ElementId::InvalidID), IsEmpty());
    manager.Execute(nullptr);
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"invalid input args.", L"args is null."));
}

TEST_F(InteractionRouting, LetsAHandlerThatIsDeletedOrReplacedWhileItRunsFinish)
{
    /// Goes on with its own members after it has left the manager.
    struct Leaver : vy::IInteractionEventHandler
    {
        explicit Leaver(std::function<void()> function) : leave(std::move(function)) {}
        void Execute(vy::IInteractionEventArgs*) override
        {
            leave();
            log.push_back("left");
        }

        std::function<void()> leave;
        Log log;
    };
    // Both ways drop the manager's hold on the handler while its Execute is still running.
    const std::function<void()> ways[] = {
        [&] { manager.DeleteHandler(wallUid, type); },
        [&] { Add(wallUid, "successor"); },
    };
    for (const auto& leave : ways)
    {
        auto opLeaver = MakeOwner<Leaver>(leave);
        const kort::WeakRef<Leaver> wpLeaver = opLeaver.get();
        manager.AddHandler(wallUid, type, std::move(opLeaver));
        Raise(wall);
        // The handler may outlive its removal only until the dispatch is over.
        EXPECT_FALSE(wpLeaver);
    }
    EXPECT_THAT(Raise(wall), ElementsAre("successor"));
}

using ClickArgs = vy::ICommandInteractionEventArgs;
using SingleClick = vy::IVyElementSingleClickEvent;
using DoubleClick = vy::IVyElementDoubleClickEvent;

struct ClickHandler : vy::IVyElementClickEventHandler
{
    explicit ClickHandler(std::function<void(ClickArgs&)> function) : onClick(std::move(function)) {}
    void On(ClickArgs* pArgs) override { onClick(*pArgs); }

    std::function<void(ClickArgs&)> onClick;
};

struct ElementClicks : EditTest
{
    // The manager is reached through Get and is not owned by the fixture, so handlers left in it
    // would go on pointing to a destroyed log.
    ~ElementClicks() override
    {
        manager.DeleteClickEventHandler(single);
        manager.DeleteClickEventHandler(DoubleClick::GetClickEventTypeId());
    }

    void Add(
        const std::string& name, const std::function<void(ClickArgs&)>& act = [](ClickArgs&) {})
    {
        manager.AddClickEventHandler(single, MakeOwner<ClickHandler>([this, name, act](ClickArgs& args) {
                                         // The name is logged after act, so a handler that deletes
                                         // itself in act still needs its captures afterwards.
                                         act(args);
                                         log.push_back(name);
                                     }));
    }

    Log Send(const OwnerPtr<vy::IVyElementClickEvent>& opEvent = SingleClick::Create())
    {
        // The event does not keep its arguments alive, so this owner has to last until SendEvent
        // has returned.
        const auto opArgs = ClickArgs::Create(pWall, vy::ClickType::SingleClick);
        opEvent->SetEventArgs(opArgs.get());
        manager.SendEvent(opEvent.get());
        return std::exchange(log, {});
    }

    Log log;
    vy::IVyElementClickEventManager& manager = *vy::IVyElementClickEventManager::Get();
    const std::wstring single = SingleClick::GetClickEventTypeId();
    kort::IElement* pWall = model.Doc()->GetElement(model.AddWall({0, 0}, {6000, 0}));
};

// Tries three settings: not handled goes on, handled stops after the first handler, and handled
// with continuation goes on again.
TEST_F(ElementClicks, StopOnlyWhenHandledAndNotContinued)
{
    bool handles = false;
    bool continues = false;
    Add("first", [&](ClickArgs& args) {
        args.SetHandled(handles);
        args.SetContinueDispatch(continues);
    });
    Add("second");

    EXPECT_THAT(Send(), ElementsAre("first", "second"));
    handles = true;
    EXPECT_THAT(Send(), ElementsAre("first"));
    continues = true;
    EXPECT_THAT(Send(), ElementsAre("first", "second"));
    EXPECT_THAT(Send(DoubleClick::Create()), IsEmpty());
}

TEST_F(ElementClicks, CallAHandlerAddedMeanwhileTheNextTime)
{
    // Adds one more handler on every call. In the second round the one from the first is called,
    // but not the one added just then.
    Add("adder", [&](ClickArgs&) { Add("added"); });

    EXPECT_THAT(Send(), ElementsAre("adder"));
    EXPECT_THAT(Send(), ElementsAre("adder", "added"));
}

TEST_F(ElementClicks, LetADeletedHandlerFinishAndCallNoneOfItsFellows)
{
    auto token = std::make_shared<int>();
    const std::weak_ptr<int> life = token;
    // The handler's function now holds the only reference to the token, so life expires exactly
    // when that function is destroyed.
    Add("deleter", [&, held = std::move(token)](ClickArgs&) {
        manager.DeleteClickEventHandler(single);
        EXPECT_FALSE(manager.HasClickEventHandler(single));
        Add("successor");
        EXPECT_FALSE(life.expired());
    });
    Add("deleted");

    // Deleting the type's handlers ends the round, so neither the second old handler nor the new
    // successor is called in it.
    EXPECT_THAT(Send(), ElementsAre("deleter"));
    EXPECT_TRUE(life.expired());
    EXPECT_THAT(Send(), ElementsAre("successor"));
}

TEST_F(ElementClicks, RefuseWhatIsEmptyOrGone)
{
    const auto opEvent = SingleClick::Create();
    // The arguments are destroyed at the end of this statement, which leaves the event without
    // any.
    opEvent->SetEventArgs(ClickArgs::Create(pWall, vy::ClickType::SingleClick).get());
    manager.SendEvent(opEvent.get());
    // Without a handler the missing arguments go unnoticed; the same event gives a warning once
    // one has been added.
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    Add("handler");
    manager.SendEvent(opEvent.get());
    manager.SendEvent(nullptr);
    EXPECT_FALSE(manager.AddClickEventHandler(single, nullptr));
    EXPECT_FALSE(manager.AddClickEventHandler(L"", MakeOwner<ClickHandler>(nullptr)));
    // A click type outside the known values gives null arguments and, unlike the four refusals
    // above, no warning.
    EXPECT_FALSE(ClickArgs::Create(pWall, vy::ClickType{3}));
    EXPECT_THAT(log, IsEmpty());
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(L"pArgs为空.", L"pElementClickEvent为空.", L"opEvent为空.", L"eventTypeId为空."));
}

TEST_F(ElementClicks, HaveArgumentsThatCastToTheirOwnInterfacesOnly)
{
    for (const auto type : {vy::ClickType::SingleClick, vy::ClickType::DoubleClick})
    {
        const bool isSingle = type == vy::ClickType::SingleClick;
        const auto opArgs = ClickArgs::Create(pWall, type);
        // The type is fixed at creation, so this call must leave it unchanged.
        opArgs->SetClickType(vy::ClickType{});
        vy::IInteractionEventArgs* pBase = opArgs.get();

        EXPECT_EQ(opArgs->GetClickType(), type);
        EXPECT_EQ(pBase->GetElement(), pWall);
        EXPECT_EQ(pBase->ObjectKind()->GetText(),
                  isSingle ? L"VyElementSingleClickEventArgs" : L"VyElementDoubleClickEventArgs");
        EXPECT_EQ(kort::quick_cast<ClickArgs>(pBase), opArgs.get());
        EXPECT_EQ(kort::quick_cast<vy::IInteractionEventArgs>(pBase), pBase);
        EXPECT_EQ(kort::quick_cast<vy::IVyElementSingleClickEventArgs>(pBase) != nullptr, isSingle);
        EXPECT_EQ(kort::quick_cast<vy::IVyElementDoubleClickEventArgs>(pBase) != nullptr, !isSingle);
        // Casts succeed for the interfaces checked above, but not for this class.
        EXPECT_FALSE(kort::quick_cast<vy::BaseInteractionEventArgs>(pBase));
    }
}

} // namespace
