/*
 * Alternates between letting curl work and sleeping in poll, until a done message, a curl error or
 * the cancel flag ends the loop.
 */
#include "engine/net/CurlDrive.h"

namespace engine {

bool DriveCurlTransfer(CURLM* multi, const std::atomic<bool>& cancel, CURLcode& result) {
    int running = 1;
    result = CURLE_OK;
    bool finished = false;
    while (!cancel.load()) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg == CURLMSG_DONE) {
                result = msg->data.result;
                finished = true;
            }
        }
        // With nothing running, another round could bring no further result.
        if (finished || !running) break;
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    return finished;
}

}  // namespace engine
