#pragma once
// Start-up of the analytics and remote-configuration services. Analytics here is the local
// analytics file (see AnalyticsSink), optionally sent on to a collector (AnalyticsUploader). The
// remote configuration comes from the address in "RemoteConfigUrl" (or RAGBRAWL_REMOTE_CONFIG_URL),
// else from remoteconfig.json in the data folder; its pacing values land in the store, which is
// their cache between runs. A broken configuration is logged and changes nothing.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/RemoteConfig.h"

namespace services {

class AnalyticsUploader;
class HttpsRequest;

class ServiceController : public engine::Component {
public:
    static constexpr const char* kRemoteConfigUrlKey = "RemoteConfigUrl";
    static constexpr const char* kRemoteConfigUrlEnv = "RAGBRAWL_REMOTE_CONFIG_URL";
    static constexpr const char* kAnalyticsEndpointKey = "AnalyticsEndpoint";
    static constexpr const char* kAnalyticsEndpointEnv = "RAGBRAWL_ANALYTICS_ENDPOINT";

    static ServiceController* instance();
    ServiceController();
    ~ServiceController() override;

    RemoteConfigData s3Data;
    // The pacing in force is final for this run: a configuration was applied, or there was none
    // to apply (no source, a failed fetch, a broken file). The loading screen waits for it.
    bool ischeckS3 = false;
    bool isCheckRemote = false;  // the last fetch completed
    std::string remoteConfigString = RemoteConfigData::kKey;
    bool isloadDataComplete = false;
    std::string dependencyStatus = "unchecked";
    // scene: the local configuration file; empty means remoteconfig.json in the data folder.
    std::filesystem::path remoteConfigFile;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Fetches the configuration again from its source (the `remoteconfig fetch` command).
    void FetchRemoteConfig();
    // Reads a configuration document as if it had just been fetched.
    void ReadConfigText(const std::string& text);

    std::string remoteConfigSource() const;
    const std::string& remoteConfigError() const { return configError_; }
    bool fetching() const { return request_ != nullptr; }
    AnalyticsUploader* uploader() const { return uploader_.get(); }
    // The upload address from the store or the environment; empty when uploads are off.
    static std::string AnalyticsEndpoint();
    static std::string RemoteConfigUrl();
    // Starts (or stops, for an empty address) uploads with this address.
    void SetUploadEndpoint(const std::string& url);

private:
    static engine::Ref<ServiceController>& Instance();
    void CheckDependencies();
    void OnFetched(bool completed, const std::string& text, const std::string& error);
    void Read();
    void Settle(const std::string& why);
    std::filesystem::path configFile() const;

    std::unique_ptr<HttpsRequest> request_;
    std::unique_ptr<AnalyticsUploader> uploader_;
    std::string fetchedText_;
    std::string configError_;
    bool fromFile_ = false;
    double rereadAt_ = -1;  // real time
    int64_t readFrame_ = 0;
};

}  // namespace services
