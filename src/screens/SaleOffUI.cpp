/*
 * Offers one hero the player does not own, picked at random, for coins or for watched videos.
 * Build lays out the popup once, with blank texts and the figures hidden; ShowPanel decides
 * whether an offer may open, picks the hero and fills the widgets from its data. showID and
 * selectingHero hold the current pick, and both purchase buttons act on them. A completed purchase
 * or Later goes through Hide, which gives back the menu level that ShowPanel took, so the two must
 * stay paired.
 */
#include "screens/SaleOffUI.h"

#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/ShopTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFocusStart.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "screens/CoinShowUI.h"
#include "screens/HeroDisplayTable.h"
#include "screens/HeroFigure.h"
#include "screens/MenuUI.h"
#include "screens/MenuWidgets.h"
#include "screens/SkeletonIdleCycle.h"
#include "services/BridgeController.h"

namespace screens {
using namespace engine;
using data::GameData;
namespace mw = menuwidgets;

void SaleOffUI::Awake() {
    instance = this;
    // The token is kept for OnDestroy to unsubscribe with. Texts follow the language even while
    // the popup is closed, since closing deactivates just the panel child.
    if (auto* gd = GameData::instance()) languageToken_ = gd->OnChangeLanguage.Add([this](int) { SetTexts(); }, this);
}

void SaleOffUI::OnDestroy() {
    if (auto* gd = GameData::instance()) gd->OnChangeLanguage.Remove(languageToken_);
    // Cleared only if it still points here, so a newer popup that took it in its own Awake is
    // kept.
    if (instance.get() == this) instance = nullptr;
}

void SaleOffUI::SetTexts() {
    lbTitle->text = "[b]" + GameData::GetText("buyherotitle");
    lbHealthtitle->text = "[b]" + GameData::GetText("healthlabel");
    lbDamagetitle->text = "[b]" + GameData::GetText("damagelabel");
    lbLater->text = "[b]" + GameData::GetText("later");
    // showID is -1 until the first offer, when there is no name to look up yet.
    if (const HeroLook* look = showID >= 0 ? HeroDisplayTable::Find(showID) : nullptr)
        lbName->text = "[b]" + GameData::GetText(look->nameKey);
}

SaleOffUI* SaleOffUI::Build(Transform* parent) {
    GameObject* root = mw::Node(parent, "SaleOff");
    auto* ui = root->AddComponent<SaleOffUI>();
    GameObject* p = mw::PanelRoot(root->transform(), "SaleOffPanel", 60);
    ui->panel = p;
    // Taken before anything else is added to the panel, while child 0 is still one that PanelRoot
    // made.
    ui->maskBox = p->transform()->GetChild(0)->gameObject()->GetComponent<UICollider>();
    Transform* t = p->transform();
    mw::Frame(t, "Frame", {0, 0}, {900, 560}, 1);
    ui->lbTitle = mw::Label(t, "Title", "", {0, 235}, {700, 60}, 44, Color::FromBytes(255, 214, 90));
    GameObject* figs = mw::Node(t, "Figures", {-250, -190});
    // Figures are added in id order, so the child index equals the hero id; ShowPanel relies on
    // that to choose the one to show.
    for (int id = 0; id < HeroDisplayTable::kHeroCount; ++id) {
        HeroFigure* f = HeroFigure::Build(figs->transform(), id, {0, 0}, 320, 3);
        f->gameObject()->AddComponent<SkeletonIdleCycle>();
        f->gameObject()->SetActive(false);
    }
    ui->figureGroup = figs->transform();
    ui->sprIcon = mw::Sprite(t, "Icon", "defaultchar", {60, 150}, {56, 56}, 3);
    // The name shrinks before it reaches the weapon icon.
    ui->lbName = mw::Label(t, "Name", "", {210, 150}, {240, 50}, 34, Color::white());
    ui->sprWeapon = mw::Sprite(t, "Weapon", "weapon", {385, 150}, {64, 64}, 3);
    // y places the bar and the title goes 34 above it: Health at 60 has its title at 94. The
    // reference parameters hand the new widgets to the fields that ShowPanel fills.
    auto stat = [&](const char* name, float y, Ref<UILabel>& title, Ref<UISprite>& bar, Ref<UILabel>& amount, Color c) {
        title = mw::Label(t, std::string(name) + "Title", "", {90, y + 34}, {220, 36}, 26, Color::FromBytes(255, 214, 90));
        mw::Sprite(t, std::string(name) + "Back", "bar bg", {180, y}, {300, 24}, 3);
        UISprite* s = mw::Sprite(t, std::string(name) + "Bar", "bar fill", {180, y}, {300, 24}, 4);
        s->type = UISpriteType::Filled;
        s->color = c;
        bar = s;
        amount = mw::Label(t, std::string(name) + "Amount", "", {380, y}, {80, 36}, 26, Color::white());
    };
    stat("Health", 60, ui->lbHealthtitle, ui->sprHealth, ui->lbHealthAmount, Color::FromBytes(90, 210, 90));
    stat("Damage", -30, ui->lbDamagetitle, ui->sprDamage, ui->lbDamageAmount, Color::FromBytes(240, 90, 60));
    UIButton* coin = mw::Button(t, "ButtonSaleCoin", "button yellow", {90, -130}, {240, 76},
                                [ui] { ui->UnlockSaleOffWithCoin(); });
    mw::Sprite(coin->transform(), "Coin", "coin", {-80, 2}, {46, 46}, 4);
    ui->lbCoin = mw::Label(coin->transform(), "Price", "", {24, 2}, {140, 50}, 32, Color::white(), 5);
    UIButton* video = mw::Button(t, "ButtonSaleVideo", "button purple", {340, -130}, {220, 76},
                                 [ui] { ui->UnlockSaleOffWithVideo(); });
    mw::Sprite(video->transform(), "Video", "video", {-70, 2}, {46, 46}, 4);
    ui->lbVideo = mw::Label(video->transform(), "Left", "", {24, 2}, {120, 50}, 32, Color::white(), 5);
    ui->buttonVideo = video->gameObject();
    UIButton* later = mw::Button(t, "ButtonLater", "button grey", {220, -225}, {240, 64}, [ui] { ui->Later(); });
    later->gameObject()->AddComponent<UIFocusStart>();  // a stray Enter spends nothing
    ui->lbLater = mw::Label(later->transform(), "Caption", "", {0, 2}, {210, 46}, 28, Color::white(), 5);
    p->SetActive(false);
    return ui;
}

void SaleOffUI::ShowPanel(bool forceShow) {
    GameData* gd = GameData::instance();
    if (!gd || !gd->DoneTutorialFirstTime()) return;
    if (auto* m = MenuUI::instance.get(); m && m->dailyBonusPanel && m->dailyBonusPanel->activeSelf()) return;
    float now = Time::time();
    // Forcing skips this interval but not the checks above. After an offer at 100 s, an unforced
    // call at 350 s is refused (250 < 300) and one at 400 s goes on.
    if (!forceShow && lastTimeShow != 0 && now - lastTimeShow < kShowInterval) return;
    // 0 stands for no offer yet, so a time of exactly 0 is stored as 1. The time is noted before
    // the candidates are gathered, so a call that finds no locked hero also starts the interval.
    lastTimeShow = now == 0 ? 1 : now;

    std::vector<int> candidates;
    for (int id : data::ShopTable::HeroIds(gd->shopHeroData))
        if (!gd->HasHero(id)) candidates.push_back(id);
    if (candidates.empty()) return;
    bool wasShown = panel->activeSelf();
    panel->SetActive(true);
    // A new offer can be drawn while the popup is already open; the level rises only on the change
    // from closed to open, because Hide lowers it once.
    if (!wasShown)
        if (auto* m = MenuUI::instance.get()) m->SetMenuLevel(m->MenuLevel() + 1);
    showID = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    selectingHero = gd->GetHeroData(showID);
    SetTexts();
    if (!selectingHero) return;
    lbCoin->text = "[b]" + std::to_string(selectingHero->coinPrice);
    buttonVideo->SetActive(selectingHero->videoPrice != 0);
    if (selectingHero->videoPrice != 0) lbVideo->text = "[b]" + std::to_string(selectingHero->videoPrice);
    if (const HeroLook* look = HeroDisplayTable::Find(showID)) {
        lbName->text = "[b]" + GameData::GetText(look->nameKey);
        sprIcon->spriteName = look->icon;
        sprWeapon->spriteName = look->weapon;
        sprIcon->MakePixelPerfect();
        sprWeapon->MakePixelPerfect();
        // Native size, shrunk to the popup's icon slots.
        sprIcon->transform()->localScale = Vector3::one() * 0.56f;
        sprWeapon->transform()->localScale = Vector3::one() * 0.64f;
    }
    const auto& kids = figureGroup->children();
    for (size_t i = 0; i < kids.size(); ++i) kids[i]->gameObject()->SetActive(static_cast<int>(i) == showID);
    // The bars are full at 20 health and 15 damage, and health is printed tenfold: a baseHealth of
    // 8 gives a bar of 0.4 and the text 80.
    sprHealth->fillAmount = selectingHero->baseHealth / 20.0f;
    sprDamage->fillAmount = selectingHero->baseDamage / 15.0f;
    lbHealthAmount->text = "[b]" + std::to_string(selectingHero->baseHealth * 10);
    lbDamageAmount->text = "[b]" + std::to_string(selectingHero->baseDamage);
    if (maskBox) maskBox->SetEnabled(false);
    // A ReEnable still pending from an earlier offer would switch the mask collider on too early,
    // so it is cancelled and the 2 seconds start again.
    CancelInvoke("ReEnable");
    Invoke("ReEnable", 2.0f, [this] { ReEnable(); });
}

void SaleOffUI::ReEnable() {
    if (maskBox) maskBox->SetEnabled(true);
}

void SaleOffUI::Hide() {
    // Without this test a second call would lower the menu level twice for one opening.
    if (!panel->activeSelf()) return;
    panel->SetActive(false);
    if (auto* m = MenuUI::instance.get()) m->SetMenuLevel(m->MenuLevel() - 1);
}

void SaleOffUI::UnlockSaleOffWithCoin() {
    GameData* gd = GameData::instance();
    if (!gd || !selectingHero || gd->HasHero(showID)) return;
    if (!CoinShowUI::Check(selectingHero->coinPrice)) return;
    // Copied so that the unlock does not depend on showID. The popup closes only when the spend
    // reports Done; otherwise it stays open.
    int id = showID;
    if (gd->TrySpend(selectingHero->coinPrice, "a hero", [gd, id] { gd->UnlockHero(id); }) != GameData::Spend::Done)
        return;
    Hide();
    if (auto* b = services::BridgeController::instance())
        b->TrackingDataGame("spend_virtual_currency", {services::Parameter("item_name", lbName->processedText())});
}

void SaleOffUI::UnlockSaleOffWithVideo() {
    GameData* gd = GameData::instance();
    auto* bridge = services::BridgeController::instance();
    if (!gd || !bridge || !selectingHero || gd->HasHero(showID)) return;
    // A video counts only when one was watched: the button asks for it.
    Ref<SaleOffUI> self = this;
    int id = showID;
    bridge->ShowRewardedAd([self, id] {
        GameData* g = GameData::instance();
        // While the ad ran the popup may have been destroyed, the hero unlocked or another hero
        // drawn, and then the video is not counted here. Closing with Later does not prevent the
        // count: the panel's open state is not tested, and Hide does nothing on a closed panel.
        if (!self || !g || g->HasHero(id) || !self->selectingHero || self->showID != id) return;
        bool unlocked = g->CountHeroVideo(*self->selectingHero);
        self->lbVideo->text = "[b]" + std::to_string(self->selectingHero->VideosLeft());
        if (unlocked) self->Hide();
    });
}

void SaleOffUI::Later() { Hide(); }

}  // namespace screens
