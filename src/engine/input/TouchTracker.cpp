/*
 * Stores each finger's reports as a contact and plays them back one phase a frame. Press, Move and
 * Lift only note where a finger is and whether it has ended. Advance drops the touches whose end
 * was shown, moves the others along and rebuilds the list that callers read.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace engine {

// A source whose last contact has lifted but is still playing out counts as up, so a second tap
// gets a contact of its own.
void TouchTracker::Press(SourceId source, Vec2 position) {
    if (!FindDown(source)) _contacts.push_back({.source = source, .landed = position, .latest = position});
}

void TouchTracker::Move(SourceId source, Vec2 position) {
    if (Contact* contact = FindDown(source)) contact->latest = position;
}

void TouchTracker::Lift(SourceId source, Vec2 position) {
    if (Contact* contact = FindDown(source)) {
        contact->latest = position;
        contact->ending = TouchPhase::Ended;
    }
}

void TouchTracker::CancelAll() {
    for (Contact& contact : _contacts) {
        if (!contact.ending) contact.ending = TouchPhase::Canceled;
    }
}

void TouchTracker::Advance() {
    // Runs first, so that an end is listed for exactly one frame and no longer holds back a
    // waiting tap.
    std::erase_if(_contacts, [](const Contact& contact) { return contact.shown && contact.shown->IsOver(); });
    _touches.clear();
    for (Contact& contact : _contacts) {
        if (contact.shown) {
            Continue(contact);
        } else if (CanBegin(contact)) {
            contact.shown = Touch{.fingerId = FreeFingerId(), .position = contact.landed};
        }
        if (contact.shown) _touches.push_back(*contact.shown);
    }
}

TouchTracker::Contact* TouchTracker::FindDown(SourceId source) {
    const auto found = std::ranges::find_if(
        _contacts, [source](const Contact& contact) { return contact.source == source && !contact.ending; });
    return found == _contacts.end() ? nullptr : &*found;
}

/// The second tap of a quick double tap waits for the first to end, or the two would read as a pinch.
bool TouchTracker::CanBegin(const Contact& waiting) const {
    // `waiting` must be an element of `_contacts`, since its address ends the range of earlier
    // ones.
    return std::none_of(_contacts.data(), &waiting, [](const Contact& earlier) { return earlier.ending.has_value(); });
}

int TouchTracker::FreeFingerId() const {
    int id = 0;
    const auto hasId = [&id](const Contact& contact) { return contact.shown && contact.shown->fingerId == id; };
    while (std::ranges::any_of(_contacts, hasId)) ++id;
    return id;
}

void TouchTracker::Continue(Contact& contact) {
    Touch& touch = *contact.shown;
    const bool moved = contact.latest != touch.position;
    // Movement goes before the end. A flick from (0, 0) that lifts at (50, 0) within one frame
    // shows Began at the start, Moved by 50, then Ended in place.
    touch.phase = moved ? TouchPhase::Moved : contact.ending.value_or(TouchPhase::Stationary);
    touch.deltaPosition = contact.latest - touch.position;
    touch.position = contact.latest;
}

}  // namespace engine
