#pragma once
// One HTTP request for a server's "date" header, made on a worker thread so the game thread
// never waits on the network. The game thread polls done() and then reads the result; the
// worker writes the result once, before it sets done.
#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "engine/net/CurlWorker.h"

namespace data {

class WebDateRequest {
public:
    // Starts the request at once.
    explicit WebDateRequest(std::string url);
    // Cancels a request still running and waits for the worker, which stops promptly.
    ~WebDateRequest();
    WebDateRequest(const WebDateRequest&) = delete;
    WebDateRequest& operator=(const WebDateRequest&) = delete;

    bool done() const { return done_.load(std::memory_order_acquire); }
    // After done(): the server's date in seconds since 1970 (UTC), or none.
    std::optional<long long> date() const { return done() ? date_ : std::nullopt; }
    // After done() without a date: why.
    const std::string& error() const;
    const std::string& url() const { return url_; }

private:
    void Run();

    std::string url_;
    std::atomic<bool> done_{false};
    std::optional<long long> date_;
    std::string error_;
    engine::CurlWorker transfer_;  // last: it stops (joins) before the fields the worker writes go
};

}  // namespace data
