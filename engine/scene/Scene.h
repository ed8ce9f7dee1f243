#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// The objects of one loaded scene file (or of the kept-across-loads scene).
class Scene {
public:
    Scene(int buildIndex, std::string name, std::string path)
        : _buildIndex(buildIndex), _name(std::move(name)), _path(std::move(path)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return _buildIndex; }
    const std::string& name() const { return _name; }
    const std::string& path() const { return _path; }

    GameObject& Add(std::unique_ptr<GameObject> object);
    // Deletes the object; its children must have been removed first.
    void Remove(GameObject& object);
    // Deletes, in one sweep, every object marked as leaving (detached from its parent first),
    // the later ones in the scene first.
    void RemoveLeaving();
    // Hands the object over to another scene without deleting it.
    std::unique_ptr<GameObject> Release(GameObject& object);

    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
    GameObject* Find(std::string_view name) const;

private:
    int _buildIndex;
    std::string _name;
    std::string _path;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<std::unique_ptr<GameObject>> _leaving; // scratch of RemoveLeaving
};

} // namespace engine
