#pragma once

#include "engine/object/Behaviour.h"

namespace engine {

class TypeRegistry;

// Makes the colliders of its object that are marked `usedByEffector` one-way: a contact whose
// normal (from the platform to the other body) leaves the surface arc around the platform's up
// direction is let through until the two bodies part.
class PlatformEffector2D final : public Behaviour {
public:
    static void Reflect(TypeRegistry& registry);

    bool useOneWay = true;
    float surfaceArc = 180.0f;     // degrees, centred on up
    float rotationalOffset = 0.0f; // degrees added to the object's rotation

    void OnEnable() override;
    void OnDisable() override;

private:
    void Rebuild();
};

} // namespace engine
