#include "platform/storage/PreferenceStore.h"

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <variant>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

// The file holds one ["key", value] pair to a line, so that damage costs only the lines it touches.
namespace platform::PreferenceStore {
namespace {

using engine::Json;
using Value = std::variant<int, float, std::string>;

constexpr const char* kFileName = "preferences.jsonl";

struct Store {
    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    bool lastWriteFailed = false;
};

std::optional<Store> store;

/// JSON has no infinities, and a number beyond the type's range would come back as another: either would be damage.
template <class T>
bool Fits(const Json& number) {
    const double value = number.get<double>();
    return std::isfinite(value) && value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

bool ReadLine(const std::string& line) {
    const Json pair = Json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string()) return false;
    const std::string key = pair[0].get<std::string>();
    const Json& value = pair[1];
    if (value.is_number_integer() && Fits<int>(value)) {
        store->values[key] = value.get<int>();
    } else if (value.is_number_float() && Fits<float>(value)) {
        store->values[key] = value.get<float>();
    } else if (value.is_string()) {
        store->values[key] = value.get<std::string>();
    } else {
        return false;
    }
    return true;
}

void Load() {
    store = Store{.file = DataFolder::Get() / kFileName};
    if (!Files::Exists(store->file)) return;

    const auto text = Files::Read(store->file);
    bool intact = text.has_value();
    std::istringstream lines(text.value_or(""));
    for (std::string line; std::getline(lines, line);) intact &= ReadLine(line);
    if (intact) return;
    Files::KeepDamaged(store->file);
    store->changed = true;
}

auto& Values() {
    if (!store) Load();
    return store->values;
}

void Write() {
    std::string text;
    for (const auto& [key, value] : store->values) {
        const Json pair = Json::array({key, std::visit([](const auto& held) { return Json(held); }, value)});
        text += pair.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    }
    store->lastWriteFailed = !Files::WriteAtomically(store->file, text);
    store->changed = false;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = Values().find(key);
    const T* value = found == Values().end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, const Value& value) {
    const auto [entry, added] = Values().try_emplace(std::string(key), value);
    if (!added && entry->second == value) return;
    entry->second = value;
    store->changed = true;
}

/// A write that failed is tried again with the next change and at quit, not in every frame.
void SaveAtFrameEnd() {
    if (store && (store->changed || engine::World::IsQuitRequested())) Save();
}

const engine::FrameTask saveTask{engine::Phase::FrameEnd, &SaveAtFrameEnd};

}  // namespace

bool HasKey(std::string_view key) {
    return Values().contains(key);
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    // The file could not hold it, and would read as damaged.
    if (!std::isfinite(value)) return engine::Log::Warning("[Preferences] {} cannot hold {}", key, value);
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    if (Values().erase(std::string(key)) > 0) store->changed = true;
}

void DeleteAll() {
    Values().clear();
    store->changed = true;
}

void Save() {
    if (store && (store->changed || store->lastWriteFailed)) Write();
}

void Unload() {
    store.reset();
}

}  // namespace platform::PreferenceStore
