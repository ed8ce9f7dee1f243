/*
 * Tests event channels: the order in which a raise calls its listeners, what happens when
 * listeners come or go during a raise, and how deep a channel may raise itself. Listener makes a
 * named listener on the shared channel that writes its name to calls, and most tests compare that
 * list with the expected order. Later registrations are called first, so names come out in
 * reverse.
 */
#include "core/events/GameEvent.h"
#include "core/events/StringGameEvent.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct EventChannelTest : ::testing::Test {
    engine::testing::Harness world{CoreWorld()};
    // Made from world, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    GameEvent* channel = world.runtime().assets.Create<GameEvent>("OnSomething");
    std::vector<std::string> calls;

    // The object is inactive until the event and the response are set, because activating it is
    // what registers the listener. The name is written before the extra response runs, so calls
    // caused by that response come after it in the list. Whatever the response captures by
    // reference must outlive the last raise.
    GameEventListener& Listener(const std::string& name, std::function<void()> response = {}) {
        engine::GameObject& object = world.Create(name);
        object.SetActive(false);
        auto* listener = object.AddComponent<GameEventListener>();
        listener->Event = channel;
        listener->Response.AddListener(listener, [this, name, response] {
            calls.push_back(name);
            if (response) response();
        });
        object.SetActive(true);
        return *listener;
    }
};
} // namespace

TEST_F(EventChannelTest, RaisesLastRegisteredFirstAndNothingWithoutListeners) {
    channel->Raise();
    Listener("A");
    Listener("B");
    Listener("C");
    channel->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(EventChannelTest, RegistrationIsOnceAndUnregisteringAnAbsentListenerIsSilent) {
    GameEventListener& a = Listener("A");
    channel->RegisterListener(&a);
    EXPECT_EQ(channel->eventListeners.size(), 1u);
    a.gameObject().SetActive(false);
    // Deactivating the object has already taken the listener out, so this call finds nothing to
    // remove.
    channel->UnregsiterListener(&a);
    EXPECT_TRUE(channel->eventListeners.empty());
}

TEST_F(EventChannelTest, ListenerWithoutResponseIsSkipped) {
    engine::GameObject& object = world.Create("Empty");
    object.SetActive(false);
    object.AddComponent<GameEventListener>()->Event = channel;
    object.SetActive(true);
    Listener("A");
    channel->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(EventChannelTest, ResponseDisablingItselfLeavesTheOthersCalledOnce) {
    Listener("A");
    Listener("B");
    // Declared ahead of the call because the response captures c by reference. It is read only
    // during the raise, when the assignment is done.
    GameEventListener* c = nullptr;
    c = &Listener("C", [&] { c->gameObject().SetActive(false); });
    channel->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(EventChannelTest, ListenerEnabledDuringARaiseIsCalledFirstNextTime) {
    Listener("A");
    bool added = false;
    Listener("B", [&] {
        // The response runs again in the second raise, and without the flag it would add another
        // D.
        if (added) return;
        added = true;
        Listener("D");
    });
    channel->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A"}));
    calls.clear();
    channel->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"D", "B", "A"}));
}

// D runs first and takes out B and A while the raise is under way. C keeps its turn, although the
// list has become shorter.
TEST_F(EventChannelTest, ResponseRemovingListenersNotYetCalledSkipsThemWithoutRepeats) {
    GameEventListener& a = Listener("A");
    GameEventListener& b = Listener("B");
    Listener("C");
    Listener("D", [&] {
        b.gameObject().SetActive(false);
        a.gameObject().SetActive(false);
    });
    channel->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"D", "C"}));
}

// Content can wire a channel to itself, directly or through another channel: the cycle stops at a
// small depth with one message naming the channel, and the game goes on.
TEST_F(EventChannelTest, RaisesThatReenterTheirChannelTooDeepAreRefusedOnce) {
    auto* other = world.runtime().assets.Create<GameEvent>("OnOther");
    struct Cycle {
        const char* name;
        std::size_t listeners;
        bool throughOther;
    };
    for (const Cycle& cycle :
         {Cycle{"itself", 1, false}, Cycle{"two listeners", 2, false}, Cycle{"each other", 1, true}}) {
        SCOPED_TRACE(cycle.name);
        // The log keeps the messages of earlier rows, so each row counts from here.
        const std::size_t said = world.log().Count("raised inside its own raise");
        calls.clear();
        std::vector<engine::GameObject*> made;
        for (std::size_t i = 0; i < cycle.listeners; ++i)
            made.push_back(&Listener("L" + std::to_string(i), [&] {
                                (cycle.throughOther ? other : channel)->Raise();
                            }).gameObject());
        if (cycle.throughOther) {
            engine::GameObject& back = world.Create("Back");
            back.SetActive(false);
            auto* listener = back.AddComponent<GameEventListener>();
            listener->Event = other;
            listener->Response.AddListener(listener, [&] { channel->Raise(); });
            back.SetActive(true);
            made.push_back(&back);
        }
        channel->Raise();
        // Width is the number of raises at a depth, and each calls every listener. With eight
        // levels, one listener gives 8 calls and two give 2 + 4 + ... + 256 = 510. In the third
        // row the Back listener writes no name, so only the 8 calls on channel count. However many
        // branches reach the limit, one message is logged.
        std::size_t expected = 0;
        for (std::size_t depth = 1, width = 1; depth <= GameEvent::kMaxRaiseDepth; ++depth, width *= cycle.listeners)
            expected += width * cycle.listeners;
        EXPECT_EQ(calls.size(), expected);
        EXPECT_EQ(world.log().Count("raised inside its own raise"), said + 1);
        EXPECT_TRUE(world.LogContains("Event OnSomething raised inside its own raise 8 deep"));
        // Unregisters this row's listeners, so the next row starts with an empty channel. The
        // raise that follows must add no message.
        for (engine::GameObject* object : made) object->SetActive(false);
        channel->Raise();
        EXPECT_EQ(world.log().Count("raised inside its own raise"), said + 1);
    }
}

TEST_F(EventChannelTest, ScenesBindResponsesAndTypedPayloadsPassThrough) {
    auto* named = world.runtime().assets.Create<StringGameEvent>("Named");
    engine::GameObject& object = world.Create("Typed");
    object.SetActive(false);
    auto* listener = object.AddComponent<StringGameEventListener>();
    listener->Event = named;
    std::string got;
    listener->StringEvent.AddListener(&got, [&](const std::string& value) { got = value; });
    object.SetActive(true);
    named->Raise("green_gem");
    EXPECT_EQ(got, "green_gem");
}
