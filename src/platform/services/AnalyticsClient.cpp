/*
 * Queues events as JSON texts, mirrors the queue in a file and posts it in batches, one request at
 * a time. Send only adds to the queue; Update settles the running request, writes the file if the
 * queue changed, and then starts a request if one is due. Events in flight stay at the front of
 * the queue, counted by _sending, until the server accepts them. What is left at the end is read
 * back by the next client for the same channel.
 */
#include "platform/services/AnalyticsClient.h"

#include <deque>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <ranges>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "platform/Settings.h"
#include "platform/formats/SafeJson.h"
#include "platform/net/HttpRequest.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

using engine::Json;

constexpr size_t kLargestBatch = 100;

/// Not from the game's seeded source: ids must differ between runs that are otherwise the same.
std::string NewMessageId() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

class BatchingClient final : public AnalyticsClient {
public:
    explicit BatchingClient(Options options)
        : _options(std::move(options)), _file(DataFolder::Get() / "analytics" / (_options.channel + ".jsonl")) {
        std::istringstream stored(Files::Read(_file).value_or(""));
        for (std::string line; std::getline(stored, line) && _waiting.size() < kMostKept;) {
            // Post joins the lines without parsing them, so one damaged line would spoil a whole
            // batch.
            if (ParseShallowJson(line).is_object()) _waiting.push_back(line);
        }
    }

    ~BatchingClient() override { Store(); }

    void Send(Json event) override {
        if (Plugin) Plugin(event);
        // Set after the plugin has run, so that the plugin cannot change it.
        event["messageId"] = NewMessageId();
        // Drops the oldest event that is not in flight. With 100 in flight that is index 100,
        // because Finish will erase the first 100 and must find there the ones that were sent.
        if (_waiting.size() >= kMostKept) _waiting.erase(_waiting.begin() + static_cast<long>(_sending));
        _waiting.push_back(DumpJson(event));
        _changed = true;
    }

    void Update() override {
        if (_request) Finish(_request->Poll());
        Store();
        // After a refusal only the time counts, or a full queue would be posted again at once.
        // With a flushInterval of 10, a failure at second 20 is retried at second 30.
        const bool full = std::ssize(_waiting) >= _options.flushAt && !_refused;
        const bool due = engine::Time::UnscaledNow() >= _lastTry + _options.flushInterval;
        if (!_request && !_waiting.empty() && (full || due)) Post();
    }

private:
    void Post() {
        // With 250 events waiting and a flushAt of 1, three requests in a row carry 100, 100 and
        // 50.
        _sending = std::min(_waiting.size(), kLargestBatch);
        const std::string batch = fmt::to_string(fmt::join(_waiting | std::views::take(_sending), ","));
        _request.emplace(
            HttpRequest::Options{.url = _options.url,
                                 .jsonBody = fmt::format(R"({{"channel":"{}","batch":[{}]}})", _options.channel, batch),
                                 .bearerToken = _options.writeKey});
    }

    void Finish(HttpRequest::State outcome) {
        if (outcome == HttpRequest::State::Pending) return;
        _refused = outcome == HttpRequest::State::Failed;
        // A failure erases nothing, so the events are posted again with the ids they had.
        if (!_refused) _waiting.erase(_waiting.begin(), _waiting.begin() + static_cast<long>(_sending));
        _changed |= !_refused;
        _sending = 0;
        _request.reset();
        _lastTry = engine::Time::UnscaledNow();
    }

    void Store() {
        if (std::exchange(_changed, false)) Files::WriteAtomically(_file, fmt::format("{}", fmt::join(_waiting, "\n")));
    }

    Options _options;
    std::filesystem::path _file;
    std::deque<std::string> _waiting;  ///< As JSON texts, oldest first.
    size_t _sending = 0;               ///< How many of them the request carries.
    std::optional<HttpRequest> _request;
    double _lastTry = engine::Time::UnscaledNow();
    bool _refused = false;
    bool _changed = false;
};

}  // namespace

AnalyticsClient::Options AnalyticsClient::OptionsFromSettings(std::string channel) {
    Options options{std::move(channel), Settings::Get("analyticsUrl"), Settings::Get("analyticsWriteKey")};
    // An empty or malformed text parses to null and leaves the default in place. So does 2.5 here,
    // though flushInterval accepts it.
    if (const Json count = ParseShallowJson(Settings::Get("flushAt")); count.is_number_integer())
        options.flushAt = count;
    if (const Json time = ParseShallowJson(Settings::Get("flushInterval")); time.is_number())
        options.flushInterval = time;
    return options;
}

std::unique_ptr<AnalyticsClient> AnalyticsClient::Create(Options options) {
    return std::make_unique<BatchingClient>(std::move(options));
}

}  // namespace platform
