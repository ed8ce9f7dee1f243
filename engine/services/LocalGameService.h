#pragma once

#include "engine/services/GameService.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The game service of this game's own: the player is signed in as the local player, and the
// achievements and leaderboards are kept in one file of the data folder, written the way the save
// files are (a temporary beside it renamed over it), so a crash mid-write keeps the old file.
class LocalGameService final : public IGameServiceBackend {
public:
    static constexpr const char* kFileName = "gameservice.json";
    static constexpr const char* kPlayerName = "Local player";
    static constexpr std::size_t kScoresKept = 20;

    struct Achievement {
        bool unlocked = false;
        int steps = 0;
    };

    // `folder` names the data folder when asked (empty: none usable, so sign-in fails).
    explicit LocalGameService(std::function<std::filesystem::path()> folder) : _folder(std::move(folder)) {}

    void SignIn(std::function<void(bool)> done) override;
    bool IsSignedIn() const override { return _signedIn; }
    void SignOut() override { _signedIn = false; }
    void UnlockAchievement(const std::string& id) override;
    void IncrementAchievement(const std::string& id, int steps) override;
    void ReportScore(const std::string& leaderboardId, long long score) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;
    void StartOnlineServices(const std::string& environment, std::function<void(bool)> done) override;

    const std::map<std::string, Achievement>& achievements() const { return _achievements; }
    // Each board's most recent scores, oldest first.
    const std::map<std::string, std::vector<long long>>& leaderboards() const { return _leaderboards; }

private:
    bool Load(const std::filesystem::path& file);
    void Save();

    std::function<std::filesystem::path()> _folder;
    std::filesystem::path _file;
    bool _signedIn = false;
    std::map<std::string, Achievement> _achievements;
    std::map<std::string, std::vector<long long>> _leaderboards;
};

} // namespace engine
