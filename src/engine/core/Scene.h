#pragma once
// A loaded scene: the objects it owns. The engine keeps one active scene and one persistent
// scene whose objects survive scene loads.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    GameObject* Add(std::unique_ptr<GameObject> obj);
    // Hands ownership of obj (not its children) to the caller.
    std::unique_ptr<GameObject> Release(GameObject* obj);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t objectCount() const { return objects_.size(); }

private:
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
