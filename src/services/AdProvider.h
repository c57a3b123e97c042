#pragma once
// What AdsController needs of an ad network: load, show and report back. A real mediation SDK
// goes behind this interface; the game ships HouseAdProvider. A provider may report from inside
// its own calls (a house ad shown at once is displayed and hidden before Show returns) or later,
// but always on the game thread.
#include <string>

namespace services {

enum class AdKind { Interstitial, Rewarded, Banner };
const char* AdKindName(AdKind kind);

struct AdRevenue {
    std::string network;    // the ad network that served it
    std::string adUnit;     // the ad unit identifier
    std::string placement;  // the format the SDK reports
    double value = 0;       // in USD
};

class AdProviderListener {
public:
    virtual ~AdProviderListener() = default;
    virtual void OnSdkInitialized() = 0;
    virtual void OnAdLoaded(AdKind kind) = 0;
    virtual void OnAdLoadFailed(AdKind kind, const std::string& errorCode) = 0;
    virtual void OnAdDisplayed(AdKind kind) = 0;
    virtual void OnAdClicked(AdKind kind) = 0;
    virtual void OnAdDisplayFailed(AdKind kind, const std::string& errorCode) = 0;
    virtual void OnAdHidden(AdKind kind) = 0;
    virtual void OnRewardGranted() = 0;
    virtual void OnRevenuePaid(AdKind kind, const AdRevenue& revenue) = 0;
};

class AdProvider {
public:
    virtual ~AdProvider() = default;
    virtual const char* name() const = 0;
    // Starts the SDK; OnSdkInitialized follows.
    virtual void Initialize(AdProviderListener* listener) = 0;
    // Requests an ad of that kind (for the banner: creates it); OnAdLoaded or OnAdLoadFailed follows.
    virtual void Load(AdKind kind) = 0;
    virtual bool IsLoaded(AdKind kind) const = 0;
    // Shows a loaded ad. Interstitials and rewarded videos end with OnAdHidden or OnAdDisplayFailed.
    virtual void Show(AdKind kind) = 0;
    virtual void HideBanner() = 0;
    virtual bool bannerShown() const = 0;
};

}  // namespace services
