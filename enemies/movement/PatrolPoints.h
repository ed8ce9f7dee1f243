#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Animator;
class Behaviour;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
} // namespace engine

// What the two patrols share: their points, checked once, and the facing toward the next one.
namespace patrol {

// True when the patrol can run: at least two points, none missing. Otherwise logs why, once.
bool CheckPoints(const engine::Behaviour& owner, const std::vector<engine::Ref<engine::Transform>>& points);

// Turns the enemy toward `target`: the sprite's flip with `flipSprite`, else the x scale (+1/-1).
void Face(engine::Transform& own, engine::SpriteRenderer* sprite, bool flipSprite, engine::Vector3 target);

void SetAnimState(engine::Animator* animator, int state);
void StopBody(engine::Rigidbody2D* body);

} // namespace patrol
