// The analytics upload against a collector on loopback: order, failures, hangs and redirects.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "services/AnalyticsSink.h"
#include "services/AnalyticsUploader.h"
#include "services/HttpsRequest.h"
#include "support/TempDir.h"

#include <httplib.h>

namespace {
using services::AnalyticsSink;
using services::AnalyticsUploader;
using Clock = std::chrono::steady_clock;

// Runs the uploader against a real HTTP server on loopback and compares the bytes that arrive with
// the lines the sink wrote. The sink writes JSON lines to rotating files, the uploader sends them
// in batches from Poll, and this collector answers with scripted statuses, hangs or redirects. Its
// handlers run on server threads, so what they share with the test is guarded by a mutex or is
// atomic. The uploader's clock is a plain number the tests pass in, so back-off needs no real
// waiting, while the request itself takes real time.
class Collector {
public:
    Collector() {
        server_.Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            ++requests_;
            // A request that hung is one the collector never got to: by then the game gave up on it.
            bool hung = hang_;
            // The wait gives up the mutex, so the test can still call requests() or Release()
            // while a request hangs. The 10 s limit keeps a handler from waiting forever.
            hung_.wait_for(lock, std::chrono::seconds(10), [this] { return !hang_; });
            int status = 200;
            // Uses the value copied before the wait, since hang_ is false again once Release() has
            // run. A released request thus answers 500 and its body is not counted as accepted;
            // the resent batch would otherwise appear twice.
            if (hung) {
                status = 500;
            } else if (!statuses_.empty()) {
                status = statuses_.front();
                statuses_.erase(statuses_.begin());
            }
            if (status == 200) accepted_ += req.body;
            res.status = status;
            res.set_content("", "text/plain");
        });
        server_.Post("/moved", [this](const httplib::Request&, httplib::Response& res) {
            // 307 keeps the method and the body, so a client that followed it would post to /other
            // and be counted there.
            res.set_redirect(base() + "/other", 307);
        });
        server_.Post("/other", [this](const httplib::Request&, httplib::Response&) { ++redirected_; });
        // The system picks a free port. Binding happens before the thread starts, so port_ is
        // known by the time base() is used.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Collector() {
        // Wakes a handler that is still hanging; without this, stopping the server and joining its
        // thread could take until the 10 s wait runs out.
        Release();
        server_.stop();
        thread_.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void AnswerNext(std::vector<int> statuses) {
        std::lock_guard lock(mutex_);
        statuses_ = std::move(statuses);
    }
    void Hang() {
        std::lock_guard lock(mutex_);
        hang_ = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            hang_ = false;
        }
        hung_.notify_all();
    }
    std::string accepted() {
        std::lock_guard lock(mutex_);
        return accepted_;
    }
    int requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    int redirected() const { return redirected_; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable hung_;
    bool hang_ = false;
    std::vector<int> statuses_;
    std::string accepted_;
    int requests_ = 0;
    // Atomic because the /other handler changes it without taking the mutex.
    std::atomic<int> redirected_{0};
};

class AnalyticsUploaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings.uploadBatchLines = 3;
        settings.uploadTimeout = 1;
        settings.uploadRetryMinSeconds = 5;
        sink.rotateBytes = 1024;  // a few lines per file, so uploads cross rotations
        sink.keepRotated = 50;
        ASSERT_TRUE(sink.Open(dir / "analytics.jsonl"));
    }
    std::unique_ptr<AnalyticsUploader> MakeUploader(const std::string& url) {
        auto u = std::make_unique<AnalyticsUploader>(sink, url, settings);
        // Rotation renames the file being read, so the uploader is told the old and new names. The
        // sink holds one such hook, and a later uploader replaces it.
        sink.onRotated = [p = u.get()](const auto& from, const auto& to) { p->OnRotated(from, to); };
        return u;
    }
    void Write(int from, int to) {
        // The range is half open: Write(0, 5) writes n = 0 to 4. Ever-growing numbers make a lost,
        // repeated or swapped line show up in the text comparison.
        for (int i = from; i < to; ++i) sink.WriteEvent("level_start", {{"n", i}});
    }
    // Every line written so far, in order.
    std::string AllLines() const {
        std::string all;
        for (const auto& f : sink.Files()) {
            // Binary mode keeps line ends untouched, so the text can be compared byte for byte
            // with the request bodies.
            std::ifstream in(f, std::ios::binary);
            all += std::string(std::istreambuf_iterator<char>(in), {});
        }
        return all;
    }
    // Polls as a frame would, with the clock jumping 10 s per poll so every back-off runs out.
    template <typename Pred> void PollUntil(AnalyticsUploader& u, Pred done) {
        // The limit is on the steady clock, because now is simulated and would not notice a
        // request that never ends.
        auto deadline = Clock::now() + std::chrono::seconds(20);
        while (!done() && Clock::now() < deadline) {
            u.Poll(now);
            // While a request is out the simulated clock stands still and real time passes; it
            // jumps only between requests.
            if (u.inFlight()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            else now += 10;
        }
        ASSERT_TRUE(done()) << "gave up waiting; last error: " << u.lastError();
    }
    testsupport::TempDir dir;
    services::ServiceSettings settings;
    AnalyticsSink sink;
    double now = 0;
};

