/*
 * Keeps a tree of poses in which local values are the source and world values are a cache worked
 * out on demand. Local setters go through Changed, which takes a new stamp and marks the subtree
 * stale; world getters go through RefreshWorld, which brings the ancestors up to date first. World
 * setters convert into the parent's space and end in the local ones. Edits to the tree's links
 * also bump HierarchyVersion.
 */
#include "engine/object/Transform.h"

#include "engine/object/GameObject.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/reflection/TypeBuilder.h"

#include <algorithm>

namespace engine {

namespace {
// A zero divisor gives 0 instead of infinity or NaN: (4, 3, 0) by (2, 0, 1) is (2, 0, 0).
Vector3 Divide(Vector3 v, Vector3 by) {
    auto safe = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safe(v.x, by.x), safe(v.y, by.y), safe(v.z, by.z)};
}
} // namespace

Transform::~Transform() {
    // The owning game object detaches its children before destroying them; nothing left here.
}

void Transform::SetLocalPosition(Vector3 p) {
    _localPosition = p;
    Changed();
}

void Transform::SetLocalRotation(Quaternion q) {
    _localRotation = q.normalized();
    Changed();
}

void Transform::SetLocalScale(Vector3 s) {
    _localScale = s;
    Changed();
}

void Transform::RefreshWorld() const {
    if (!_worldStale) return;
    if (!_parent) {
        _worldPosition = _localPosition;
        _worldRotation = _localRotation;
        _worldScale = _localScale;
        _worldVersion = _version;
    } else {
        // The parent comes first, so a transform is never marked fresh below a stale one;
        // MarkWorldStale relies on that to stop early. An unrotated parent at x 10 with scale 2
        // puts a child at local x 3 at 10 + 2 * 3 = 16.
        _parent->RefreshWorld();
        _worldPosition =
            _parent->_worldPosition + _parent->_worldRotation * Vector3::Scale(_parent->_worldScale, _localPosition);
        _worldRotation = _parent->_worldRotation * _localRotation;
        _worldScale = Vector3::Scale(_parent->_worldScale, _localScale);
        _worldVersion = std::max(_version, _parent->_worldVersion);
    }
    _worldStale = false;
}

void Transform::MarkWorldStale() {
    // A stale transform's descendants are stale already: the walk stops there.
    if (_worldStale) return;
    _worldStale = true;
    for (Transform* child : _children) child->MarkWorldStale();
}

Vector3 Transform::position() const {
    RefreshWorld();
    return _worldPosition;
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const {
    RefreshWorld();
    return _worldRotation;
}

// World rotation is parent * local, so the parent's inverse goes on the left.
void Transform::SetRotation(Quaternion q) { SetLocalRotation(_parent ? _parent->rotation().inverse() * q : q); }

Vector3 Transform::lossyScale() const {
    RefreshWorld();
    return _worldScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

// Undoes TransformPoint in reverse order: translation, rotation, then scale.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Divide(rotation().inverse() * (world - position()), lossyScale());
}

void Transform::DetachAllForTeardown() {
    _parent = nullptr;
    _children.clear();
    _worldStale = true;
    HierarchyVersion::Bump();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return; // no cycles
    // Read the world pose before relinking: the setters below mark the cache stale, and the next
    // read would use the new parent.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    _parent = newParent;
    if (_parent) _parent->_children.push_back(this);
    HierarchyVersion::Bump();
    if (worldPositionStays) {
        SetRotation(worldRotation);
        SetPosition(worldPosition);
        // Written directly, so it relies on the Changed below. World scale 3 under a parent of
        // scale 2 becomes 1.5.
        _localScale = _parent ? Divide(worldScale, _parent->lossyScale()) : worldScale;
    }
    // Needed without worldPositionStays too, since relinking alone leaves the cache marked fresh.
    // The new stamp also stops version() from falling back under a parent with older stamps.
    Changed();
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : _children) {
        if (child->gameObject().name() == childName) return child;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

// A transform counts as its own child here.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == &other) return true;
    }
    return false;
}

std::size_t Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto& siblings = _parent->_children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after removal: in A, B, C, moving A to 2 or beyond gives B, C, A.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
    HierarchyVersion::Bump();
}

void Transform::Changed() {
    // Stamps come from one rising counter, so the newest stamp on the chain never repeats.
    static std::uint64_t stamp = 0;
    _version = ++stamp;
    // On an already stale transform the walk ends at once, yet descendants still get the new stamp
    // when they refresh.
    MarkWorldStale();
}

void Transform::Reflect(TypeRegistry& registry) {
    registry.Add<Transform, Component>("Transform")
        .Method("SetPosition", &Transform::SetPosition)
        .Method("SetLocalPosition", &Transform::SetLocalPosition)
        .Method("SetLocalScale", &Transform::SetLocalScale)
        .Method("SetLocalEulerAngles", &Transform::SetLocalEulerAngles);
}

} // namespace engine
