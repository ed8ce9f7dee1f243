#include "world/props/NPCIntro.h"

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

#include <algorithm>

void NPCIntro::Awake() { _sprite.Reset(GetComponent<engine::SpriteRenderer>()); }

void NPCIntro::Start() {
    SetAnimationState(startAnimationState);
    if (flipDirection) transform().SetLocalScale({-1, 1, 1});
}

void NPCIntro::SetAnimationState(int val) {
    if (engine::Animator* anim = animator.Get()) anim->SetInteger("AnimState", val);
}

void NPCIntro::FlipDirection(int direction) { transform().SetLocalScale({static_cast<float>(direction), 1, 1}); }

void NPCIntro::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("Enemy")) HideNPC();
}

void NPCIntro::HideNPC() {
    if (_sprite) StartRoutine(Fade(), "Fade");
}

engine::Routine NPCIntro::Fade() {
    float start = _sprite ? _sprite->color.a : 0.0f;
    for (float t = 0.0f; t < kFadeSeconds && _sprite;) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
        if (_sprite) _sprite->SetAlpha(start * (1.0f - std::min(t / kFadeSeconds, 1.0f)));
    }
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
