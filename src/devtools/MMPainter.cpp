#include "devtools/MMPainter.h"

#include <nlohmann/json.hpp>

#include <cctype>

#include "core/tools/TextTools.h"
#include "devtools/ColourPicker.h"
#include "devtools/DrawActions.h"
#include "devtools/MMToolDisplayText.h"
#include "devtools/ToolFiles.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "level/files/LevelCreator.h"
#include "level/files/LevelFileWriter.h"

namespace game {
namespace {

using Type = MMTriangle::TriangleType;

constexpr char kSaveFileName[] = "testpaintsave.json";
constexpr float kMarginAbove = 5.f;  ///< World units kept clear above and below the grid, for the texts.
constexpr float kMarginBeside = 1.5f;
/// Of the view's height, what an open panel takes beside the grid in a wide window: 560 of the canvas's 1080 units.
constexpr float kPanelShare = 560.f / 1080.f;
/// Of an upright view's height, what is kept below the grid for the panels.
constexpr float kUprightPanelShare = 0.5f;
constexpr char kLogTag[] = "[MM]";

std::string_view KeyName(Key key) {
    switch (key) {
        case Key::Tab: return "Tab";
        case Key::LeftAlt: return "LeftAlt";
        default: return EnumName(key);
    }
}

/// FNV-1a, over the bytes of whatever is fed to it.
struct Fnv {
    std::uint32_t hash = 2166136261u;
    void Add(long long value) {
        for (int i = 0; i < 8; ++i, value >>= 8) hash = (hash ^ static_cast<std::uint8_t>(value)) * 16777619u;
    }
    /// To a thousandth, so that undoing a move that went there and back counts as the same place.
    void Add(float value) { Add(static_cast<long long>(std::lround(value * 1000.f))); }
};

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

}  // namespace

REGISTER_COMPONENT(MMPainter);

void MMPainter::Describe(Fields<MMPainter>& fields) {
    fields.Add("_gridWidth", &MMPainter::_gridWidth)
        .Add("_gridHeight", &MMPainter::_gridHeight)
        .Add("_cellWidth", &MMPainter::_cellWidth)
        .Add("_cellHeight", &MMPainter::_cellHeight)
        .Add("_widthToHeightRatio", &MMPainter::_widthToHeightRatio)
        .Add("DefaultMaterial", &MMPainter::_defaultMaterial)
        .Add("_hoverColour", &MMPainter::_hoverColour)
        .Add("_walkableColour", &MMPainter::_walkableColour)
        .Add("_unwalkableColour", &MMPainter::_unwalkableColour)
        .Add("_emptyColour", &MMPainter::_emptyColour)
        .Add("_colourPickerColour", &MMPainter::_colourPickerColour)
        .Action("SaveLevel", &MMPainter::SaveLevel)
        .Action("LoadLevel", &MMPainter::LoadLevel)
        .Action("Undo", &MMPainter::Undo)
        .Action("ToggleColourPicker", &MMPainter::ToggleColourPicker);
}

std::filesystem::path MMPainter::SaveFile() {
    return ToolFiles::WorkFolder() / kSaveFileName;
}

void MMPainter::OnCreate() {
    if (_instance) return GetObject()->DestroyNow();
    _instance = this;
    _modeAction[DrawMode::Paint] = std::make_unique<PaintAction>();
    _modeAction[DrawMode::Block] = std::make_unique<BlockAction>();
    _modeAction[DrawMode::Fill] = std::make_unique<FillAction>();
    _modeAction[DrawMode::ExtendBottom] = std::make_unique<ExtendBelowAction>();
    _modeAction[DrawMode::Vertical] = std::make_unique<VerticalAction>();
    _modeAction[DrawMode::Horizontal] = std::make_unique<HorizontalAction>();
    _modeAction[DrawMode::Colour] = std::make_unique<ColourAction>();
    _modeAction[DrawMode::MirrorVertical] = std::make_unique<MirrorVerticalAction>();
    _modeAction[DrawMode::MirrorHorizontal] = std::make_unique<MirrorHorizontalAction>();
    _modeAction[DrawMode::FlipCell] = std::make_unique<FlipCellAction>();
    RegisterKeyBindings();
}

void MMPainter::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void MMPainter::RegisterKeyBindings() {
    const auto mode = [this](DrawMode newMode) { return [this, newMode] { SetDrawMode(newMode, true); }; };
    const auto once = [this](DrawMode newMode) { return [this, newMode] { RunOneClickAction(newMode); }; };
    _keyBindings = {
        {Key::F, Key::None, mode(DrawMode::Fill), "Fill"},
        {Key::D, Key::None, mode(DrawMode::Paint), "Paint"},
        {Key::B, Key::None, mode(DrawMode::Block), "Block Paint"},
        {Key::V, Key::None, mode(DrawMode::Vertical), "Vertical"},
        {Key::H, Key::None, mode(DrawMode::Horizontal), "Horizontal"},
        {Key::C, Key::None, [this] { ToggleColourPicker(); }, "Colour Picker"},
        {Key::X, Key::None, mode(DrawMode::Colour), "Paint Colour"},
        {Key::A, Key::None, once(DrawMode::ExtendBottom), "Extend Base"},
        {Key::Q, Key::None, once(DrawMode::MirrorVertical), "Mirror Vertical"},
        {Key::E, Key::None, once(DrawMode::MirrorHorizontal), "Mirror Horizontal"},
        {Key::Tab, Key::None,
         [] {
             if (auto* texts = MMToolDisplayText::Instance()) texts->ToggleHelpText();
         },
         "Help"},
        {Key::W, Key::None, mode(DrawMode::FlipCell), "FlipCell"},
        {Key::N, Key::LeftAlt, [this] { SaveLevel(); }, "Save"},
        {Key::L, Key::None, [this] { LoadLevel(); }, "Load"},
    };
}

std::string MMPainter::HelpText() const {
    std::string text;
    for (const KeyBinding& binding : _keyBindings) {
        text += KeyName(binding._primaryKey);
        if (binding._secondaryKey != Key::None) text += fmt::format(" + {}", KeyName(binding._secondaryKey));
        text += fmt::format(" = {}\n", binding._description);
    }
    return text;
}

void MMPainter::OnStart() {
    if (_widthToHeightRatio > 0.f) _cellHeight = _cellWidth / _widthToHeightRatio;
    const Vec2 size{float(_gridWidth) * _cellWidth, float(_gridHeight) * _cellHeight};
    _gridRect = {-size / 2.f, size / 2.f};
    _levelCreator = World::Find<LevelCreator>();
    if (!_levelCreator) _levelCreator = GetObject()->Add<LevelCreator>();
    if (const Camera* camera = Camera::Main()) _cameraHome = Vec2(camera->GetTransform()->Position());
    DrawGrid();
    if ((_colourPicker = World::Find<ColourPicker>())) {
        _colourPicker->OnColourChanged.Subscribe(this, [this](Color colour) { _colourPickerColour = colour; });
        _colourPicker->SetColour(_colourPickerColour);
        _colourPicker->GetObject()->SetActive(false);
    }
    if (auto* texts = MMToolDisplayText::Instance()) texts->SetHelpText(HelpText());
    FitCamera();
    ShowStatus();
}

Vec2 MMPainter::GetTopLeft() const {
    return GetBottomLeft() + Vec2(0.f, _gridRect.Size().y);
}

Vec2 MMPainter::GetTopRight() const {
    return GetBottomLeft() + _gridRect.Size();
}

Vec2 MMPainter::GetBottomLeft() const {
    return _cameraHome + _gridRect.min;
}

Vec2 MMPainter::GetBottomRight() const {
    return GetBottomLeft() + Vec2(_gridRect.Size().x, 0.f);
}

MMTriangle* MMPainter::CellAt(int row, int col) const {
    return IsInGrid(row, col) ? _grid[static_cast<size_t>(row * _gridWidth + col)].Get() : nullptr;
}

std::vector<MMTriangle*> MMPainter::CellsInOrder() const {
    std::vector<MMTriangle*> cells;
    for (const Ref<MMTriangle>& cell : _grid) {
        if (cell) cells.push_back(cell);
    }
    return cells;
}

void MMPainter::DrawGrid() {
    _grid.assign(static_cast<size_t>(TriangleRows() * _gridWidth), {});
    const Vec2 origin = GetBottomLeft();
    for (int b = 0; b < _gridHeight; ++b) {
        for (int d = 0; d < _gridWidth; ++d) {
            const Vec2 at = origin + Vec2(float(d) * _cellWidth, float(b) * _cellHeight);
            const std::string suffix = fmt::format("_{}_{}", b, d);
            const bool rises = b % 2 == d % 2;
            MMTriangle* lower = InstantiateTriangleObject(rises ? Type::RightUp : Type::LeftUp, at, suffix, 2 * b, d);
            MMTriangle* upper =
                InstantiateTriangleObject(rises ? Type::LeftDown : Type::RightDown, at, suffix, 2 * b + 1, d);
            lower->Top = upper;
            upper->Bottom = lower;
            if (rises) {
                lower->Left = upper;
                upper->Right = lower;
                if (MMTriangle* before = CellAt(2 * b + 1, d - 1)) upper->Left = before, before->Right = upper;
            } else {
                lower->Right = upper;
                upper->Left = lower;
                if (MMTriangle* before = CellAt(2 * b, d - 1)) lower->Left = before, before->Right = lower;
            }
            if (MMTriangle* below = CellAt(2 * b - 1, d)) lower->Bottom = below, below->Top = lower;
        }
    }
}

MMTriangle* MMPainter::InstantiateTriangleObject(Type type, Vec2 position, const std::string& suffix, int row,
                                                 int col) {
    static constexpr std::array kTemplateNames{"TriangleSlopeLeftDown", "TriangleSlopeRightUp", "TriangleSlopeLeftUp",
                                               "TriangleSlopeRightDown"};
    Object* object = Object::Create(fmt::format("{}(Clone){}", kTemplateNames[static_cast<size_t>(type)], suffix));
    object->GetTransform()->SetPosition(Vec3(position, 0.f));
    auto* cell = object->Add<MMTriangle>();
    cell->Setup(type, row, col, _hoverColour, _walkableColour, _unwalkableColour);
    _grid[static_cast<size_t>(row * _gridWidth + col)] = cell;
    return cell;
}

void MMPainter::FitCamera() const {
    Camera* camera = Camera::Main();
    if (!camera || camera->Aspect() <= 0.f) return;
    auto* texts = MMToolDisplayText::Instance();
    const bool upright = camera->Aspect() < 1.f;
    const bool panelsOpen = (texts && texts->IsHelpOn()) || (_colourPicker && _colourPicker->GetObject()->IsActive());
    if (texts) texts->ArrangePanels(upright, _colourPicker ? _colourPicker->GetObject() : nullptr);
    const Vec2 grid = _gridRect.Size();
    // Heights of the view in world units that leave room for the texts above and below, and beside the grid for a
    // panel on each side when one is open in a wide window.
    const float beside = panelsOpen && !upright ? 2.f * kPanelShare : 0.f;
    float height = std::max(grid.y + 2.f * kMarginAbove, (grid.x + 2.f * kMarginBeside) / (camera->Aspect() - beside));
    Vec2 centre = _gridRect.Centre() + _cameraHome;
    if (upright && panelsOpen) {
        // The panels go below the grid, which moves up under the title.
        height = std::max(height, (grid.y + 2.f * kMarginAbove) / (1.f - kUprightPanelShare));
        centre.y -= height / 2.f - grid.y / 2.f - kMarginAbove;
    }
    camera->OrthographicSize = height / 2.f;
    camera->GetTransform()->SetPosition(Vec3(centre, camera->GetTransform()->Position().z));
}

void MMPainter::OnUpdate() {
    if (Input::KeyHeld(Key::LeftAlt) && Input::KeyPressed(Key::Z)) Undo();
    for (const KeyBinding& binding : _keyBindings) {
        if (!Input::KeyReleased(binding._primaryKey)) continue;
        // A chord let go of at once still counts.
        const Key second = binding._secondaryKey;
        if (second == Key::None || Input::KeyHeld(second) || Input::KeyReleased(second)) binding._action();
    }
    FitCamera();  // After the keys, which may have opened a panel.
    ShowStatus();
}

void MMPainter::PerformAction(int row, int col, int modifier, bool isStartOfCommand) {
    if (!IsInGrid(row, col)) return;
    DrawAction& action = CurrentAction();
    if (isStartOfCommand) action.BeginActionChain();
    action.Activate(*this, row, col, modifier);
}

void MMPainter::EndAction() {
    CurrentAction().EndActionChain(*this);
}

void MMPainter::SetDrawMode(DrawMode newMode, bool flashText) {
    if (newMode != _currentDrawMode) EndAction();
    if (flashText) {
        if (auto* texts = MMToolDisplayText::Instance()) texts->FlashText(Upper(EnumName(newMode)));
    }
    _currentDrawMode = newMode;
}

void MMPainter::RunOneClickAction(DrawMode newMode) {
    const DrawMode previous = _currentDrawMode;
    SetDrawMode(newMode, true);
    CurrentAction().Activate(*this, 0, 0, 0);
    SetDrawMode(previous, false);
}

void MMPainter::Undo() {
    if (_undoStack.empty()) return;
    const std::unique_ptr<ModifiedCells> record = std::move(_undoStack.back());
    _undoStack.pop_back();
    record->ParentAction()->Undo(*record, *this);
}

void MMPainter::AddToUndoStack(std::unique_ptr<ModifiedCells> cells) {
    _undoStack.push_back(std::move(cells));
}

void MMPainter::ToggleColourPicker() {
    if (!_colourPicker) return;
    Log::Info("TCP");
    _colourPicker->GetObject()->SetActive(!_colourPicker->GetObject()->IsActive());
}

std::string MMPainter::Fingerprint() const {
    Fnv fnv;
    const auto place = [](const MMTriangle* cell) { return cell ? cell->Row() * 10000 + cell->Col() : -1; };
    for (const MMTriangle* cell : CellsInOrder()) {
        fnv.Add(static_cast<long long>(cell->CurrentState()));
        for (const float channel : {cell->CurrentColour().r, cell->CurrentColour().g, cell->CurrentColour().b}) {
            fnv.Add(channel);
        }
        for (const auto side :
             {MMTriangle::Side::Top, MMTriangle::Side::Bottom, MMTriangle::Side::Left, MMTriangle::Side::Right}) {
            fnv.Add(static_cast<long long>(place(cell->Link(side))));
        }
        const Vec3 position = cell->GetTransform()->Position(), scale = cell->GetTransform()->LocalScale();
        for (const float value : {position.x, position.y, scale.x, scale.y}) fnv.Add(value);
    }
    return fmt::format("check {:08x}", fnv.hash);
}

void MMPainter::ShowStatus() const {
    auto* texts = MMToolDisplayText::Instance();
    if (!texts) return;
    const std::vector<MMTriangle*> cells = CellsInOrder();
    const auto walkable = std::ranges::count_if(cells, &MMTriangle::IsWalkable);
    texts->SetStatusText(fmt::format("{}   ·   {} of {} walkable   ·   {} to undo   ·   {}",
                                     Upper(EnumName(_currentDrawMode)), walkable, cells.size(), _undoStack.size(),
                                     Fingerprint()));
}

void MMPainter::SaveLevel() {
    LevelSerializable::ResetUniqueIds();
    const std::vector<MMTriangle*> cells = CellsInOrder();
    for (MMTriangle* cell : cells) cell->SetUniqueId(LevelSerializable::kNoId);
    for (LevelSerializable* other : World::FindAll<LevelSerializable>()) {
        if (!dynamic_cast<MMTriangle*>(other)) other->SetUniqueId(LevelSerializable::kNoId);
    }
    Json file = Json::object();
    const ClassInfo* type = ClassInfo::Find(typeid(MMTriangle));
    for (const MMTriangle* cell : cells) {
        const Object* object = cell->GetObject();
        file[std::to_string(file.size())] = {
            {"serializables", {{"MMTriangle", LevelFileWriter::ParseFieldsBehaviour(*type, *cell)}}},
            {"transform", LevelFileWriter::SimpleSerializeJsonTransform(cell->GetTransform())},
            {"name", object->Name()},
            {"tag", object->Tag()},
            {"layer", object->Layer()}};
    }
    auto* texts = MMToolDisplayText::Instance();
    const std::filesystem::path path = SaveFile();
    if (const std::optional<std::string> failure = ToolFiles::WriteText(path, file.dump(2))) {
        Log::Warning("{} Could not save the painting: {}", kLogTag, *failure);
        if (texts) texts->FlashSaveText(fmt::format("Not saved: {}", *failure), true);
        return;
    }
    Log::Info("{} Saved {} cells to {}", kLogTag, cells.size(), path.string());
    if (texts) texts->FlashSaveText(fmt::format("Painting saved to {}", path.filename().string()));
}

std::optional<std::string> MMPainter::CheckSavedFile(const Json& file) const {
    if (!file.is_object()) return "it holds no cells";
    std::vector<bool> seen(_grid.size(), false);
    size_t count = 0;
    for (const auto& [key, entry] : file.items()) {
        if (!TextTools::ParseInt(key)) continue;
        ++count;
        const Json* fields = entry.is_object() && entry.contains("serializables") &&
                                     entry["serializables"].is_object() && entry["serializables"].contains("MMTriangle")
                                 ? &entry["serializables"]["MMTriangle"]
                                 : nullptr;
        const auto number = [fields](const char* name) -> std::optional<int> {
            if (!fields || !fields->contains(name) || !(*fields)[name].is_object()) return std::nullopt;
            const Json& value = (*fields)[name].value("value", Json());
            return value.is_string() ? TextTools::ParseInt(value.get<std::string>()) : std::nullopt;
        };
        const std::optional<int> row = number("_row"), col = number("_col");
        if (!row || !col) return fmt::format("entry {} is no painter's cell", key);
        if (!IsInGrid(*row, *col))
            return fmt::format("cell {} lies outside this {}×{} grid", key, _gridWidth, _gridHeight);
        const size_t index = static_cast<size_t>(*row * _gridWidth + *col);
        if (seen[index]) return fmt::format("two cells lie at row {}, column {}", *row, *col);
        seen[index] = true;
    }
    if (count != _grid.size()) return fmt::format("it holds {} cells, and this grid has {}", count, _grid.size());
    return std::nullopt;
}

void MMPainter::LoadLevel() {
    auto* texts = MMToolDisplayText::Instance();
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

    const std::vector<MMTriangle*> before = CellsInOrder();
    LevelSerializable::ResetUniqueIds();
    std::vector<Object*> roots;
    try {
        roots = _levelCreator->LoadLevelText(*read.text, 0, false);
    } catch (const std::exception& error) {
        for (MMTriangle* cell : World::FindAll<MMTriangle>()) {
            if (!std::ranges::count(before, cell)) cell->GetObject()->DestroyNow();
        }
        return fail(error.what());
    }
    for (MMTriangle* cell : before) cell->GetObject()->DestroyNow();
    std::vector<LevelSerializable*> loaded;
    for (Object* root : roots) {
        if (auto* cell = root ? root->Get<MMTriangle>() : nullptr) {
            _grid[static_cast<size_t>(cell->Row() * _gridWidth + cell->Col())] = cell;
            loaded.push_back(cell);
        }
    }
    LevelSerializable::BeginPlayInOrder(loaded);
    EndAction();
    _undoStack.clear();
    Log::Info("Loaded level");
    if (texts) texts->FlashSaveText(fmt::format("Painting loaded from {}", path.filename().string()));
}

}  // namespace game
