/*
 * Registers the motion components by calling the static Reflect of each in turn, so that a single
 * call adds them to one registry. Every call passes the same registry on, and nothing is kept
 * here. A new motion component needs both its header and a line in this function, or its fields
 * and methods will not be registered by this call.
 */
#include "world/motion/WorldMotionTypes.h"

#include "world/motion/BounceBehavior.h"
#include "world/motion/CircularMovement.h"
#include "world/motion/FollowAndRepelBehavior.h"
#include "world/motion/JumpPad.h"
#include "world/motion/OscillatingMovement.h"
#include "world/motion/Patrol.h"
#include "world/motion/PendulumBehavior.h"
#include "world/motion/RotateBehavior.h"
#include "world/motion/RotateEffect.h"
#include "world/motion/RotateTowardsBehaviour.h"
#include "world/motion/ShakeTransform.h"
#include "world/motion/SnakeMovement.h"
#include "world/motion/SpinBehavior.h"
#include "world/motion/SpinningMovement.h"
#include "world/motion/WaveMovement.h"

void RegisterWorldMotionTypes(engine::TypeRegistry& registry) {
    OscillatingMovement::Reflect(registry);
    PendulumBehavior::Reflect(registry);
    RotateBehavior::Reflect(registry);
    RotateEffect::Reflect(registry);
    RotateTowardsBehaviour::Reflect(registry);
    SpinBehavior::Reflect(registry);
    SpinningMovement::Reflect(registry);
    ShakeTransform::Reflect(registry);
    BounceBehavior::Reflect(registry);
    CircularMovement::Reflect(registry);
    FollowAndRepelBehavior::Reflect(registry);
    Patrol::Reflect(registry);
    SnakeMovement::Reflect(registry);
    WaveMovement::Reflect(registry);
    JumpPad::Reflect(registry);
}
