/*
 * Puts the services on the console. Most handlers read their first argument as a subcommand, check
 * the others, and act through the live controllers, which they find with the static instance()
 * calls; a missing controller or a wrong word ends the command in Fail. Called bare, ads,
 * analytics and remoteconfig print their own section of DumpServices, the same JSON that the dump
 * section returns. Handlers whose effect may come a frame or two later return WaitFrames, so that
 * the next command sees the result.
 */
#include "services/ServiceCommands.h"

#include <deque>
#include <fstream>

#include "engine/console/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UIRoot.h"
#include "services/AdsController.h"
#include "services/AnalyticsUploader.h"
#include "services/BridgeController.h"
#include "services/HouseAdProvider.h"
#include "services/LinkOpener.h"
#include "services/RateController.h"
#include "services/RateDialog.h"
#include "services/ServiceController.h"
#include "services/ServiceOptions.h"
#include "services/ServiceSettings.h"

namespace services {
namespace {
using engine::CommandArgs;
using engine::CommandResult;
using engine::Console;
using nlohmann::json;

void Print(const std::string& line) { Console::instance().Print(line); }

// The dereference counts on Fail not returning when there is no bridge. Callers use the reference
// at once, without a check of their own.
BridgeController& Bridge(const CommandArgs& a) {
    BridgeController* b = BridgeController::instance();
    if (!b) a.Fail("the services object does not exist in this run");
    return *b;
}

// Null when there is no ads controller and also when its provider is unset or of another type,
// since dynamic_cast of a null pointer gives null.
HouseAdProvider* House() {
    AdsController* ads = AdsController::instance();
    return ads ? dynamic_cast<HouseAdProvider*>(ads->provider.get()) : nullptr;
}

// The bare form is answered before the bridge is looked up, so the state can be printed in a run
// that has none. Each subcommand needs the bridge, even instant and pacing, which then work on the
// provider or the ads controller directly.
CommandResult Ads(const CommandArgs& a) {
    const char* usage = "ads inter|reward [PLACEMENT] | ads banner show|hide | ads instant on|off | ads pacing SECONDS FIRST";
    std::string what = a.has(0) ? a.Str(0, "WHAT") : "";
    if (what.empty()) {
        // Builds the whole dump and keeps one section, so this output and the dump section cannot
        // drift apart.
        Print(DumpServices()["ads"].dump());
        return CommandResult::Ok();
    }
    BridgeController& bridge = Bridge(a);
    if (what == "inter") {
        // The counts include the subcommand itself: 1 to 2 arguments means that PLACEMENT may be
        // left out.
        a.Expect(1, 2, usage);
        std::string placement = a.has(1) ? a.Str(1, "PLACEMENT") : "console";
        // The placement is captured by value because the ad may close after this function has
        // returned and its local string is gone.
        bool shown = bridge.ShowIntersitialAd([placement] { Print("ads: interstitial " + placement + " closed; the game goes on"); },
                                              placement);
        Print(std::string("ads: interstitial ") + (shown ? "shown" : "not shown"));
    } else if (what == "reward") {
        a.Expect(1, 2, usage);
        std::string placement = a.has(1) ? a.Str(1, "PLACEMENT") : "console";
        // The first callback reports the reward and the second the close, so the output tells an
        // ad that paid from one that was only closed.
        bool shown = bridge.ShowRewardedAd([placement] { Print("ads: reward " + placement + " paid"); },
                                           [placement] { Print("ads: rewarded " + placement + " closed"); }, placement);
        Print(std::string("ads: rewarded ") + (shown ? "shown" : "not available"));
    } else if (what == "banner") {
        a.Expect(2, 2, usage);
        std::string how = a.Str(1, "show|hide");
        if (how == "show") bridge.ShowBannerAd();
        else if (how == "hide") bridge.HideBannerAD();
        else a.Fail("expected show or hide, not \"" + how + "\"");
    } else if (what == "instant") {
        a.Expect(2, 2, usage);
        std::string how = a.Str(1, "on|off");
        // Checked up front because the assignment below takes any word other than "on" as off.
        if (how != "on" && how != "off") a.Fail("expected on or off, not \"" + how + "\"");
        HouseAdProvider* house = House();
        if (!house) a.Fail("the ads do not come from the house provider");
        house->instant = how == "on";
    } else if (what == "pacing") {
        a.Expect(3, 3, usage);
        int seconds = a.Int(1, "SECONDS"), first = a.Int(2, "FIRST");
        // Zero seconds is allowed. There is no upper limit here, unlike the 86400 that a remote
        // configuration must keep to. For example, `ads pacing 45 1` hands 45 and 1 to SetAdsData.
        if (seconds < 0 || (first != 0 && first != 1)) a.Fail("SECONDS must be 0 or more and FIRST 0 or 1");
        AdsController* ads = AdsController::instance();
        if (!ads) a.Fail("there is no ads controller");
        ads->SetAdsData(seconds, first);
    } else {
        a.Fail("unknown ads command \"" + what + "\"; " + usage);
    }
    // Callbacks that waited on the ad have run (instant mode) before the next command.
    return CommandResult::WaitFrames(1);
}

// The bridge is looked up first, so even the bare form fails in a run without one.
CommandResult Analytics(const CommandArgs& a) {
    const char* usage = "analytics event NAME [KEY=VALUE...] | analytics tail [N] | analytics upload | analytics endpoint URL|off";
    std::string what = a.has(0) ? a.Str(0, "WHAT") : "";
    BridgeController& bridge = Bridge(a);
    if (what.empty()) {
        Print(DumpServices()["analytics"].dump());
    } else if (what == "event") {
        if (!a.has(1)) a.Fail(usage);
        std::vector<Parameter> params;
        // Index 0 is the subcommand and index 1 the event name, so the parameters begin at 2. One
        // malformed pair fails the command before the event is recorded.
        for (size_t i = 2; i < a.size(); ++i) {
            const std::string& kv = a.Str(i, "KEY=VALUE");
            // Splits at the first equals sign: a=b=c gives the name a and the value b=c, and a=
            // gives an empty value. A pair such as =b is refused because it has no name.
            size_t eq = kv.find('=');
            if (eq == std::string::npos || eq == 0) a.Fail("\"" + kv + "\" is not KEY=VALUE");
            params.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        }
        // Only a notice for the user; the call below is made either way.
        if (!bridge.isAnalyticsReady) Print("analytics: not ready; the event is dropped");
        bridge.TrackingDataGame(a.Str(1, "NAME"), params);
    } else if (what == "tail") {
        a.Expect(1, 2, usage);
        int n = a.has(1) ? a.Int(1, "N") : 10;
        if (n < 1) a.Fail("N must be at least 1");
        // A file that cannot be opened yields no lines, so tail then prints nothing and still
        // succeeds.
        std::ifstream in(bridge.sink().file());
        std::deque<std::string> last;
        for (std::string line; std::getline(in, line);) {
            last.push_back(line);
            // Keeps a window of the newest n lines, so a long file is read once without being held
            // in memory. With n = 2 and the lines a, b, c, adding c drops a and leaves b and c.
            if (static_cast<int>(last.size()) > n) last.pop_front();
        }
        for (const std::string& line : last) Print(line);
    } else if (what == "upload") {
        ServiceController* sc = ServiceController::instance();
        // The uploader exists only while an accepted address is in force, so without one there is
        // nothing to retry.
        if (!sc || !sc->uploader()) a.Fail("uploads are off: no endpoint is set");
        sc->uploader()->RetryNow();
    } else if (what == "endpoint") {
        a.Expect(2, 2, usage);
        ServiceController* sc = ServiceController::instance();
        if (!sc) a.Fail("there is no service controller");
        std::string url = a.Str(1, "URL");
        // An empty address stands for off from here on: it skips the address check, and
        // SetUploadEndpoint stops the uploads when it gets one.
        if (url == "off") url.clear();
        if (!url.empty() && !HttpsRequest::AcceptableUrl(url)) a.Fail("\"" + url + "\" is not an https:// address");
        // Stored under the key that AnalyticsEndpoint reads at start-up, so the choice outlives
        // this run, while the call after it puts the address in force now. After "off" the stored
        // text is empty, and the next start falls back to the environment variable.
        engine::KeyValueStore::Shared().SetString(ServiceController::kAnalyticsEndpointKey, url);
        sc->SetUploadEndpoint(url);
    } else {
        a.Fail("unknown analytics command \"" + what + "\"; " + usage);
    }
    return CommandResult::Ok();
}

// A fetch from an address only begins here and may still be running after the two frames;
// `remoteconfig` shows that as "fetching". A document given to `read` is parsed at once.
CommandResult RemoteConfig(const CommandArgs& a) {
    const char* usage = "remoteconfig | remoteconfig fetch | remoteconfig read JSON";
    ServiceController* sc = ServiceController::instance();
    if (!sc) a.Fail("there is no service controller");
    std::string what = a.has(0) ? a.Str(0, "WHAT") : "";
    if (what.empty()) Print(DumpServices()["remoteConfig"].dump());
    else if (what == "fetch") sc->FetchRemoteConfig();
    else if (what == "read") sc->ReadConfigText(a.Rest(1));
    else a.Fail("unknown remoteconfig command \"" + what + "\"; " + usage);
    // A configuration read applies on the next frame.
    return CommandResult::WaitFrames(2);
}

CommandResult Links(const CommandArgs& a) {
    a.Expect(1, 1, "links moregames|community");
    std::string which = a.Str(0, "moregames|community");
    BridgeController& bridge = Bridge(a);
    if (which == "moregames") bridge.Moregames();
    else if (which == "community") bridge.OpenCommunity();
    else a.Fail("unknown link \"" + which + "\"; expected moregames or community");
    // LinkOpener keeps its last attempt in static members, so the outcome is read back from there
    // after the bridge call.
    Print(std::string("links: ") + LinkOpener::lastWhat + ": " + LinkOpener::ResultName(LinkOpener::lastResult));
    return CommandResult::Ok();
}

// The bare form asks the bridge to start the review; the subcommands drive the dialog instead and
// do not need the bridge.
CommandResult Rate(const CommandArgs& a) {
    const char* usage = "rate | rate check|now|later|never";
    std::string what = a.has(0) ? a.Str(0, "WHAT") : "";
    if (what.empty()) {
        Bridge(a).RateGame();
        return CommandResult::WaitFrames(2);
    }
    RateDialog* dialog = RateDialog::instance();
    // Only a check builds a missing dialog. The button commands, and any unknown word, fail below
    // when the screen has none.
    if (!dialog && what == "check") {
        // A screen without its own dialog gets one for this scene, so the rule can be tried anywhere.
        engine::GameObject* root = engine::GameObject::Create("RateDialogRoot");
        root->AddComponent<engine::UIRoot>()->sortingOrder = 800;
        dialog = RateDialog::Create(root->transform());
    }
    if (!dialog) a.Fail("there is no rate dialog on this screen");
    if (what == "check") Print(dialog->CheckRate() ? "rate: the dialog opens" : "rate: the dialog stays closed");
    else if (what == "now") dialog->Rate();
    else if (what == "later") dialog->Later();
    else if (what == "never") dialog->Never();
    else a.Fail("unknown rate command \"" + what + "\"; " + usage);
    return CommandResult::WaitFrames(2);
}
}  // namespace

// Treats each controller as optional, so the dump also works in a run without the services. What
// is missing shows as a default, such as the provider "none", or leaves its keys out, as the whole
// "remoteConfig" section does without a service controller. Readers of the JSON must allow for
// both.
json DumpServices() {
    json out = json::object();
    AdsController* ads = AdsController::instance();
    BridgeController* bridge = BridgeController::instance();
    // These entries need no ads controller: they come from static calls and options, or test their
    // pointer first.
    json adsJson = {
        {"provider", ads && ads->provider ? ads->provider->name() : "none"},
        {"noAds", ServiceOptions::noAds},
        {"CanShowAds", AdsController::CanShowAds()},
        {"TimeShowAdDefault", AdsController::TimeShowAdDefault()},
        {"OpenAdsOnAwake", AdsController::OpenAdsOnAwake()},
        {"maxAds", bridge && bridge->maxAds},
    };
    if (ads) {
        const auto& last = ads->lastAd();
        // Merged in only when there is an ads controller, because these values live in the object
        // itself.
        adsJson.update({{"lastTimeShowAds", ads->lastTimeShowAds},
                        {"startShow", ads->startShow},
                        {"interstitialAllowed", ads->isCheckTimeShowInter()},
                        {"secondsToNextInterstitial", ads->SecondsToNextInterstitial()},
                        {"interstitialLoaded", ads->IsInterstitialAvailable()},
                        {"rewardedLoaded", ads->IsRewardVideoAvailable()},
                        {"bannerLoaded", ads->bannerLoaded},
                        {"bannerShown", ads->bannerShown()},
                        {"retries", {{"interstitial", ads->currentRetryInterstitial},
                                     {"rewarded", ads->currentRetryRewardedVideo}}},
                        {"lastAd", {{"kind", last.kind}, {"placement", last.placement},
                                    {"playClock", last.playClock}, {"outcome", last.outcome}}}});
        // Present only with the house provider, the one type that has this switch.
        if (auto* house = House()) adsJson["instant"] = house->instant;
    }
    out["ads"] = adsJson;

    ServiceController* sc = ServiceController::instance();
    json analytics = {{"ready", bridge && bridge->isAnalyticsReady}};
    if (bridge) {
        // Gives the file name alone, without the folder it lies in.
        analytics["file"] = bridge->sink().file().filename().string();
        analytics["session"] = bridge->sink().session();
        analytics["linesWritten"] = bridge->sink().linesWritten();
    }
    if (sc) analytics["dependencyStatus"] = sc->dependencyStatus;
    if (sc && sc->uploader()) {
        AnalyticsUploader* u = sc->uploader();
        // "upload" is an object while an uploader exists and the plain text "off" otherwise, so
        // its type has to be checked before its members are read.
        analytics["upload"] = {{"endpoint", u->endpoint()},
                               {"pendingLines", u->PendingLines()},
                               {"inFlight", u->inFlight()},
                               {"batchesSent", u->batchesSent()},
                               {"failures", u->failures()},
                               {"lastError", u->lastError()}};
    } else {
        analytics["upload"] = "off";
    }
    out["analytics"] = analytics;

    if (sc) {
        json remote = {{"source", sc->remoteConfigSource()},
                       {"ischeckS3", sc->ischeckS3},
                       {"isCheckRemote", sc->isCheckRemote},
                       {"fetching", sc->fetching()},
                       {"error", sc->remoteConfigError()}};
        // Written only when set, because reading an empty optional is undefined. A missing key
        // means that the configuration held in s3Data does not name that value.
        if (sc->s3Data.timeIntersitialDefault) remote["timeIntersitialDefault"] = *sc->s3Data.timeIntersitialDefault;
        if (sc->s3Data.firstTime) remote["firstTime"] = *sc->s3Data.firstTime;
        out["remoteConfig"] = remote;
    }
    json links = {{"last", LinkOpener::lastWhat}, {"url", LinkOpener::lastUrl},
                  {"result", LinkOpener::ResultName(LinkOpener::lastResult)}};
    if (RateController* r = RateController::instance())
        links["rate"] = {{"reviewsStarted", r->reviewsStarted()}, {"lastError", r->lastError()}};
    if (RateDialog* d = RateDialog::instance()) links["rateDialog"] = {{"playcount", d->playcount}, {"open", d->isOpen()}};
    // Taken from the store and not from the dialog, so the player's answer shows on screens
    // without one; 0 when nothing is stored.
    links["RateGame"] = engine::KeyValueStore::Shared().GetInt(RateDialog::kRateGame, 0);
    out["links"] = links;
    return out;
}

// The usage texts here are the ones the console holds for each command. The handlers carry their
// own copies for error messages, so a new subcommand has to be added in both places.
void RegisterServiceCommands() {
    Console& c = Console::instance();
    c.Register("ads", "ads [inter|reward [PLACEMENT] | banner show|hide | instant on|off | pacing SECONDS FIRST]",
               "ask for an ad as the game does, switch house ads between instant and on-screen, set the pacing", Ads);
    c.Register("analytics", "analytics [event NAME [KEY=VALUE...] | tail [N] | upload | endpoint URL|off]",
               "record an event, show the last lines of analytics.jsonl, send pending lines now, set the collector",
               Analytics);
    c.Register("remoteconfig", "remoteconfig [fetch | read JSON]",
               "show the remote configuration, fetch it again, or read a document as if fetched", RemoteConfig);
    c.Register("links", "links moregames|community", "open the more-games or community page (headless: only logged)",
               Links);
    c.Register("rate", "rate [check|now|later|never]",
               "start the store review, or drive the rate dialog (a check, or one of its buttons)", Rate);
    // Passed as a function, so the section is built from the state at the time of the dump and not
    // at registration.
    c.AddDumpSection("services", [] { return DumpServices(); });
}

}  // namespace services
