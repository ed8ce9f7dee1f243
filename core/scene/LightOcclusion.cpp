/*
 * Collects the lights once in Awake, then each frame enables or disables them by their distance
 * from this object. Lights created after Awake are not in the list.
 */
#include "core/scene/LightOcclusion.h"

#include "engine/Runtime.h"
#include "engine/object/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Light2D.h"

void LightOcclusion::Awake() {
    _transform = &transform();
    lights.clear();
    for (engine::Light2D* light : runtime().FindObjectsOfType<engine::Light2D>(true)) lights.emplace_back(light);
}

void LightOcclusion::Update() {
    engine::Vector3 here = _transform ? _transform->position() : transform().position();
    // Comparing squares avoids a root per light; the default 200 becomes 40000, and a light
    // exactly at the limit stays on.
    const float limit = occludeDistance * occludeDistance;
    for (const auto& light : lights) {
        if (!light || light->isGlobal()) continue;
        engine::Vector3 d = light->transform().position() - here;
        // Written every frame, so a light within range that other code disabled is enabled again
        // here.
        light->SetEnabled(d.x * d.x + d.y * d.y + d.z * d.z <= limit);
    }
}

void LightOcclusion::Reflect(engine::TypeRegistry& registry) {
    registry.Add<LightOcclusion, engine::Behaviour>("LightOcclusion")
        .Field("occludeDistance", &LightOcclusion::occludeDistance);
}
