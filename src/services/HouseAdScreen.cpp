/*
 * Builds three panels once, hidden, then shows an ad by filling in its texts and switching its
 * panel on. The field showing_ tells which full-screen panel is up and steers Update, which adds
 * frame time to shownFor_ and either unlocks the interstitial's close button or fills the video's
 * bar. A tap on a close button and a finished video both end in Close, which tells the owner
 * through onClosed. Build must run before a panel is shown, since it stores the nodes used later.
 */
#include "services/HouseAdScreen.h"

#include <cmath>

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFocusStart.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UISprite.h"

namespace services {
using namespace engine;

namespace {
const Color kGold = Color::FromBytes(255, 214, 90);
const Color kCaption = Color::FromBytes(220, 226, 245);

GameObject* Node(const std::string& name, Transform* parent, Vector2 pos) { return UINode(parent, name, pos); }

UISprite* Sprite(Transform* parent, const std::string& name, const std::string& sprite, Vector2 pos, Vector2 size,
                 int depth) {
    return UISpriteNode(parent, name, sprite, pos, size, depth);
}

UILabel* Label(Transform* parent, const std::string& name, const std::string& text, Vector2 pos, float size,
               Color color, int depth) {
    auto* l = Node(name, parent, pos)->AddComponent<UILabel>();
    l->text = text;
    l->fontSize = size;
    l->color = color;
    l->depth = depth;
    return l;
}

// A language key's text in the current pack, or the words themselves when the pack lacks it.
std::string Text(const std::string& keyOrText) {
    std::string t = data::GameData::GetText(keyOrText);
    return t.empty() ? keyOrText : t;
}

// The promotion card shared by both full-screen panels.
void Card(Transform* panel) {
    // The backdrop takes every tap that misses the card, so nothing reaches the game below.
    UISprite* backdrop = Sprite(panel, "Backdrop", "white", {0, 0}, {4000, 4000}, 0);
    backdrop->color = Color::FromBytes(12, 14, 24, 245);
    UICollider::Ensure(backdrop->gameObject());
    UISprite* card = Sprite(panel, "Card", "panel", {0, 30}, {780, 440}, 1);
    // Picture, Title and Text are placeholders until Fill looks them up by these names, so a
    // rename has to be made in both places.
    Sprite(card->transform(), "Picture", "white", {0, 90}, {220, 220}, 2);
    Label(card->transform(), "Title", "", {0, -60}, 38, kGold, 3);
    UILabel* text = Label(card->transform(), "Text", "", {0, -130}, 22, kCaption, 3);
    text->overflow = UILabelOverflow::ResizeHeight;
    text->width = 660;
    Label(card->transform(), "Badge", "[b]AD[/b]  Ragbrawl", {-300, 195}, 18, Color::FromBytes(170, 180, 210), 3);
}

GameObject* CloseButton(Transform* panel) {
    // Centred at 575, 305 the button starts at x 537, while the card ends at x 390, so a tap on
    // one cannot land on the other.
    UISprite* close = Sprite(panel, "ButtonClose", "close", {575, 305}, {76, 76}, 5);
    close->gameObject()->AddComponent<UIButton>();
    // Keys and pads land on the way out, never on the ad: a stray Enter must not open a page.
    close->gameObject()->AddComponent<UIFocusStart>();
    return close->gameObject();
}
}  // namespace

HouseAdScreen* HouseAdScreen::Create(const ServiceSettings& settings) {
    GameObject* go = GameObject::Create("HouseAds");
    go->AddComponent<UIRoot>()->sortingOrder = 900;  // above every screen
    DontDestroyOnLoad(go);
    auto* screen = go->AddComponent<HouseAdScreen>();
    screen->Build(settings);
    return screen;
}

void HouseAdScreen::Build(const ServiceSettings& settings) {
    // Both times are copied, so later changes to the settings do not reach a screen already built.
    closeDelay_ = settings.interstitialCloseDelay;
    rewardedDuration_ = settings.rewardedDuration;
    Transform* root = transform();

    // The banner first: a full-screen ad draws over it.
    GameObject* banner = Node("Banner", root, {0, 0});
    auto* anchor = banner->AddComponent<UIAnchor>();
    anchor->side = UIPivot::Top;
    // Half the height down puts the strip's top edge on the screen's edge: a height of 60 gives an
    // offset of -30.
    anchor->pixelOffset = {0, -settings.bannerHeight * 0.5f};
    // No collider: taps on the strip reach the game's own buttons below.
    UISprite* strip = Sprite(banner->transform(), "Strip", "panel dark", {0, 0}, {settings.bannerWidth, settings.bannerHeight}, 1);
    Label(strip->transform(), "Tag", "[b]AD[/b]", {-settings.bannerWidth * 0.5f + 22, 0}, 14, kGold, 2);
    bannerText_ = Label(strip->transform(), "Text", "", {16, 0}, 16, kCaption, 2);
    // Long captions shrink into the strip instead of spilling over its edges.
    bannerText_->overflow = UILabelOverflow::ShrinkContent;
    // Centred at x 16 and 64 narrower than the strip, the text keeps 48 free on the left for the
    // tag and 16 on the right. A strip 640 wide runs from -320 to 320, its text from -272 to 304.
    bannerText_->width = settings.bannerWidth - 64;
    bannerText_->height = settings.bannerHeight - 8;
    banner_ = banner;
    banner->SetActive(false);

    GameObject* inter = Node("Interstitial", root, {0, 0});
    Card(inter->transform());
    UIButton* interCard = inter->transform()->Find("Card")->gameObject()->AddComponent<UIButton>();
    interCard->keyFocus = false;
    // onClicked is looked up at the tap, so the owner may set it after Create. The panel stays up
    // and its timer goes on.
    interCard->onClick.Add([this] {
        if (onClicked) onClicked(AdKind::Interstitial);
    });
    GameObject* interClose = CloseButton(inter->transform());
    interClose->GetComponent<UIButton>()->onClick.Add([this] { Close(); });
    // Shares its spot with the close button; Update empties the label once the button appears.
    countdown_ = Label(inter->transform(), "CloseIn", "", {575, 305}, 24, kCaption, 5);
    interstitial_ = inter;
    interstitialClose_ = interClose;
    inter->SetActive(false);

    GameObject* reward = Node("Rewarded", root, {0, 0});
    Card(reward->transform());
    UIButton* rewardCard = reward->transform()->Find("Card")->gameObject()->AddComponent<UIButton>();
    rewardCard->keyFocus = false;
    rewardCard->onClick.Add([this] {
        if (onClicked) onClicked(AdKind::Rewarded);
    });
    // Unlike the interstitial's, this button is not held back, so a video can be left early,
    // without onRewardEarned being called.
    CloseButton(reward->transform())->GetComponent<UIButton>()->onClick.Add([this] { Close(); });
    UISprite* bar = Sprite(reward->transform(), "Progress", "bar bg", {0, -240}, {600, 30}, 2);
    progress_ = Sprite(bar->transform(), "Fill", "bar yellow", {0, 0}, {592, 22}, 3);
    progress_->type = UISpriteType::Filled;
    progress_->fillAmount = 0;
    Label(reward->transform(), "Remaining", "", {0, -285}, 24, kCaption, 3);
    rewarded_ = reward;
    reward->SetActive(false);

}

void HouseAdScreen::Fill(GameObject* panel, const HousePromotion& promotion) {
    Transform* card = panel->transform()->Find("Card");
    card->Find("Picture")->gameObject()->GetComponent<UISprite>()->spriteName = promotion.sprite;
    std::string title = Text(promotion.title);
    // A promotion with a name has it formatted into the title; both are looked up as language keys
    // first.
    if (!promotion.name.empty()) title = data::FormatText(title, Text(promotion.name));
    card->Find("Title")->gameObject()->GetComponent<UILabel>()->text = "[b]" + title + "[/b]";
    card->Find("Text")->gameObject()->GetComponent<UILabel>()->text = Text(promotion.text);
}

void HouseAdScreen::ShowInterstitial(const HousePromotion& promotion) {
    Fill(interstitial_, promotion);
    // The panel is reused, so the button left visible by the previous ad must be hidden again,
    // unless there is no delay to wait for.
    interstitialClose_->SetActive(closeDelay_ <= 0);
    countdown_->text = "";
    interstitial_->SetActive(true);
    showing_ = AdKind::Interstitial;
    shownFor_ = 0;
}

void HouseAdScreen::ShowRewarded(const HousePromotion& promotion) {
    Fill(rewarded_, promotion);
    progress_->fillAmount = 0;
    rewarded_->SetActive(true);
    showing_ = AdKind::Rewarded;
    shownFor_ = 0;
    // Still true from an earlier paid video; without the reset the next one would neither pay nor
    // close by itself.
    rewardEarned_ = false;
    rewarded_->transform()->Find("Remaining")->gameObject()->GetComponent<UILabel>()->text =
        "Reward in " + std::to_string(static_cast<int>(std::ceil(rewardedDuration_))) + " s";
}

void HouseAdScreen::ShowBanner(const std::string& text) {
    bannerText_->text = Text(text);
    banner_->SetActive(true);
}

void HouseAdScreen::HideBanner() { banner_->SetActive(false); }

bool HouseAdScreen::bannerShown() const { return banner_ && banner_->activeSelf(); }

void HouseAdScreen::Update() {
    if (showing_ == AdKind::Banner) return;
    shownFor_ += Time::unscaledDeltaTime();
    if (showing_ == AdKind::Interstitial) {
        bool closable = shownFor_ >= closeDelay_;
        if (closable && !interstitialClose_->activeSelf()) interstitialClose_->SetActive(true);
        // Rounding up keeps the count from reaching 0 before the button shows: with a delay of 2,
        // 0.5 s in reads "2" and 1.2 s in reads "1".
        countdown_->text = closable ? "" : std::to_string(static_cast<int>(std::ceil(closeDelay_ - shownFor_)));
        return;
    }
    // A duration of zero or less counts as finished on the first Update, which also avoids
    // dividing by zero.
    float done = rewardedDuration_ > 0 ? shownFor_ / rewardedDuration_ : 1;
    progress_->fillAmount = done < 1 ? done : 1;
    // With a duration of 5 and 3.4 s shown, the bar stands at 0.68 and 1.6 s rounds up to "2 s".
    int left = static_cast<int>(std::ceil(rewardedDuration_ - shownFor_));
    rewarded_->transform()->Find("Remaining")->gameObject()->GetComponent<UILabel>()->text =
        left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned!";
    if (done >= 1 && !rewardEarned_) {
        rewardEarned_ = true;
        // The reward is reported before Close, so the owner hears of it ahead of onClosed.
        if (onRewardEarned) onRewardEarned();
        Close();
    }
}

void HouseAdScreen::Close() {
    // Kept in a local because showing_ is reset before the callback runs. That order lets onClosed
    // show another ad without its state being overwritten here, and makes a second Close return
    // without a second report.
    AdKind kind = showing_;
    if (kind == AdKind::Banner) return;
    (kind == AdKind::Interstitial ? interstitial_ : rewarded_)->SetActive(false);
    showing_ = AdKind::Banner;
    if (onClosed) onClosed(kind);
}

}  // namespace services
