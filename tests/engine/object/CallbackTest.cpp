/*
 * Checks how engine::Callback orders, removes and runs its subscriptions. An owner may subscribe
 * more than once, calls follow the order of adding, and changes made during an invocation count
 * from the next one.
 */
#include "engine/object/Callback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct Counter {
    std::vector<std::string>* log;
    std::string name;
    void Hit() { log->push_back(name); }
};
} // namespace

TEST(CallbackTest, OrderDuplicatesAndRemovingTheMostRecent) {
    std::vector<std::string> log;
    Counter a{&log, "a"};
    Counter b{&log, "b"};
    engine::Callback<> callback;
    callback.Invoke(); // nobody subscribed: nothing happens
    callback.Add(&a, &Counter::Hit);
    callback.Add(&b, &Counter::Hit);
    callback.Add(&a, &Counter::Hit);
    callback.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
    log.clear();
    callback.Remove(&a, &Counter::Hit); // the last subscription of a goes
    callback.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    Counter stranger{&log, "x"};
    callback.Remove(&stranger, &Counter::Hit); // not subscribed: nothing
    EXPECT_EQ(callback.Count(), 2u);
}

TEST(CallbackTest, InvocationRunsOverTheListAsItStoodWhenItBegan) {
    engine::Callback<int> callback;
    std::vector<int> seen;
    int owner = 0;
    // Invoke(1) records 1, adds a second subscriber and removes this one, yet the newcomer is not
    // called in that round. Invoke(2) then reaches only the newcomer, which records 2 * 10 = 20.
    callback.Add(&owner, [&](int v) {
        seen.push_back(v);
        callback.Add(&seen, [&](int w) { seen.push_back(w * 10); });
        callback.Remove(&owner);
    });
    callback.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    callback.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 20}));
}
