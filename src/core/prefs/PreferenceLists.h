/// The contents of the save file: three ordered lists of named values, one for each type.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// In insertion order. A file may repeat a name; then the first entry counts.
template <class T>
class NamedValues {
public:
    const std::vector<std::string>& Names() const { return _names; }
    const std::vector<T>& Values() const { return _values; }
    size_t Count() const { return _names.size(); }

    bool Has(std::string_view name) const { return IndexOf(name) < Count(); }

    T Get(std::string_view name, T fallback) const {
        const size_t index = IndexOf(name);
        return index < Count() ? _values[index] : fallback;
    }

    void Append(std::string_view name, T value) {
        _names.emplace_back(name);
        _values.push_back(std::move(value));
    }

    /// Returns whether anything changed.
    bool Set(std::string_view name, T value) {
        const size_t index = IndexOf(name);
        if (index == Count()) {
            Append(name, std::move(value));
            return true;
        }
        if (_values[index] == value) return false;
        _values[index] = std::move(value);
        return true;
    }

    /// Removes every entry of that name, and returns whether there was one.
    bool Remove(std::string_view name) {
        const size_t before = Count();
        for (size_t index; (index = IndexOf(name)) < Count();) {
            _names.erase(_names.begin() + index);
            _values.erase(_values.begin() + index);
        }
        return Count() < before;
    }

private:
    size_t IndexOf(std::string_view name) const { return std::ranges::find(_names, name) - _names.begin(); }

    std::vector<std::string> _names;
    std::vector<T> _values;
};

struct PreferenceLists {
    NamedValues<int> ints;
    NamedValues<float> floats;
    NamedValues<std::string> strings;
};

}  // namespace game
