/*
 * Registers the detector and contact filter components by passing one registry to each type's
 * Reflect. A component added to this group needs its own call here to be registered along with the
 * rest.
 */
#include "world/detectors/WorldDetectorsTypes.h"

#include "world/detectors/BoxDetector.h"
#include "world/detectors/CircleCollider.h"
#include "world/detectors/CircleDetector.h"
#include "world/detectors/EnemyCollision.h"
#include "world/detectors/GravityDetector.h"
#include "world/detectors/TagFilters.h"

void RegisterWorldDetectorsTypes(engine::TypeRegistry& registry) {
    BoxDetector::Reflect(registry);
    CircleDetector::Reflect(registry);
    CircleCollider::Reflect(registry);
    EnemyCollision::Reflect(registry);
    GravityDetector::Reflect(registry);
    GroundBlastDetector::Reflect(registry);
    GroundCollision::Reflect(registry);
    WallCollision::Reflect(registry);
    IgnoreCollisionsByTag::Reflect(registry);
}
