/*
 * Moves data between a list of providers and one asynchronous store. A save collects all values
 * first and makes a single store call. A load is a chain: LoadRun asks the store for one key, lets
 * the provider process the value, and only then moves to the next index, so providers can rely on
 * earlier ones having finished.
 */
#include "core/kernel/GameDataSaveLoadService.h"

#include "core/kernel/SaveClient.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace Kernel {

namespace {
// A provider that throws fails the load instead of unwinding through the frame.
Task<void> Process(Corvale::Kernel::ISaveDataProcessor& provider, std::any data) {
    // Covers a throw before a task is returned; a later failure arrives through the task itself,
    // and Next handles both alike.
    try {
        return provider.ProcessDataLoad(std::move(data));
    } catch (const std::exception& error) {
        return Task<void>::FromError(error.what());
    }
}

// The load of provider `index` and of those after it.
struct LoadRun : std::enable_shared_from_this<LoadRun> {
    std::vector<Corvale::Kernel::ISaveDataProcessor*> providers;
    ISaveClient* client = nullptr;
    TaskCompletionSource<void> done;

    void Next(std::size_t index) {
        if (index >= providers.size()) return done.SetResult();
        Corvale::Kernel::ISaveDataProcessor* provider = providers[index];
        // Each continuation holds this pointer, which keeps the run alive after LoadAsync has
        // returned. It requires the run to be owned by a shared_ptr.
        auto self = shared_from_this();
        client->LoadAsync(provider->Type(), provider->Key())
            .ContinueWith([self, provider, index](const Task<std::any>& loaded) {
                // The fault test must come first, because a faulted task has no Result to read.
                if (loaded.IsFaulted()) return self->done.SetError(loaded.Error());
                if (!loaded.Result().has_value()) return self->Next(index + 1);
                Process(*provider, loaded.Result()).ContinueWith([self, index](const Task<void>& processed) {
                    if (processed.IsFaulted()) return self->done.SetError(processed.Error());
                    self->Next(index + 1);
                });
            });
    }
};
} // namespace

Task<void> GameDataSaveLoadService::SaveAsync() {
    if (!saveClient) return Task<void>::FromError("There is no store to save to");
    std::vector<ISaveClient::Entry> entries;
    entries.reserve(savingDataProcessors.size());
    for (Corvale::Kernel::ISaveDataProcessor* provider : savingDataProcessors)
        entries.emplace_back(provider->Key(), provider->GetData());
    return saveClient->SaveAsync(std::move(entries));
}

Task<void> GameDataSaveLoadService::LoadAsync() {
    if (!saveClient) return Task<void>::FromError("There is no store to load from");
    auto run = std::make_shared<LoadRun>();
    // The run works on a copy, so adding or removing providers during a load does not shift its
    // indices.
    run->providers = savingDataProcessors;
    run->client = saveClient;
    run->Next(0);
    return run->done.task();
}

void GameDataSaveLoadService::AddSavingDataProvider(Corvale::Kernel::ISaveDataProcessor* provider) {
    savingDataProcessors.push_back(provider);
}

void GameDataSaveLoadService::RemoveSavingDataProvider(Corvale::Kernel::ISaveDataProcessor* provider) {
    auto at = std::find(savingDataProcessors.begin(), savingDataProcessors.end(), provider);
    if (at != savingDataProcessors.end()) savingDataProcessors.erase(at);
}

} // namespace Kernel
