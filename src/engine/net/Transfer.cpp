/*
 * Performs one HTTP request at a time on a curl handle that is kept between calls. `perform` has
 * `prepare` set every option anew, runs the transfer until it ends, and sorts the outcome into
 * status, body and error. Meanwhile curl calls `receive` with the data and `shouldStop` to learn
 * whether `isAbandoned` has been set from another thread.
 */
#include "engine/net/Transfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::size_t kMaxAnswerBytes = 16 << 20;
constexpr char kLoopbackHosts[] = "localhost,127.0.0.1,127.0.0.0/8,::1";

std::size_t receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning less than `count` makes curl end the transfer with an error, so an answer over 16
    // MiB fails.
    if (body.size() + count > kMaxAnswerBytes) return 0;
    body.append(bytes, count);
    return count;
}

int shouldStop(void* isAbandoned, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Any value but 0 makes curl abort the transfer.
    return *static_cast<std::atomic<bool>*>(isAbandoned);
}

/// A proxy could never reach this machine's own server. The user's exceptions still hold.
std::string hostsWithoutProxy() {
    const char* own = std::getenv("no_proxy");
    if (!own) own = std::getenv("NO_PROXY");
    if (!own || !*own) return kLoopbackHosts;
    // Curl takes a star as "every host" only when it stands alone, so it is not joined to the
    // list.
    return std::string_view(own) == "*" ? own : fmt::format("{},{}", kLoopbackHosts, own);
}

} // namespace

Transfer::Transfer() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    curl = curl_easy_init();
}

Transfer::~Transfer() {
    curl_easy_cleanup(curl);
    curl_global_cleanup();
}

HttpResponse Transfer::perform(const HttpRequest& request, Timeouts timeouts) {
    HttpResponse response{.tag = request.tag};
    prepare(request, timeouts, response.body);
    const CURLcode outcome = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);

    // Both must hold: an answer cut off midway may carry status 200. Integer division maps 200 to
    // 299 onto 2.
    response.succeeded = outcome == CURLE_OK && response.status / 100 == 2;
    if (outcome != CURLE_OK)
        response.error = curl_easy_strerror(outcome);
    else if (!response.succeeded)
        response.error = fmt::format("HTTP status {}", response.status);
    return response;
}

void Transfer::prepare(const HttpRequest& request, Timeouts timeouts, std::string& body) {
    curl_easy_reset(curl); // keeps the open connection
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Curl copies text options, so this temporary may go at the end of the line.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    // Timeouts must not use signals, as this runs on a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
    // Covers the whole transfer, connecting included.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.read.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // Without this curl would not call `shouldStop` at all.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, shouldStop);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &isAbandoned);

    const bool isPost = request.method == HttpRequest::Method::Post;
    if (isPost || !request.body.empty()) {
        // The size is given because a body may contain zero bytes, where curl would otherwise stop
        // counting.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // Curl keeps only the pointer, so `request` must outlive the transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        // Setting a body turns the request into a POST, so a GET with a body needs its verb put
        // back.
        if (!isPost) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "GET");
    }
}

} // namespace engine
