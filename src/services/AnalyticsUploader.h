#pragma once
// Sends the analytics lines to a collector in batches, oldest first, one request at a time on a
// worker thread. A line leaves the queue only when the collector answered 2xx for its batch: the
// files are the queue, and the place reached is kept in "analytics.sent" beside them, so a failed
// or hanging request, a crash or a quit loses nothing. After a failure the next try waits twice
// as long as the one before, within the settings' bounds.
#include <filesystem>
#include <memory>
#include <string>

#include "services/AnalyticsSink.h"
#include "services/HttpsRequest.h"
#include "services/ServiceSettings.h"

namespace services {

class AnalyticsUploader {
public:
    AnalyticsUploader(AnalyticsSink& sink, std::string endpoint, const ServiceSettings& settings);
    ~AnalyticsUploader();

    // Called every frame with the real time in seconds: collects a finished request and starts
    // the next one when it is due. Never waits on the network.
    void Poll(double now);
    // Lets the next Poll try at once (the `analytics upload` command).
    void RetryNow() { nextTry_ = 0; }

    const std::string& endpoint() const { return endpoint_; }
    bool inFlight() const { return request_ != nullptr; }
    int failures() const { return failures_; }
    double nextTry() const { return nextTry_; }
    const std::string& lastError() const { return lastError_; }
    long long batchesSent() const { return batchesSent_; }
    // Lines written but not yet accepted by the collector (reads the files).
    long long PendingLines() const;

    // The sink's rotation renames the file the place refers to.
    void OnRotated(const std::filesystem::path& from, const std::filesystem::path& to);

private:
    struct Place {
        std::string file;  // file name in the sink's folder
        long long offset = 0;
    };
    struct Batch {
        Place start;
        std::string lines;
    };
    Batch NextBatch();
    void LoadPlace();
    void SavePlace() const;
    std::filesystem::path placeFile() const;

    AnalyticsSink& sink_;
    std::string endpoint_;
    ServiceSettings settings_;
    Place place_;
    std::unique_ptr<HttpsRequest> request_;
    Batch sending_;
    int failures_ = 0;
    double nextTry_ = 0;
    std::string lastError_;
    long long batchesSent_ = 0;
};

}  // namespace services
