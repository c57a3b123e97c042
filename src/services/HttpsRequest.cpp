/*
 * Checks an address, runs one libcurl transfer on the worker behind transfer_ and sorts the
 * outcome into status, body and error text. The constructor either refuses the address and is done
 * at once or starts Run, which configures the handle and lets Drive carry the transfer. The result
 * fields have no lock: Run writes them first and then stores done_ with release, and the accessors
 * touch them only after an acquire load has seen it.
 */
#include "services/HttpsRequest.h"

#include <curl/curl.h>


#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/core/Log.h"

namespace services {
namespace {
std::string Lower(std::string s) {
    // The cast matters: tolower is undefined for a negative char, which bytes above 127 can be.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The host part of "scheme://[user@]host[:port]/...".
std::string HostOf(const std::string& url) {
    size_t start = url.find("://");
    if (start == std::string::npos) return "";
    start += 3;
    size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Cutting at the last @ keeps a user name from passing as the host: "localhost@other" gives
    // "other".
    if (size_t at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    // A bracketed IPv6 host has colons of its own, so it is cut at the bracket: "[::1]:8080" gives
    // "[::1]". With no closing bracket, npos + 1 wraps to 0 and the host is empty.
    if (!authority.empty() && authority[0] == '[') return Lower(authority.substr(0, authority.find(']') + 1));
    return Lower(authority.substr(0, authority.find(':')));
}

bool IsLoopbackUrl(const std::string& url) {
    std::string host = HostOf(url);
    if (host == "localhost" || host == "[::1]") return true;
    // 127.x.y.z written as an address, not a name that merely begins with it.
    return host.rfind("127.", 0) == 0 && host.find_first_not_of("0123456789.") == std::string::npos;
}

// Lives on Run's stack for one transfer; tooLarge records why OnBody stopped it, which curl
// reports only as a write error.
struct Sink {
    std::string* body;
    long long max;
    bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    // Tested before appending, so the body never exceeds max; with max 10 and 8 bytes held, 2 more
    // fit and 3 abort.
    if (static_cast<long long>(sink->body->size() + n) > sink->max) {
        sink->tooLarge = true;
        return 0;  // aborts the transfer
    }
    sink->body->append(data, n);
    return n;
}
}  // namespace

bool HttpsRequest::AcceptableUrl(const std::string& url, std::string* why) {
    std::string lower = Lower(url.substr(0, 8));
    if (lower.rfind("https://", 0) == 0 && !HostOf(url).empty()) return true;
    if (lower.rfind("http://", 0) == 0 && IsLoopbackUrl(url)) return true;
    if (why) *why = "\"" + url + "\" is not an https:// address";
    return false;
}

HttpsRequest::HttpsRequest(std::string url, HttpsRequestOptions options)
    : url_(std::move(url)), options_(std::move(options)) {
    std::string why;
    if (!AcceptableUrl(url_, &why)) {
        error_ = why;
        done_.store(true, std::memory_order_release);
        return;
    }
    transfer_.Start([this] { Run(); });
}

HttpsRequest::~HttpsRequest() {
    transfer_.Stop();
}

const std::string& HttpsRequest::body() const {
    // The accessor returns a reference, so an unfinished request needs a lasting empty string;
    // body_ may be changing on the worker.
    static const std::string none;
    return done() ? body_ : none;
}

const std::string& HttpsRequest::error() const {
    static const std::string none;
    return done() ? error_ : none;
}

void HttpsRequest::Run() {
    CURLM* multi = transfer_.multi();
    CURL* easy = multi ? curl_easy_init() : nullptr;
    if (!easy) {
        error_ = "the request could not be set up";
        done_.store(true, std::memory_order_release);
        return;
    }
    Sink sink{&body_, options_.maxResponseBytes};
    char errorText[CURL_ERROR_SIZE] = "";
    curl_slist* headers = nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, IsLoopbackUrl(url_) ? "http,https" : "https");
    // Following a redirect is fine, but never down to plain HTTP, wherever it points.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // Without this curl turns a POST into a GET on a 301, 302 or 303 and drops the body.
    curl_easy_setopt(easy, CURLOPT_POSTREDIR, CURL_REDIR_POST_ALL);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Signal-based timeouts are unsuitable off the main thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, options_.connectTimeout);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, options_.timeout);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Ragbrawl");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    if (options_.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // curl keeps this pointer without copying, so options_.body must stay unchanged during the
        // transfer. The explicit size allows zero bytes inside it.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, options_.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options_.body.size()));
        if (!options_.contentType.empty())
            headers = curl_slist_append(headers, ("Content-Type: " + options_.contentType).c_str());
        headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }
    curl_multi_add_handle(multi, easy);

    CURLcode result = CURLE_OK;
    bool finished = transfer_.Drive(result);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status_);
    char* effective = nullptr;
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective);
    // Copied to a string because the effective address belongs to the handle, which is cleaned up
    // below.
    std::string refusedRedirect =
        result == CURLE_UNSUPPORTED_PROTOCOL && effective && url_ != effective ? effective : "";
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);

    // Specific causes come first, since cancelling or an oversized answer would otherwise show up
    // as a general curl error.
    if (transfer_.cancelled()) error_ = "cancelled";
    else if (sink.tooLarge) error_ = "the answer is larger than " + std::to_string(options_.maxResponseBytes) + " bytes";
    else if (!refusedRedirect.empty())
        error_ = "refused a redirect to " + engine::Log::Printable(refusedRedirect, 200) + ": only HTTPS is followed";
    else if (!finished || result != CURLE_OK) error_ = errorText[0] ? errorText : curl_easy_strerror(result);
    else if (status_ < 200 || status_ >= 300) error_ = "the server answered " + std::to_string(status_);
    // A failed request keeps its status but no body: a 404 leaves 404, an error text and an empty
    // body.
    if (!error_.empty()) body_.clear();
    done_.store(true, std::memory_order_release);
}

}  // namespace services
