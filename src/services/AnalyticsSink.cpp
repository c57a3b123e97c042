#include "services/AnalyticsSink.h"

#include "engine/core/Log.h"

namespace services {

bool AnalyticsSink::Open(const std::filesystem::path& file) {
    out_.close();
    file_ = file;
    out_.open(file, std::ios::app | std::ios::binary);
    if (!out_) engine::Log::Error("analytics: cannot open ", file.string(), " for writing; events are dropped");
    return out_.is_open();
}

void AnalyticsSink::WriteEvent(const std::string& name, const nlohmann::json& params) {
    WriteLine({{"event", name}, {"params", params.is_object() ? params : nlohmann::json::object()}});
}

void AnalyticsSink::WriteUserProperty(const std::string& name, const std::string& value) {
    WriteLine({{"userProperty", name}, {"value", value}});
}

void AnalyticsSink::WriteLine(const nlohmann::json& line) {
    if (!out_.is_open()) return;
    // Invalid UTF-8 in a name must not throw inside a game call.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
}

}  // namespace services
