/// One web request, which makes progress whenever it is polled and never blocks a frame.
#pragma once

#include <memory>
#include <string>

namespace platform {

/// Only http and https, with certificates checked and no redirects followed. Destroying it abandons the request.
class HttpRequest {
public:
    struct Options {
        std::string url;
        std::string jsonBody;              ///< Posted when not empty; otherwise the request is a GET.
        std::string bearerToken;           ///< Sent when not empty.
        long timeoutMs = 5000;             ///< For the whole exchange, in real time.
        size_t largestAnswer = 64 * 1024;  ///< Bytes. A longer answer is a failure.
    };

    enum class State { Pending, Succeeded, Failed };

    explicit HttpRequest(const Options& options);
    ~HttpRequest();

    /// `Succeeded` means a whole answer with a 2xx status.
    State Poll();
    const std::string& Answer() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> _transfer;
};

}  // namespace platform
