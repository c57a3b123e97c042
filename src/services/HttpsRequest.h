#pragma once
// One HTTPS request (GET, or POST with a body) made on a worker thread, so the game thread never
// waits on the network: it polls done() and then reads the result, which the worker writes once
// before it sets done. Certificates and host names are verified; a redirect may only lead to
// HTTPS. Plain HTTP is accepted only for a loopback host (a collector on this machine).
#include <atomic>
#include <string>
#include <thread>

#include "engine/net/CurlWorker.h"

namespace services {

struct HttpsRequestOptions {
    std::string method = "GET";  // or "POST"
    std::string body;
    std::string contentType;
    long connectTimeout = 10;  // seconds
    long timeout = 30;         // seconds for the whole exchange
    long long maxResponseBytes = 1 << 20;  // a larger answer fails the request
};

class HttpsRequest {
public:
    // Starts at once. An address that is neither HTTPS nor loopback HTTP fails at once.
    HttpsRequest(std::string url, HttpsRequestOptions options);
    // Cancels a request still running; the worker stops promptly.
    ~HttpsRequest();
    HttpsRequest(const HttpsRequest&) = delete;
    HttpsRequest& operator=(const HttpsRequest&) = delete;

    bool done() const { return done_.load(std::memory_order_acquire); }
    // After done(): the HTTP status (0 when no answer came), the body, and why it failed.
    long status() const { return done() ? status_ : 0; }
    const std::string& body() const;
    const std::string& error() const;
    // After done(): an answer with a 2xx status arrived.
    bool ok() const { return done() && error_.empty() && status_ >= 200 && status_ < 300; }
    const std::string& url() const { return url_; }

    // The address rule above, with the reason when refused.
    static bool AcceptableUrl(const std::string& url, std::string* why = nullptr);

private:
    void Run();

    std::string url_;
    HttpsRequestOptions options_;
    std::atomic<bool> done_{false};
    long status_ = 0;
    std::string body_;
    std::string error_;
    engine::CurlWorker transfer_;  // last: it stops (joins) before the fields the worker writes go
};

}  // namespace services
