/*
 * Poll alternates between two states: with a request out it waits for done and settles the result,
 * otherwise it asks NextBatch for lines and posts them. place_ marks the next byte to send; it
 * moves past a batch only once that was accepted, and LoadPlace and SavePlace carry it from run to
 * run. OnRotated has to hear of each rename by the sink, since the place refers to its file by
 * name.
 */
#include "services/AnalyticsUploader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace services {
namespace fs = std::filesystem;

// The sink is held by reference and must outlive the uploader. It should have its file by now,
// because LoadPlace looks for the saved place in that file's folder. The settings are copied, so
// later changes to them have no effect here.
AnalyticsUploader::AnalyticsUploader(AnalyticsSink& sink, std::string endpoint, const ServiceSettings& settings)
    : sink_(sink), endpoint_(std::move(endpoint)), settings_(settings) {
    LoadPlace();
}

AnalyticsUploader::~AnalyticsUploader() = default;

fs::path AnalyticsUploader::placeFile() const { return sink_.file().parent_path() / "analytics.sent"; }

void AnalyticsUploader::LoadPlace() {
    place_ = {};  // nothing sent yet: begin with the oldest file
    // One file name and a number: anything longer is not a place.
    engine::FileText saved = engine::ReadRegularFile(placeFile(), 4096);
    if (!saved.ok) {
        // A missing file is the normal first run and is not worth a warning.
        if (!saved.missing)
            engine::Log::Warning("analytics: ", placeFile().string(), " ", saved.error, "; sending from the oldest line");
        return;
    }
    std::istringstream in(saved.text);
    // Read into a local first, so a damaged or negative entry leaves place_ at its empty start.
    Place p;
    if (in >> p.file >> p.offset && p.offset >= 0) place_ = p;
}

void AnalyticsUploader::SavePlace() const {
    // Written beside and renamed over, so a crash leaves the old place or the new one.
    fs::path tmp = placeFile();
    tmp += ".tmp";
    // Whatever lies under the name (a FIFO would block the open) goes; the place is made anew.
    std::error_code removeError;
    fs::remove(tmp, removeError);
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(tmp, std::ios::trunc);
        out << place_.file << ' ' << place_.offset << '\n';
        if (!out) {
            engine::Log::Error("analytics: cannot write ", tmp.string(), "; lines may be sent twice");
            return;
        }
    }
    std::error_code ec;
    fs::rename(tmp, placeFile(), ec);
}

void AnalyticsUploader::OnRotated(const fs::path& from, const fs::path& to) {
    // A place of 4000 in analytics.jsonl becomes 4000 in analytics.3.jsonl. Left alone, it would
    // point into the newly begun file and the rest of the old one would be passed over.
    if (place_.file == from.filename().string()) {
        place_.file = to.filename().string();
        SavePlace();
    }
    // The batch on its way must follow the rename as well, or Poll would find its start different
    // from the place and not advance.
    if (request_ && sending_.start.file == from.filename().string()) sending_.start.file = to.filename().string();
}

