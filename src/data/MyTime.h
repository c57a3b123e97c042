#pragma once
// The clock service behind the analytics side. Once per app start, after a public web server has
// answered with its date (so the device is online), it decides whether this is the first start
// of a new calendar day and how many days have passed since the very first start.
#include <memory>
#include <optional>
#include <string>

#include "data/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace data {

class WebDateRequest;

class MyTime : public engine::Component {
public:
    static MyTime* instance();

    // The store key that names the server asked for the date; any server whose responses carry a
    // standard "date" header serves.
    static constexpr const char* kServerKey = "TimeServer";
    // Used when the key is absent: RAGBRAWL_TIME_SERVER when set (empty turns the request off),
    // else this one, unless the default is off for the run (script runs stay offline).
    static constexpr const char* kDefaultServer = "https://www.google.com/";
    static bool defaultServerAllowed;
    // The player's setting (1 = never ask the web for the date) and the run's --offline: either
    // turns the request off whatever server is set.
    static constexpr const char* kOfflineKey = "Offline";
    static bool offline;

    bool isFirstLoginNewDay = false;
    std::string format = "dd/MM/yyyy HH:mm:ss";

    MyTime();
    ~MyTime() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static DateTime GetCurrentTime();
    std::string GetCurrentTimeStr(bool isResetTime) const;
    std::optional<DateTime> GetTime(const std::string& text) const { return GetTime(text, format); }
    static std::optional<DateTime> GetTime(const std::string& text, const std::string& fmt);
    // True when now falls on a later calendar date than timeOld; false for a clock set back.
    static bool CheckNewDay(const DateTime& timeOld);

    // The new-day check of an app start: the login markers and the retention report.
    void CheckLoginDay();

    static std::string ServerUrl();
    // The pause after the n-th failed request in a row (n from 0): 1, 2, 4, ... seconds, at most 60.
    static float RetryPause(int failures);
    int requestCount() const { return requests_; }
    bool waitingForServer() const { return request_ != nullptr; }

private:
    static engine::Ref<MyTime>& Instance();
    engine::Routine StartRoutine();

    std::unique_ptr<WebDateRequest> request_;
    int requests_ = 0;
};

}  // namespace data
