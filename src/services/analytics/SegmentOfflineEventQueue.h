/// The publisher's events that arose while the device was offline, and the form they are stored in.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace game {

struct SegmentOfflineEvent {
    std::string ActionKey;
    std::string PropertiesString;  ///< A JSON object.

    engine::Json Properties() const;
    bool operator==(const SegmentOfflineEvent&) const = default;
};

/// Stored as Base64 of its texts in order, each after its length in four bytes, lowest first.
struct SegmentOfflineEventQueue {
    /// Throws `std::runtime_error` for a text that `Serialize` did not write.
    static SegmentOfflineEventQueue Deserialize(std::string_view stored);
    /// Throws `std::length_error` for an event too large to be read back.
    std::string Serialize() const;

    /// When the queue is full, the oldest event makes room.
    void Enqueue(SegmentOfflineEvent event);

    std::deque<SegmentOfflineEvent> events;
};

}  // namespace game