AnalyticsUploader::Batch AnalyticsUploader::NextBatch() {
    std::vector<fs::path> files = sink_.Files();
    auto at = std::find_if(files.begin(), files.end(), [&](const fs::path& f) { return f.filename() == place_.file; });
    if (at == files.end()) {
        // The file of the place is gone (sent and removed, or dropped by rotation): begin at the oldest.
        if (files.empty()) return {};
        at = files.begin();
        place_ = {at->filename().string(), 0};
    }
    for (; at != files.end(); ++at) {
        bool current = *at == sink_.file();
        std::error_code sizeError;
        // On failure file_size returns its largest value, which turns into -1 here and would look
        // shorter than any place; hence the test of sizeError.
        if (static_cast<long long>(fs::file_size(*at, sizeError)) < place_.offset && !sizeError) {
            engine::Log::Warning("analytics: ", at->string(), " is shorter than the place reached; sending it from the start");
            place_.offset = 0;
        }
        std::ifstream in(*at, std::ios::binary);
        in.seekg(place_.offset);
        Batch batch{place_, {}};
        std::string line;
        int count = 0;
        while (count < settings_.uploadBatchLines && std::getline(in, line)) {
            if (in.eof()) break;  // a line still being written has no newline yet
            // The first line is taken whatever its size, so a line above uploadBatchBytes goes out
            // alone and does not block the queue. The 1 is its newline.
            if (!batch.lines.empty() &&
                static_cast<long long>(batch.lines.size() + line.size() + 1) > settings_.uploadBatchBytes)
                break;
            batch.lines += line;
            batch.lines += '\n';
            ++count;
        }
        if (!batch.lines.empty()) return batch;
        // The current file is still being written, so it is kept even when all of it has been
        // sent.
        if (current) return {};
        // A rotated file sent to its end is done with.
        std::error_code ec;
        fs::remove(*at, ec);
        if (at + 1 != files.end()) place_ = {(at + 1)->filename().string(), 0};
        SavePlace();
    }
    return {};
}

void AnalyticsUploader::Poll(double now) {
    if (request_) {
        if (!request_->done()) return;
        if (request_->ok()) {
            // The batch holds the file's bytes unchanged, newlines included, so its length is the
            // distance to move: 300 bytes sent from 1000 give 1300.
            if (place_.file == sending_.start.file && place_.offset == sending_.start.offset)
                place_.offset += static_cast<long long>(sending_.lines.size());
            SavePlace();
            ++batchesSent_;
            failures_ = 0;
            lastError_.clear();
            nextTry_ = now;  // more may be waiting
        } else {
            ++failures_;
            lastError_ = request_->error();
            // With a minimum of 5 s and a maximum of 60 s the waits are 5, 10, 20, 40, then 60.
            // The exponent stops at 20, so a long outage cannot make the power grow without bound.
            // The place is untouched, so the same lines are read again.
            double wait = settings_.uploadRetryMinSeconds * std::pow(2.0, std::min(failures_ - 1, 20));
            nextTry_ = now + std::min(wait, settings_.uploadRetryMaxSeconds);
            engine::Log::Warning("analytics: upload to ", engine::Log::Printable(endpoint_, 200), " failed (", lastError_,
                                 "); next try in ", nextTry_ - now, " s");
        }
        request_.reset();
        sending_ = {};
        return;
    }
    // An empty endpoint switches uploading off, while the sink goes on collecting.
    if (now < nextTry_ || endpoint_.empty() || !sink_.isOpen()) return;
    Batch batch = NextBatch();
    if (batch.lines.empty()) return;
    sending_ = std::move(batch);
    HttpsRequestOptions options;
    options.method = "POST";
    // Copied and not moved, because Poll needs the length of sending_.lines when the answer
    // arrives.
    options.body = sending_.lines;
    options.contentType = "application/x-ndjson";
    options.connectTimeout = settings_.uploadConnectTimeout;
    options.timeout = settings_.uploadTimeout;
    options.maxResponseBytes = 64 * 1024;
    request_ = std::make_unique<HttpsRequest>(endpoint_, options);
}

long long AnalyticsUploader::PendingLines() const {
    long long count = 0;
    bool reached = false;
    std::vector<fs::path> files = sink_.Files();
    // When the place's file is gone, each file counts from its beginning, just as NextBatch would
    // start again at the oldest. Lines in flight count as pending, since the place has not passed
    // them yet.
    bool placeExists = std::any_of(files.begin(), files.end(), [&](const fs::path& f) { return f.filename() == place_.file; });
    for (const fs::path& f : files) {
        long long from = 0;
        if (!reached) {
            if (placeExists && f.filename() != place_.file) continue;
            reached = true;
            if (placeExists) from = place_.offset;
        }
        std::ifstream in(f, std::ios::binary);
        in.seekg(from);
        count += std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n');
    }
    return count;
}

}  // namespace services
