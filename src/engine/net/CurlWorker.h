#pragma once
// A curl transfer on a worker thread: the multi handle it runs on, the thread, and the cancel
// flag the thread watches. Stopping cancels, wakes the transfer and waits for the thread.
#include <atomic>
#include <functional>
#include <thread>

#include <curl/curl.h>

namespace engine {

class CurlWorker {
public:
    CurlWorker() = default;
    ~CurlWorker() { Stop(); }
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    // Makes the multi handle (curl set up once per process) and runs `work` on the thread.
    void Start(std::function<void()> work);
    // Cancels, wakes and joins; safe to call again.
    void Stop();

    CURLM* multi() const { return multi_; }
    bool cancelled() const { return cancel_.load(); }
    // Runs an easy handle already added to multi() to its end (see DriveCurlTransfer).
    bool Drive(CURLcode& result);

private:
    CURLM* multi_ = nullptr;
    std::atomic<bool> cancel_{false};
    std::thread thread_;
};

}  // namespace engine
