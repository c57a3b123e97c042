/*
 * Serves the game's own promotions as ads and reports each step to an AdProviderListener. Show
 * takes the next text or promotion in turn and hands it to a HouseAdScreen, which EnsureScreen
 * makes when first needed; the screen's callbacks then come back here as clicked, rewarded and
 * hidden events. Instant mode sends the full-screen events itself without a screen. Initialize
 * must have set a listener, or Show does nothing.
 */
#include "services/HouseAdProvider.h"

#include "engine/core/GameObject.h"
#include "services/HouseAdScreen.h"

namespace services {

HouseAdProvider::HouseAdProvider(const ServiceSettings& settings, bool instant)
    : instant(instant), settings_(settings) {}

HouseAdProvider::~HouseAdProvider() {
    // The screen's handlers capture this provider, so they are emptied before it goes; the
    // screen's object survives scene loads and has to be destroyed by hand.
    if (HouseAdScreen* s = screen_.get()) {
        s->onClosed = {};
        s->onClicked = {};
        s->onRewardEarned = {};
        engine::Destroy(s->gameObject());
    }
}

void HouseAdProvider::Initialize(AdProviderListener* listener) {
    listener_ = listener;
    if (listener_) listener_->OnSdkInitialized();
}

// Our own ads are always there: every load succeeds at once.
void HouseAdProvider::Load(AdKind kind) {
    if (kind == AdKind::Banner) bannerCreated_ = true;
    if (listener_) listener_->OnAdLoaded(kind);
}

bool HouseAdProvider::IsLoaded(AdKind kind) const {
    if (kind == AdKind::Banner) return bannerCreated_;
    // One full-screen ad at a time.
    return !screen_ || screen_->showing() == AdKind::Banner;
}

HouseAdScreen* HouseAdProvider::EnsureScreen() {
    if (!screen_) {
        HouseAdScreen* s = HouseAdScreen::Create(settings_);
        s->onClosed = [this](AdKind kind) {
            if (listener_) listener_->OnAdHidden(kind);
        };
        s->onClicked = [this](AdKind kind) {
            if (listener_) listener_->OnAdClicked(kind);
        };
        s->onRewardEarned = [this] {
            if (listener_) listener_->OnRewardGranted();
        };
        screen_ = s;
    }
    return screen_.get();
}

void HouseAdProvider::Report(AdKind kind) {
    // House ads earn nothing, but an impression is still an impression.
    listener_->OnRevenuePaid(kind, {"house", std::string("house-") + AdKindName(kind),
                                    kind == AdKind::Interstitial ? "INTER" : kind == AdKind::Rewarded ? "REWARDED" : "BANNER",
                                    0.0});
}

void HouseAdProvider::Show(AdKind kind) {
    if (!listener_) return;
    if (kind == AdKind::Banner) {
        // nextBanner_ counts on and the remainder picks the text: with 3 texts, four shows use 0,
        // 1, 2, 0. A strip already up gets the new text but no second impression.
        const std::string& text = settings_.banners[nextBanner_++ % settings_.banners.size()];
        bool wasShown = bannerShown();
        EnsureScreen()->ShowBanner(text);
        if (!wasShown) Report(kind);
        return;
    }
    if (!IsLoaded(kind)) {
        listener_->OnAdDisplayFailed(kind, "AD_ALREADY_SHOWING");
        return;
    }
    // The turn moves on after the busy check, so a refused ad uses up no promotion; interstitials
    // and videos share the one turn.
    const HousePromotion& promotion = settings_.promotions[nextPromotion_];
    nextPromotion_ = (nextPromotion_ + 1) % settings_.promotions.size();
    if (instant) {
        // The same order of events as on the screen: displayed, revenue, reward, hidden.
        listener_->OnAdDisplayed(kind);
        Report(kind);
        if (kind == AdKind::Rewarded) listener_->OnRewardGranted();
        listener_->OnAdHidden(kind);
        return;
    }
    HouseAdScreen* s = EnsureScreen();
    if (kind == AdKind::Interstitial) s->ShowInterstitial(promotion);
    else s->ShowRewarded(promotion);
    listener_->OnAdDisplayed(kind);
    Report(kind);
}

void HouseAdProvider::HideBanner() {
    if (screen_) screen_->HideBanner();
}

bool HouseAdProvider::bannerShown() const { return screen_ && screen_->bannerShown(); }

}  // namespace services
