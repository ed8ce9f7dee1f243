/*
 * Checks the save and load service, the saver that triggers it, the logger and the small extension
 * helpers. The service tests put a scripted store on one side and scripted providers on the other,
 * and both hand out tasks that stay open until the test completes them. Completing one runs what
 * waits for it at once, without a frame, so the tests can look at the state between two steps of a
 * save or load. Tests that need objects, assets or the log create a world of their own.
 */
#include "core/data/CollectibleDataSO.h"
#include "core/data/EnemyDataSO.h"
#include "core/kernel/GameDataSaveLoadService.h"
#include "core/kernel/GameSaver.h"
#include "core/kernel/Logger.h"
#include "core/kernel/NumberExtensions.h"
#include "core/kernel/ObjectExtensions.h"
#include "core/kernel/SaveClient.h"
#include "core/kernel/TaskExtensions.h"
#include "core/kernel/VectorExtensions.h"
#include "core/saves/GameDataController.h"
#include "core/saves/ShopDataController.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/CoreWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

using Kernel::Task;
using Kernel::TaskCompletionSource;

namespace {
// A store that answers when the test says so, and remembers every call.
class ScriptedStore : public Kernel::ISaveClient {
public:
    // The type inside each std::any matters: a number stored as int can be read as int, and
    // anything else makes a typed load fail.
    std::map<std::string, std::any> values;
    std::vector<std::string> calls;
    // One entry for each batch save, in call order; the save stays open until the test calls
    // SetResult on its entry.
    std::vector<TaskCompletionSource<void>> pendingSaves;
    bool answerAtOnce = true;
    std::string failKey;

    // The single-key form finishes at once and is not recorded in calls, unlike the batch form
    // below.
    Task<void> SaveAsync(const std::string& key, std::any value) override {
        values[key] = std::move(value);
        return Task<void>::FromResult();
    }
    Task<void> SaveAsync(std::vector<Entry> entries) override {
        // The call is recorded as one string with its keys in order, so a test can see both that
        // there was one batch and what it held, duplicates included.
        std::string call = "save";
        for (auto& [key, value] : entries) {
            call += " " + key;
            values[key] = value;
        }
        calls.push_back(call);
        pendingSaves.emplace_back();
        return pendingSaves.back().task();
    }
    // Ignores the requested type and returns what is stored; checking the type is left to the
    // caller. A missing key is not an error but an empty std::any.
    Task<std::any> LoadAsync(std::type_index, const std::string& key) override {
        calls.push_back("load " + key);
        // The call is recorded before this, so a failed read still appears in calls.
        if (key == failKey) return Task<std::any>::FromError("the store is offline");
        auto found = values.find(key);
        return Task<std::any>::FromResult(found == values.end() ? std::any{} : found->second);
    }
    Task<std::vector<std::any>> LoadAsync(std::type_index type, const std::vector<std::string>& keys) override {
        std::vector<std::any> out;
        // Goes through the single-key form, so each key is recorded on its own. Result() can be
        // taken right away because that form returns finished tasks.
        for (const std::string& key : keys) out.push_back(LoadAsync(type, key).Result());
        return Task<std::vector<std::any>>::FromResult(std::move(out));
    }
    Task<std::vector<std::string>> RetrieveAllKeysAsync() override {
        std::vector<std::string> keys;
        for (auto& [key, value] : values) keys.push_back(key);
        return Task<std::vector<std::string>>::FromResult(std::move(keys));
    }
    Task<void> DeleteAsync(const std::string& key) override {
        values.erase(key);
        return Task<void>::FromResult();
    }
    Task<void> DeleteAllAsync() override {
        values.clear();
        return Task<void>::FromResult();
    }
};

// A provider of one int; its loads finish when the test completes them.
class Counter : public Kernel::DataProviders::AtomSaveDataProcessor<int> {
public:
    // The log is passed by reference and shared by several counters, which is how a test sees the
    // order between providers. It must outlive them.
    Counter(std::string key, int start, std::vector<std::string>& log)
        : _key(std::move(key)), value(start), _log(log) {}
    std::string Key() const override { return _key; }
    std::any GetData() override { return value; }
    Task<void> ProcessDataLoadAsync(int data) override {
        // Logged before the failure check, so the log shows that the value was delivered even when
        // the provider refuses it. The value member is left unchanged by a load.
        _log.push_back(_key + "=" + std::to_string(data));
        if (fail) return Task<void>::FromError(_key + " cannot take it");
        // Leaves the load open, which lets a test check that the service does not go on to the
        // next provider yet.
        pending.emplace_back();
        return pending.back().task();
    }
    std::string _key;
    int value;
    bool fail = false;
    std::vector<TaskCompletionSource<void>> pending;

private:
    std::vector<std::string>& _log;
};

// A provider of a type other than int, for checking what the base template derives from its type
// argument.
class Probe : public Kernel::DataProviders::AtomSaveDataProcessor<std::string> {
public:
    std::string Key() const override { return "name"; }
    std::any GetData() override { return std::string("hero"); }
    Task<void> ProcessDataLoadAsync(std::string) override { return Task<void>::FromResult(); }
};
} // namespace

