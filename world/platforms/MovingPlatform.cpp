/*
 * Moves a platform back and forth between its position at Awake and endPoint, turning round on
 * arrival. Without an end point it stays still.
 */
#include "world/platforms/MovingPlatform.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/time/Time.h"

void MovingPlatform::Awake() {
    startPoint = &transform();
    // The position is copied because startPoint refers to the platform's own transform, which
    // moves along with it.
    _startPosition = transform().position();
}

void MovingPlatform::Start() {
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

void MovingPlatform::Update() {
    if (!endPoint) return;
    // endPoint is read every frame, so a moving end is followed, while the start stays fixed.
    const engine::Vector3 target = movingToEnd ? endPoint->position() : _startPosition;
    const engine::Vector3 at =
        engine::Vector3::MoveTowards(transform().position(), target, speed * engine::Time::deltaTime());
    transform().SetPosition(at);
    // The limit is a squared distance, about 0.00001 units. MoveTowards lands on the target once a
    // step covers the rest, so the test is met; the new direction applies from the next frame.
    if ((at - target).sqrMagnitude() < 9.9999994e-11f) movingToEnd = !movingToEnd;
}

void MovingPlatform::Reflect(engine::TypeRegistry& registry) {
    registry.Add<MovingPlatform, engine::Behaviour>("MovingPlatform")
        .Field("endPoint", &MovingPlatform::endPoint)
        .Field("speed", &MovingPlatform::speed)
        .Field("movingToEnd", &MovingPlatform::movingToEnd);
}
