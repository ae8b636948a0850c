/// How an object takes part in checkpoints: it keeps one snapshot of itself, and returns to it after a failed attempt.
#pragma once

#include "core/tools/TransformTools.h"

namespace game {

/// Objects are saved and restored in no particular order, and only while they are active.
class IRestartable {
public:
    virtual ~IRestartable() = default;

    /// Replaces the snapshot.
    virtual void SaveState() = 0;
    /// Keeps the snapshot for the next failure. Without one, changes nothing.
    virtual void RestoreState() = 0;
};

/// Base of every snapshot.
struct BaseRestartState {
    explicit BaseRestartState(const Object* object);

    TransformTools::TransformData _transformData;  ///< Local.
};

}  // namespace game