TEST(KernelServiceTest, ASaveHandsEveryProviderToTheStoreInOneCallAndWaitsForIt) {
    ScriptedStore store;
    std::vector<std::string> log;
    Counter coins("coins", 12, log), gems("gems", 3, log);
    Kernel::GameDataSaveLoadService service({&coins, &gems}, &store);
    // The list is now coins, gems, coins, and the save below sends all three.
    service.AddSavingDataProvider(&coins); // duplicates are kept
    Task<void> saving = service.SaveAsync();
    EXPECT_EQ(store.calls, (std::vector<std::string>{"save coins gems coins"}));
    // The store has the values already, but the save counts as done only when the store's own task
    // is.
    EXPECT_FALSE(saving.IsCompleted());
    store.pendingSaves[0].SetResult();
    EXPECT_TRUE(saving.IsCompleted());
    EXPECT_FALSE(saving.IsFaulted());
    // Removes one entry, not all equal ones: coins, gems, coins becomes gems, coins. The next
    // removal leaves gems, and the third finds nothing.
    service.RemoveSavingDataProvider(&coins); // the first occurrence
    ASSERT_EQ(service.savingDataProcessors.size(), 2u);
    EXPECT_EQ(service.savingDataProcessors[0], &gems);
    service.RemoveSavingDataProvider(&coins);
    service.RemoveSavingDataProvider(&coins); // absent: nothing happens
    EXPECT_EQ(service.savingDataProcessors.size(), 1u);
}

TEST(KernelServiceTest, ALoadServesOneProviderAfterTheOtherAndSkipsNothingStored) {
    ScriptedStore store;
    // Nothing is stored under "keys", which makes the provider in the middle the one to be
    // skipped.
    store.values = {{"coins", 40}, {"gems", 7}};
    std::vector<std::string> log;
    Counter coins("coins", 0, log), keys("keys", 0, log), gems("gems", 0, log);
    Kernel::GameDataSaveLoadService service({&coins, &keys, &gems}, &store);
    Task<void> loading = service.LoadAsync();
    // Only the first key has been read, because coins has not finished taking its value.
    EXPECT_EQ(store.calls, (std::vector<std::string>{"load coins"}));
    EXPECT_EQ(log, (std::vector<std::string>{"coins=40"}));
    // This one call carries the load past two providers: keys is read, found empty and skipped
    // without being handed anything, then gems is read and given 7.
    coins.pending[0].SetResult(); // only now the next provider's key is read
    EXPECT_EQ(store.calls, (std::vector<std::string>{"load coins", "load keys", "load gems"}));
    EXPECT_EQ(log, (std::vector<std::string>{"coins=40", "gems=7"}));
    EXPECT_FALSE(loading.IsCompleted());
    gems.pending[0].SetResult();
    EXPECT_TRUE(loading.IsCompleted());
    EXPECT_FALSE(loading.IsFaulted());
}

