#pragma once

#include "engine/EngineModule.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A game service the player signs in to: achievements, leaderboards and their own views. Results
// may come back at once or later; the GameService module hands them to the game on the main thread.
class IGameServiceBackend {
public:
    virtual ~IGameServiceBackend() = default;
    virtual void SignIn(std::function<void(bool)> done) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignOut() = 0;
    virtual void UnlockAchievement(const std::string& id) = 0;
    virtual void IncrementAchievement(const std::string& id, int steps) = 0;
    virtual void ReportScore(const std::string& leaderboardId, long long score) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
    // The online services a build may start with an environment name; false when they fail.
    virtual void StartOnlineServices(const std::string& environment, std::function<void(bool)> done) = 0;
};

// The running game's service. Reports made while signed out are dropped by the backend, not queued.
class GameService final : public EngineModule {
public:
    explicit GameService(std::unique_ptr<IGameServiceBackend> backend) : _backend(std::move(backend)) {}

    // The current runtime's service, or null.
    static GameService* Current();

    // `done` runs at the end of the frame in which the backend answered, never inside the call.
    void SignIn(std::function<void(bool)> done);
    bool IsSignedIn() const { return _backend->IsSignedIn(); }
    void SignOut() { _backend->SignOut(); }
    void UnlockAchievement(const std::string& id) { _backend->UnlockAchievement(id); }
    void IncrementAchievement(const std::string& id, int steps) { _backend->IncrementAchievement(id, steps); }
    void ReportScore(const std::string& leaderboardId, long long score) { _backend->ReportScore(leaderboardId, score); }
    void ShowAchievements() { _backend->ShowAchievements(); }
    void ShowLeaderboards() { _backend->ShowLeaderboards(); }
    void StartOnlineServices(const std::string& environment, std::function<void(bool)> done);

    IGameServiceBackend& backend() { return *_backend; }
    void SetBackend(std::unique_ptr<IGameServiceBackend> backend) { _backend = std::move(backend); }

    void EndFrame(Runtime&) override;

private:
    std::function<void(bool)> Deliver(std::function<void(bool)> done);

    std::unique_ptr<IGameServiceBackend> _backend;
    std::vector<std::function<void()>> _answers;
};

} // namespace engine
