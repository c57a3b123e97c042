#pragma once
// One world of the scrolling worlds list: picture, name, stars, lock with its price and the
// try-out button. Entries grow towards the centre of the list and tick as they pass it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
class UIDragScrollView;
class UILabel;
class UISprite;
}  // namespace engine

namespace screens {

class MenuUI;

class WorldItem : public engine::Component {
public:
    int id = 0;
    int price = 0;
    engine::Ref<engine::UILabel> lbName, lbStar, lbprice;
    engine::Ref<MenuUI> mUI;
    float scaleDistance = 500;
    float scaleUp = 360;
    engine::Ref<engine::UISprite> sprWorld;
    engine::Ref<engine::GameObject> locker;
    engine::Ref<engine::UIDragScrollView> dragger;
    engine::Ref<engine::UILabel> lbfreetryworld;

    void SetItem(int worldId, int earnedStar, int totalStar, int worldPrice, MenuUI* menu);
    void Select();
    void TryForFree();
    void Update() override;

    // The entry template: builds one under the grid, inactive until filled.
    static WorldItem* Build(engine::Transform* grid);

private:
    float lastScaleX_ = 0;
};

}  // namespace screens
