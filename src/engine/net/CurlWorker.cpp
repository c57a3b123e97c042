/*
 * Ties one multi handle to one thread, from Start until Stop.
 */
#include "engine/net/CurlWorker.h"

#include <mutex>

#include "engine/net/CurlDrive.h"

namespace engine {

void CurlWorker::Start(std::function<void()> work) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    thread_ = std::thread(std::move(work));
}

void CurlWorker::Stop() {
    cancel_.store(true);
    if (multi_) curl_multi_wakeup(multi_);
    // The wakeup cuts a sleeping poll short; the join comes before the cleanup because the thread
    // may still use the handle.
    if (thread_.joinable()) thread_.join();
    if (multi_) curl_multi_cleanup(multi_);
    multi_ = nullptr;
}

bool CurlWorker::Drive(CURLcode& result) { return DriveCurlTransfer(multi_, cancel_, result); }

}  // namespace engine
