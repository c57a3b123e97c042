/*
 * Runs the lucky wheel: its panels, the wait for a free spin, the draw and the animation. A
 * countdown started in Start refreshes the time left and swaps the free and paid buttons about
 * once a second. The three spin actions meet in StartSpin, which draws the prize and saves it
 * before the wheel moves; SpinRoutine then turns the wheel to that slot and refreshes what is
 * shown. The spinning flag blocks a second spin and keeps the countdown from bringing back the
 * buttons meanwhile. Opening the popup or the wheel raises the menu level by one and closing
 * lowers it, so these steps must stay paired.
 */
#include "screens/LuckySpinUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "gameplay/GameMusicPlayer.h"
#include "screens/CoinShowUI.h"
#include "screens/LuckySpinTable.h"
#include "screens/MenuUI.h"
#include "screens/MenuWidgets.h"
#include "services/BridgeController.h"

namespace screens {
using namespace engine;
using data::GameData;
namespace mw = menuwidgets;

namespace {
const char* SlotSprite(SLOT_TYPE t) {
    switch (t) {
        case SLOT_TYPE::COIN: return "coin";
        case SLOT_TYPE::HEALTH: return "heal";
        case SLOT_TYPE::SHIELD: return "shield";
        case SLOT_TYPE::BUFF: return "buff";
        case SLOT_TYPE::WEAPON: return "weapon";
        case SLOT_TYPE::ALLBOOSTER: return "gift";
    }
    return "coin";
}
// The transform's origin in UI space, so that points under the turning wheel can be compared with
// each other.
Vector2 UiPoint(Transform* t) { return UIRoot::ToUi(t).Apply(Vector2{0, 0}); }
}  // namespace

void LuckySpinUI::Awake() { instance = this; }
void LuckySpinUI::OnDestroy() {
    // Cleared only by its owner: if another wheel has registered since, its entry stays.
    if (instance.get() == this) instance = nullptr;
}

// Loads the table first, because the number of slices, their icons and the price label come from
// it. The component sits on the root, outside the panels that get hidden, so hiding a panel does
// not switch off the object its countdown runs on.
LuckySpinUI* LuckySpinUI::Build(Transform* parent) {
    GameObject* root = mw::Node(parent, "LuckySpin");
    auto* ui = root->AddComponent<LuckySpinUI>();
    LuckySpinTable table = LuckySpinTable::Load();
    ui->slots = table.slots;
    ui->spinPrice = table.spinPrice;
    ui->freespinduration = table.freeSpinSeconds;
    ui->baseSpeed = table.baseSpeed;

    GameObject* p = mw::PanelRoot(root->transform(), "LuckySpinPanel", 40);
    ui->panel = p;
    Transform* t = p->transform();
    mw::Frame(t, "Frame", {0, -10}, {1180, 640}, 1);
    // Right of the wheel's pointer, left of the coin counter.
    mw::Caption(t, "Title", "lbspinpopuptitle", {60, 270}, {520, 60}, 46, Color::FromBytes(255, 214, 90));
    // The wheel: slices in wheel order clockwise from the top, each slot's marker on its slice.
    GameObject* w = mw::Node(t, "Wheel", {-250, -30});
    mw::Sprite(w->transform(), "Face", "spin wheel", {0, 0}, {460, 460}, 2);
    ui->wheel = w->transform();
    int n = static_cast<int>(ui->slots.size());
    for (int k = 0; k < n; ++k) {
        // With 8 slots, slot 0 is at 90 degrees (top), slot 1 at 45 and slot 2 at 0 (right), which
        // is clockwise. With no slots the loop does not run, so there is no division by zero.
        float deg = 90.0f - k * 360.0f / n;
        float rad = deg * kDeg2Rad;
        GameObject* m = mw::Node(w->transform(), "Slot" + std::to_string(k), {std::cos(rad) * 150, std::sin(rad) * 150});
        // Turns the marker so its top points outwards: 0 for the slot at the top, -90 for one at
        // the right.
        m->transform()->localRotation = deg - 90;
        UISprite* light = mw::Sprite(m->transform(), "LightUp", "white", {0, 0}, {120, 150}, 3);
        light->color = Color(1, 1, 0.6f, 0.45f);
        light->gameObject()->SetActive(false);
        mw::Sprite(m->transform(), "Icon", SlotSprite(ui->slots[k].sType), {0, 20}, {56, 56}, 4);
        mw::Label(m->transform(), "Amount", "[b]" + std::to_string(ui->slots[k].num), {0, -36}, {90, 36}, 28,
                  Color::white(), 5)
            ->outlineColor = Color(0, 0, 0, 0.8f);
        // SpinRoutine measures the stopping angle from this marker and lights its slice, so both
        // are kept with the slot.
        ui->slots[k].transfrom = m->transform();
        ui->slots[k].lightUp = light->gameObject();
    }
    // Lights and pointer hang on the panel, not on the wheel node, so they stand still while the
    // wheel turns.
    ui->sprsang = mw::Sprite(t, "Lights", "spindenledtat", {-250, -30}, {500, 500}, 6);
    mw::Sprite(t, "Pointer", "spin pointer", {-250, 235}, {60, 80}, 7)->transform()->localRotation = 180;

    // Right side: boosters owned, the spin buttons and the countdown.
    const char* boosterSprites[] = {"heal", "shield", "buff", "weapon"};
    // Same order as the sprites above: heal, shield, buff, weapon. The two arrays are read with
    // one index and must stay in step.
    Ref<UILabel>* boosterLabels[] = {&ui->healBooster, &ui->shieldBooster, &ui->killBooster, &ui->weaponBooster};
    for (int i = 0; i < 4; ++i) {
        float x = 150.0f + i * 120;
        mw::Sprite(t, std::string("Booster") + boosterSprites[i], boosterSprites[i], {x, 150}, {70, 70}, 3);
        *boosterLabels[i] = mw::Label(t, std::string("Booster") + boosterSprites[i] + "Count", "", {x, 95}, {100, 36}, 28,
                                      Color::white());
    }
    GameObject* pay = mw::Node(t, "GroupPayToSpin", {330, -40});
    UIButton* coin = mw::Button(pay->transform(), "ButtonSpinCoin", "button yellow", {-130, 0}, {230, 90},
                                [ui] { ui->SpinWithCoin(); });
    mw::Sprite(coin->transform(), "Coin", "coin", {-70, 2}, {50, 50}, 4);
    mw::Label(coin->transform(), "Price", "[b]" + std::to_string(ui->spinPrice), {28, 2}, {130, 54}, 34, Color::white(), 5);
    UIButton* video = mw::Button(pay->transform(), "ButtonSpinVideo", "button purple", {130, 0}, {230, 90},
                                 [ui] { ui->SpinWithVideo(); });
    mw::Sprite(video->transform(), "Video", "video", {-70, 2}, {50, 50}, 4);
    mw::Caption(video->transform(), "Caption", "freevalue", {28, 2}, {130, 54}, 30, Color::white(), "[b]", 5);
    ui->groupPayToSpin = pay;
    // Sits at the same spot as the paid group, so the two must not be shown together.
    GameObject* free = mw::Node(t, "GroupFreeSpin", {330, -40});
    mw::Button(free->transform(), "ButtonSpinFree", "button green", {0, 0}, {360, 96}, [ui] { ui->SpinWithFree(); },
               "spinfreenow", 36);
    ui->groupFreeSpin = free;
    GameObject* timer = mw::Node(t, "GroupTimer", {330, -160});
    mw::Caption(timer->transform(), "Caption", "freespinin", {-70, 0}, {260, 44}, 28, Color::FromBytes(220, 224, 240), "");
    ui->groupTimer = timer;
    // A child of the panel rather than of the timer group, because it also shows the "ready" text
    // while that group is hidden.
    ui->lbTimeLeft = mw::Label(t, "TimeLeft", "", {440, -160}, {150, 44}, 32, Color::FromBytes(255, 214, 90));
    UIButton* back = mw::Button(t, "ButtonBack", "button red", {-500, 270}, {150, 64}, [ui] { ui->HideLuckySpin(); },
                                "back", 26);
    ui->backButton = back->gameObject();
    p->SetActive(false);

    // The popup that announces a free turn.
    GameObject* pop = mw::PanelRoot(root->transform(), "SpinPopup", 45);
    Transform* pt = pop->transform();
    mw::Frame(pt, "Frame", {0, 0}, {640, 380}, 1);
    mw::Caption(pt, "Title", "lbspinpopuptitle", {0, 130}, {520, 56}, 42, Color::FromBytes(255, 214, 90));
    mw::Caption(pt, "Desc", "lbspindesc", {0, 30}, {540, 110}, 28, Color::white(), "");
    mw::Button(pt, "ButtonSpinNow", "button green", {-120, -120}, {220, 72}, [ui] { ui->ShowLuckySpin(); }, "lbspinow", 28);
    mw::Button(pt, "ButtonClosePopup", "button grey", {120, -120}, {220, 72}, [ui] { ui->HidePopup(); }, "later", 28);
    ui->popupPanel = pop;
    pop->SetActive(false);

    GameObject* won = mw::PanelRoot(root->transform(), "SpinPrizePanel", 48, 0.35f);
    Transform* wt = won->transform();
    mw::Frame(wt, "Frame", {0, 0}, {520, 380}, 1);
    mw::Caption(wt, "Title", "lbspinwon", {0, 130}, {440, 64}, 46, Color::FromBytes(255, 214, 90));
    ui->sprPrize = mw::Sprite(wt, "Icon", "coin", {-70, 10}, {110, 110}, 3);
    ui->lbPrize = mw::Label(wt, "Amount", "", {80, 10}, {180, 80}, 56, Color::white());
    mw::Button(wt, "ButtonClosePrize", "button green", {0, -120}, {240, 72}, [ui] { ui->HidePrize(); }, "collect", 30);
    ui->prizePanel = won;
    won->SetActive(false);
    return ui;
}

void LuckySpinUI::Start() {
    mUI = MenuUI::instance;
    StartCoroutine(Countdown());
}

Routine LuckySpinUI::Countdown() {
    while (true) {
        ShowTimeLeft();
        // Waits in real time, so the countdown goes on at a time scale of 0.
        co_await WaitForSecondsRealtime{1};
    }
}

// Duration plus the time of the last free spin minus now: 1200 s, last spin at 300 and now 500
// leave 1000. The result is negative once the spin is overdue. Without game data the last spin
// counts as time 0.
int LuckySpinUI::SecondsLeft() const {
    GameData* gd = GameData::instance();
    double secs = freespinduration - Time::timeAsDouble() + (gd ? gd->LastTimeFreeSpin() : 0);
    return static_cast<int>(std::nearbyint(secs));  // halves to the even neighbour
}

void LuckySpinUI::ShowTimeLeft() {
    GameData* gd = GameData::instance();
    int secs = SecondsLeft();
    auto show = [](const Ref<GameObject>& g, bool on) {
        if (g) g->SetActive(on);
    };
    if (secs <= 0) {
        // It waits for the menu's other pop-ups; the countdown asks again every second.
        bool menuBusy = mUI && mUI->popups.Busy();
        // Testing that the popup is closed keeps the menu level from rising again on each tick
        // while it is open.
        if (gd && gd->DoneTutorialFirstTime() && !menuBusy && !panel->activeSelf() && !popupPanel->activeSelf()) {
            popupPanel->SetActive(true);
            if (mUI) mUI->SetMenuLevel(mUI->MenuLevel() + 1);
        }
        show(groupTimer, false);
        // Set, not added to, so unused turns do not pile up.
        freespinturns = 1;
        lbTimeLeft->text = "[b]" + GameData::GetText("spinfreeready");
        // During a spin both groups stay as StartSpin left them, hidden.
        if (!spinning) {
            show(groupPayToSpin, false);
            show(groupFreeSpin, true);
        }
        show(tickicon, true);
    } else {
        show(groupTimer, true);
        if (!spinning) {
            show(groupPayToSpin, true);
            show(groupFreeSpin, false);
        }
        char buf[32];
        // Minutes are not split into hours: 1199 s reads 19:59 and 3725 s reads 62:05.
        std::snprintf(buf, sizeof buf, "[b]%02d:%02d", secs / 60, secs % 60);
        lbTimeLeft->text = buf;
        show(tickicon, false);
    }
}

void LuckySpinUI::ShowLuckySpin() {
    groupFreeSpin->SetActive(freespinturns > 0);
    groupPayToSpin->SetActive(freespinturns <= 0);
    RefreshBoosterLabels();
    // Comes before the early return, so the popup closes even when the panel is already open.
    // Opened from the popup, the menu level goes down one and up one and ends unchanged.
    HidePopup();
    // A second call while the panel is open refreshes it but must not raise the menu level again.
    if (panel->activeSelf()) return;
    panel->SetActive(true);
    if (mUI) mUI->SetMenuLevel(mUI->MenuLevel() + 1);
}

void LuckySpinUI::HidePopup() {
    // Makes repeated calls harmless: the level drops once for each time the popup was open.
    if (!popupPanel->activeSelf()) return;
    popupPanel->SetActive(false);
    if (mUI) mUI->SetMenuLevel(mUI->MenuLevel() - 1);
}

void LuckySpinUI::ShowPrize(int prize) {
    // Rejects an index outside the slots, and keeps the prize from popping up over a closed wheel.
    if (prize < 0 || prize >= static_cast<int>(slots.size()) || !panel->activeSelf()) return;
    const SpinSlot& slot = slots[static_cast<size_t>(prize)];
    sprPrize->spriteName = SlotSprite(slot.sType);
    // 500 coins read "+500", while 2 boosters read "x2".
    lbPrize->text = (slot.sType == SLOT_TYPE::COIN ? "[b]+" : "[b]x") + std::to_string(slot.num);
    prizePanel->SetActive(true);
}

void LuckySpinUI::HidePrize() { prizePanel->SetActive(false); }

void LuckySpinUI::HideLuckySpin() {
    Ref<LuckySpinUI> self = this;
    auto close = [self] {
        // Tested inside the callback, because the ad service may run it later; a panel that is
        // already closed must not lower the menu level twice.
        if (!self || !self->panel->activeSelf()) return;
        if (self->mUI) self->mUI->SetMenuLevel(self->mUI->MenuLevel() - 1);
        self->panel->SetActive(false);
        self->HidePrize();
        if (self->spinning) {
            // The prize was saved when it was drawn; closing mid-spin only stops the wheel.
            self->StopCoroutine(self->spinningcoro);
            // The stopped routine can no longer refresh the coin and booster displays, so it is
            // done here. It adds nothing to the saved data, so a routine stopped after its own
            // Reward call does no double payment.
            self->Reward(self->savePrize);
            self->spinning = false;
            // StartSpin hid the button and the stopped routine will not bring it back; without
            // this the next opening would have no way out.
            self->backButton->SetActive(true);
        }
    };
    if (auto* b = services::BridgeController::instance()) b->ShowIntersitialAd(close);
    else close();
}

void LuckySpinUI::SpinWithCoin() {
    GameData* gd = GameData::instance();
    if (spinning || !gd || slots.empty()) return;
    // An early test before the draw; the coins are taken later, by TrySpend in StartSpin.
    if (!CoinShowUI::Check(spinPrice)) return;
    if (!StartSpin(false, spinPrice)) return;
    // Reached after a started spin, so a refused payment is not reported as spending.
    if (auto* b = services::BridgeController::instance())
        b->TrackingDataGame("spend_virtual_currency",
                            {services::Parameter("item_name", "spin"), services::Parameter("value", spinPrice)});
}

void LuckySpinUI::SpinWithVideo() {
    auto* b = services::BridgeController::instance();
    if (spinning || !b || slots.empty()) return;
    Ref<LuckySpinUI> self = this;
    b->ShowRewardedAd([self] {
        // Tested again, since the wheel may be gone or another spin running by the time the reward
        // arrives. Passing false leaves the free-spin clock alone.
        if (self && !self->spinning) self->StartSpin(false, 0);
    });
}

void LuckySpinUI::SpinWithFree() {
    if (spinning || freespinturns <= 0 || slots.empty()) return;
    if (!StartSpin(true, 0)) return;
    // Counted down after StartSpin has succeeded, so a failed save leaves the turn in place.
    --freespinturns;
}

// Returns false before touching a widget or the spin state, so a failed draw, payment or save
// leaves the wheel as it was.
bool LuckySpinUI::StartSpin(bool free, int price) {
    int prize = getRandomPrize();
    if (prize < 0) return false;
    // The prize is saved as it is drawn, with the spin's price: the wheel only shows it, so a
    // game closed mid-spin neither loses the prize nor the coins.
    GameData* gd = GameData::instance();
    if (!gd) return false;
    const SpinSlot& slot = slots[static_cast<size_t>(prize)];
    auto pay = [gd, type = slot.sType, num = slot.num] { SavePrize(*gd, type, num); };
    // With a price, payment and prize go through one TrySpend call, and a result other than Done
    // starts no spin. Price 0, as for free and video spins, saves just the prize.
    if (price > 0) {
        if (gd->TrySpend(price, "a spin", pay) != GameData::Spend::Done) return false;
    } else if (!gd->SaveTogether("a spin's prize", pay)) {
        return false;
    }
    groupPayToSpin->SetActive(false);
    groupFreeSpin->SetActive(false);
    backButton->SetActive(false);
    savePrize = prize;
    // Must be set before the coroutine starts, because the loop in SpinRoutine runs only while it
    // is true. The speed is reset too, since the last spin left it near zero.
    spinning = true;
    spinSpeed = baseSpeed;
    spinningcoro = StartCoroutine(SpinRoutine(savePrize, free));
    return true;
}

// Picks by running total of the weights. With 50, 30 and 20, an r below 50 gives slot 0, 50 to 79
// slot 1 and 80 to 99 slot 2. An r at or above the total falls to slot 0, so weights that add up
// to less than 100 favour the first slot. An empty list gives -1, which StartSpin treats as no
// spin.
int LuckySpinUI::PickSlot(const std::vector<SpinSlot>& list, int r) {
    if (list.empty()) return -1;
    int sum = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        sum += list[i].winrate;
        // For an r of 0 or more, a slot of weight 0 is not chosen here: it leaves the total
        // unchanged, and an r below that total has already returned.
        if (r < sum) return static_cast<int>(i);
    }
    return 0;
}

