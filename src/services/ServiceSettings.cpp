/*
 * Turns the JSON text of the settings table into one ServiceSettings object and keeps it in
 * memory. FromText starts from the defaults in the struct, and the helpers overwrite a member only
 * when the table holds a value that passes their check, so broken input still yields a usable
 * object. Shared() parses on the first call and hands out the kept object afterwards. Reload()
 * destroys that object, so a reference taken from Shared() must not be used past it.
 */
#include "services/ServiceSettings.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "data/TableErrors.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace services {
namespace {
using nlohmann::json;
using data::TableErrors;

// Shared() and Reload() reach the same pointer through this function; null means the table has not
// been read yet.
std::unique_ptr<ServiceSettings>& Cached() {
    static std::unique_ptr<ServiceSettings> settings;
    return settings;
}

// A missing key returns without a report; only a value of the wrong type is reported. Either way
// out keeps its default.
void Text(const json& o, const char* key, std::string& out) {
    auto it = o.find(key);
    if (it == o.end()) return;
    if (it->is_string()) out = it->get<std::string>();
    else TableErrors::Report(ServiceSettings::kResource, std::string("\"") + key + "\" is not text");
}

// The range includes both ends and is tested as a double before the conversion to T, so a huge
// number is never narrowed into an int. "batchLines": 0 is below 1, so it is reported and 200
// stays; 1.5 passes and is cut to 1.
template <typename T> void Number(const json& o, const char* key, T& out, double min, double max) {
    auto it = o.find(key);
    if (it == o.end()) return;
    if (it->is_number() && it->get<double>() >= min && it->get<double>() <= max) out = it->get<T>();
    else
        TableErrors::Report(ServiceSettings::kResource,
                            engine::Log::Concat("\"", key, "\" is not a number from ", min, " to ", max, "; ", out, " is used"));
}

void HouseAds(const json& h, ServiceSettings& s) {
    Number(h, "interstitialCloseDelay", s.interstitialCloseDelay, 0, 30);
    Number(h, "rewardedDuration", s.rewardedDuration, 0.5, 60);
    // Width and height are taken together or not at all, so a half-valid pair cannot mix with a
    // default.
    if (auto it = h.find("bannerSize"); it != h.end()) {
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
            s.bannerWidth = (*it)[0].get<float>();
            s.bannerHeight = (*it)[1].get<float>();
        } else {
            TableErrors::Report(ServiceSettings::kResource, "\"houseAds.bannerSize\" is not [width, height]");
        }
    }
    if (auto it = h.find("promotions"); it != h.end() && it->is_array()) {
        for (const json& p : *it) {
            // value() throws on anything but an object, so is_object() must be tested first. A
            // missing key becomes null, which is not a string, so absent and mistyped members fail
            // the same test.
            if (!p.is_object() || !p.value("sprite", json()).is_string() || !p.value("title", json()).is_string() ||
                !p.value("text", json()).is_string()) {
                TableErrors::Report(ServiceSettings::kResource, "a house promotion lacks its sprite, title or text");
                continue;
            }
            // Unlike the other three members, the name is optional: when it is absent or not text
            // it becomes empty and the promotion is kept.
            std::string name = p.value("name", json()).is_string() ? p["name"].get<std::string>() : "";
            s.promotions.push_back({p["sprite"], p["title"], p["text"], name});
        }
    }
    if (auto it = h.find("banners"); it != h.end() && it->is_array())
        for (const json& b : *it)
            if (b.is_string()) s.banners.push_back(b.get<std::string>());
}
}  // namespace

ServiceSettings ServiceSettings::FromText(const std::string& text) {
    ServiceSettings s;
    json root = TableErrors::Parse(kResource, text);
    // A discarded root gets no second report here; it is not an object either, so it falls through
    // to the defaults.
    if (!root.is_discarded() && !root.is_object()) TableErrors::Report(kResource, "the root is not an object");
    if (root.is_object()) {
        Text(root, "urlMoregames", s.urlMoregames);
        Text(root, "urlCommunity", s.urlCommunity);
        Text(root, "urlRate", s.urlRate);
        if (auto h = root.find("houseAds"); h != root.end() && h->is_object()) HouseAds(*h, s);
        if (auto u = root.find("upload"); u != root.end() && u->is_object()) {
            Number(*u, "batchLines", s.uploadBatchLines, 1, 10000);
            Number(*u, "batchBytes", s.uploadBatchBytes, 1024, 16 * 1024 * 1024);
            Number(*u, "connectTimeout", s.uploadConnectTimeout, 1, 120);
            Number(*u, "timeout", s.uploadTimeout, 1, 600);
            Number(*u, "retryMinSeconds", s.uploadRetryMinSeconds, 0.1, 3600);
            Number(*u, "retryMaxSeconds", s.uploadRetryMaxSeconds, 0.1, 86400);
        }
        Number(root, "analyticsRotateBytes", s.analyticsRotateBytes, 4096, 1LL << 32);
        Number(root, "analyticsKeepRotated", s.analyticsKeepRotated, 1, 100);
        Number(root, "remoteConfigMaxBytes", s.remoteConfigMaxBytes, 256, 16 * 1024 * 1024);
    }
    // The house ads always have something to show.
    if (s.promotions.empty()) s.promotions.push_back({"spin wheel", "lbspinpopuptitle", "lbspindesc", ""});
    if (s.banners.empty()) s.banners.push_back("tip8");
    return s;
}

const ServiceSettings& ServiceSettings::Shared() {
    auto& cached = Cached();
    if (!cached) cached = std::make_unique<ServiceSettings>(FromText(engine::Resources::LoadText(kResource)));
    return *cached;
}

void ServiceSettings::Reload() { Cached().reset(); }

}  // namespace services
