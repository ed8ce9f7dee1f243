#pragma once

#include <string>

// The player's total time in the story levels, kept in the preference store under "TotalPlayTime"
// rather than in a save file, so resetting progress and resetting the clock are separate choices.
class Statistics {
public:
    static constexpr const char* s_TotalPlayTime = "TotalPlayTime";
    // A century of play, in seconds: a stored time beyond it is damaged.
    static constexpr float kMaxPlayTime = 3.2e9f;

    // Seconds; 0 when nothing is stored or there is no storage.
    static float TotalPlayTime();
    static void SetTotalPlayTime(float seconds);
    static void AccumulatePlayTime(float accumulatedTime);
    static void ResetTotalPlayTime();
    // Writes pending preferences to disk.
    static void Flush();

    // "01:15.50" (minutes, seconds cut to hundredths) or, past an hour or when forced, "1:02:05".
    static std::string TimeFormatter(float seconds, bool forceHHMMSS);
    static std::string TotalPlayTimeFormatted();
};