TEST_F(AnalyticsUploaderTest, BatchesArriveInOrderAndLeaveTheQueue) {
    Collector collector;
    Write(0, 20);
    std::string written = AllLines();
    ASSERT_GT(sink.Files().size(), 2u);  // the lines span rotated files
    // Batches of at most 3 lines, none crossing from one file to the next.
    int batches = 0;
    for (const auto& f : sink.Files()) {
        std::ifstream in(f, std::ios::binary);
        batches += (static_cast<int>(std::count(std::istreambuf_iterator<char>(in), {}, '\n')) + 2) / 3;
    }
    auto u = MakeUploader(collector.base() + "/collect");
    EXPECT_EQ(u->PendingLines(), 20);
    PollUntil(*u, [&] { return u->PendingLines() == 0; });
    EXPECT_EQ(collector.accepted(), written);
    EXPECT_EQ(collector.requests(), batches);
    // Sent rotated files are gone; the place survives a restart, so nothing is sent twice.
    EXPECT_EQ(sink.Files().size(), 1u);
    sink.onRotated = nullptr;
    u.reset();
    // No rotation while no uploader follows it: the place would name the renamed file.
    sink.rotateBytes = 1 << 20;
    std::string before = AllLines();
    Write(20, 22);
    std::string added = AllLines().substr(before.size());
    auto again = MakeUploader(collector.base() + "/collect");
    EXPECT_EQ(again->PendingLines(), 2);
    PollUntil(*again, [&] { return again->PendingLines() == 0; });
    EXPECT_EQ(collector.accepted(), written + added);
}

TEST_F(AnalyticsUploaderTest, AFailingCollectorLosesNothing) {
    Collector collector;
    collector.AnswerNext({500, 503});
    Write(0, 5);
    auto u = MakeUploader(collector.base() + "/collect");
    // Carries one request from start to result with the clock fixed at the given time, so nextTry
    // can be checked exactly.
    auto finish = [&](double at) {
        u->Poll(at);
        ASSERT_TRUE(u->inFlight());
        while (u->inFlight()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            u->Poll(at);
        }
    };
    finish(0);
    EXPECT_EQ(u->PendingLines(), 5);
    EXPECT_NE(u->lastError().find("500"), std::string::npos);
    // Backs off: 5 s after the first failure, twice that after the second.
    EXPECT_EQ(u->nextTry(), 5);
    u->Poll(4.9);
    EXPECT_FALSE(u->inFlight());
    finish(5);
    // The second failure comes at 5 and the wait doubles to 10, hence 15.
    EXPECT_EQ(u->nextTry(), 15);
    EXPECT_EQ(u->PendingLines(), 5);
    // finish used its own times, so the fixture's clock is moved to the moment the third try is
    // due.
    now = 15;
    std::string expected = AllLines();
    PollUntil(*u, [&] { return u->PendingLines() == 0; });
    EXPECT_EQ(collector.accepted(), expected);  // each line once, in order
}

TEST_F(AnalyticsUploaderTest, AHangingCollectorBlocksNothing) {
    Collector collector;
    collector.Hang();
    Write(0, 4);
    auto u = MakeUploader(collector.base() + "/collect");
    u->Poll(now);
    ASSERT_TRUE(u->inFlight());
    // Frames go on while the request hangs; the game keeps writing.
    int frames = 0;
    // Each turn adds one line, n = 4 up to 33, so 34 lines are waiting in the end. Polling must
    // not wait for the answer, or the loop would stop short of 30 turns.
    for (; frames < 30 && u->inFlight(); ++frames) {
        u->Poll(now);
        Write(4 + frames, 5 + frames);
    }
    EXPECT_EQ(frames, 30);  // every poll came straight back while the collector sat on the request
    // The 1 s upload timeout is shorter than the collector's 10 s wait, so the uploader gives up
    // first and counts a failure.
    PollUntil(*u, [&] { return !u->inFlight(); });  // the timeout ends it
    EXPECT_EQ(u->failures(), 1);
    EXPECT_EQ(collector.accepted(), "");
    collector.Release();
    std::string expected = AllLines();
    PollUntil(*u, [&] { return u->PendingLines() == 0; });
    EXPECT_EQ(collector.accepted(), expected);
}

TEST_F(AnalyticsUploaderTest, ARedirectToPlainHttpIsRefused) {
    Collector collector;
    Write(0, 3);
    auto u = MakeUploader(collector.base() + "/moved");
    // The redirect itself counts as a failed upload, which is why the three lines stay queued.
    PollUntil(*u, [&] { return u->failures() == 1; });
    EXPECT_EQ(collector.redirected(), 0);
    EXPECT_EQ(u->PendingLines(), 3);
}

TEST(HttpsRequestTest, OnlyHttpsOrLoopbackAddresses) {
    struct Row {
        const char* url;
        bool ok;
    } rows[] = {
        {"https://collector.example/batch", true},
        {"http://collector.example/batch", false},
        {"http://127.0.0.1:8080/collect", true},
        {"http://localhost/collect", true},
        {"http://127.0.0.1.example.com/collect", false},
        {"http://user@127.0.0.1.example.com/", false},
        {"ftp://collector.example/", false},
        {"file:///etc/passwd", false},
        {"https://", false},
    };
    for (const Row& r : rows) EXPECT_EQ(services::HttpsRequest::AcceptableUrl(r.url), r.ok) << r.url;
}

}  // namespace
