#include "world/motion/JumpPad.h"

#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/TypeBuilder.h"

void JumpPad::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Straight up, whatever the run speed was.
    if (engine::Rigidbody2D* body = collision.rigidbody) body->SetVelocity(_jumpVector);
}

void JumpPad::Reflect(engine::TypeRegistry& registry) {
    registry.Add<JumpPad, engine::Behaviour>("JumpPad").Field("_jumpForce", &JumpPad::_jumpForce);
}
