/*
 * Times one hit against a counter the calling state owns, then delivers it through the weapon.
 * SetUp chooses the frames but leaves struck as it was.
 */
#include "hero/states/SingleStrike.h"

#include "core/audio/SimpleAudioEvent.h"
#include "hero/Agent.h"
#include "hero/states/AttackCombo.h"
#include "hero/weapons/WeaponData.h"

#include <cmath>

void SingleStrike::SetUp(int frame, const State::Sequence& frames, float animationSpeed) {
    strikeFrame = frame;
    sequence = &frames;
    speed = animationSpeed;
}

int SingleStrike::Index(float counter) const { return static_cast<int>(std::floor(counter)); }

bool SingleStrike::Due(float counter) {
    if (struck || Index(counter) != strikeFrame) return false;
    struck = true;
    return true;
}

// Scaling by the length makes the whole sequence last 1 / (2 x speed) seconds: 4 frames at speed 1
// advance 0.8 in 0.1 s and end after 0.5 s.
void SingleStrike::Advance(float& counter, float deltaTime) const {
    counter += deltaTime * speed * 2.0f * static_cast<float>(Length());
}

void StrikeOnce(WeaponSystem::WeaponData& weapon, Agent& agent, engine::LayerMask mask, float offset,
                const engine::Event<engine::DataAsset*>& sound, const engine::Event<>& voice) {
    sound.Invoke(weapon.weaponSound);
    weapon.PerformAttack(&agent, mask, StrikeDirection(agent), offset, 1);
    voice.Invoke();
}
