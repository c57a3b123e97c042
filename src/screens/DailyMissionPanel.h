#pragma once
// The daily missions: one entry per goal not yet fully claimed, claimable entries first, and a
// badge on the menu button while anything can be claimed. Progress resets on the first menu
// visit of a new calendar day.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
class UIGrid;
class UIScrollView;
}  // namespace engine

namespace data {
class DailyMissionItemData;
class GameData;
}  // namespace data

namespace screens {

class DailyMissionItem;
class MenuUI;

class DailyMissionPanel : public engine::Component {
public:
    static inline engine::Ref<DailyMissionPanel> instance;

    engine::Ref<data::GameData> gdata;
    engine::Ref<engine::GameObject> tickicon, panel;
    engine::Ref<engine::UIScrollView> scview;
    engine::Ref<engine::UIGrid> grd;
    engine::Ref<MenuUI> mUI;

    void OpenPanel();
    void HidePanel();
    void ShowDoneGoal(const data::DailyMissionItemData& goal);
    // Pays the goal's reached stages; the goal's next reward, 0 when done or unknown.
    int CollectPrize(int id, DailyMissionItem* itemCall);
    void ResetScroll();
    // Fills every entry again from the store (language change, goal reached).
    void Refill();
    void RefreshTick();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static DailyMissionPanel* Build(engine::Transform* parent);

private:
    uint64_t token_ = 0;
    bool subscribed_ = false;
};

}  // namespace screens
