#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

#include <vector>

namespace engine {

class TypeRegistry;

// Position, rotation and scale relative to the parent, and the ordered children.
class Transform final : public Component {
public:
    static void Reflect(TypeRegistry& registry);

    Transform() = default;
    ~Transform() override;

    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 s);
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(_localRotation * Quaternion::Euler(eulerDegrees)); }

    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().inverse() * world; }

    Transform* parent() const { return _parent; }
    // Keeps the world position, rotation and scale by default, as re-parenting in the editor does.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return _children; }
    std::size_t childCount() const { return _children.size(); }
    Transform* GetChild(std::size_t index) const { return index < _children.size() ? _children[index] : nullptr; }
    Transform* Find(std::string_view childName) const;
    Transform* root();
    bool IsChildOf(const Transform& other) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);

    // Forgets parent and children without touching them; only for tearing a whole scene down.
    void DetachAllForTeardown();

    // Bumped on every change of this transform or an ancestor; physics, rendering and the
    // interface watch it (inline: the interface asks for every object's each frame).
    std::uint64_t version() const {
        if (_worldStale) RefreshWorld();
        return _worldVersion;
    }

private:
    void Changed();
    // The world pose is kept until this transform or an ancestor changes: reading it costs no
    // walk up the chain, so deep hierarchies stay linear.
    void MarkWorldStale();
    void RefreshWorld() const;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::uint64_t _version = 0;
    mutable bool _worldStale = true; // when set, so is every descendant's
    mutable Vector3 _worldPosition;
    mutable Quaternion _worldRotation;
    mutable Vector3 _worldScale = Vector3::one();
    mutable std::uint64_t _worldVersion = 0; // the newest stamp on the chain
};

} // namespace engine
