#include "services/BridgeController.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace services {

engine::Ref<BridgeController>& BridgeController::Instance() {
    static engine::Ref<BridgeController> instance;
    return instance;
}

BridgeController* BridgeController::instance() {
    engine::Ref<BridgeController>& r = Instance();
    if (!r)
        if (engine::Engine* e = engine::Engine::currentOrNull()) r = e->FindObjectOfType<BridgeController>();
    return r.get();
}

void BridgeController::Awake() {
    if (!engine::ClaimInstance(Instance(), this, true)) return;
    std::filesystem::path file = analyticsFile;
    if (file.empty() && !engine::DataFolder::path().empty()) file = engine::DataFolder::File("analytics.jsonl");
    if (file.empty()) {
        engine::Log::Info("analytics: no data folder; events are dropped");
        return;
    }
    // The local sink needs no dependency check: analytics is ready once its file is open.
    isAnalyticsReady = sink_.Open(file);
}

void BridgeController::TrackingDataGame(const std::string& name) { TrackingDataGame(name, {}); }

void BridgeController::TrackingDataGame(const std::string& name, const std::vector<Parameter>& parameters) {
    if (!isAnalyticsReady) return;
    nlohmann::json params = nlohmann::json::object();
    for (const Parameter& p : parameters) {
        if (!p.string_value.empty()) params[p.key] = p.string_value;
        else if (p.int_value != -1) params[p.key] = p.int_value;
        else if (p.float_value != -1) params[p.key] = p.float_value;
    }
    sink_.WriteEvent(name, params);
}

void BridgeController::UserPropertyData(const std::string& name, const std::string& value) {
    if (!isAnalyticsReady) return;
    sink_.WriteUserProperty(name, value);
}

bool BridgeController::ShowIntersitialAd(std::function<void()> onClosed) {
    if (onClosed) onClosed();
    return false;
}

bool BridgeController::ShowRewardedAd(std::function<void()> onRewarded, std::function<void()> onClosed) {
    if (onRewarded) onRewarded();
    if (onClosed) onClosed();
    return false;
}

}  // namespace services
