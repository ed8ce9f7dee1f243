#pragma once

#include "core/framework/Singleton.h"
#include "engine/object/Event.h"
#include "engine/time/Routine.h"

#include <string>

namespace engine {
class TypeRegistry;
}
class GameBoolEvent;
class GameManagerDataSO;

// The one front to the game service: signs the player in at start, remembers whether the player is
// signed in, watches for a sign-in lost while the game was in the background, and forwards unlocks,
// increments and scores, which the service drops while the player is signed out.
class GameServices : public Singleton<GameServices> {
public:
    GameManagerDataSO* gameData = nullptr;
    GameBoolEvent* GameServiceLoggedInEvent = nullptr;
    engine::Event<> OnGameServiceAuthenticated;
    engine::Event<> OnGameServiceFailed;

    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Asks the service itself, not the remembered flag.
    bool IsAuthenticated() const;
    void ManualAuthentication();
    void SignOutUser();
    void UnlockAchievement(const std::string& id);
    void IncrementAchievement(const std::string& id, int stepsToIncrement);
    void AddScoreToLeaderBoard(int score, const std::string& leaderboardId);
    void ShowAchievementsUI();
    void ShowLeaderboards();

    bool isAuthenticated() const { return _isAuthenticated; }
    // The scene's instance, without making one.
    static GameServices* Find();

    static void Reflect(engine::TypeRegistry& registry);

private:
    void SignIn();
    void SignInAnswered(bool signedIn);
    void RaiseLoggedIn(bool signedIn);
    engine::Routine CheckLoggedInStatus();

    bool _isAuthenticated = false;
    engine::RoutineHandle _watcher;
};
