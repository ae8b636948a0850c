// The painter's own file: its cells saved as a level file, read back into the grid, and a fingerprint of the painting.
#include <nlohmann/json.hpp>

#include "core/tools/TextTools.h"
#include "devtools/MMPainter.h"
#include "devtools/MMToolDisplayText.h"
#include "devtools/ToolFiles.h"
#include "engine/scene/Fields.h"
#include "level/files/LevelCreator.h"
#include "level/files/LevelFileWriter.h"

namespace game {
namespace {

constexpr char kSaveFileName[] = "testpaintsave.json";
constexpr char kLogTag[] = "[MM]";

/// FNV-1a, over the bytes of whatever is fed to it.
struct Fnv {
    std::uint32_t hash = 2166136261u;
    void Add(long long value) {
        // Takes the eight bytes from the lowest up, mixing each in before multiplying; the product
        // wraps at 32 bits, as the hash intends. A value of -1 feeds in eight bytes of 255.
        for (int i = 0; i < 8; ++i, value >>= 8) hash = (hash ^ static_cast<std::uint8_t>(value)) * 16777619u;
    }
    /// To a thousandth, so that undoing a move that went there and back counts as the same place.
    void Add(float value) { Add(static_cast<long long>(std::lround(value * 1000.f))); }
};

}  // namespace

std::filesystem::path MMPainter::SaveFile() {
    return ToolFiles::WorkFolder() / kSaveFileName;
}

// The cells are fed in grid order, so equal paintings give equal numbers and a state that moves to
// another cell changes the result. Depth and the colour's alpha are left out.
std::string MMPainter::Fingerprint() const {
    Fnv fnv;
    // Names a linked cell by its place and not its address, which would differ from run to run:
    // row 3, column 5 gives 30005, and no link gives -1. Places stay distinct while there are
    // fewer than 10000 columns.
    const auto place = [](const MMTriangle* cell) { return cell ? cell->Row() * 10000 + cell->Col() : -1; };
    for (const MMTriangle* cell : CellsInOrder()) {
        fnv.Add(static_cast<long long>(cell->CurrentState()));
        for (const float channel : {cell->CurrentColour().r, cell->CurrentColour().g, cell->CurrentColour().b}) {
            fnv.Add(channel);
        }
        for (const auto side :
             {MMTriangle::Side::Top, MMTriangle::Side::Bottom, MMTriangle::Side::Left, MMTriangle::Side::Right}) {
            // The cast is needed: a plain int converts equally well to long long and to float, so
            // the call would be ambiguous.
            fnv.Add(static_cast<long long>(place(cell->Link(side))));
        }
        const Vec3 position = cell->GetTransform()->Position(), scale = cell->GetTransform()->LocalScale();
        for (const float value : {position.x, position.y, scale.x, scale.y}) fnv.Add(value);
    }
    return fmt::format("check {:08x}", fnv.hash);
}

void MMPainter::SaveLevel() {
    LevelSerializable::ResetUniqueIds();
    const std::vector<MMTriangle*> cells = CellsInOrder();
    // The ids are settled before anything is written. The painter's cells go first, in grid order,
    // and the loop after it skips them so that no cell is handled twice.
    for (MMTriangle* cell : cells) cell->SetUniqueId(LevelSerializable::kNoId);
    for (LevelSerializable* other : World::FindAll<LevelSerializable>()) {
        if (!dynamic_cast<MMTriangle*>(other)) other->SetUniqueId(LevelSerializable::kNoId);
    }
    Json file = Json::object();
    const ClassInfo* type = ClassInfo::Find(typeid(MMTriangle));
    for (const MMTriangle* cell : cells) {
        const Object* object = cell->GetObject();
        // The key is the number of entries so far, giving "0", "1", "2" and on. The doubled braces
        // make an object with one member; single ones would make an array of two elements.
        file[std::to_string(file.size())] = {
            {"serializables", {{"MMTriangle", LevelFileWriter::ParseFieldsBehaviour(*type, *cell)}}},
            {"transform", LevelFileWriter::SimpleSerializeJsonTransform(cell->GetTransform())},
            {"name", object->Name()},
            {"tag", object->Tag()},
            {"layer", object->Layer()}};
    }
    auto texts = MMToolDisplayText::Instance();
    const std::filesystem::path path = SaveFile();
    // A value here is the reason for failure; an empty result means the text was written.
    if (const std::optional<std::string> failure = ToolFiles::WriteText(path, file.dump(2))) {
        Log::Warning("{} Could not save the painting: {}", kLogTag, *failure);
        if (texts) texts->FlashSaveText(fmt::format("Not saved: {}", *failure), true);
        return;
    }
    Log::Info("{} Saved {} cells to {}", kLogTag, cells.size(), path.string());
    if (texts) texts->FlashSaveText(fmt::format("Painting saved to {}", path.filename().string()));
}

// Runs before the grid is touched. With each cell inside the grid, no place taken twice and as
// many cells as slots, each slot is filled exactly once: 672 cells for the default 28 rows of 24.
// LoadLevel relies on this when it replaces the whole grid.
std::optional<std::string> MMPainter::CheckSavedFile(const Json& file) const {
    if (!file.is_object()) return "it holds no cells";
    std::vector<bool> seen(_grid.size(), false);
    size_t count = 0;
    for (const auto& [key, entry] : file.items()) {
        // Keys that are not numbers belong to no cell and are passed over, neither checked nor
        // counted.
        if (!TextTools::ParseInt(key)) continue;
        ++count;
        const Json* fields = entry.is_object() && entry.contains("serializables") &&
                                     entry["serializables"].is_object() && entry["serializables"].contains("MMTriangle")
                                 ? &entry["serializables"]["MMTriangle"]
                                 : nullptr;
        // Each field is an object whose "value" is a string, such as "7". A missing field, another
        // shape or text that is no number all give nothing, and the object check comes first
        // because value() throws on anything else.
        const auto number = [fields](const char* name) -> std::optional<int> {
            if (!fields || !fields->contains(name) || !(*fields)[name].is_object()) return std::nullopt;
            const Json& value = (*fields)[name].value("value", Json());
            return value.is_string() ? TextTools::ParseInt(value.get<std::string>()) : std::nullopt;
        };
        const std::optional<int> row = number("_row"), col = number("_col");
        if (!row || !col) return fmt::format("entry {} is no painter's cell", key);
        if (!IsInGrid(*row, *col))
            return fmt::format("cell {} lies outside this {}×{} grid", key, _gridWidth, _gridHeight);
        const size_t index = CellIndex(*row, *col);
        if (seen[index]) return fmt::format("two cells lie at row {}, column {}", *row, *col);
        seen[index] = true;
    }
    if (count != _grid.size()) return fmt::format("it holds {} cells, and this grid has {}", count, _grid.size());
    return std::nullopt;
}

// Everything that can be refused is refused before the old cells go, so a failed load leaves the
// painting on screen. The text is parsed here only to check it; the level creator gets the same
// text again. OnStart must have run, since it finds or adds that creator.
void MMPainter::LoadLevel() {
    auto texts = MMToolDisplayText::Instance();
    const auto fail = [texts](const std::string& reason) {
        Log::Warning("{} Could not load the painting: {}", kLogTag, reason);
        if (texts) texts->FlashSaveText(fmt::format("Not loaded: {}", reason), true);
    };
    const std::filesystem::path path = SaveFile();
    const ToolFiles::ReadResult read = ToolFiles::ReadText(path);
    if (!read.text) return fail(read.failure);
    Json file;
    try {
        file = LevelFileFormat::Parse(*read.text);
    } catch (const std::exception& error) {
        return fail(fmt::format("{} is not a level file ({})", path.filename().string(), error.what()));
    }
    if (const std::optional<std::string> reason = CheckSavedFile(file)) return fail(*reason);

    // Taken before loading, because for a while the old and new cells exist together and this list
    // is what tells them apart.
    const std::vector<MMTriangle*> before = CellsInOrder();
    LevelSerializable::ResetUniqueIds();
    std::vector<Object*> roots;
    try {
        roots = _levelCreator->LoadLevelText(*read.text, 0, false);
    } catch (const std::exception& error) {
        // A load that throws halfway may have made some cells already. Those not in the earlier
        // list are destroyed, and the grid still points at the old ones.
        for (MMTriangle* cell : World::FindAll<MMTriangle>()) {
            if (!std::ranges::count(before, cell)) cell->GetObject()->DestroyNow();
        }
        return fail(error.what());
    }
    for (MMTriangle* cell : before) cell->GetObject()->DestroyNow();
    std::vector<LevelSerializable*> loaded;
    for (Object* root : roots) {
        if (auto* cell = root ? root->Get<MMTriangle>() : nullptr) {
            // The cell's own row and column choose the slot, so the order of entries in the file
            // does not matter. Roots that carry no cell are left out of the grid.
            _grid[CellIndex(cell->Row(), cell->Col())] = cell;
            loaded.push_back(cell);
        }
    }
    // Called only once the grid is complete, so no new cell begins play while slots are still
    // waiting to be filled.
    LevelSerializable::BeginPlayInOrder(loaded);
    // The chain is ended before the stack is cleared, so that a record it might add is dropped
    // too. Earlier records concern cells that have just been destroyed and could not be undone.
    EndAction();
    _undoStack.clear();
    Log::Info("Loaded level");
    if (texts) texts->FlashSaveText(fmt::format("Painting loaded from {}", path.filename().string()));
}

}  // namespace game
