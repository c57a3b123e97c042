/*
 * Brings up analytics and the remote configuration for the one ServiceController that holds
 * Instance(). Start wires the analytics sink, then FetchRemoteConfig gets a text from an address
 * or from a file, and both ways meet in OnFetched. Read parses that text and either keeps it in
 * s3Data, asks for a later look through rereadAt_, or gives up through Settle. Update drives what
 * takes time: it collects a finished request, does the later look, applies s3Data on a following
 * frame and polls the uploader. ischeckS3 turns true when values were applied or the attempt was
 * settled.
 */
#include "services/ServiceController.h"

#include <cstdlib>

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"
#include "services/AdsController.h"
#include "services/AnalyticsUploader.h"
#include "services/BridgeController.h"
#include "services/HttpsRequest.h"
#include "services/ServiceSettings.h"

namespace services {
namespace Log = engine::Log;

namespace {
// A stored value wins over the environment. An empty stored value counts as absent, so storing ""
// cannot switch off an address that the environment sets.
std::string StoreOrEnv(const char* key, const char* env) {
    std::string v = engine::KeyValueStore::Shared().GetString(key, "");
    if (v.empty())
        if (const char* e = std::getenv(env)) v = e;
    return v;
}
double RealNow() { return engine::Engine::current().time.realtime; }
}  // namespace

engine::Ref<ServiceController>& ServiceController::Instance() {
    static engine::Ref<ServiceController> instance;
    return instance;
}

ServiceController* ServiceController::instance() {
    engine::Ref<ServiceController>& r = Instance();
    // The search result is kept in the shared Ref, so the scene is searched again only while that
    // Ref is empty. Without an engine the result is null.
    if (!r)
        if (engine::Engine* e = engine::Engine::currentOrNull()) r = e->FindObjectOfType<ServiceController>();
    return r.get();
}

// Both are defaulted here because the header only forward-declares HttpsRequest and
// AnalyticsUploader, and unique_ptr needs the complete types to delete them.
ServiceController::ServiceController() = default;
ServiceController::~ServiceController() = default;

std::string ServiceController::AnalyticsEndpoint() { return StoreOrEnv(kAnalyticsEndpointKey, kAnalyticsEndpointEnv); }
std::string ServiceController::RemoteConfigUrl() { return StoreOrEnv(kRemoteConfigUrlKey, kRemoteConfigUrlEnv); }

void ServiceController::Awake() { engine::ClaimInstance(Instance(), this, true); }

void ServiceController::Start() {
    // A second controller that did not get the instance stops here, so it neither reports app_open
    // nor fetches again.
    if (Instance().get() != this) return;
    engine::Time::SetTargetFrameRate(60);
    CheckDependencies();
}

void ServiceController::CheckDependencies() {
    BridgeController* bridge = BridgeController::instance();
    dependencyStatus = bridge && bridge->sink().isOpen() ? "available" : "unavailable: no analytics file";
    if (dependencyStatus != "available") {
        Log::Info("analytics: ", dependencyStatus, "; analytics stays off for this run");
    } else {
        const ServiceSettings& settings = ServiceSettings::Shared();
        // The limits go in before app_open, the first line this start-up sends, so they already
        // hold for that line.
        bridge->sink().rotateBytes = settings.analyticsRotateBytes;
        bridge->sink().keepRotated = settings.analyticsKeepRotated;
        bridge->isAnalyticsReady = true;
        bridge->TrackingDataGame("app_open");
        SetUploadEndpoint(AnalyticsEndpoint());
    }
    FetchRemoteConfig();
}

void ServiceController::SetUploadEndpoint(const std::string& url) {
    BridgeController* bridge = BridgeController::instance();
    // The sink's callback holds a raw pointer to the uploader, so it is cleared before the
    // uploader is destroyed. Otherwise a rotation in between would call into a dead object.
    if (uploader_ && bridge) bridge->sink().onRotated = nullptr;
    uploader_.reset();
    if (url.empty() || !bridge || !bridge->sink().isOpen()) return;
    std::string why;
    if (!HttpsRequest::AcceptableUrl(url, &why)) {
        Log::Error("analytics: upload stays off: ", why);
        return;
    }
    uploader_ = std::make_unique<AnalyticsUploader>(bridge->sink(), url, ServiceSettings::Shared());
    bridge->sink().onRotated = [u = uploader_.get()](const std::filesystem::path& from, const std::filesystem::path& to) {
        u->OnRotated(from, to);
    };
    Log::Info("analytics: lines are sent to ", url);
}

std::filesystem::path ServiceController::configFile() const {
    if (!remoteConfigFile.empty()) return remoteConfigFile;
    if (engine::DataFolder::path().empty()) return {};
    return engine::DataFolder::File("remoteconfig.json");
}

std::string ServiceController::remoteConfigSource() const {
    std::string url = RemoteConfigUrl();
    if (!url.empty()) return url;
    std::error_code ec;
    std::filesystem::path f = configFile();
    return !f.empty() && std::filesystem::exists(f, ec) ? f.string() : "";
}

void ServiceController::FetchRemoteConfig() {
    // A fresh fetch cancels a pending second look, which would otherwise act on older text.
    rereadAt_ = -1;
    std::string url = RemoteConfigUrl();
    if (!url.empty()) {
        fromFile_ = false;
        HttpsRequestOptions options;
        options.connectTimeout = 10;
        options.timeout = 20;
        options.maxResponseBytes = ServiceSettings::Shared().remoteConfigMaxBytes;
        // The address way only starts the request here, and Update hands over the result later.
        // The file way below finishes within this call.
        request_ = std::make_unique<HttpsRequest>(url, options);
        return;
    }
    fromFile_ = true;
    std::filesystem::path file = configFile();
    engine::FileText read;
    if (!file.empty()) read = engine::ReadRegularFile(file, ServiceSettings::Shared().remoteConfigMaxBytes);
    if (file.empty() || read.missing) OnFetched(false, "", "no remote configuration is set up");
    else if (!read.ok) OnFetched(false, "", file.string() + " " + read.error);
    else OnFetched(true, read.text, "");
}

void ServiceController::ReadConfigText(const std::string& text) {
    rereadAt_ = -1;
    // With fromFile_ false, a later look parses this text again instead of replacing it with the
    // file's.
    fromFile_ = false;
    OnFetched(true, text, "");
}

void ServiceController::OnFetched(bool completed, const std::string& text, const std::string& error) {
    if (!completed) {
        Settle("fetch failed: " + error);
        return;
    }
    isCheckRemote = true;
    fetchedText_ = text;
    Read();
}

void ServiceController::Read() {
    std::string error;
    bool empty = false;
    std::optional<RemoteConfigData> data = RemoteConfigData::Parse(fetchedText_, error, empty);
    if (!data && empty && isCheckRemote) {
        // The value may still be on its way: look again in 3 seconds, for as long as it takes.
        configError_ = error;
        rereadAt_ = RealNow() + 3;
        return;
    }
    if (!data) {
        Settle("ignored: " + error);
        return;
    }
    configError_.clear();
    s3Data = *data;
    isloadDataComplete = true;  // applied on the next frame, never inside the fetch
    readFrame_ = engine::Time::frameCount();
}

void ServiceController::Settle(const std::string& why) {
    configError_ = why;
    Log::Info("remote config: ", why, "; the stored or default pacing stays");
    ischeckS3 = true;
}

void ServiceController::Update() {
    if (Instance().get() != this) return;
    if (request_ && request_->done()) {
        // The request is moved out first, so fetching() is already false while the result is
        // handled. The local owner keeps body and error alive until the end of the block.
        std::unique_ptr<HttpsRequest> done = std::move(request_);
        OnFetched(done->ok(), done->body(), done->error());
    }
    if (rereadAt_ >= 0 && RealNow() >= rereadAt_) {
        rereadAt_ = -1;
        if (fromFile_) FetchRemoteConfig();
        else Read();
    }
    // A text read in frame 100 is applied in frame 101 at the earliest.
    if (isloadDataComplete && engine::Time::frameCount() > readFrame_) {
        isloadDataComplete = false;
        ischeckS3 = true;
        // A member absent from the configuration falls back to the value in force. With only
        // firstTime set, for example, the interval is written back as it was, less any fraction.
        int interval = s3Data.timeIntersitialDefault.value_or(static_cast<int>(AdsController::TimeShowAdDefault()));
        int first = s3Data.firstTime.value_or(AdsController::OpenAdsOnAwake() ? 1 : 0);
        if (AdsController* ads = AdsController::instance()) {
            ads->SetAdsData(interval, first);
        } else {
            // Without an AdsController the values go straight to the store, under the keys
            // AdsController declares.
            engine::KeyValueStore::Shared().SetFloat(AdsController::kTimeShowAdDefault, static_cast<float>(interval));
            engine::KeyValueStore::Shared().SetInt(AdsController::kOpenAdsOnAwake, first);
        }
    }
    if (uploader_) uploader_->Poll(RealNow());
}

void ServiceController::OnDestroy() {
    if (Instance().get() != this) return;
    // Same order as in SetUploadEndpoint: the callback goes before the uploader it points to.
    if (BridgeController* bridge = BridgeController::instance()) bridge->sink().onRotated = nullptr;
    uploader_.reset();
    request_.reset();
}

}  // namespace services
