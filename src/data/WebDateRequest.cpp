/*
 * Fetches a server's clock by asking for the headers alone and parsing the date among them. The
 * constructor starts Run on the worker, libcurl passes header lines to OnHeader, and Run then
 * stores either date_ or error_. Setting done_ comes last on every path, since it hands those
 * fields to the game thread.
 */
#include "data/WebDateRequest.h"

#include <curl/curl.h>


#include <cctype>
#include <mutex>

#include "engine/core/Log.h"

namespace data {
namespace {
struct Headers {
    std::string date;
};

// Keeps the "date" header of the last response (a redirect brings more than one).
size_t OnHeader(char* buffer, size_t size, size_t count, void* user) {
    auto* headers = static_cast<Headers*>(user);
    std::string line(buffer, size * count);
    // A status line opens a new response; without this, a last response lacking a date would keep
    // the earlier one's.
    if (line.rfind("HTTP/", 0) == 0) headers->date.clear();
    if (line.size() > 5) {
        std::string name = line.substr(0, 5);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name == "date:") {
            size_t start = line.find_first_not_of(" \t", 5);
            size_t end = line.find_last_not_of(" \t\r\n");
            // For "date:\r\n" start is 5 and end is 4, so an empty value gives "" instead of a
            // wrapped length.
            headers->date = start == std::string::npos || end < start ? "" : line.substr(start, end - start + 1);
        }
    }
    // Any other count makes libcurl abort the transfer.
    return size * count;
}
}  // namespace

WebDateRequest::WebDateRequest(std::string url) : url_(std::move(url)) {
    // Started in the body, when all the members Run uses are constructed.
    transfer_.Start([this] { Run(); });
}

WebDateRequest::~WebDateRequest() {
    transfer_.Stop();
}

const std::string& WebDateRequest::error() const {
    static const std::string none;
    // Until done() the worker may be writing error_, so callers get a shared empty string instead.
    return done() ? error_ : none;
}

void WebDateRequest::Run() {
    CURLM* multi = transfer_.multi();
    CURL* easy = multi ? curl_easy_init() : nullptr;
    if (!easy) {
        error_ = "the request could not be set up";
        done_.store(true, std::memory_order_release);
        return;
    }
    // libcurl keeps pointers to this and errorText, so both must outlive the easy handle.
    Headers headers;
    char errorText[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);  // the headers are all we need
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals, which are unsafe for timeouts off the main thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // a cancelled lookup must not hold up the game
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Ragbrawl");
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &headers);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_multi_add_handle(multi, easy);

    CURLcode result = CURLE_OK;
    bool finished = transfer_.Drive(result);
    // The handle must leave the multi before it is cleaned up.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);

    // Tested first, because a cancelled transfer can also look like a failed one.
    if (transfer_.cancelled()) {
        error_ = "cancelled";
    } else if (!finished || result != CURLE_OK) {
        error_ = errorText[0] ? errorText : curl_easy_strerror(result);
    } else if (headers.date.empty()) {
        error_ = "the response has no date header";
    } else {
        time_t t = curl_getdate(headers.date.c_str(), nullptr);
        // The header is the server's text: only its start goes into the error (and every retry line).
        if (t == -1) error_ = "the date header \"" + engine::Log::Printable(headers.date, 80) + "\" is not a date";
        else date_ = static_cast<long long>(t);
    }
    done_.store(true, std::memory_order_release);
}

}  // namespace data
