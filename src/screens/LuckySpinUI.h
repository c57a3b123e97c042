#pragma once
// The prize wheel of the menu. A spin costs coins, a rewarded video or a free turn that comes
// freespinduration seconds after the application started or after the last free spin. The
// prize is drawn first; the wheel then turns a few times at full speed, slows down onto the
// drawn slot, pays it and blinks its lights. Turning runs in physics steps, so the stop does not
// depend on the frame rate.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "screens/SpinSlot.h"

namespace data {
class GameData;
}

namespace engine {
class GameObject;
class Transform;
class UILabel;
class UISprite;
}  // namespace engine

namespace screens {

class MenuUI;

class LuckySpinUI : public engine::Component {
public:
    static inline engine::Ref<LuckySpinUI> instance;

    std::vector<SpinSlot> slots;
    int spinPrice = 0;
    int freespinturns = 0;
    float freespinduration = 1200;
    bool spinning = false;
    engine::Ref<engine::Transform> wheel;
    engine::Ref<engine::UILabel> lbTimeLeft;
    engine::Ref<engine::GameObject> panel, tickicon, popupPanel;
    // What the stopped wheel paid, over the wheel until it is closed.
    engine::Ref<engine::GameObject> prizePanel;
    engine::Ref<engine::UISprite> sprPrize;
    engine::Ref<engine::UILabel> lbPrize;
    engine::Ref<engine::UISprite> sprsang;
    engine::Ref<engine::GameObject> groupPayToSpin, groupFreeSpin, groupTimer;
    engine::RoutineHandle spinningcoro;
    int savePrize = -1;  // index into slots of the running spin's prize
    engine::Ref<MenuUI> mUI;
    engine::Ref<engine::GameObject> backButton;
    float baseSpeed = 750;
    int phase = 2;
    float spinSpeed = 0;
    engine::Vector3 toPointerDirection{0, 1, 0};
    engine::Ref<engine::UILabel> healBooster, shieldBooster, killBooster, weaponBooster;
    int lastPrize = -1;  // the slot paid last, for the console

    void ShowLuckySpin();
    void HideLuckySpin();
    void HidePopup();
    void ShowPrize(int prize);
    void HidePrize();
    void SpinWithCoin();
    void SpinWithVideo();
    void SpinWithFree();
    void ShowTimeLeft();
    // Draws the prize and saves it (with the price, when there is one) before the wheel turns;
    // false when the save refused it, and then the wheel stays still.
    bool StartSpin(bool free, int price);
    // Index of the drawn slot (r from 0 to 98 against the running sum of weights); -1 without slots.
    int getRandomPrize() const;
    static int PickSlot(const std::vector<SpinSlot>& slots, int r);
    // Shows a prize that StartSpin saved.
    void Reward(int prize);
    void SetBoosters(int heal, int shield, int buff, int weapon);
    // Seconds to the next free turn, as the countdown shows them (at most 0 when ready).
    int SecondsLeft() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static LuckySpinUI* Build(engine::Transform* parent);

private:
    static void SavePrize(data::GameData& gd, SLOT_TYPE type, int num);
    engine::Routine Countdown();
    engine::Routine SpinRoutine(int prize, bool free);
    void RefreshBoosterLabels();
};

}  // namespace screens
