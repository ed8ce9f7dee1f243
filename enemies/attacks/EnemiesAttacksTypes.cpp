/*
 * Registers the attack moves: first TimedAttackMove, then the three moves that name it as their
 * base, then JumpAttack and AimActionAI, which build on engine::Behaviour directly.
 */
#include "enemies/attacks/EnemiesAttacksTypes.h"

#include "enemies/attacks/AimActionAI.h"
#include "enemies/attacks/DashAttack.h"
#include "enemies/attacks/ForwardAttack.h"
#include "enemies/attacks/JumpAttack.h"
#include "enemies/attacks/LungeAttack.h"
#include "enemies/attacks/TimedAttackMove.h"

void RegisterEnemiesAttacksTypes(engine::TypeRegistry& registry) {
    TimedAttackMove::Reflect(registry);
    DashAttack::Reflect(registry);
    ForwardAttack::Reflect(registry);
    LungeAttack::Reflect(registry);
    JumpAttack::Reflect(registry);
    AimActionAI::Reflect(registry);
}
