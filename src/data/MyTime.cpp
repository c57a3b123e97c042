/*
 * A coroutine asks a web server for its date until one answers, waits for analytics to be ready,
 * and then runs the day check. The answer only shows that the network works: the date in it is
 * dropped, and the day arithmetic uses GameClock. Results persist in the shared store under
 * FirstLoginDay, FirstLoginGameDay and retention, and the day count also goes to the bridge as a
 * user property. With no server URL the coroutine ends before the check, so those keys stay as
 * they were.
 */
#include "data/MyTime.h"

#include <algorithm>
#include <cstdlib>

#include "data/GameClock.h"
#include "data/WebDateRequest.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "services/BridgeController.h"

namespace data {
namespace {
engine::KeyValueStore& Store() { return engine::KeyValueStore::Shared(); }

void ReportRetention(const std::string& days) {
    if (auto* bridge = services::BridgeController::instance()) bridge->UserPropertyData("retent_type", days);
}
}  // namespace

bool MyTime::defaultServerAllowed = true;
bool MyTime::offline = false;

MyTime::MyTime() = default;
MyTime::~MyTime() = default;

engine::Ref<MyTime>& MyTime::Instance() {
    static engine::Ref<MyTime> instance;
    return instance;
}

MyTime* MyTime::instance() { return Instance().get(); }

void MyTime::Awake() {
    // The first component to wake keeps the slot and a later one removes itself. Start compares
    // again, so a duplicate doesn't begin requests of its own.
    if (Instance() && Instance().get() != this) {
        engine::Destroy(this);
        return;
    }
    Instance() = this;
}

void MyTime::Start() {
    if (Instance().get() == this) StartCoroutine(StartRoutine());
}

// StartRoutine's wait takes an empty request_ as its signal to end, so the reset also stops the
// retry loop there.
void MyTime::OnDestroy() { request_.reset(); }

DateTime MyTime::GetCurrentTime() { return GameClock::Now(); }

std::string MyTime::GetCurrentTimeStr(bool isResetTime) const {
    DateTime now = GetCurrentTime();
    return (isResetTime ? now.Date() : now).ToString(format);
}

std::optional<DateTime> MyTime::GetTime(const std::string& text, const std::string& fmt) {
    return DateTime::Parse(text, fmt);
}

bool MyTime::CheckNewDay(const DateTime& timeOld) { return GetCurrentTime().Date() > timeOld.Date(); }

std::string MyTime::ServerUrl() {
    if (offline || Store().GetInt(kOfflineKey, 0) != 0) return "";
    // A stored key wins even when its text is empty, which turns the request off without looking
    // at the environment or the default.
    if (Store().HasKey(kServerKey)) return Store().GetString(kServerKey, "");
    if (const char* env = std::getenv("RAGBRAWL_TIME_SERVER")) return env;
    return defaultServerAllowed ? kDefaultServer : "";
}

// The early return also bounds the shift, however long the failures go on: 5 gives 1 << 5 = 32
// seconds, 6 and above give 60, and a negative count is taken as 0.
float MyTime::RetryPause(int failures) {
    if (failures >= 6) return 60;  // 64 would pass the cap
    return static_cast<float>(1 << std::max(failures, 0));
}

engine::Routine MyTime::StartRoutine() {
    // Ask until a server's date comes back. Offline this never ends, so back off instead of
    // hammering a dead network.
    for (int failures = 0;; ++failures) {
        std::string url = ServerUrl();
        if (url.empty()) {
            engine::Log::Info("clock: no time server set; the new-day check is skipped this run");
            co_return;
        }
        request_ = std::make_unique<WebDateRequest>(url);
        ++requests_;
        co_await engine::WaitUntil([this] { return !request_ || request_->done(); });
        if (!request_) co_return;
        // The outcome and the error text are copied out first, because the reset below destroys
        // the request that holds them.
        bool answered = request_->date().has_value();
        std::string error = request_->error();
        request_.reset();
        if (answered) break;
        float pause = RetryPause(failures);
        engine::Log::Info("clock: date request to ", engine::Log::Printable(url, 200), " failed (", error,
                          "); next try in ", pause, " s");
        co_await engine::WaitForSecondsRealtime(pause);
    }
    // The day check reports to analytics.
    co_await engine::WaitUntil([] {
        // The bridge is looked up again on each poll, as it may not exist yet when the wait
        // begins.
        auto* bridge = services::BridgeController::instance();
        return bridge && bridge->isAnalyticsReady;
    });
    CheckLoginDay();
}

void MyTime::CheckLoginDay() {
    DateTime now = GetCurrentTime();
    bool newDay = true;
    if (Store().HasKey("FirstLoginDay")) {
        std::string text = Store().GetString("FirstLoginDay", "");
        // Unreadable text leaves newDay true, so the marker is overwritten below with a readable
        // time.
        if (auto old = GetTime(text)) newDay = CheckNewDay(*old);
        else engine::Log::Warning("saved \"FirstLoginDay\" is not a time in ", format, ": \"", text, "\"; counting a new day");
    }
    if (newDay) {
        isFirstLoginNewDay = true;
        Store().SetString("FirstLoginDay", now.ToString(format));
    }
    if (!isFirstLoginNewDay) return;

    // The default of -1 stands for a player without a saved count. That first run stores day 0 and
    // the start time from which later runs count their days.
    if (Store().GetInt("retention", -1) == -1) {
        Store().SetInt("retention", 0);
        ReportRetention("0");
        Store().SetString("FirstLoginGameDay", now.ToString(format));
        return;
    }
    std::string firstText = Store().GetString("FirstLoginGameDay", "");
    auto first = GetTime(firstText);
    if (!first) {
        engine::Log::Warning("saved \"FirstLoginGameDay\" is not a time in ", format, ": \"", firstText,
                             "\"; no retention this run");
        return;
    }
    int days = WholeDaysBetween(*first, now);
    Store().SetInt("retention", days);
    ReportRetention(std::to_string(days));
}

}  // namespace data
