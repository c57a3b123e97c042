// The clock's date request: a real HTTP request on loopback, retried with a growing pause.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "data/DataFixture.h"
#include "data/MyTime.h"
#include "data/WebDateRequest.h"
#include "engine/core/GameObject.h"
#include "services/BridgeController.h"

#include <httplib.h>

namespace {
using data::MyTime;
using Clock = std::chrono::steady_clock;

// A loopback port nobody listens on: connections are refused at once.
int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

class MyTimeWebTest : public testsupport::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        auto* obj = engine::GameObject::CreateInactive("BridgeController");
        auto* bridge = obj->AddComponent<services::BridgeController>();
        bridge->analyticsFile = dir_ / "analytics.jsonl";
        obj->SetActive(true);
    }
    void StartClock(const std::string& url) {
        store().SetString(MyTime::kServerKey, url);
        clock = engine::GameObject::Create("MyTime")->AddComponent<MyTime>();
    }
    // Runs frames until the engine's real time reaches t. Real time only moves while no request is
    // in flight, so the pauses between requests are measured exactly.
    void RunUntilRealtime(double t) {
        auto deadline = Clock::now() + std::chrono::seconds(20);
        while (eng().time.realtime < t - 1e-9 && Clock::now() < deadline) {
            if (clock->waitingForServer()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                eng().Frame(1.0f / 60, 0);
            } else {
                eng().Frame(1.0f / 60, 0.05);
            }
        }
        ASSERT_LT(Clock::now(), deadline) << "the request never finished";
    }
    MyTime* clock = nullptr;
};

TEST_F(MyTimeWebTest, RefusedRequestsAreRetriedWithAGrowingPause) {
    StartClock("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/");
    // The first request goes out on the first frame (real time 0.05), the next ones after pauses
    // of 1, 2 and 4 seconds, each a frame or two late at most.
    struct Check {
        double realtime;
        int requests;
    } checks[] = {{0.5, 1}, {1.0, 1}, {1.3, 2}, {3.0, 2}, {3.4, 3}, {7.0, 3}, {7.5, 4}};
    for (const Check& c : checks) {
        RunUntilRealtime(c.realtime);
        EXPECT_EQ(clock->requestCount(), c.requests) << "at " << c.realtime << " s";
    }
    EXPECT_FALSE(clock->isFirstLoginNewDay);
    EXPECT_FALSE(store().HasKey("FirstLoginDay"));
}

TEST_F(MyTimeWebTest, NoServerMeansNoRequest) {
    StartClock("");
    RunUntilRealtime(3);
    EXPECT_EQ(clock->requestCount(), 0);
    EXPECT_FALSE(store().HasKey("FirstLoginDay"));
}

TEST_F(MyTimeWebTest, DestroyingTheClockCancelsARequestInFlight) {
    // A listener that never answers keeps the request waiting.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(fd, 4), 0);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    StartClock("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/");
    eng().Frame(1.0f / 60);
    ASSERT_TRUE(clock->waitingForServer());
    auto start = Clock::now();
    engine::Destroy(clock->gameObject());
    eng().Frame(1.0f / 60);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
    close(fd);
}

class LoopbackServer {
public:
    // Answers HEAD and GET; the first `badAnswers` responses carry a date that does not parse.
    explicit LoopbackServer(int badAnswers, std::string badDate = "sometime soon")
        : bad_(badAnswers), badDate_(std::move(badDate)) {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            if (req.method != "HEAD") onlyHead_ = false;
            int n = ++requests_;
            res.set_header("Date", n <= bad_ ? badDate_ : "Tue, 03 Mar 2026 10:00:00 GMT");
            res.set_content("ok", "text/plain");
        };
        server_.Get("/", handler);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int requests() const { return requests_; }
    bool onlyHead() const { return onlyHead_; }

private:
    std::atomic<bool> onlyHead_{true};
    httplib::Server server_;
    int port_ = 0;
    int bad_ = 0;
    std::string badDate_;
    std::atomic<int> requests_{0};
    std::thread thread_;
};

TEST_F(MyTimeWebTest, TheServersDateLetsTheDayCheckRun) {
    LoopbackServer server(0);
    data::WebDateRequest direct(server.url());
    auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!direct.done() && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(direct.date()) << direct.error();
    EXPECT_EQ(*direct.date(), 1772532000);  // 2026-03-03 10:00:00 UTC

    StartClock(server.url());
    RunUntilRealtime(0.5);
    EXPECT_TRUE(clock->isFirstLoginNewDay);
    EXPECT_TRUE(store().HasKey("FirstLoginDay"));
    EXPECT_EQ(store().GetInt("retention", -1), 0);
    EXPECT_EQ(clock->requestCount(), 1);
    // Only the headers are asked for: nothing about the player goes out.
    EXPECT_TRUE(server.onlyHead());
}

TEST_F(MyTimeWebTest, AHugeDateHeaderIsClippedInTheError) {
    // The error goes into a log line at every retry: 20 KB of header must not.
    LoopbackServer server(1, "soon" + std::string(20000, 'x'));
    data::WebDateRequest direct(server.url());
    auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!direct.done() && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(direct.done());
    EXPECT_FALSE(direct.date());
    EXPECT_NE(direct.error().find("\"soonxxx"), std::string::npos) << direct.error().substr(0, 300);
    EXPECT_LT(direct.error().size(), 200u) << direct.error().substr(0, 300);
}

TEST_F(MyTimeWebTest, OfflineSendsNothingWhateverServerIsSet) {
    LoopbackServer server(0);
    for (bool fromSetting : {true, false}) {
        store().SetInt(MyTime::kOfflineKey, fromSetting ? 1 : 0);
        MyTime::offline = !fromSetting;
        StartClock(server.url());
        RunUntilRealtime(eng().time.realtime + 1.5);
        EXPECT_EQ(clock->requestCount(), 0) << fromSetting;
        engine::Destroy(clock->gameObject());
        eng().Frame(1.0f / 60);
    }
    MyTime::offline = false;
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(MyTimeWebTest, AnUnreadableDateIsAskedAgain) {
    LoopbackServer server(2);
    StartClock(server.url());
    RunUntilRealtime(0.5);
    EXPECT_EQ(clock->requestCount(), 1);
    EXPECT_FALSE(clock->isFirstLoginNewDay);
    RunUntilRealtime(3.5);  // pauses of 1 and 2 seconds
    EXPECT_EQ(clock->requestCount(), 3);
    EXPECT_EQ(server.requests(), 3);
    EXPECT_TRUE(clock->isFirstLoginNewDay);
}

}  // namespace
