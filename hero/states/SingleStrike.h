#pragma once

#include "engine/asset/Asset.h"
#include "engine/object/Event.h"
#include "engine/physics/LayerMask.h"
#include "hero/states/State.h"

namespace WeaponSystem {
class WeaponData;
}

// The one strike the hanging and wall-slide attacks make: the weapon's frames for it, stepped on
// the state's counter, striking once on the chosen frame. It holds the weapon's sequence, not a
// copy; the weapon data lives for the run and a swap sets the strike up again.
struct SingleStrike {
    int strikeFrame = 0;
    const State::Sequence* sequence = nullptr;
    float speed = 1.0f;
    bool struck = false;

    void SetUp(int frame, const State::Sequence& frames, float animationSpeed);
    int Index(float counter) const;
    int Length() const { return sequence ? static_cast<int>(sequence->size()) : 0; }
    // True once, on the frame the strike is due; the strike is then marked made.
    bool Due(float counter);
    bool Over(float counter) const { return counter >= static_cast<float>(Length()); }
    // Counter += frame time x speed x 2 x length.
    void Advance(float& counter, float deltaTime) const;
};

// The strike itself: the weapon's sound, the hit through the weapon (iteration 1) with the
// attack's offset, then the voice.
void StrikeOnce(WeaponSystem::WeaponData& weapon, Agent& agent, engine::LayerMask mask, float offset,
                const engine::Event<engine::DataAsset*>& sound, const engine::Event<>& voice);
