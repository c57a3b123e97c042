#pragma once
// The help offer after repeated losses of a level: replay it with a random locked hero for a
// rewarded video, at most three offers a calendar day. The level controller calls ShowHeroHelp;
// whoever builds the panel sets helpMeNow to restart the level with the hero.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
class UILabel;
}  // namespace engine

namespace screens {

class HeroHelpUI : public engine::Component {
public:
    static inline engine::Ref<HeroHelpUI> instance;
    static constexpr int kOffersPerDay = 3;
    static constexpr const char* kCountKey = "ShowHelpCount";
    static constexpr const char* kDayKey = "ShowHelpDay";
    static constexpr const char* kDefaultDay = "18:12:1995";

    engine::Ref<engine::Transform> figureGroup;
    engine::Ref<engine::UILabel> lbName, lbTitle, lbTry, lbLater;
    engine::Ref<engine::GameObject> panel;
    int showHelpID = -1;
    // Sets the controller's ineedhelp and helpHeroID to the hero and restarts the level.
    std::function<void(int heroId)> helpMeNow;

    void ShowHeroHelp();
    void HelpMeNow();
    void CancelHelp();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static HeroHelpUI* Build(engine::Transform* parent);
};

}  // namespace screens
