#pragma once

#include "core/data/LevelObjectEnums.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class AudioSource;
class BoxCollider2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
class TypeRegistry;
} // namespace engine
class CollapsibleObjectDataSO;
class DetectDistance;
class ShakeTransform;

// A block or stalactite that falls and, landing on the ground, breaks or is pulled back to where
// it hung. A ranged one falls only when its own detector finds its target in range.
class CollapsibleObject : public engine::Behaviour {
public:
    CollapsibleObjectDataSO* collapsibleData = nullptr;
    std::vector<engine::Ref<engine::Transform>> particleExplosionPoints;
    bool shakeCamera = true;
    engine::Ref<engine::AudioSource> audioSource;

    bool HasCollapsed() const { return _hasCollapsed; }
    bool isRetracting() const { return _isRetracting; }
    // The data asset's type: writing it changes every object sharing the asset.
    ::CollapseType CollapseType() const;
    void SetCollapseType(::CollapseType type);

    void CollapseObject();
    void RetractObject() { _isRetracting = true; }
    void EnableShake(bool val) { _shakeCamera = val; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    static void Reflect(engine::TypeRegistry& registry);

private:
    void Collapse();
    void Settle();
    void ShakeCamera();
    void DestroyObject();
    void MultipleExplosion();

    engine::Ref<ShakeTransform> _shake;
    engine::Ref<DetectDistance> _detectDistance;
    engine::Ref<engine::Rigidbody2D> _rb2d;
    engine::Ref<engine::BoxCollider2D> _box2d;
    std::vector<engine::Ref<engine::SpriteRenderer>> _childSprites;
    bool _isCollapsing = false;
    bool _hasCollapsed = false;
    engine::Vector3 _originalPos;
    bool _isRetracting = false;
    bool _shakeCamera = true;
    float _retractDelay = -1.0f; // counts down to the pull back after landing; below 0 when none
};
