/*
 * Runs the review request as a coroutine: StartReview counts it and returns, and a frame later
 * ReviewFlow checks urlRate, opens it through LinkOpener and notes a failure in lastError_. Start
 * must have filled urlRate by then, unless it was set beforehand.
 */
#include "services/RateController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "services/HttpsRequest.h"
#include "services/LinkOpener.h"
#include "services/ServiceSettings.h"

namespace services {

engine::Ref<RateController>& RateController::Instance() {
    static engine::Ref<RateController> instance;
    return instance;
}

RateController* RateController::instance() {
    engine::Ref<RateController>& r = Instance();
    if (!r)
        if (engine::Engine* e = engine::Engine::currentOrNull()) r = e->FindObjectOfType<RateController>();
    return r.get();
}

void RateController::Awake() { engine::ClaimInstance(Instance(), this, false); }

void RateController::Start() {
    if (urlRate.empty()) urlRate = ServiceSettings::Shared().urlRate;
}

void RateController::StartReview() {
    ++reviewsStarted_;
    StartCoroutine(ReviewFlow());
}

engine::Routine RateController::ReviewFlow() {
    // Asking for the review information: here, whether there is a store page to show.
    co_await engine::NextFrame();
    // AcceptableUrl also lets loopback HTTP and an upper-case scheme through; the prefix test
    // keeps those out. An address with a space in its path passes both and is refused by
    // LinkOpener, so it ends as LAUNCH_FAILED.
    if (urlRate.empty() || !HttpsRequest::AcceptableUrl(urlRate) || urlRate.rfind("https://", 0) != 0) {
        lastError_ = urlRate.empty() ? "NO_STORE_PAGE" : "INVALID_STORE_PAGE";
        engine::Log::Info("review: the review information request failed: ", lastError_);
        co_return;
    }
    LinkOpener::Result r = LinkOpener::Open("rating", urlRate);
    if (r == LinkOpener::Result::Failed || r == LinkOpener::Result::Refused) {
        lastError_ = "LAUNCH_FAILED";
        engine::Log::Info("review: the review flow failed: ", lastError_);
        co_return;
    }
    // Reached for opened and recorded pages alike; until here an earlier error stays readable.
    lastError_.clear();
}

}  // namespace services
