// Plays a boss arena headless with a simple fighter's rules and writes the keys it pressed as an
// input recording, so that the fight can be replayed exactly (content/recordings/make_boss_recordings.sh).
//   bossbot CONTENT_DIR SCENE OUT.replay.json [MAX_SECONDS]
// It walks up to the boss, punches it (jumping at one that hangs in the air), steps out from under
// a flying one, and stops once the level end has been reached after the boss's defeat.
#include "core/data/EnemyDataSO.h"
#include "enemies/body/Enemy.h"
#include "enemies/bosses/Boss1Controller.h"
#include "enemies/bosses/Boss3Controller.h"
#include "engine/Runtime.h"
#include "engine/input/DeviceEvent.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "hero/Agent.h"
#include "hero/health/Damageable.h"
#include "interface/GameTypes.h"
#include "interface/hud/BossUIController.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
enum Key { kLeft, kRight, kJump, kAttack, kKeys };
constexpr int kScancode[kKeys] = {4, 7, 44, 40}; // a, d, space, enter

Enemy* Boss(engine::Runtime& runtime) {
    for (Enemy* enemy : runtime.FindObjectsOfType<Enemy>())
        if (enemy->EnemyData && enemy->EnemyData->BossEnemy && !enemy->Dead()) return enemy;
    return nullptr;
}

// The keys to hold this frame.
void Decide(engine::Runtime& runtime, std::uint64_t frame, bool (&keys)[kKeys]) {
    for (bool& key : keys) key = false;
    Agent* hero = runtime.FindObjectOfType<Agent>();
    Enemy* boss = Boss(runtime);
    if (!hero || !boss || !boss->gameObject().activeInHierarchy()) return;
    engine::Vector3 me = hero->transform().position(), it = boss->transform().position();
    const float dx = it.x - me.x;
    const bool high = it.y - me.y > 45.0f; // its feet above the hero's head
    // Punch from beside it: a boss in the air is jumped at from a little further out, so that the
    // jump does not run into its body.
    const auto* body = boss->GetComponent<engine::BoxCollider2D>();
    const float touching = (body ? body->size().x / 2.0f : 10.0f) + 9.0f; // its half width, the hero's, a little room
    const float nearest = high ? 30.0f : touching, reach = nearest + 10.0f;
    const bool toward = dx > 0.0f;
    if (std::fabs(dx) > reach) {
        keys[toward ? kRight : kLeft] = true;
    } else if (std::fabs(dx) < nearest) {
        keys[toward ? kLeft : kRight] = true;
    }
    // The swordsman's slam and swing reach all round it: keep clear until they are over.
    if (auto* swordsman = boss->GetComponent<Boss1Controller>()) {
        const BossStates state = swordsman->currentState;
        if ((state == BossStates::groundAttack || state == BossStates::swordAttack) && std::fabs(dx) < 60.0f) {
            keys[toward ? kLeft : kRight] = true;
            return;
        }
    }
    if (std::fabs(dx) > reach) {
        keys[toward ? kRight : kLeft] = true;
    } else if (std::fabs(dx) < 12.0f && !high) {
        keys[toward ? kLeft : kRight] = true; // too close to face it: step back
    }
    if (high && it.y - me.y > 110.0f && std::fabs(dx) < 40.0f) {
        keys[kLeft] = toward; // out from under a flying boss
        keys[kRight] = !toward;
    }
    // The demon's sweeps fire to both sides, so keep under it; and off the floor's burning middle.
    if (auto* demon = boss->GetComponent<Boss3Controller>()) {
        engine::GameObject* fire = runtime.Find("GroundFire");
        const float fromFire = fire ? me.x - fire->transform().position().x : 0.0f;
        if (fire && fire->activeInHierarchy() && std::fabs(fromFire) < 64.0f) {
            keys[kLeft] = fromFire <= 0.0f;
            keys[kRight] = fromFire > 0.0f;
            return;
        }
        if (demon->moving()) {
            keys[kLeft] = dx < -4.0f;
            keys[kRight] = dx > 4.0f;
            return;
        }
    }
    const bool inReach = std::fabs(dx) <= reach + 6.0f && std::fabs(dx) >= nearest - 4.0f;
    if (inReach && high && it.y - me.y < 110.0f && frame % 50 < 18) keys[kJump] = true;
    if (inReach && frame % 14 == 0) keys[kAttack] = true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: bossbot CONTENT_DIR SCENE OUT.replay.json [MAX_SECONDS]\n");
        return 2;
    }
    const float maxSeconds = argc > 4 ? std::strtof(argv[4], nullptr) : 240.0f;
    engine::RuntimeOptions options;
    options.contentRoot = argv[1];
    options.headless = true;
    options.registerTypes = RegisterGameTypes;
    engine::Runtime runtime(std::move(options));
    if (!runtime.startupError().empty()) {
        std::fprintf(stderr, "bossbot: %s\n", runtime.startupError().c_str());
        return 1;
    }
    std::string error = runtime.scenes.LoadSceneFile(argv[2], -1);
    if (!error.empty()) {
        std::fprintf(stderr, "bossbot: %s\n", error.c_str());
        return 1;
    }
    engine::InputRecording recording;
    recording.scene = argv[2];
    recording.seed = runtime.options().seed;
    recording.frameDelta = kFrame;
    auto* input = runtime.GetModule<engine::InputSystem>();
    bool held[kKeys] = {};
    std::uint64_t frame = 0, endFrame = 0;
    bool ended = false;
    engine::Ref<BossUIController> card; // the defeat card's end is the level end
    for (; frame < static_cast<std::uint64_t>(maxSeconds * 60.0f); ++frame) {
        bool keys[kKeys];
        Decide(runtime, frame, keys);
        std::vector<engine::DeviceEvent> events;
        for (int k = 0; k < kKeys; ++k) {
            if (keys[k] == held[k]) continue;
            held[k] = keys[k];
            events.push_back(engine::DeviceEvent::Key(kScancode[k], keys[k]));
        }
        if (input)
            for (const auto& event : events) input->Queue(event);
        recording.Append(kFrame, events);
        if (!card) {
            card.Reset(runtime.FindObjectOfType<BossUIController>());
            if (card)
                card->OnBossTitleDefeatEndEvent.AddListener(&recording, [&] {
                    ended = true;
                    endFrame = frame;
                });
        }
        runtime.Frame(kFrame);
        if (ended && frame > endFrame + 30) break;
        if (frame % 600 == 0) {
            Enemy* boss = Boss(runtime);
            Agent* hero = runtime.FindObjectOfType<Agent>();
            Damageable* health = hero ? hero->GetComponent<Damageable>() : nullptr;
            std::printf("bossbot: %5.1f s, boss health %d, hero health %d\n", static_cast<double>(frame) / 60.0,
                        boss ? boss->Health : 0, health ? health->CurrentHealth() : -1);
        }
    }
    std::printf("bossbot: %s after %.1f s\n", ended ? "level end reached" : "no level end",
                static_cast<double>(frame) / 60.0);
    if (!recording.Save(argv[3], error)) {
        std::fprintf(stderr, "bossbot: %s\n", error.c_str());
        return 1;
    }
    return ended ? 0 : 1;
}
