/*
 * Registers the music, audio, statistics and level flow types with the given registry in one call.
 * Each class describes itself in its static Reflect, so a new type needs its header and one more
 * call here.
 */
#include "core/flow/FlowTypes.h"

#include "core/audio/AudioController.h"
#include "core/audio/AudioManager.h"
#include "core/audio/MusicPlayer.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelEndTrigger.h"
#include "core/flow/LevelLoader.h"
#include "core/flow/MainMenuManager.h"
#include "core/stats/CommonStatisticsAccumulator.h"
#include "core/stats/FrameRateCounter.h"

void RegisterFlowTypes(engine::TypeRegistry& registry) {
    MusicPlayer::Reflect(registry);
    AudioController::Reflect(registry);
    AudioManager::Reflect(registry);
    CommonStatisticsAccumulator::Reflect(registry);
    FrameRateCounter::Reflect(registry);
    GameManager::Reflect(registry);
    MainMenuManager::Reflect(registry);
    LevelLoader::Reflect(registry);
    LevelEndTrigger::Reflect(registry);
}
