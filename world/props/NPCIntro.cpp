/*
 * Sets a character's starting pose and facing, then fades its sprite out when a collider tagged
 * Enemy enters its trigger. Pose, facing and fade can also be called by their registered names.
 */
#include "world/props/NPCIntro.h"

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void NPCIntro::Awake() { _sprite.Reset(GetComponent<engine::SpriteRenderer>()); }

void NPCIntro::Start() {
    SetAnimationState(startAnimationState);
    // A negative x scale mirrors the object. The whole local scale is replaced, so any size set
    // before is lost.
    if (flipDirection) transform().SetLocalScale({-1, 1, 1});
}

void NPCIntro::SetAnimationState(int val) {
    if (engine::Animator* anim = animator.Get()) anim->SetInteger("AnimState", val);
}

// The value goes straight into the x scale: 1 and -1 face the two ways, 0 flattens the object and
// 2 doubles its width.
void NPCIntro::FlipDirection(int direction) { transform().SetLocalScale({static_cast<float>(direction), 1, 1}); }

void NPCIntro::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("Enemy")) HideNPC();
}

void NPCIntro::HideNPC() {
    // Only the alpha changes; the object stays active after the fade.
    if (_sprite) engine::Tweens::Alpha(*_sprite, 0.0f, kFadeSeconds);
}

void NPCIntro::Reflect(engine::TypeRegistry& registry) {
    registry.Add<NPCIntro, engine::Behaviour>("NPCIntro")
        .Field("animator", &NPCIntro::animator)
        .Field("flipDirection", &NPCIntro::flipDirection)
        .Field("startAnimationState", &NPCIntro::startAnimationState)
        .Method("SetAnimationState", &NPCIntro::SetAnimationState)
        .Method("FlipDirection", &NPCIntro::FlipDirection)
        .Method("HideNPC", &NPCIntro::HideNPC);
}