TEST(KernelServiceTest, TheFirstErrorEndsTheLoad) {
    struct Case {
        const char* what;
        std::string failKey;
        bool providerFails;
        bool wrongType;
        const char* error;
    };
    // The load of coins fails in three places: in the store, in the provider after it got the
    // value, and in the cast between them, where the text "many" is stored for a provider of int.
    for (const Case& c : {Case{"store", "coins", false, false, "the store is offline"},
                          Case{"provider", "", true, false, "coins cannot take it"},
                          Case{"type", "", false, true, "Specified cast is not valid"}}) {
        ScriptedStore store;
        store.failKey = c.failKey;
        store.values = {{"coins", c.wrongType ? std::any(std::string("many")) : std::any(40)}, {"gems", 7}};
        std::vector<std::string> log;
        Counter coins("coins", 0, log), gems("gems", 0, log);
        coins.fail = c.providerFails;
        Kernel::GameDataSaveLoadService service({&coins, &gems}, &store);
        Task<void> loading = service.LoadAsync();
        ASSERT_TRUE(loading.IsFaulted()) << c.what;
        // Looks for the text inside the error, so the message may carry more around it.
        EXPECT_NE(loading.Error().find(c.error), std::string::npos) << loading.Error();
        // The store holds a good value for gems, yet it must not even be asked for once coins has
        // failed.
        EXPECT_EQ(std::count(store.calls.begin(), store.calls.end(), "load gems"), 0) << c.what;
    }
}

TEST(KernelServiceTest, TypedLoadsOfTheStore) {
    ScriptedStore store;
    store.values = {{"name", std::string("hero")}, {"lives", 3}};
    // The typed loads are templates of the interface. The store declares its own LoadAsync, which
    // hides them by C++ name lookup, so they are called through a reference to the base.
    Kernel::ISaveClient& client = store;
    EXPECT_EQ(client.LoadAsync<std::string>("name").Result(), "hero");
    // A missing key gives the default of the type, here 0, so a caller cannot tell it from a
    // stored 0. A value of the wrong type faults instead, as the next line checks.
    EXPECT_EQ(client.LoadAsync<int>("missing").Result(), 0);
    EXPECT_TRUE(client.LoadAsync<int>("name").IsFaulted());
    EXPECT_EQ(client.LoadAsync<int>(std::vector<std::string>{"lives", "missing"}).Result(), (std::vector<int>{3, 0}));
    Probe probe;
    EXPECT_EQ(probe.Type(), std::type_index(typeid(std::string)));
    // The untyped entry takes a std::any and passes it on as a string; a matching type must come
    // through without an error.
    EXPECT_FALSE(probe.ProcessDataLoad(std::string("x")).IsFaulted());
}

TEST(KernelSaverTest, TheSaverSavesWhenABridgeReportsAChangeUntilDisabled) {
    engine::testing::Harness world{CoreWorld()};
    engine::GameObject& object = world.Create("saves");
    auto* progress = object.AddComponent<GameDataController>();
    auto* shop = object.AddComponent<ShopDataController>();
    auto* saver = object.AddComponent<Corvale::Kernel::GameSaver>();
    saver->gameDataController = progress;
    saver->shopDataController = shop;
    ScriptedStore store;
    std::vector<std::string> log;
    Counter coins("coins", 5, log);
    Kernel::GameDataSaveLoadService service({&coins}, &store);
    // The saver does nothing until it is given a service; after this it saves on changes of either
    // controller.
    saver->Initialize(&service);
    EXPECT_TRUE(world.LogContains("-- Game Saver Initialized --"));
    progress->OnChanged.Invoke();
    shop->OnChanged.Invoke();
    // One save for each change. The first is still unanswered when the second starts, so the saver
    // does not wait between them.
    EXPECT_EQ(store.calls.size(), 2u);
    // Disabling must detach the saver from both controllers, so the count below stays at 2.
    saver->SetEnabled(false);
    progress->OnChanged.Invoke();
    shop->OnChanged.Invoke();
    EXPECT_EQ(store.calls.size(), 2u);
}

