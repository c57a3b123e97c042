// What the analytics upload costs a frame: a frame's analytics line with no collector, and the same
// while a batch sits at a collector that never answers (the request stays in flight throughout).
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "services/AnalyticsSink.h"
#include "services/AnalyticsUploader.h"

namespace {
namespace fs = std::filesystem;

fs::path FreshFolder() {
    std::random_device rd;
    fs::path p = fs::temp_directory_path() / ("ragbrawl-bench-" + std::to_string(rd()));
    fs::create_directories(p);
    return p;
}

// A loopback listener that accepts connections into its backlog and never reads or answers.
struct SilentListener {
    int fd = -1;
    int port = 0;
    SilentListener() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd, 8);
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ~SilentListener() { close(fd); }
};

void BM_AnalyticsFrame(benchmark::State& state) {
    bool uploading = state.range(0) != 0;
    fs::path dir = FreshFolder();
    {
        services::AnalyticsSink sink;
        sink.Open(dir / "analytics.jsonl");
        for (int i = 0; i < 500; ++i) sink.WriteEvent("level_start", {{"level", "0-3"}});
        SilentListener listener;
        services::ServiceSettings settings;
        settings.uploadTimeout = 600;
        std::unique_ptr<services::AnalyticsUploader> uploader;
        if (uploading) {
            uploader = std::make_unique<services::AnalyticsUploader>(
                sink, "http://127.0.0.1:" + std::to_string(listener.port) + "/collect", settings);
            uploader->Poll(0);
        }
        int n = 0;
        for (auto _ : state) {
            sink.WriteEvent("level_start", {{"level", "0-3"}, {"n", ++n}});
            if (uploader) uploader->Poll(1);
        }
        if (uploader && !uploader->inFlight()) state.SkipWithError("the request ended during the run");
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_AnalyticsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The frame that starts a batch: reading up to a full batch of lines and handing it to a worker.
void BM_UploadBatchStart(benchmark::State& state) {
    fs::path dir = FreshFolder();
    {
        services::AnalyticsSink sink;
        sink.Open(dir / "analytics.jsonl");
        for (int i = 0; i < 400; ++i) sink.WriteEvent("spend_virtual_currency", {{"item_name", "spin"}, {"value", 300}});
        SilentListener listener;
        services::ServiceSettings settings;
        settings.uploadTimeout = 600;
        std::string url = "http://127.0.0.1:" + std::to_string(listener.port) + "/collect";
        for (auto _ : state) {
            state.PauseTiming();
            auto uploader = std::make_unique<services::AnalyticsUploader>(sink, url, settings);
            state.ResumeTiming();
            uploader->Poll(0);
            state.PauseTiming();  // the cancel at the end is not part of a frame
            if (!uploader->inFlight()) state.SkipWithError("no batch started");
            uploader.reset();
            fs::remove(dir / "analytics.sent");
            state.ResumeTiming();
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_UploadBatchStart)->Unit(benchmark::kMicrosecond);

}  // namespace
