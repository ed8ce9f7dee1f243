#include "core/stats/Statistics.h"

#include "engine/log/Log.h"
#include "engine/storage/StorageModule.h"

#include <cmath>
#include <cstdio>
#include <string>

float Statistics::TotalPlayTime() {
    engine::StorageModule* storage = engine::StorageModule::Current();
    float seconds = storage ? storage->preferences().GetFloat(s_TotalPlayTime, 0.0f) : 0.0f;
    // A hand-edited or damaged time (negative, or beyond any life of play) reads as none played.
    if (seconds > kMaxPlayTime) {
        engine::Log::Warning("Stored play time " + std::to_string(seconds) + " s is beyond any real one; read as 0");
        return 0.0f;
    }
    return seconds > 0.0f ? seconds : 0.0f;
}

void Statistics::SetTotalPlayTime(float seconds) {
    if (!(seconds >= 0.0f)) seconds = 0.0f;
    if (engine::StorageModule* storage = engine::StorageModule::Current())
        storage->preferences().SetFloat(s_TotalPlayTime, seconds);
}

void Statistics::AccumulatePlayTime(float accumulatedTime) { SetTotalPlayTime(TotalPlayTime() + accumulatedTime); }

void Statistics::ResetTotalPlayTime() { SetTotalPlayTime(0.0f); }

void Statistics::Flush() {
    if (engine::StorageModule* storage = engine::StorageModule::Current()) storage->preferences().Save();
}

std::string Statistics::TimeFormatter(float seconds, bool forceHHMMSS) {
    double whole = std::floor(static_cast<double>(seconds));
    long long hours = static_cast<long long>(whole / 3600.0);
    long long minutes = static_cast<long long>(whole / 60.0) % 60;
    // Cut, not rounded, to hundredths: a time never reads better than it was.
    double secs = std::floor(std::fmod(static_cast<double>(seconds), 60.0) * 100.0) / 100.0;
    char buffer[64];
    if (hours != 0 || forceHHMMSS) {
        // Whole seconds with halves away from zero, as the shown clock always has.
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02.0f", hours, minutes, std::round(secs));
    } else {
        std::snprintf(buffer, sizeof buffer, "%02lld:%05.2f", minutes, secs);
    }
    return buffer;
}

std::string Statistics::TotalPlayTimeFormatted() { return TimeFormatter(TotalPlayTime(), true); }
