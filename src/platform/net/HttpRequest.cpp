/*
 * Runs one libcurl transfer on a multi handle of its own, so that it can advance in steps without
 * a thread. The constructor only prepares and queues the transfer; Poll drives it. While Poll
 * runs, libcurl hands arriving bytes to Receive, which collects them in the answer. Once the state
 * has left Pending it is final, and later polls just return it.
 */
#include "platform/net/HttpRequest.h"

#include <curl/curl.h>

namespace platform {

struct HttpRequest::Transfer {
    // The easy handle has to leave the multi handle before either is cleaned up, and this body
    // runs before the members are destroyed.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.answer.size() + count > transfer.largestAnswer) return 0;  // Which fails the transfer.
        transfer.answer.append(bytes, count);
        return count;
    }

    // Appending returns the head of the same list. Without the release, reset would free the list
    // that was just extended.
    void AddHeader(const std::string& header) { headers.reset(curl_slist_append(headers.release(), header.c_str())); }

    // Declared before `easy` so that it is destroyed later: libcurl keeps a pointer to the list,
    // not a copy.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
    std::string answer;
    size_t largestAnswer = 0;
    State state = State::Pending;
};

HttpRequest::HttpRequest(const Options& options) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    _transfer = std::make_unique<Transfer>();
    _transfer->largestAnswer = options.largestAnswer;

    CURL* easy = _transfer->easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, options.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a request that times out waits for its name lookup to finish.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, _transfer.get());
    if (!options.jsonBody.empty()) {
        // libcurl copies the body, as it does the URL, so the options need not outlive the
        // constructor.
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, options.jsonBody.c_str());
        _transfer->AddHeader("Content-Type: application/json");
    }
    if (!options.bearerToken.empty()) _transfer->AddHeader("Authorization: Bearer " + options.bearerToken);
    // Comes after the AddHeader calls, because the first of them creates the list's head.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _transfer->headers.get());
    if (curl_multi_add_handle(_transfer->multi.get(), easy) != CURLM_OK) _transfer->state = State::Failed;
}

// Defined here because unique_ptr needs the complete Transfer to delete it.
HttpRequest::~HttpRequest() = default;

HttpRequest::State HttpRequest::Poll() {
    if (_transfer->state != State::Pending) return _transfer->state;
    int count = 0;
    if (curl_multi_perform(_transfer->multi.get(), &count) != CURLM_OK) return _transfer->state = State::Failed;
    const CURLMsg* finished = curl_multi_info_read(_transfer->multi.get(), &count);
    if (!finished) return State::Pending;

    long status = 0;
    curl_easy_getinfo(_transfer->easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // 204 / 100 is 2 and passes; 302 / 100 is 3 and fails, since redirects are not followed.
    const bool accepted = finished->data.result == CURLE_OK && status / 100 == 2;
    return _transfer->state = accepted ? State::Succeeded : State::Failed;
}

// Holds whatever has arrived so far, also while pending or after a failure.
const std::string& HttpRequest::Answer() const {
    return _transfer->answer;
}

}  // namespace platform
