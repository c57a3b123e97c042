#pragma once
// One HTTP request for a server's "date" header, made on a worker thread so the game thread
// never waits on the network. The game thread polls done() and then reads the result; the
// worker writes the result once, before it sets done.
#include <atomic>
#include <optional>
#include <string>
#include <thread>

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
    void* multi_ = nullptr;  // CURLM*, made and cleaned up on the game thread
    std::atomic<bool> cancel_{false};
    std::atomic<bool> done_{false};
    std::optional<long long> date_;
    std::string error_;
    std::thread worker_;
};

}  // namespace data