TEST(KernelLoggerTest, TheConsoleLoggerWritesEachLevel) {
    engine::testing::Harness world{CoreWorld()};
    Kernel::ConsoleLogger logger;
    logger.Log("plain line");
    logger.LogWarning("careful");
    logger.LogError("broken");
    // The overload for exceptions has to write the exception's own message, which is the text
    // searched for below.
    logger.LogError(std::runtime_error("thrown"));
    for (const char* text : {"plain line", "careful", "broken", "thrown"}) EXPECT_TRUE(world.LogContains(text)) << text;
}

TEST(KernelExtensionsTest, NumbersAndVectors) {
    using Kernel::Extensions::NumberExtensions;
    using Kernel::Extensions::VectorExtensions;
    // Both ends belong to the range.
    EXPECT_TRUE(NumberExtensions::InRange(3, 3, 5));
    EXPECT_TRUE(NumberExtensions::InRange(5, 3, 5));
    EXPECT_FALSE(NumberExtensions::InRange(6, 3, 5));
    EXPECT_FALSE(NumberExtensions::InRange(2.99f, 3.0f, 5.0f));
    EXPECT_EQ(NumberExtensions::Clamp(-1, 0, 1), 0);
    EXPECT_EQ(NumberExtensions::Clamp(2, 0, 1), 1);
    // A float with whole-number bounds keeps its fraction; clamping in int would give 0.
    EXPECT_EQ(NumberExtensions::Clamp(0.5f, 0, 1), 0.5f);
    const struct {
        float v, rounded;
    } rounds[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, -0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}};
    // Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2.
    for (auto r : rounds) EXPECT_EQ(NumberExtensions::Round(r.v), r.rounded) << r.v;
    // Despite its name this gives a Vector3 with z at 0, while AsYVector2 below gives a real
    // Vector2.
    EXPECT_EQ(NumberExtensions::AsVector2(2), (engine::Vector3{2, 2, 0}));
    EXPECT_EQ(NumberExtensions::AsVector3(2), (engine::Vector3{2, 2, 2}));
    EXPECT_EQ(NumberExtensions::AsZVector3(2), (engine::Vector3{0, 0, 2}));
    EXPECT_EQ(NumberExtensions::AsYVector2(2), (engine::Vector2{0, 2}));
    EXPECT_EQ(VectorExtensions::SetY(engine::Vector3{1, 2, 3}, 9), (engine::Vector3{1, 9, 3}));
    EXPECT_EQ(VectorExtensions::DivideX(engine::Vector2{8, 2}, 4), (engine::Vector2{2, 2}));
    EXPECT_EQ(VectorExtensions::SubtractZ(engine::Vector3{1, 2, 3}, 1), (engine::Vector3{1, 2, 2}));

    const std::vector<engine::Vector2> points = {{10, 0}, {3, 4}, {0, 5}, {-1, 0}};
    // The limit itself is excluded: from the origin the nearest point is (-1, 0) at distance 1, so
    // a limit of 1 finds nothing and 1.0001 finds index 3. From (1.5, 4.5) the points (3, 4) and
    // (0, 5) are equally far, and the lower index 1 wins. From (20, 0) the nearest is 10 away,
    // beyond 5, which gives -1.
    const struct {
        engine::Vector2 at;
        float max;
        int index;
    } nearest[] = {{{0, 0}, 100, 3}, {{0, 0}, 1, -1}, {{0, 0}, 1.0001f, 3}, {{1.5f, 4.5f}, 100, 1}, {{20, 0}, 5, -1}};
    for (auto n : nearest) EXPECT_EQ(VectorExtensions::GetNearestVectorIndex(points, n.at, n.max), n.index) << n.max;
    // Equal distances: the first wins.
    const std::vector<engine::Vector2> tie = {{0, 1}, {1, 0}};
    EXPECT_EQ(VectorExtensions::GetNearestVectorIndex(tie, {0, 0}, 5), 0);
}

