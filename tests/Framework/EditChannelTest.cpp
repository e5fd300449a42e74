/*
 * Tests how an event calls its listeners when these unregister, register, destroy themselves or
 * emit again during a dispatch, and that the three global channels stay apart. Each listener adds
 * a letter to a shared log, and Emit returns and clears it, so a string such as "abef" gives the
 * calls in order.
 */
#include "Support/Fixture.h"

namespace
{

struct Listener : vy::IVyCommonEditUpdateEventHandler
{
    explicit Listener(std::function<void()> onEvent) : act(std::move(onEvent)) {}

    void On(vy::IVyCommonEditUpdateEventArgs*) override
    {
        // A copy, since the listener may destroy itself.
        const auto copy = act;
        copy();
    }

    std::function<void()> act;
};

struct EditChannel : Test
{
    /// A listener that writes its name into the log and then acts.
    OwnerPtr<Listener> Listen(
        char name, const std::function<void()>& act = [] {})
    {
        // Captures name and act by value, since both parameters are gone by the time an event
        // arrives.
        auto opListener = MakeOwner<Listener>([=, this] {
            log += name;
            act();
        });
        // The event gets a plain pointer, and the caller owns the listener. Tests rely on this to
        // destroy one without unregistering it first.
        event.Add(opListener.get());
        return opListener;
    }

    std::string Emit()
    {
        event.Emit(nullptr);
        return std::exchange(log, {});
    }

    vy::VyCommonEditUpdateEvent event{L"Test", nullptr};
    std::string log;
};

TEST_F(EditChannel, HandlersMayUnregisterRegisterAndBeDestroyedDuringADispatch)
{
    OwnerPtr<Listener> a, b, c, d, e, f;
    a = Listen('a', [&] { event.Delete(a.get()); });
    b = Listen('b', [&] {
        event.Delete(c.get());
        d.reset();
    });
    c = Listen('c');
    d = Listen('d');
    e = Listen('e', [&] {
        f = Listen('f');
        e.reset();
    });

    // Neither c, unregistered by b, nor d, destroyed by b, is reached, whereas f, added by e, is
    // still called in the same round.
    EXPECT_EQ(Emit(), "abef");
    // Counts b, f and one entry whose listener has been destroyed; the next dispatch drops that
    // entry.
    EXPECT_EQ(event.GetHandlerCount(), 3);
    EXPECT_EQ(Emit(), "bf");
    EXPECT_EQ(event.GetHandlerCount(), 2);
}

TEST_F(EditChannel, ANestedDispatchLeavesTheOuterOneInItsPlace)
{
    OwnerPtr<Listener> a, b, c;
    a = Listen('a');
    b = Listen('b', [&] {
        event.Delete(b.get());
        a.reset();
        event.Emit(nullptr);
    });
    c = Listen('c');

    // The inner dispatch calls c, and the outer one then goes on after b and calls it again.
    EXPECT_EQ(Emit(), "abcc");
}

TEST_F(EditChannel, TheThreeChannelsAreApartAndStampTheirName)
{
    const std::pair<vy::VyEditChannel*, const wchar_t*> channels[] = {
        {vy::VyCommonEditEventHandlerProcess::Get(), L"CommonEditEventHandler"},
        {vy::VyPreCommonEditEventHandlerProcess::Get(), L"PreCommonEditEventHandler"},
        {vy::VyPostCommonEditEventHandlerProcess::Get(), L"PostCommonEditEventHandler"},
    };
    const OwnerPtr<Listener> opListener = Listen('x');
    vy::VyEditChannel& pre = *channels[1].first;
    EXPECT_TRUE(pre.RegisterEventHandler(opListener.get()));
    // A second registration succeeds but adds nothing, as the log shows a single "x" below.
    // Unregistering twice succeeds as well.
    EXPECT_TRUE(pre.RegisterEventHandler(opListener.get()));
    EXPECT_FALSE(pre.RegisterEventHandler(nullptr));

    for (const auto& [pChannel, name] : channels)
    {
        vy::VyCommonEditUpdateEventArgs args(nullptr, VyCommonEditType::Break, {});
        pChannel->Emit(&args);
        EXPECT_EQ(static_cast<const vy::IVyCommonEditUpdateEvent*>(args.GetEvent())->GetName(), name);
        EXPECT_EQ(std::exchange(log, {}), pChannel == &pre ? "x" : "");
    }
    EXPECT_TRUE(pre.UnRegisterEventHandler(opListener.get()));
    EXPECT_TRUE(pre.UnRegisterEventHandler(opListener.get()));
    pre.Emit(nullptr);
    EXPECT_EQ(log, "");
}

} // namespace
