/// Remembers a value for each of some objects or components, for as long as they live.
#pragma once

#include <map>

#include "core/Prelude.h"
#include "engine/base/Ref.h"

namespace game {

template <class Value>
class RefMap {
public:
    void Set(const Referable* key, Value value) {
        std::erase_if(_entries, [](const auto& entry) { return !entry.second.life.IsAlive(); });
        _entries.insert_or_assign(key, Entry{key, std::move(value)});
    }

    /// Null when nothing is remembered. A new object at a dead one's address inherits nothing.
    const Value* Find(const Referable* key) const {
        const auto found = _entries.find(key);
        return found != _entries.end() && found->second.life.IsAlive() ? &found->second.value : nullptr;
    }

    void Remove(const Referable* key) { _entries.erase(key); }

private:
    struct Entry {
        Owner life;
        Value value;
    };

    std::map<const Referable*, Entry> _entries;
};

}  // namespace game
