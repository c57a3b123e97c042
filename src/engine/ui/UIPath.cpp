/*
 * Builds slash-joined object paths by climbing the parents, and finds objects by comparing a query
 * with the path of each live object in the loaded scenes.
 */
#include "engine/ui/UIPath.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UICollider.h"

namespace engine::UIPath {

std::string Of(const GameObject* go) {
    std::string path;
    for (const Transform* t = go->transform(); t; t = t->parent())
        path = path.empty() ? t->gameObject()->name : t->gameObject()->name + "/" + path;
    return path;
}

std::vector<GameObject*> Find(std::string_view query, bool pressableOnly) {
    std::vector<GameObject*> exact, suffix;
    if (query.empty()) return {};
    for (Scene* scene : Engine::current().loadedScenes()) {
        if (!scene) continue;
        for (auto& obj : scene->objects()) {
            GameObject* go = obj.get();
            if (go->destroyRequested()) continue;
            if (pressableOnly && !go->GetComponent<UICollider>()) continue;
            std::string path = Of(go);
            if (path == query) {
                exact.push_back(go);
            } else if (path.size() > query.size() && path.compare(path.size() - query.size(), query.size(), query) == 0 &&
                       path[path.size() - query.size() - 1] == '/') {
                // Reached only when the match starts right after a slash: "Play" finds "Root/Play"
                // but not "Root/ButtonPlay".
                suffix.push_back(go);
            }
        }
    }
    // Objects can share a path or an ending, so several may come back; a caller that wants one
    // object must check the count.
    return exact.size() == 1 ? exact : (exact.empty() ? suffix : exact);
}

}  // namespace engine::UIPath
