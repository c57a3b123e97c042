#pragma once
// Runs a transfer already added to a curl multi handle until it is done or cancelled, waking at
// least once a second so a cancel is seen. Meant for a worker thread: it blocks.
#include <atomic>

#include <curl/curl.h>

namespace engine {

// True when the transfer finished (its result in `result`); false when it was cancelled or the
// multi handle failed.
bool DriveCurlTransfer(CURLM* multi, const std::atomic<bool>& cancel, CURLcode& result);

}  // namespace engine
