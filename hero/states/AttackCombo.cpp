/*
 * Keeps the progress of a combo for the attack states. SetUpStep loads one step's values, Advance
 * moves the frame counter, and CurrentPhase tells the caller to keep playing, call Chain or
 * finish. Reset must come before the first SetUpStep of a new combo, because iteration carries
 * over from step to step.
 */
#include "hero/states/AttackCombo.h"

#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Random.h"
#include "hero/Agent.h"
#include "hero/weapons/WeaponData.h"

#include <cmath>

void AttackCombo::Reset() {
    iteration = 0;
    shouldCombo = false;
    soundPlayed = false;
    struck = false;
    counter = 0.0f;
}

void AttackCombo::SetUpStep(const AttackLists& lists, const State::Sequence* single) {
    shouldCombo = false;
    soundPlayed = false;
    numberOfAttacks = lists.count;
    // A missing list or an index past its end gives the fallback, so weapon data with short lists
    // still yields a playable step.
    const auto at = [](const auto* list, int i, auto fallback) {
        return list && i >= 0 && i < static_cast<int>(list->size()) ? (*list)[static_cast<std::size_t>(i)] : fallback;
    };
    if (numberOfAttacks > 1) {
        frames = at(lists.frames, iteration, engine::Vector2{});
        speed = at(lists.speeds, iteration, 1.0f);
        soundFrame = at(lists.soundFrames, iteration, 0);
        if (iteration < static_cast<int>(lists.sequences.size()))
            sequence = lists.sequences[static_cast<std::size_t>(iteration)];
        // Raised after the reads, so iteration counts the steps begun: in a combo of 3 it is 3
        // while the last one plays, which is what LastStep tests.
        iteration += 1;
    } else {
        frames = at(lists.frames, 0, engine::Vector2{});
        speed = at(lists.speeds, 0, 1.0f);
        sequence = single;
    }
}

int AttackCombo::Index() const { return static_cast<int>(std::floor(counter)); }

// Scaling by length makes a step's duration independent of its frame count: at speed 1, 8 frames
// advance at 16 per second and 4 frames at 8, half a second either way.
void AttackCombo::Advance(float deltaTime) { counter += deltaTime * speed * 2.0f * static_cast<float>(Length()); }

AttackCombo::Phase AttackCombo::CurrentPhase() const {
    // Without a sequence the length is 0, so the step counts as played at once.
    if (counter < static_cast<float>(Length())) return Phase::Playing;
    if (shouldCombo && iteration < numberOfAttacks) return Phase::Chain;
    return Phase::Done;
}

void AttackCombo::Chain(const AttackLists& lists, const State::Sequence* single) {
    counter = 0.0f;
    struck = false;
    SetUpStep(lists, single);
}

void AttackCombo::EndStrikeWindow(int index, engine::Rigidbody2D& body) {
    const int end = static_cast<int>(frames.y);
    // An end frame of 0 or less means no window. Clearing struck below makes the stop happen once
    // per strike.
    if (end <= 0 || end != index || !struck) return;
    struck = false;
    if (body.bodyType() != engine::RigidbodyType2D::Static) body.SetVelocity({});
}

void PlayComboVoice(bool randomVoice, const AttackCombo& combo, const engine::Event<>& voice,
                    const engine::Event<>& finalVoice) {
    if (randomVoice) {
        if (engine::Random::Range(1, 3) == 1) voice.Invoke();
    } else if (combo.LastStep() && combo.numberOfAttacks >= 2) {
        finalVoice.Invoke();
    } else {
        voice.Invoke();
    }
}

engine::Vector3 StrikeDirection(const Agent& agent) {
    const engine::Transform& hero = agent.transform();
    // A scale of exactly 0 counts as facing left.
    const float facing = hero.localScale().x > 0 ? 1.0f : -1.0f;
    const engine::Vector3 right = hero.right();
    return {right.x * facing, right.y * facing, 0.0f};
}

void ResetMeleeAttackGizmo(const Agent& agent) {
    WeaponSystem::WeaponData* weapon = agent.CurrentWeapon();
    if (weapon && weapon->weaponType == WeaponType::Melee) weapon->ResetAttackGizmo();
}
