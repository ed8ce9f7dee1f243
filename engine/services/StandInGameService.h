/*
 * Answers the game-service calls from memory, with results set beforehand in public fields. SignIn
 * parks its callback in _pending and AnswerSignIn delivers it, at once or when called later during
 * a hold. The signed-in flag then decides whether unlocks, increments and scores are recorded or
 * dropped.
 */
#pragma once

#include "engine/services/GameService.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

// The service headless runs and tests use: it answers sign-in with `signInResult` (or holds the
// answer until AnswerSignIn while `holdSignIn` is set) and records what reached it while signed in.
class StandInGameService final : public IGameServiceBackend {
public:
    bool signInResult = true;
    bool holdSignIn = false;
    bool onlineServicesResult = true;

    std::vector<std::string> unlocked;
    std::vector<std::pair<std::string, int>> increments;
    std::vector<std::pair<std::string, long long>> scores;
    int achievementsShown = 0;
    int leaderboardsShown = 0;
    std::string environmentStarted;

    void SignIn(std::function<void(bool)> done) override {
        _pending = std::move(done);
        if (!holdSignIn) AnswerSignIn();
    }
    void AnswerSignIn() {
        // Set before the callback runs, so code inside it already sees the new state.
        _signedIn = signInResult;
        // Emptying _pending before the call lets the callback sign in again, and makes a second
        // AnswerSignIn call nothing.
        if (auto done = std::exchange(_pending, {})) done(signInResult);
    }
    bool IsSignedIn() const override { return _signedIn; }
    void SignOut() override { _signedIn = false; }
    void UnlockAchievement(const std::string& id) override {
        if (_signedIn) unlocked.push_back(id);
    }
    void IncrementAchievement(const std::string& id, int steps) override {
        if (_signedIn) increments.emplace_back(id, steps);
    }
    void ReportScore(const std::string& leaderboardId, long long score) override {
        if (_signedIn) scores.emplace_back(leaderboardId, score);
    }
    void ShowAchievements() override { ++achievementsShown; }
    void ShowLeaderboards() override { ++leaderboardsShown; }
    void StartOnlineServices(const std::string& environment, std::function<void(bool)> done) override {
        environmentStarted = environment;
        // Answered before returning; holdSignIn has no effect here.
        done(onlineServicesResult);
    }

private:
    bool _signedIn = false;
    std::function<void(bool)> _pending;
};

} // namespace engine
