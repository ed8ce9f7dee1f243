#pragma once

#include "core/kernel/SaveDataProcessor.h"
#include "core/kernel/Task.h"

#include <vector>

namespace Kernel {
class ISaveClient;
}

namespace Corvale::Kernel {

class IGameDataSaveLoadService {
public:
    virtual ~IGameDataSaveLoadService() = default;
    virtual ::Kernel::Task<void> SaveAsync() = 0;
    virtual ::Kernel::Task<void> LoadAsync() = 0;
    virtual void AddSavingDataProvider(ISaveDataProcessor* provider) = 0;
    virtual void RemoveSavingDataProvider(ISaveDataProcessor* provider) = 0;
};

} // namespace Corvale::Kernel

namespace Kernel {

// Gathers the providers' data into the store in one call, and hands loaded data back to them one
// after the other. The providers and the store are the caller's and must outlive the service.
class GameDataSaveLoadService : public Corvale::Kernel::IGameDataSaveLoadService {
public:
    GameDataSaveLoadService(std::vector<Corvale::Kernel::ISaveDataProcessor*> providers, ISaveClient* client)
        : savingDataProcessors(std::move(providers)), saveClient(client) {}

    // Every provider's (Key, GetData()) in provider order, in one SaveAsync of the store.
    Task<void> SaveAsync() override;
    // For each provider in turn: load its key; a value is handed to it and awaited, nothing skips
    // it. The first error of the store or a provider ends the load with that error.
    Task<void> LoadAsync() override;
    // Duplicates are allowed; a removal takes the first occurrence.
    void AddSavingDataProvider(Corvale::Kernel::ISaveDataProcessor* provider) override;
    void RemoveSavingDataProvider(Corvale::Kernel::ISaveDataProcessor* provider) override;

    std::vector<Corvale::Kernel::ISaveDataProcessor*> savingDataProcessors;
    ISaveClient* saveClient = nullptr;
};

} // namespace Kernel
