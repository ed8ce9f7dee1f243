/*
 * Raises the assigned game event when an explosion reports its end; ExplosionCompleted is
 * registered by name and does nothing without an event.
 */
#include "world/hazards/Explosion.h"

#include "core/events/GameEvent.h"
#include "engine/reflection/TypeBuilder.h"

void Explosion::ExplosionCompleted() {
    if (OnExplosionCompleted) OnExplosionCompleted->Raise();
}

void Explosion::Reflect(engine::TypeRegistry& registry) {
    registry.Add<Explosion, engine::Behaviour>("Explosion")
        .Field("OnExplosionCompleted", &Explosion::OnExplosionCompleted)
        .Method("ExplosionCompleted", &Explosion::ExplosionCompleted);
}
