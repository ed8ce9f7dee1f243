#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/IShapeSink.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsEnums.h"

#include <span>
#include <string>

namespace engine {

class PhysicsMaterial2D;
class Rigidbody2D;
class TypeRegistry;
struct ColliderRecord;

// The base of every 2-D collider. It joins the physics world while enabled and active, on the
// nearest body among its object and parents, else on a static body of its own. Changes to its
// shape, trigger flag, material or transform take effect at the next step or query.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;
    static void Reflect(TypeRegistry& registry);

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    bool usedByEffector() const { return _usedByEffector; }
    void SetUsedByEffector(bool used);
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    float density() const { return _density; }
    void SetDensity(float density);
    // The collider's own material; when none, the body's; when none, the default.
    PhysicsMaterial2D* sharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(PhysicsMaterial2D* material);
    float friction() const;
    float bounciness() const;

    Rigidbody2D* attachedRigidbody() const;
    // World-space bounds of the shapes as built; empty when not in the world.
    Bounds2D bounds() const;
    bool inWorld() const { return _record != nullptr; }

    bool IsTouching(const Collider2D& other) const;
    bool IsTouchingLayers(LayerMask mask = LayerMask{-1}) const;
    bool OverlapPoint(Vector2 point) const;
    int OverlapCollider(const ContactFilter2D& filter, std::span<Ref<Collider2D>> results) const;
    // Hands the collider's shapes, in its own space, to the sink.
    void DescribeShapes(IShapeSink& sink) const { BuildShapes(sink); }

    void Awake() override;
    std::string CheckLoaded() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual void BuildShapes(IShapeSink& sink) const = 0;
    // Empty when the collider's data can be built, else why not.
    virtual std::string Validate() const { return {}; }
    void ShapeChanged();
    // Logs a refused value on this collider.
    void Refuse(const std::string& what) const;

private:
    bool _isTrigger = false;
    bool _usedByEffector = false;
    Vector2 _offset;
    float _density = 1.0f;
    PhysicsMaterial2D* _sharedMaterial = nullptr;
    ColliderRecord* _record = nullptr; // the physics' record while in the world; it clears this
};

} // namespace engine
