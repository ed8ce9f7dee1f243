/*
 * Checks the order in which an event channel calls its listeners, and that the order holds when
 * responses change the set of listeners while a raise is under way. Listeners register by being
 * enabled and leave by being disabled. `Listener` builds one that writes its name to `calls`, so
 * each test compares a whole call sequence; the last test covers a channel that carries a string.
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
    GameEvent* channel = world.runtime().assets.Create<GameEvent>("OnSomething");
    std::vector<std::string> calls;

    GameEventListener& Listener(const std::string& name, std::function<void()> response = {}) {
        engine::GameObject& object = world.Create(name);
        // The object stays inactive until `Event` is set, because the listener registers with its
        // channel when it is enabled.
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
    // Enabling has already registered `a`, so this second call must leave the count at one.
    channel->RegisterListener(&a);
    EXPECT_EQ(channel->eventListeners.size(), 1u);
    a.gameObject().SetActive(false);
    // Deactivating `a` has already taken it off the channel; this removal finds nothing.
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
    GameEventListener* c = nullptr;
    // The lambda holds `c` by reference, since the pointer is assigned only after `Listener`
    // returns, still well before the raise.
    c = &Listener("C", [&] { c->gameObject().SetActive(false); });
    channel->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(EventChannelTest, ListenerEnabledDuringARaiseIsCalledFirstNextTime) {
    Listener("A");
    bool added = false;
    Listener("B", [&] {
        // Without this guard each raise would add another "D".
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

TEST_F(EventChannelTest, ResponseRemovingListenersNotYetCalledSkipsThemWithoutRepeats) {
    GameEventListener& a = Listener("A");
    GameEventListener& b = Listener("B");
    Listener("C");
    // "D" registered last and so runs first. It removes "B" and "A" before their turn, which
    // leaves "C" alone.
    Listener("D", [&] {
        b.gameObject().SetActive(false);
        a.gameObject().SetActive(false);
    });
    channel->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"D", "C"}));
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
