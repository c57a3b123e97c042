#pragma once
// One level of a world's level grid: its number, up to three stars and a lock.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
class UILabel;
}  // namespace engine

namespace screens {

class MenuUI;

class LevelItem : public engine::Component {
public:
    int world = 0;
    int id = 0;  // zero-based level index
    engine::Ref<engine::UILabel> lbName;
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<MenuUI> mUI;
    engine::Ref<engine::GameObject> locker;

    void SetItem(int worldId, int levelId, int starCount, MenuUI* menu);
    void SelectItem();

    static LevelItem* Build(engine::Transform* grid, int levelId);
};

}  // namespace screens