TEST(KernelExtensionsTest, ChildrenAreReadAsTheSequenceIsWalked) {
    engine::testing::Harness world{CoreWorld()};
    engine::GameObject& menu = world.Create("carousel");
    auto* rect = menu.AddComponent<engine::RectTransform>();
    engine::GameObject& card = world.Create("card");
    auto* cardRect = card.AddComponent<engine::RectTransform>();
    card.transform().SetParent(&menu.transform());
    // A child without a RectTransform is not left out but read as nullptr, so whoever walks the
    // sequence must check each entry.
    world.Create("plain").transform().SetParent(&menu.transform());
    auto children = Kernel::Extensions::ObjectExtensions::GetChildrens(rect);
    world.Create("late").transform().SetParent(&menu.transform()); // after the sequence was made
    std::vector<engine::RectTransform*> seen(children.begin(), children.end());
    // The late child has no RectTransform either and would add a second nullptr. Two entries mean
    // that the sequence covers the children present when it was made.
    EXPECT_EQ(seen, (std::vector<engine::RectTransform*>{cardRect, nullptr}));
}

// A load asked for completes at the end of the frame; its tasks follow it.
TEST(KernelExtensionsTest, LoadRequestsAsTasks) {
    using Kernel::Extensions::TaskExtensions;
    engine::testing::Harness world{CoreWorld()};
    auto& assets = world.runtime().assets;

    auto coin = assets.LoadAsync("data/pickups/Coin.json");
    // Both tasks hang on the same request: this one gives back the request itself, the typed one
    // below gives the asset in it.
    Task<std::shared_ptr<engine::AssetLoadRequest>> plain = TaskExtensions::AsTask(coin);
    Task<CollectibleDataSO*> typed = TaskExtensions::AsTask<CollectibleDataSO>(coin);
    EXPECT_FALSE(plain.IsCompleted());
    EXPECT_FALSE(typed.IsCompleted());
    EXPECT_FALSE(coin->isDone());
    world.Step();
    ASSERT_TRUE(plain.IsCompleted());
    EXPECT_EQ(plain.Result(), coin);
    // The order matters: the error text is shown if the typed task faulted, and Result() is read
    // only after this has passed.
    ASSERT_TRUE(typed.IsCompleted() && !typed.IsFaulted()) << typed.Error();
    EXPECT_NE(typed.Result(), nullptr);
    EXPECT_EQ(typed.Result(), coin->asset());

    // The wrong type fails at once on a request that is done.
    Task<EnemyDataSO*> wrong = TaskExtensions::AsTask<EnemyDataSO>(coin);
    ASSERT_TRUE(wrong.IsFaulted());
    EXPECT_EQ(wrong.Error(),
              "The request resource with type: (CollectibleDataSO) is not assignable to the type: (EnemyDataSO)");

    // A load that fails completes too, and fails a typed task with its error.
    auto missing = assets.LoadAsync("data/pickups/Nothing.json");
    Task<CollectibleDataSO*> lost = TaskExtensions::AsTask<CollectibleDataSO>(missing);
    // The failure also arrives with the frame: the request becomes done with no asset, so isDone()
    // alone does not mean that there is something to use.
    world.Step();
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
    ASSERT_TRUE(lost.IsFaulted());
    EXPECT_NE(lost.Error().find("Nothing.json"), std::string::npos) << lost.Error();
}
