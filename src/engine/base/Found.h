/// What a lookup hands back when it may find nothing: a scene's manager, an object's child. It tests and converts like
/// a pointer, but using it while empty throws a `MissingError` that names what was looked for, so a missing piece is
/// a line in the log rather than a crash.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/base/Names.h"

namespace engine {

/// Thrown where something that was looked up and used at once is not there.
class MissingError : public std::logic_error {
public:
    /// `piece` is what was looked for ("child \"LeftPoint\"", "ScreenFade"); `place` where, with its preposition
    /// ("under \"Fence\"", "in the loaded scenes"). The message reads "There is no " piece " " place.
    MissingError(std::string piece, std::string place);

    const std::string& Piece() const { return _piece; }
    const std::string& Place() const { return _place; }

private:
    std::string _piece, _place;
};

/// Not for storing: keep a `Ref`, which also notices that its target has gone.
template <class T>
class Found {
public:
    /// What was found.
    Found(T* target) : _target(target) {}
    /// Nothing, and what it was that is not there.
    static Found Missing(std::shared_ptr<const MissingError> missing) {
        Found nothing(nullptr);
        nothing._missing = std::move(missing);
        return nothing;
    }

    T* Get() const { return _target; }
    operator T*() const { return _target; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_target) throw _missing ? *_missing : MissingError(TypeName(typeid(T)), "here");
        return _target;
    }

private:
    T* _target;
    std::shared_ptr<const MissingError> _missing;  ///< Shared, because a scene without a manager may ask every frame.
};

/// A manager as its class hands it out: found, or empty and named after the class.
template <class T>
Found<T> FoundInstance(T* instance) {
    if (instance) return instance;
    static const auto missing = std::make_shared<const MissingError>(TypeName(typeid(T)), "in the loaded scenes");
    return Found<T>::Missing(missing);
}

}  // namespace engine
