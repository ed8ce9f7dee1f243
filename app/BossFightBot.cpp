#include "app/BossFightBot.h"

#include "app/RouteBot.h"
#include "core/data/EnemyDataSO.h"
#include "enemies/body/Enemy.h"
#include "enemies/bosses/Boss1Controller.h"
#include "enemies/bosses/Boss3Controller.h"
#include "engine/Runtime.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "hero/Agent.h"
#include "hero/health/Damageable.h"
#include "interface/hud/BossUIController.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kKeyNames[BossFightBot::kKeys] = {"a", "d", "space", "enter"};

Enemy* Boss(engine::Runtime& runtime) {
    for (Enemy* enemy : runtime.FindObjectsOfType<Enemy>())
        if (enemy->EnemyData && enemy->EnemyData->BossEnemy && !enemy->Dead()) return enemy;
    return nullptr;
}

} // namespace

// The keys to hold this frame.
void BossFightBot::Decide(engine::Runtime& runtime, std::uint64_t frame, bool (&keys)[kKeys]) {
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

bool BossFightBot::Run(const std::string& scene, engine::InputRecording& recording, std::string& error,
                       float maxSeconds) {
    auto* input = _runtime.GetModule<engine::InputSystem>();
    engine::Ref<BossUIController> card(_runtime.FindObjectOfType<BossUIController>());
    if (!input || !card || !Boss(_runtime)) {
        error = "the scene has no boss or no boss title cards";
        return false;
    }
    bool ended = false;
    card->OnBossTitleDefeatEndEvent.AddListener(this, [&ended] { ended = true; });
    RouteBot::AlignStart(_runtime, _runtime.options().seed);
    input->StartRecording(scene, _runtime.options().seed);
    bool held[kKeys] = {};
    std::uint64_t frame = 0;
    const auto last = static_cast<std::uint64_t>(maxSeconds * 60.0f);
    for (; !ended && frame < last; ++frame) {
        bool keys[kKeys];
        Decide(_runtime, frame, keys);
        for (int k = 0; k < kKeys; ++k) {
            if (keys[k] != held[k]) input->QueueKey(kKeyNames[k], keys[k]);
            held[k] = keys[k];
        }
        _runtime.Frame(kFrame);
        if (frame % 600 == 0) {
            Enemy* boss = Boss(_runtime);
            Agent* hero = _runtime.FindObjectOfType<Agent>();
            Damageable* health = hero ? hero->GetComponent<Damageable>() : nullptr;
            std::printf("boss fight: %5.1f s, boss health %d, hero health %d\n", static_cast<double>(frame) / 60.0,
                        boss ? boss->Health : 0, health ? health->CurrentHealth() : -1);
        }
    }
    if (card) card->OnBossTitleDefeatEndEvent.RemoveListener(this);
    RouteBot::LetGoOfKeys(_runtime, kKeyNames, held); // the next level starts with no key held
    recording = input->StopRecording();
    if (!ended)
        error = "the boss fight in '" + scene + "' reached no level end in " + std::to_string(frame / 60) + " s";
    return ended;
}
