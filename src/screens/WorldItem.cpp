/*
 * Builds and runs one card of the worlds list. Build creates the inactive widget tree and wires
 * its buttons, and SetItem then fills it from the player's data and hands it the menu that Select
 * and TryForFree work through. Update rescales the card each frame by its distance from the list's
 * centre. A tap first brings an off-centre card to the middle; a tap on the centred one opens its
 * levels or offers the unlock.
 */
#include "screens/WorldItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/GameData.h"
#include "data/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "gameplay/GameMusicPlayer.h"
#include "screens/MenuUI.h"
#include "screens/MenuWidgets.h"
#include "services/BridgeController.h"

namespace screens {
using namespace engine;
namespace mw = menuwidgets;

// Returns the card inactive. SetItem fills it but does not switch it on, and it uses the labels,
// picture and locker set here without checking them.
WorldItem* WorldItem::Build(Transform* grid) {
    GameObject* go = GameObject::CreateInactive("World", grid);
    auto* item = go->AddComponent<WorldItem>();
    // The tap area is the card; the card itself is a plain widget so the collider has a size.
    auto* card = go->AddComponent<UIWidget>();
    card->SetSize({420, 400});
    UISprite* frame = mw::Frame(go->transform(), "Card", {0, 0}, {420, 400}, 1, "panel light");
    (void)frame;
    item->sprWorld = mw::Sprite(go->transform(), "Picture", "m0", {0, 40}, {360, 220}, 2);
    item->lbName = mw::Label(go->transform(), "Name", "", {0, 176}, {380, 40}, 32, Color::FromBytes(60, 44, 20));
    mw::Sprite(go->transform(), "StarIcon", "star", {-50, -100}, {44, 44}, 3);
    item->lbStar = mw::Label(go->transform(), "Stars", "", {30, -100}, {130, 40}, 28, Color::FromBytes(60, 44, 20));
    // The lock covers the picture and shows the price.
    GameObject* lock = mw::Node(go->transform(), "Locker");
    UISprite* shade = mw::Sprite(lock->transform(), "Shade", "white", {0, 40}, {360, 220}, 5);
    shade->color = Color(0, 0, 0, 0.55f);
    mw::Sprite(lock->transform(), "Lock", "lock", {0, 70}, {90, 90}, 6);
    mw::Sprite(lock->transform(), "Coin", "coin", {-60, -10}, {44, 44}, 6);
    item->lbprice = mw::Label(lock->transform(), "Price", "", {20, -10}, {140, 44}, 30, Color::FromBytes(255, 230, 90), 7);
    item->locker = lock;
    UIButton* tryBtn = mw::Button(go->transform(), "ButtonTryWorld", "button purple", {0, -160}, {260, 60},
                                  [item] { item->TryForFree(); });
    mw::Sprite(tryBtn->transform(), "Video", "video", {-96, 2}, {40, 40}, 5);
    item->lbfreetryworld = mw::Label(tryBtn->transform(), "Caption", "", {22, 2}, {170, 44}, 24, Color::white(), 5);
    item->dragger = go->AddComponent<UIDragScrollView>();
    go->AddComponent<UIButton>()->onClick.Add([item] { item->Select(); });
    return item;
}

void WorldItem::SetItem(int worldId, int earnedStar, int totalStar, int worldPrice, MenuUI* menu) {
    id = worldId;
    price = worldPrice;
    mUI = menu;
    gameObject()->name = "World" + std::to_string(id);
    // Text keys count from 1 and pictures from 0: id 0 takes the text "world1" and the sprite
    // "m0".
    lbName->text = "[b]" + data::GameData::GetText("world" + std::to_string(id + 1));
    lbStar->text = "[b]" + std::to_string(earnedStar) + "/" + std::to_string(totalStar);
    lbfreetryworld->text = data::GameData::GetText("tryfree");
    sprWorld->spriteName = "m" + std::to_string(id);
    lbprice->text = "[b]" + std::to_string(price);
    auto* gd = data::GameData::instance();
    bool owned = gd && gd->CheckHasWorld(id);
    locker->SetActive(!owned);
    // The try-out is for worlds the player cannot play yet.
    if (auto* t = lbfreetryworld->transform()->parent()) t->gameObject()->SetActive(!owned);
    // While a tutorial step is set (0 or more), the card must not drag the list.
    if (gd && gd->Tutorial() >= 0 && dragger) dragger->SetEnabled(false);
}

void WorldItem::Update() {
    // The scroll view's centre is the origin of the list's root space.
    Vector2 ui = UIRoot::ToUi(transform()).Apply(Vector2{0, 0});
    // With the default 500 and 360 this is 500 minus the distance, held between 250 and 400. At 0
    // to 100 units the scale is 0.8, at 200 it is 300 / 500 = 0.6, and from 250 outwards it stays
    // 0.5.
    float s = std::clamp(scaleDistance - std::fabs(ui.x) * scaleUp / 360.0f, 250.0f, 400.0f);
    float scale = s / scaleDistance;
    transform()->localScale = {scale, scale, scale};
    // Ticks once as the card grows past 0.75, which by default is 125 units from the centre.
    // lastScaleX_ starts at 0, so a card that first appears in the middle makes no sound.
    if (lastScaleX_ <= 0.75f && scale > 0.75f && lastScaleX_ > 0)
        if (auto* m = gameplay::GameMusicPlayer::instance.get()) m->PlayDragSound();
    lastScaleX_ = scale;
}

void WorldItem::Select() {
    if (!mUI) return;
    UICenterOnChild* c = mUI->centerer.get();
    // Only the centred card acts on a tap; without a centerer every tap acts at once.
    if (c && c->centeredObject() != gameObject()) {
        c->CenterOn(transform());
        return;
    }
    auto* gd = data::GameData::instance();
    // The card passes itself along with its price so that the menu knows which entry is being
    // unlocked.
    if (gd && !gd->CheckHasWorld(id)) mUI->UnlockLevel(id, price, this);
    else mUI->ShowLevels(id);
}

void WorldItem::TryForFree() {
    // The card or its menu may be gone by the time the ad reports back, so the callback holds a
    // Ref and checks both.
    Ref<WorldItem> self = this;
    auto* bridge = services::BridgeController::instance();
    if (!bridge) return;
    bridge->ShowRewardedAd([self] {
        if (!self || !self->mUI) return;
        auto* cfg = data::GameConfig::instance();
        if (!cfg) return;
        // A try-out lends either a hero or a world, so the hero choice is cleared before this
        // world is set.
        cfg->TryFreeHero = -1;
        cfg->TryFreeMap = self->id;
        self->mUI->LoadGame(data::GAME_MODE::TRYFREE, self->id, 0);
    });
}

}  // namespace screens
