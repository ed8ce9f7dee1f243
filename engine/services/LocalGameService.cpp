/*
 * Keeps achievements and scores in memory and mirrors them to one JSON file. SignIn loads that
 * file and sets _signedIn, without which the reporting methods do nothing. A report that changes
 * something rewrites the whole file through Save. The two Show methods only log what the maps
 * hold.
 */
#include "engine/services/LocalGameService.h"

#include "engine/log/Log.h"
#include "engine/reflection/JsonParse.h"
#include "engine/storage/StorageFile.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <string_view>

namespace engine {

namespace {
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
}

void LocalGameService::SignIn(std::function<void(bool)> done) {
    const std::filesystem::path folder = _folder ? _folder() : std::filesystem::path{};
    // An empty folder fails the sign-in before Load runs. _file is set only on success, so it is
    // in place before a report can pass the _signedIn check and reach Save.
    _signedIn = !folder.empty() && Load(folder / kFileName);
    if (_signedIn) _file = folder / kFileName;
    if (done) done(_signedIn);
}

// A file that is there but cannot be read keeps the player signed out, so it is never written over;
// one that does not decode is set aside and the player starts afresh.
bool LocalGameService::Load(const std::filesystem::path& file) {
    // Signing in again must not mix the earlier entries with those of the file. When the file is
    // missing, these empty maps are the starting state.
    _achievements.clear();
    _leaderboards.clear();
    std::vector<std::uint8_t> bytes;
    std::string error;
    switch (StorageFile::Read(file, bytes, error, kMaxFileBytes)) {
    case StorageFile::ReadResult::Missing:
        return true;
    case StorageFile::ReadResult::Unreadable:
        Log::Error("Game service: cannot read " + file.string() + ": " + error);
        return false;
    case StorageFile::ReadResult::Read:
        break;
    }
    nlohmann::json json;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Valid JSON of another shape, such as [], is refused like broken text.
    bool ok = ParseJson(text, file.string(), json, error) && json.is_object();
    if (ok) {
        try {
            // A missing section counts as empty, but an achievement without "unlocked" or "steps"
            // makes at() throw, which rejects the whole file.
            const nlohmann::json achievements = json.value("achievements", nlohmann::json::object());
            const nlohmann::json boards = json.value("leaderboards", nlohmann::json::object());
            for (const auto& [id, entry] : achievements.items()) {
                _achievements[id] = {entry.at("unlocked").get<bool>(), entry.at("steps").get<int>()};
            }
            for (const auto& [id, scores] : boards.items()) _leaderboards[id] = scores.get<std::vector<long long>>();
        } catch (const nlohmann::json::exception& e) {
            error = e.what();
            ok = false;
        }
    }
    if (!ok) {
        // The exception can come halfway through, with some entries already stored.
        _achievements.clear();
        _leaderboards.clear();
        std::string moveError;
        const auto aside = StorageFile::SetAside(file, moveError);
        if (aside.empty()) {
            Log::Error("Game service: " + file.string() + " does not decode and could not be set aside: " + moveError);
            // Staying signed out stops a later Save from replacing the file that could not be
            // moved.
            return false;
        }
        Log::Warning("Game service: " + file.string() + " does not decode (" + error + "); kept as " + aside.string());
    }
    return true;
}

void LocalGameService::Save() {
    nlohmann::json achievements = nlohmann::json::object();
    for (const auto& [id, a] : _achievements) achievements[id] = {{"unlocked", a.unlocked}, {"steps", a.steps}};
    nlohmann::json boards = nlohmann::json::object();
    for (const auto& [id, scores] : _leaderboards) boards[id] = scores;
    const nlohmann::json json = {{"player", kPlayerName}, {"achievements", achievements}, {"leaderboards", boards}};
    std::string error;
    if (!StorageFile::WriteAtomically(_file, json.dump(2) + "\n", error)) {
        // A failed write is only logged. The maps keep the change, so the next Save tries again
        // with everything.
        Log::Error("Error writing to file: " + _file.string() + ": " + error);
    }
}

void LocalGameService::UnlockAchievement(const std::string& id) {
    if (!_signedIn || id.empty()) return;
    Achievement& achievement = _achievements[id];
    // A repeated unlock ends here, without another write.
    if (achievement.unlocked) return;
    achievement.unlocked = true;
    Log::Info("Game service: achievement unlocked: " + id);
    Save();
}

void LocalGameService::IncrementAchievement(const std::string& id, int steps) {
    if (!_signedIn || id.empty() || steps <= 0) return;
    Achievement& achievement = _achievements[id];
    // Compares with the room left, since the sum itself could overflow. With 2147483640 stored and
    // 10 added, 10 exceeds the 7 left, so the count stops at 2147483647.
    achievement.steps = steps > std::numeric_limits<int>::max() - achievement.steps ? std::numeric_limits<int>::max()
                                                                                    : achievement.steps + steps;
    Save();
}

void LocalGameService::ReportScore(const std::string& leaderboardId, long long score) {
    if (!_signedIn || leaderboardId.empty()) return;
    std::vector<long long>& scores = _leaderboards[leaderboardId];
    scores.push_back(score);
    // Drops the oldest scores from the front, and also trims a longer list that came from the
    // file.
    if (scores.size() > kScoresKept) scores.erase(scores.begin(), scores.end() - kScoresKept);
    Save();
}

void LocalGameService::ShowAchievements() {
    std::string list;
    for (const auto& [id, a] : _achievements) {
        if (a.unlocked) list += (list.empty() ? "" : ", ") + id;
    }
    Log::Info(std::string("Game service: ") + kPlayerName + "'s achievements: " + (list.empty() ? "none yet" : list));
}

void LocalGameService::ShowLeaderboards() {
    std::string list;
    for (const auto& [id, scores] : _leaderboards) {
        // Shows the score reported last, not the highest: 50, 90, 70 gives 70.
        if (!scores.empty()) list += (list.empty() ? "" : ", ") + id + " " + std::to_string(scores.back());
    }
    Log::Info(std::string("Game service: ") + kPlayerName + "'s scores: " + (list.empty() ? "none yet" : list));
}

// This game's own service has nothing to start online: it is ready at once.
void LocalGameService::StartOnlineServices(const std::string&, std::function<void(bool)> done) {
    // Answers inside the call; a callback wrapped by GameService::Deliver still waits for the end
    // of the frame.
    if (done) done(true);
}

} // namespace engine
