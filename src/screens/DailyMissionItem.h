#pragma once
// One daily goal in the mission list: number, description, reward, progress towards the next
// stage and the claim button.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

namespace screens {

class DailyMissionPanel;

class DailyMissionItem : public engine::Component {
public:
    static constexpr float kBarWidth = 74;
    int id = 0;
    engine::Ref<engine::UILabel> lbID, lbDesc, lbCoin, lbProg, lbClaim;
    engine::Ref<engine::UISprite> sprProg;
    engine::Ref<engine::UIButton> claimCol;
    engine::Ref<DailyMissionPanel> dpanel;

    void SetItem(int goalId, const std::string& desc, int coin, int current, int target, bool canCollect,
                 DailyMissionPanel* p);
    void TakeReward();
    static std::string ProgressText(int current, int target);

    static DailyMissionItem* Build(engine::Transform* grid);
};

}  // namespace screens
