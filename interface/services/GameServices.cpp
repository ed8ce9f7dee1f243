/*
 * Passes sign-in, achievement and score requests to the platform game service and tells the game
 * about sign-in changes. Each sign-in result goes through SignInAnswered, which sets the
 * remembered flag and raises the events; unlocks, increments and scores are let through only while
 * that flag is true. A missing service is tolerated: signing in reports failure and the other
 * requests do nothing.
 */
#include "interface/services/GameServices.h"

#include "core/data/GameManagerDataSO.h"
#include "core/events/GameBoolEvent.h"
#include "engine/Runtime.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/services/GameService.h"

namespace {
// Looked up on every use and not stored, and may be null, so callers test it.
engine::GameService* Service() { return engine::GameService::Current(); }
} // namespace

GameServices* GameServices::Find() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->FindObjectOfType<GameServices>() : nullptr;
}

void GameServices::Start() { SignIn(); }

void GameServices::SignIn() {
    engine::GameService* service = Service();
    if (!service) {
        SignInAnswered(false);
        return;
    }
    // The answer may come after this object is gone; the Ref then tests false and the answer is
    // dropped, where a raw this would dangle.
    engine::Ref<GameServices> self(this);
    service->SignIn([self](bool signedIn) {
        if (self) self->SignInAnswered(signedIn);
    });
}

void GameServices::SignInAnswered(bool signedIn) {
    // The flag is set before anyone is told, so a listener that unlocks an achievement at once
    // gets past the check in UnlockAchievement.
    _isAuthenticated = signedIn;
    RaiseLoggedIn(signedIn);
    if (signedIn)
        OnGameServiceAuthenticated.Invoke();
    else
        OnGameServiceFailed.Invoke();
}

void GameServices::RaiseLoggedIn(bool signedIn) {
    if (GameServiceLoggedInEvent) GameServiceLoggedInEvent->RaiseGameBoolEvent(signedIn);
}

bool GameServices::IsAuthenticated() const {
    engine::GameService* service = Service();
    return service && service->IsSignedIn();
}

void GameServices::ManualAuthentication() { SignIn(); }

// Signing out really signs the player out: the flag is cleared and the service told, so nothing
// more is reported until the player signs in again.
void GameServices::SignOutUser() {
    if (engine::GameService* service = Service()) service->SignOut();
    _isAuthenticated = false;
    RaiseLoggedIn(false);
}

void GameServices::UnlockAchievement(const std::string& id) {
    if (!_isAuthenticated) return;
    if (engine::GameService* service = Service()) service->UnlockAchievement(id);
}

void GameServices::IncrementAchievement(const std::string& id, int stepsToIncrement) {
    if (!_isAuthenticated) return;
    if (engine::GameService* service = Service()) service->IncrementAchievement(id, stepsToIncrement);
}

void GameServices::AddScoreToLeaderBoard(int score, const std::string& leaderboardId) {
    if (!_isAuthenticated) return;
    if (engine::GameService* service = Service()) service->ReportScore(leaderboardId, score);
}

void GameServices::ShowAchievementsUI() {
    if (engine::GameService* service = Service()) service->ShowAchievements();
}

void GameServices::ShowLeaderboards() {
    if (engine::GameService* service = Service()) service->ShowLeaderboards();
}

void GameServices::OnApplicationPause(bool paused) {
    if (!paused) return;
    // Taken from the service as the game is paused, so the watcher starts from the real state.
    _isAuthenticated = IsAuthenticated();
    // The old watcher is stopped first, so repeated pauses do not leave several polling and
    // raising the same event.
    StopRoutine(_watcher);
    _watcher = StartRoutine(CheckLoggedInStatus());
}

engine::Routine GameServices::CheckLoggedInStatus() {
    // A player already signed out has no sign-in to lose, so no event is raised.
    if (!_isAuthenticated) co_return;
    while (IsAuthenticated()) co_await engine::NextFrame{};
    // Reached once, when a poll finds the sign-in gone, and then the routine ends.
    RaiseLoggedIn(false);
}

void GameServices::Reflect(engine::TypeRegistry& registry) {
    using Self = GameServices;
    registry.Add<GameServices, engine::Behaviour>("GameServices")
        .Field("gameData", &Self::gameData)
        .Field("GameServiceLoggedInEvent", &Self::GameServiceLoggedInEvent)
        .Field("OnGameServiceAuthenticated", &Self::OnGameServiceAuthenticated)
        .Field("OnGameServiceFailed", &Self::OnGameServiceFailed)
        .Method("ManualAuthentication", &Self::ManualAuthentication)
        .Method("SignOutUser", &Self::SignOutUser)
        .Method("UnlockAchievement", &Self::UnlockAchievement)
        .Method("ShowAchievementsUI", &Self::ShowAchievementsUI)
        .Method("ShowLeaderboards", &Self::ShowLeaderboards);
}