int LuckySpinUI::getRandomPrize() const { return PickSlot(slots, Random::Range(0, 99)); }

// Shows a draw that is already decided. Phase 0 turns at full speed for some whole turns, phase 1
// slows down towards the prize's slice, and phase 2 ends the loop.
Routine LuckySpinUI::SpinRoutine(int prize, bool free) {
    sprsang->spriteName = "spindenledtat";
    for (auto& s : slots)
        if (s.lightUp) s.lightUp->SetActive(false);
    int turns = Random::Range(2, 5);
    // Degrees still to turn in the current phase: 3 turns are 1080.
    float remaining = turns * 360.0f;
    float r0 = 1;
    phase = 0;
    while (phase <= 1 && spinning) {
        co_await WaitForFixedUpdate{};
        float dt = Time::fixedDeltaTime();
        float step = spinSpeed * dt;
        // Adding degrees turns the wheel counterclockwise, and the angle worked out below relies
        // on that direction.
        wheel->localRotation += step;
        remaining -= step;
        if (phase == 0) {
            if (remaining <= 0) {
                phase = 1;
                // Measured now and not before the spin, because the overshoot of the last
                // full-speed step has moved the slice.
                Vector2 v = UiPoint(slots[prize].transfrom.get()) - UiPoint(wheel.get());
                Vector2 p{toPointerDirection.x, toPointerDirection.y};
                float len = v.magnitude() * p.magnitude();
                // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
                // A zero-length vector counts as angle 0.
                float cosA = len > 0 ? std::clamp((v.x * p.x + v.y * p.y) / len, -1.0f, 1.0f) : 1.0f;
                float a = std::acos(cosA) / kDeg2Rad;
                // acos gives 0 to 180 without a side, so the cross product's sign picks the
                // counterclockwise way. With the pointer straight up, a slice at the right needs
                // 90 degrees, while one at the left gives a negative sign and needs 360 - 90 =
                // 270.
                if (v.x * p.y - v.y * p.x < 0) a = 360 - a;
                int j = Random::Range(-5, 5);
                // The extra full turn leaves room to slow down and, as the jitter is a few
                // degrees, keeps r0 well above zero for the division below. The jitter varies
                // where on the slice the wheel stops.
                remaining = a + 360 + j;
                r0 = remaining;
            }
        } else {
            // Speed falls in proportion to the way left: with a base of 750 and r0 of 450, 225
            // degrees left give 375.
            spinSpeed = remaining * baseSpeed / r0;
            // Speed shrinks with the distance, so the last degrees would creep on and on; the
            // floor of 2 ends that. In the same example it stops about 1.2 degrees short.
            if (spinSpeed < 2 || remaining <= 0) phase = 2;
        }
    }
    // Lights the saved prize's slice, not whatever lies under the pointer, so the wheel's final
    // angle cannot change the result.
    if (slots[prize].lightUp) slots[prize].lightUp->SetActive(true);
    Reward(prize);
    ShowPrize(prize);
    if (auto* m = gameplay::GameMusicPlayer::instance.get()) m->PlaySpinReward();
    // Ten steps of 0.15 s blink the lights for about 1.5 s. The spinning flag is still set, so no
    // new spin can start meanwhile.
    for (int i = 0; i < 10; ++i) {
        sprsang->spriteName = i % 2 == 0 ? "spindenled" : "spindenledtat";
        co_await WaitForSecondsRealtime{0.15f};
    }
    sprsang->spriteName = "spindenled";
    // The wait for the next free spin is counted from here, after the blinking. Coin and video
    // spins pass false and do not restart it.
    if (free)
        if (GameData* gd = GameData::instance()) gd->SetLastTimeFreeSpin(Time::time());
    if (freespinturns > 0) {
        groupPayToSpin->SetActive(false);
        groupFreeSpin->SetActive(false);
    } else {
        // The countdown puts the right group up within a second; show it now.
        ShowTimeLeft();
    }
    backButton->SetActive(true);
    spinning = false;
}

