/*
 * Checks the shared value assets and the references that read them. Assets are created in a
 * world's asset store, changed directly or through another asset of the same type, and watched
 * through callbacks that count or record each notification. The int and bool assets copy a value
 * when set from another asset, while a list asset takes over the other's list, so both then see
 * each later edit. A reference reads either its own constant or the linked asset, and the asset is
 * read afresh on each access.
 */
#include "core/values/BoolVariable.h"
#include "core/values/IntVariable.h"
#include "core/values/ListVariable.h"
#include "core/values/References.h"
#include "core/values/StringVariable.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
// The assets are created in this world's runtime, so tests hold plain pointers and never delete
// them; the pointers are used only while the fixture lives.
struct ValueAssetTest : ::testing::Test {
    engine::testing::Harness world{CoreWorld()};
    template <class T> T* Make(const char* name) { return world.runtime().assets.Create<T>(name); }
};
} // namespace

// A counter read back from a save may stand at the limit already: it stops there instead of wrapping.
TEST_F(ValueAssetTest, IntChangesSaturateAtTheLimits) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int start, amount, expected;
    };
    // Amounts of the sign opposite to the start cannot overflow, so kMin + kMax must give exactly
    // -1 and not a limit. kMax - 1 plus 1 lands on the limit without being cut.
    const Case cases[] = {{kMax, 80, kMax}, {kMax - 1, 1, kMax}, {kMin, -1, kMin}, {kMin, kMax, -1}, {kMax, kMin, -1}};
    auto* coins = Make<IntVariable>("Coins");
    auto* amount = Make<IntVariable>("Amount");
    for (const Case& c : cases) {
        coins->Value = c.start;
        coins->ApplyChange(c.amount);
        EXPECT_EQ(coins->Value, c.expected) << c.start << " + " << c.amount;
        // The first call changed the value, so the start is restored before the overload taking an
        // asset runs the same sum.
        coins->Value = c.start;
        amount->Value = c.amount;
        coins->ApplyChange(amount);
        EXPECT_EQ(coins->Value, c.expected) << c.start << " + asset " << c.amount;
    }
}

TEST_F(ValueAssetTest, IntSetAndChangeNotifyTheirOwnCallbacksEvenWithoutChange) {
    auto* score = Make<IntVariable>("Score");
    int sets = 0;
    int changes = 0;
    score->ValueSetEvent.Add(&sets, [&] { ++sets; });
    score->ValueChangedEvent.Add(&changes, [&] { ++changes; });
    score->SetValue(0);
    score->ApplyChange(0);
    score->ApplyChange(5);
    EXPECT_EQ(sets, 1);
    // Both ApplyChange calls count, including the one that adds 0, and SetValue adds nothing here.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(score->Value, 5);
    score->Value = 9; // a direct write tells nobody
    EXPECT_EQ(sets, 1);
    EXPECT_EQ(changes, 2);
    auto* other = Make<IntVariable>("Other");
    other->Value = 3;
    score->ApplyChange(other);
    score->SetValue(other);
    // The change first made 9 + 3 = 12, then the set replaced it with 3. Each overload raised the
    // same callback as its plain int form.
    EXPECT_EQ(score->Value, 3);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(sets, 2);
}

TEST_F(ValueAssetTest, BoolCopyOverloadHandsTheNewValue) {
    auto* flag = Make<BoolVariable>("Flag");
    auto* source = Make<BoolVariable>("Source");
    std::vector<bool> seen;
    flag->ValueSetEvent.Add(&seen, [&](bool v) { seen.push_back(v); });
    source->Value = true;
    flag->SetValue(source);
    // Changing the source alone does not reach the flag; the false is seen only after the next
    // SetValue.
    source->Value = false;
    flag->SetValue(source);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ValueAssetTest, ListDuplicatesRemovalAndSilentBulkOperations) {
    auto* list = Make<ListVariable>("Chests");
    int changed = 0;
    list->OnChangedEvent.Add(&changed, [&] { ++changed; });
    list->SetValue("chest_1");
    list->SetValue("chest_1");
    EXPECT_EQ(list->GetTotalCount(), 2);
    // Removes a single occurrence, so one of the two equal entries stays.
    list->RemoveValue("chest_1");
    EXPECT_EQ(list->GetTotalCount(), 1);
    EXPECT_TRUE(list->GetValue("chest_1"));
    list->RemoveValue("absent");
    list->SetMultipleValues({"a", "b"});
    list->ClearValues();
    EXPECT_EQ(changed, 2);                   // only the two appends told anyone
    EXPECT_FALSE(list->GetValue("Chest_1")); // ordinal comparison
}

TEST_F(ValueAssetTest, ListsShareOneListAfterCopy) {
    auto* a = Make<ListVariable>("A");
    auto* b = Make<ListVariable>("B");
    b->SetValue("x");
    int changed = 0;
    a->OnChangedEvent.Add(&changed, [&] { ++changed; });
    // From here on both assets use one list: the "y" added through a makes b count 2, and the "z"
    // added through b is found in a.
    a->SetValue(b);
    EXPECT_EQ(changed, 1) << "taking over another list notifies too";
    a->SetValue("y");
    EXPECT_EQ(b->GetTotalCount(), 2);
    b->SetValue("z");
    EXPECT_TRUE(a->GetValue("z"));
    // Empties the shared list itself instead of giving a a new one, which is why b drops to 0 as
    // well.
    a->ClearValues();
    EXPECT_EQ(b->GetTotalCount(), 0);
    ListReference reference{b};
    // Value() hands out the list itself and not a copy, so the push reaches both assets.
    reference.Value().push_back("through the reference");
    EXPECT_TRUE(a->GetValue("through the reference"));
}

TEST_F(ValueAssetTest, OnlyIntAndFloatReferencesHoldConstantsAndStartWithTheSwitchOn) {
    auto* lives = Make<IntVariable>("Lives");
    lives->Value = 3;
    IntReference fresh;
    EXPECT_TRUE(fresh.UseConstant);
    EXPECT_EQ(fresh.Value(), 0);
    IntReference constant(7);
    constant.Variable = lives;
    EXPECT_EQ(static_cast<int>(constant), 7); // the constant wins while the switch is on
    constant.UseConstant = false;
    // The link is read live: 3 + 2 = 5 shows through the reference without linking again.
    lives->ApplyChange(2);
    EXPECT_EQ(constant.Value(), 5);
    FloatReference speed(2.5f);
    EXPECT_TRUE(speed.useConstant);
    EXPECT_FLOAT_EQ(speed, 2.5f);
    BoolReference unlinked;
    // Reading without a link yields false and a log entry instead of failing.
    EXPECT_FALSE(unlinked.Value());
    EXPECT_TRUE(world.LogContains("BoolReference read with no value asset linked"));
}
