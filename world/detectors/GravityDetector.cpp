/*
 * Casts a ray straight down from a point offset from the box collider's centre and switches the
 * rigidbody between kinematic and dynamic by the result. Awake fills whichever references were
 * left empty, and SlopeCheck does the work each time it is called; no per-frame or physics
 * callback here runs it.
 */
#include "world/detectors/GravityDetector.h"

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"

void GravityDetector::Awake() {
    if (!rigidBody) rigidBody.Reset(GetComponent<engine::Rigidbody2D>());
    if (!boxCollider) boxCollider.Reset(GetComponent<engine::BoxCollider2D>());
}

void GravityDetector::SlopeCheck() {
    engine::BoxCollider2D* box = boxCollider.Get();
    engine::Rigidbody2D* body = rigidBody.Get();
    // Without both components, touchingGround and the body type stay as they were.
    if (!box || !body) return;
    // Rebuilt on each call, so changed offsets count from the next check. With the default offsets
    // of -0.1, a box centred at (2, 1) is probed from (1.9, 0.9).
    boxVector = {boxCastXOffset, boxCastYOffset, 0.0f};
    engine::Vector2 centre = box->bounds().center;
    engine::Vector2 from{centre.x + boxVector.x, centre.y + boxVector.y};
    touchingGround = static_cast<bool>(engine::Physics2D::Raycast(from, {0, -1}, raycastDistance, layerMask));
    body->SetBodyType(touchingGround ? engine::RigidbodyType2D::Kinematic : engine::RigidbodyType2D::Dynamic);
}

void GravityDetector::Reflect(engine::TypeRegistry& registry) {
    registry.Add<GravityDetector, engine::Behaviour>("GravityDetector")
        .Field("rigidBody", &GravityDetector::rigidBody)
        .Field("boxCollider", &GravityDetector::boxCollider)
        .Field("touchingGround", &GravityDetector::touchingGround)
        .Field("layerMask", &GravityDetector::layerMask)
        .Field("raycastDistance", &GravityDetector::raycastDistance)
        .Field("boxCastYOffset", &GravityDetector::boxCastYOffset)
        .Field("boxCastXOffset", &GravityDetector::boxCastXOffset)
        .Method("SlopeCheck", &GravityDetector::SlopeCheck);
}
