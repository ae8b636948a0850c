/// Making objects at run time: from a template file, or as a copy of a live object.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Object.h"

namespace engine {

/// Names a template file, such as "Prefabs/Effects/Sparkle". Nothing is loaded until it is instantiated.
struct Template {
    std::string path;

    bool Exists() const;
    /// The last part of the path, which is also what its copies are called unless the file names them.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Template&) const = default;
};

/// Where a new object goes. What is left out stays as the original has it, relative to the parent.
struct Placement {
    Object* parent = nullptr;      ///< Null for the top of the active scene.
    std::optional<Vec3> position;  ///< In the world.
    std::optional<Quat> rotation;  ///< In the world.
    std::optional<bool> active;
    std::function<void(Object&)> prepare;  ///< Runs on the finished tree, before any creation hook.
};

/// Throws `ResourceError` when the template is missing or broken.
Object* Instantiate(const Template& source, const Placement& placement = {});

/// Copies the tree with its described fields. Links that pointed inside the tree point into the copy.
Object* Instantiate(Object* original, const Placement& placement = {});

}  // namespace engine
