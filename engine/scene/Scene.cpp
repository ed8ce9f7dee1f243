/*
 * Holds a scene's game objects in one owning list, in the order they were added. Membership and
 * the object's back pointer change together: Add sets _scene, while Release and RemoveLeaving
 * clear it on the way out. Remove is a Release followed by deletion, after the parent link is cut.
 * Find and GetRootGameObjects walk the list front to back, so the earliest added match comes
 * first.
 */
#include "engine/scene/Scene.h"

#include "engine/object/GameObject.h"

#include <algorithm>

namespace engine {

Scene::~Scene() {
    // Cut every link first: components torn down below must not walk into a deleted parent.
    for (auto& object : _objects) object->transform().DetachAllForTeardown();
    while (!_objects.empty()) _objects.pop_back();
}

GameObject& Scene::Add(std::unique_ptr<GameObject> object) {
    object->_scene = this;
    _objects.push_back(std::move(object));
    return *_objects.back();
}

void Scene::Remove(GameObject& object) {
    object.transform().SetParent(nullptr, false);
    auto doomed = Release(object);
    doomed.reset();
}

void Scene::RemoveLeaving() {
    // Compacts in place and keeps the order: when B leaves A, B, C, the kept count goes 1, 1, 2, C
    // moves into slot 1, and resize(2) drops only an emptied slot.
    std::size_t kept = 0;
    for (auto& object : _objects) {
        if (object->_leavingScene) {
            object->_scene = nullptr;
            _leaving.push_back(std::move(object));
        } else {
            _objects[kept++] = std::move(object);
        }
    }
    _objects.resize(kept);
    // Deleted after the list is whole again, in case a teardown looks at the scene.
    while (!_leaving.empty()) _leaving.pop_back();
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    auto it = std::find_if(_objects.begin(), _objects.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == _objects.end()) return nullptr;
    std::unique_ptr<GameObject> released = std::move(*it);
    _objects.erase(it);
    released->_scene = nullptr;
    return released;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : _objects) {
        if (!object->transform().parent()) roots.push_back(object.get());
    }
    return roots;
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& object : _objects) {
        if (object->name() == name && !object->destructionRequested()) return object.get();
    }
    return nullptr;
}

} // namespace engine
