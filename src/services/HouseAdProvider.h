#pragma once
// The game's own ads: no network, no account. An interstitial is a full-screen promotion of a
// hero, a world or the lucky spin whose close button shows after a delay; a rewarded video is a
// timed panel with a progress bar that pays when it runs out and pays nothing when closed early;
// the banner is a strip at the top centre. In instant mode (headless runs) an interstitial
// or video is displayed and closed inside Show, a video paying in full, so scripts go on in the
// same frame.
#include "engine/core/Ref.h"
#include "services/AdProvider.h"
#include "services/ServiceSettings.h"

namespace services {

class HouseAdScreen;

class HouseAdProvider : public AdProvider {
public:
    HouseAdProvider(const ServiceSettings& settings, bool instant);
    ~HouseAdProvider() override;

    bool instant;

    const char* name() const override { return "house"; }
    void Initialize(AdProviderListener* listener) override;
    void Load(AdKind kind) override;
    bool IsLoaded(AdKind kind) const override;
    void Show(AdKind kind) override;
    void HideBanner() override;
    bool bannerShown() const override;

    // The screen on which the ads show (made on the first Show), or null.
    HouseAdScreen* screen() const { return screen_.get(); }
    // Which promotion the next interstitial or video shows (they take turns).
    size_t nextPromotion() const { return nextPromotion_; }

private:
    friend class HouseAdScreen;
    HouseAdScreen* EnsureScreen();
    void Report(AdKind kind);

    ServiceSettings settings_;
    AdProviderListener* listener_ = nullptr;
    engine::Ref<HouseAdScreen> screen_;
    size_t nextPromotion_ = 0;
    size_t nextBanner_ = 0;
    bool bannerCreated_ = false;
};

}  // namespace services
