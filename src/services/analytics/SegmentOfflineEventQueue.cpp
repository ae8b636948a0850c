/*
 * The offline queue is turned into text and back. Each event is written as two length-prefixed
 * texts, the action and then the properties, and the bytes are encoded as Base64. `Put` and `Take`
 * mirror each other and share both limits, so whatever one accepts the other can read.
 */
#include "services/analytics/SegmentOfflineEventQueue.h"

#include <nlohmann/json.hpp>

#include "platform/formats/Crypto.h"
#include "platform/formats/SafeJson.h"
#include "platform/services/AnalyticsClient.h"

namespace game {
namespace {

constexpr size_t kLengthBytes = 4;
constexpr size_t kLongestText = 64 * 1024;

void Put(std::string& bytes, const std::string& text) {
    if (text.size() > kLongestText) throw std::length_error("An event is too large to store");
    // Lowest byte first: a length of 300 is written as 44, 1, 0, 0.
    for (size_t i = 0; i < kLengthBytes; ++i) bytes.push_back(static_cast<char>(text.size() >> (8 * i)));
    bytes += text;
}

std::string Take(std::string_view& bytes) {
    if (bytes.size() < kLengthBytes) throw std::runtime_error("The queue ends inside a length");
    size_t length = 0;
    // Without the cast to unsigned, a byte of 128 or more could be negative and spoil the higher
    // bits.
    for (size_t i = 0; i < kLengthBytes; ++i) length |= size_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    bytes.remove_prefix(kLengthBytes);
    // Checked before cutting, so a damaged length cannot silently yield a shorter text.
    if (length > std::min(bytes.size(), kLongestText)) throw std::runtime_error("A length runs past the queue's end");
    std::string text(bytes.substr(0, length));
    bytes.remove_prefix(length);
    return text;
}

}  // namespace

engine::Json SegmentOfflineEvent::Properties() const {
    return platform::ParseShallowJson(PropertiesString);
}

SegmentOfflineEventQueue SegmentOfflineEventQueue::Deserialize(std::string_view stored) {
    const std::optional<std::string> decoded = platform::Crypto::FromBase64(stored);
    if (!decoded) throw std::runtime_error("The queue is not Base64");
    SegmentOfflineEventQueue queue;
    for (std::string_view bytes = *decoded; !bytes.empty();) {
        // Braces evaluate from left to right, so the action is taken before the properties;
        // function arguments would not promise that order.
        SegmentOfflineEvent event{Take(bytes), Take(bytes)};
        if (!event.Properties().is_object()) throw std::runtime_error("An event's properties are not a JSON object");
        queue.Enqueue(std::move(event));
    }
    return queue;
}

std::string SegmentOfflineEventQueue::Serialize() const {
    std::string bytes;
    for (const SegmentOfflineEvent& event : events) {
        Put(bytes, event.ActionKey);
        Put(bytes, event.PropertiesString);
    }
    return platform::Crypto::ToBase64(bytes);
}

void SegmentOfflineEventQueue::Enqueue(SegmentOfflineEvent event) {
    // `Deserialize` adds through here too, so a stored queue is held to the same limit.
    if (events.size() >= platform::AnalyticsClient::kMostKept) events.pop_front();
    events.push_back(std::move(event));
}

}  // namespace game
