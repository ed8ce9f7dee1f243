/*
 * Passes one registry through the detectors' static Reflect functions in a fixed sequence.
 */
#include "hero/detectors/HeroDetectorsTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "hero/detectors/BodyDetector.h"
#include "hero/detectors/CeilingDetector.h"
#include "hero/detectors/GroundDetector.h"
#include "hero/detectors/JumpPadDetector.h"
#include "hero/detectors/MovingPlatformDetector.h"
#include "hero/detectors/SideDetectors.h"
#include "hero/detectors/SlopeDetector.h"
#include "hero/detectors/StompDetector.h"
#include "hero/detectors/WaterDetector.h"

// A base registers before the types derived from it.
void RegisterHeroDetectorsTypes(engine::TypeRegistry& registry) {
    // SideDetectors, SlopeDetector, JumpPadDetector and others here name engine::Behaviour as
    // their base, so by the rule above it has to be in the registry before this function runs.
    GroundDetector::Reflect(registry);
    SideDetectors::Reflect(registry);
    CeilingDetector::Reflect(registry);
    SlopeDetector::Reflect(registry);
    BodyDetector::Reflect(registry);
    JumpPadDetector::Reflect(registry);
    StompDetector::Reflect(registry);
    MovingPlatformDetector::Reflect(registry);
    WaterDetector::Reflect(registry);
}
