#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/physics/LayerMask.h"
#include "hero/states/State.h"

#include <vector>

class Agent;
namespace engine {
class Rigidbody2D;
}

// The lists one kind of combo attack reads from the weapon: step count, strike and end frames,
// speeds and a sequence for each step (a step past the last keeps the previous sequence).
struct AttackLists {
    int count = 1;
    const std::vector<engine::Vector2>* frames = nullptr;
    const std::vector<float>* speeds = nullptr;
    const std::vector<int>* soundFrames = nullptr;
    std::vector<const State::Sequence*> sequences;
};

// The step bookkeeping the ground, crouch and jump attacks share.
struct AttackCombo {
    int iteration = 0;
    int numberOfAttacks = 1;
    engine::Vector2 frames;
    float speed = 1.0f;
    int soundFrame = 0;
    bool soundPlayed = false;
    bool shouldCombo = false;
    bool struck = false;
    float counter = 0.0f;
    const State::Sequence* sequence = nullptr;

    void Reset();
    // Sets up the next step; with a one-step weapon, `single` is its sequence.
    void SetUpStep(const AttackLists& lists, const State::Sequence* single);
    int Index() const;
    int Length() const { return sequence ? static_cast<int>(sequence->size()) : 0; }
    bool LastStep() const { return iteration >= numberOfAttacks; }
    // Counter += frame time x speed x 2 x length.
    void Advance(float deltaTime);

    // Where a step stands: its frames still playing, the next step chained, or the combo over.
    enum class Phase { Playing, Chain, Done };
    Phase CurrentPhase() const;
    // Starts the chained step from its first frame.
    void Chain(const AttackLists& lists, const State::Sequence* single);
    // At the strike window's end frame the lunge stops (a static body keeps still anyway).
    void EndStrikeWindow(int index, engine::Rigidbody2D& body);
};

// The voice of a strike: a random one one time in two, else the final one on the last step of a
// combo of two or more, else the plain one.
void PlayComboVoice(bool randomVoice, const AttackCombo& combo, const engine::Event<>& voice,
                    const engine::Event<>& finalVoice);

// The strike direction: the hero's right vector, mirrored when it faces left.
engine::Vector3 StrikeDirection(const Agent& agent);

// Leaving an attack: a melee weapon in hand drops its strike's gizmo.
void ResetMeleeAttackGizmo(const Agent& agent);
