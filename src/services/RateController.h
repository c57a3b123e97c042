#pragma once
// The store's review flow. On a desktop there is no in-app review form: the flow opens the
// game's store page (the "urlRate" setting) in the browser. The game gets no answer and grants
// nothing; a failure is only logged.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace services {

class RateController : public engine::Component {
public:
    static RateController* instance();

    std::string urlRate;  // set when it first runs

    void Awake() override;
    void Start() override;
    // Runs the review flow on the next frame, so the caller's flow goes on at once.
    void StartReview();
    int reviewsStarted() const { return reviewsStarted_; }
    // The error code name of the last failed review, or empty.
    const std::string& lastError() const { return lastError_; }

private:
    static engine::Ref<RateController>& Instance();
    engine::Routine ReviewFlow();
    int reviewsStarted_ = 0;
    std::string lastError_;
};

}  // namespace services