// The one place where a prize enters the game data, run as part of the save in StartSpin. Booster
// slots are 0 heal, 1 shield, 2 buff and 3 weapon; ALLBOOSTER with an amount of 2 gives 2 of each.
void LuckySpinUI::SavePrize(GameData& gd, SLOT_TYPE type, int num) {
    switch (type) {
        case SLOT_TYPE::COIN: gd.SetCoin(gd.Coin() + num); break;
        case SLOT_TYPE::HEALTH: gd.AddBooster(0, num); break;
        case SLOT_TYPE::SHIELD: gd.AddBooster(1, num); break;
        case SLOT_TYPE::BUFF: gd.AddBooster(2, num); break;
        case SLOT_TYPE::WEAPON: gd.AddBooster(3, num); break;
        case SLOT_TYPE::ALLBOOSTER:
            for (int slot = 0; slot < 4; ++slot) gd.AddBooster(slot, num);
            break;
    }
}

// Grants nothing, since the prize was saved at the draw: it notes the slot and sends the current
// coin total to the listeners, so the displays catch up once the wheel has stopped.
void LuckySpinUI::Reward(int prize) {
    GameData* gd = GameData::instance();
    if (!gd || prize < 0 || prize >= static_cast<int>(slots.size())) return;
    lastPrize = prize;
    gd->OnChangeCoin.Invoke(gd->Coin());
    RefreshBoosterLabels();
}

void LuckySpinUI::RefreshBoosterLabels() {
    if (GameData* gd = GameData::instance())
        SetBoosters(gd->HealBooster(), gd->ShieldBooster(), gd->BuffBooster(), gd->WeaponBooster());
}

// Writes to the labels without a null test, so Build must have made them first. The buff count
// goes to the label named killBooster.
void LuckySpinUI::SetBoosters(int heal, int shield, int buff, int weapon) {
    healBooster->text = "[b]x" + std::to_string(heal);
    shieldBooster->text = "[b]x" + std::to_string(shield);
    killBooster->text = "[b]x" + std::to_string(buff);
    weaponBooster->text = "[b]x" + std::to_string(weapon);
}

}  // namespace screens
