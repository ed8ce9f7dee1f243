#pragma once

#include "engine/EngineModule.h"

#include <functional>
#include <memory>

namespace engine {

// Where a rewarded advertisement is shown: a platform's network, or a stand-in.
class IRewardedAdBackend {
public:
    virtual ~IRewardedAdBackend() = default;
    // Shows one advertisement and calls done with whether the player earned its reward.
    virtual void Show(std::function<void(bool rewarded)> done) = 0;
};

// The build's own stand-in: no advertisement exists, so the reward is granted at once.
class GrantingRewardedAds final : public IRewardedAdBackend {
public:
    void Show(std::function<void(bool)> done) override { done(true); }
};

// Never rewards (no network, the player closed it early): what tests of the refusal use.
class RefusingRewardedAds final : public IRewardedAdBackend {
public:
    void Show(std::function<void(bool)> done) override { done(false); }
};

// Rewarded advertisements of the running game.
class RewardedAds final : public EngineModule {
public:
    explicit RewardedAds(std::unique_ptr<IRewardedAdBackend> backend) : _backend(std::move(backend)) {}

    // The current runtime's service, or null.
    static RewardedAds* Current();

    void Show(std::function<void(bool rewarded)> done) { _backend->Show(std::move(done)); }
    void SetBackend(std::unique_ptr<IRewardedAdBackend> backend) { _backend = std::move(backend); }

private:
    std::unique_ptr<IRewardedAdBackend> _backend;
};

} // namespace engine
