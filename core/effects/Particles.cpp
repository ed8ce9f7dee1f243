/*
 * Plays a particle system with an optional sound and watches for its end. Update polls the system
 * and, once it is not playing, raises the finished event and may hand the object to the pool.
 */
#include "core/effects/Particles.h"

#include "core/effects/AudioFeedback.h"
#include "core/events/GameEvent.h"
#include "core/pools/Pool.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"

void Particles::Awake() { ps = GetComponent<engine::ParticleSystem>(); }

void Particles::PlayParticles() {
    if (ps) ps->Play();
    if (audioFeedback) audioFeedback->PlayClip();
}

// Files the object under its tag. The parent goes in instead when poolParent is set and a parent
// exists; otherwise the component's own object is used.
void Particles::Poolable() {
    Pool* pool = Pool::singleton.Get();
    if (!pool) return;
    if (poolParent && parentObject)
        pool->Add(parentObject.Get(), parentObject->tag());
    else
        pool->Add(&gameObject(), gameObject().tag());
}

void Particles::Update() {
    if (!ps || ps->isPlaying()) return;
    // Raised before pooling, so listeners run before this object is handed over.
    if (OnFinishedPlayingEvent) OnFinishedPlayingEvent->Raise();
    if (isPoolable) Poolable();
}

void Particles::Reflect(engine::TypeRegistry& registry) {
    registry.Add<Particles, engine::Behaviour>("Particles")
        .Field("isPoolable", &Particles::isPoolable)
        .Field("poolParent", &Particles::poolParent)
        .Field("parentObject", &Particles::parentObject)
        .Field("OnFinishedPlayingEvent", &Particles::OnFinishedPlayingEvent)
        .Field("audioFeedback", &Particles::audioFeedback)
        .Method("PlayParticles", &Particles::PlayParticles)
        .Method("Poolable", &Particles::Poolable);
}
