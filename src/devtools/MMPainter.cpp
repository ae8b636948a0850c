/*
 * Builds a grid of squares split into two triangles each, links the triangles to their neighbours
 * and lets modes chosen by keys paint them. OnCreate makes the action of each mode and the key
 * table, OnStart lays the grid out around the camera's starting point, and OnUpdate runs the keys,
 * then refits the camera and the status line. Cell edits come in through PerformAction and
 * EndAction and go to the current mode's action. Records given to AddToUndoStack are undone newest
 * first, by the action each names as its parent.
 */
#include "devtools/MMPainter.h"

#include <cctype>

#include "devtools/ColourPicker.h"
#include "devtools/DrawActions.h"
#include "devtools/MMToolDisplayText.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "level/files/LevelCreator.h"

namespace game {
namespace {

using Type = MMTriangle::TriangleType;

constexpr float kMarginAbove = 5.f;  ///< World units kept clear above and below the grid, for the texts.
constexpr float kMarginBeside = 1.5f;
/// Of the view's height, what an open panel takes beside the grid in a wide window: 560 of the canvas's 1080 units.
constexpr float kPanelShare = 560.f / 1080.f;
/// Of an upright view's height, what is kept below the grid for the panels.
constexpr float kUprightPanelShare = 0.5f;

std::string_view KeyName(Key key) {
    switch (key) {
        case Key::Tab: return "Tab";
        case Key::LeftAlt: return "LeftAlt";
        default: return EnumName(key);
    }
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    // toupper is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char first.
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

void MMPainter::OnCreate() {
    // A second painter destroys its own object and leaves before it has made any actions, so the
    // first stays the instance.
    if (_instance) return GetObject()->DestroyNow();
    _instance = this;
    // Each mode needs an entry here: CurrentAction looks the mode up with at(), which throws for a
    // missing one.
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
    // A duplicate destroyed by OnCreate also comes through here and must not clear the first
    // painter's registration.
    if (_instance == this) _instance = nullptr;
}

// This table drives both OnUpdate and HelpText, so a binding added here works and is listed at
// once. The two helpers tell lasting modes from single clicks: one switches and stays, the other
// runs its action and returns to the mode before. The inner lambdas hold the mode by value,
// because they outlive this call.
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
             if (auto texts = MMToolDisplayText::Instance()) texts->ToggleHelpText();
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
    // The height must be settled before the grid is measured. A width of 2.5 with a ratio of 1.25
    // gives a height of 2.
    if (_widthToHeightRatio > 0.f) _cellHeight = _cellWidth / _widthToHeightRatio;
    const Vec2 size{float(_gridWidth) * _cellWidth, float(_gridHeight) * _cellHeight};
    // Centred on zero: 24 by 14 squares of 2.5 measure 60 by 35, so the rectangle runs from (-30,
    // -17.5) to (30, 17.5). The corner getters add the camera's home to it.
    _gridRect = {-size / 2.f, size / 2.f};
    _levelCreator = World::Find<LevelCreator>();
    if (!_levelCreator) _levelCreator = GetObject()->Add<LevelCreator>();
    // Read before DrawGrid, which places the cells around it, and before FitCamera, which moves
    // the camera away from it.
    if (const Camera* camera = Camera::Main()) _cameraHome = Vec2(camera->GetTransform()->Position());
    DrawGrid();
    _colourPicker = World::Find<ColourPicker>();
    if (_colourPicker) {
        // The picker is given the painter's colour and closed before the first FitCamera, which
        // would otherwise make room for it as an open panel.
        _colourPicker->OnColourChanged.Subscribe(this, [this](Color colour) { _colourPickerColour = colour; });
        _colourPicker->SetColour(_colourPickerColour);
        _colourPicker->GetObject()->SetActive(false);
    }
    if (auto texts = MMToolDisplayText::Instance()) texts->SetHelpText(HelpText());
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
    return IsInGrid(row, col) ? _grid[CellIndex(row, col)].Get() : nullptr;
}

std::vector<MMTriangle*> MMPainter::CellsInOrder() const {
    std::vector<MMTriangle*> cells;
    for (const Ref<MMTriangle>& cell : _grid) {
        if (cell) cells.push_back(cell);
    }
    return cells;
}

// Square (b, d) becomes the cells (2b, d) below and (2b + 1, d) above its diagonal. The diagonals
// alternate like a chequerboard, so neighbouring squares share a whole side between triangles of
// the same row. Following Right from cell (1, 0) goes to (0, 0), (0, 1), (1, 1), (1, 2) and (0,
// 2), a zigzag through both cells of each square.
void MMPainter::DrawGrid() {
    // Sized first, because InstantiateTriangleObject writes each cell straight into its slot. The
    // default grid has 28 × 24 = 672 slots.
    _grid.assign(static_cast<size_t>(TriangleRows()) * static_cast<size_t>(_gridWidth), {});
    const Vec2 origin = GetBottomLeft();
    for (int b = 0; b < _gridHeight; ++b) {
        for (int d = 0; d < _gridWidth; ++d) {
            const Vec2 at = origin + Vec2(float(d) * _cellWidth, float(b) * _cellHeight);
            const std::string suffix = fmt::format("_{}_{}", b, d);
            const bool rises = b % 2 == d % 2;
            MMTriangle* lower = InstantiateTriangleObject(rises ? Type::RightUp : Type::LeftUp, at, suffix, 2 * b, d);
            MMTriangle* upper =
                InstantiateTriangleObject(rises ? Type::LeftDown : Type::RightDown, at, suffix, 2 * b + 1, d);
            // Links are set in pairs, so that each neighbour points back. Within a square the two
            // cells are neighbours twice over, above and below as well as side by side.
            lower->Top = upper;
            upper->Bottom = lower;
            if (rises) {
                lower->Left = upper;
                upper->Right = lower;
                // Squares are built from the left and from the bottom, so the cells to the left
                // and below exist already. At the grid's edge CellAt gives null and the link stays
                // unset here.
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

// Both cells of a square get the same position, its bottom left corner, and the same name suffix;
// the type tells them apart. The type's number indexes the template names, so their order has to
// follow the enumeration.
MMTriangle* MMPainter::InstantiateTriangleObject(Type type, Vec2 position, const std::string& suffix, int row,
                                                 int col) {
    static constexpr std::array kTemplateNames{"TriangleSlopeLeftDown", "TriangleSlopeRightUp", "TriangleSlopeLeftUp",
                                               "TriangleSlopeRightDown"};
    Object* object = Object::Create(fmt::format("{}(Clone){}", kTemplateNames[static_cast<size_t>(type)], suffix));
    object->GetTransform()->SetPosition(Vec3(position, 0.f));
    auto* cell = object->Add<MMTriangle>();
    cell->Setup(type, row, col, _hoverColour, _walkableColour, _unwalkableColour);
    _grid[CellIndex(row, col)] = cell;
    return cell;
}

// Works from the grid and the camera's home rather than from where the camera stands, so running
// it each frame does not make the view drift.
void MMPainter::FitCamera() const {
    Camera* camera = Camera::Main();
    if (!camera || camera->Aspect() <= 0.f) return;
    auto texts = MMToolDisplayText::Instance();
    const bool upright = camera->Aspect() < 1.f;
    const bool panelsOpen = (texts && texts->IsHelpOn()) || (_colourPicker && _colourPicker->GetObject()->IsActive());
    if (texts) texts->ArrangePanels(upright, _colourPicker ? _colourPicker->GetObject() : nullptr);
    const Vec2 grid = _gridRect.Size();
    // Heights of the view in world units that leave room for the texts above and below, and beside the grid for a
    // panel on each side when one is open in a wide window.
    const float beside = panelsOpen && !upright ? 2.f * kPanelShare : 0.f;
    // The larger of two needs wins. For a grid of 60 by 35 in a 16:9 window, the height needs 35 +
    // 10 = 45 and the width 63 / 1.78, about 35, so the view is 45 high. With a panel open the
    // divisor drops to about 0.74 and the width asks for about 85.
    float height = std::max(grid.y + 2.f * kMarginAbove, (grid.x + 2.f * kMarginBeside) / (camera->Aspect() - beside));
    Vec2 centre = _gridRect.Centre() + _cameraHome;
    if (upright && panelsOpen) {
        // The panels go below the grid, which moves up under the title.
        height = std::max(height, (grid.y + 2.f * kMarginAbove) / (1.f - kUprightPanelShare));
        // Puts the top of the view one margin above the grid. At a height of 112 the centre drops
        // by 56 - 17.5 - 5 = 33.5, so the view's top lies 22.5 above the grid's centre, which is
        // 17.5 + 5.
        centre.y -= height / 2.f - grid.y / 2.f - kMarginAbove;
    }
    // The orthographic size is half the view's height.
    camera->OrthographicSize = height / 2.f;
    camera->GetTransform()->SetPosition(Vec3(centre, camera->GetTransform()->Position().z));
}

void MMPainter::OnUpdate() {
    // Undo stands outside the table: it fires when Z goes down, not when it is let go, and the
    // help text does not list it.
    if (Input::KeyHeld(Key::LeftAlt) && Input::KeyPressed(Key::Z)) Undo();
    // The actions run while the table is being walked, so none of them may change it.
    for (const KeyBinding& binding : _keyBindings) {
        if (!Input::KeyReleased(binding._primaryKey)) continue;
        // A chord let go of at once still counts.
        const Key second = binding._secondaryKey;
        if (second == Key::None || Input::KeyHeld(second) || Input::KeyReleased(second)) binding._action();
    }
    FitCamera();  // After the keys, which may have opened a panel.
    ShowStatus();
}

// A cell outside the grid is ignored entirely, so a command that starts there begins no chain
// either.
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
    // The old mode's chain is ended while that mode is still current. After the switch, EndAction
    // would reach the new mode's action instead.
    if (newMode != _currentDrawMode) EndAction();
    if (flashText) {
        if (auto texts = MMToolDisplayText::Instance()) texts->FlashText(Upper(EnumName(newMode)));
    }
    _currentDrawMode = newMode;
}

// The action is called directly, without beginning a chain, and at cell (0, 0) because one-click
// modes work on the whole grid. Switching back then ends it through SetDrawMode, with no text
// flashed for the mode returned to.
void MMPainter::RunOneClickAction(DrawMode newMode) {
    const DrawMode previous = _currentDrawMode;
    SetDrawMode(newMode, true);
    CurrentAction().Activate(*this, 0, 0, 0);
    SetDrawMode(previous, false);
}

void MMPainter::Undo() {
    if (_undoStack.empty()) return;
    // The record leaves the stack before it is undone, and the local pointer keeps it alive until
    // the action has finished with it.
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

void MMPainter::ShowStatus() const {
    auto texts = MMToolDisplayText::Instance();
    if (!texts) return;
    const std::vector<MMTriangle*> cells = CellsInOrder();
    const auto walkable = std::ranges::count_if(cells, &MMTriangle::IsWalkable);
    // Runs each frame, so the fingerprint is worked out over the whole grid each time; with no
    // display the function has returned before that work.
    texts->SetStatusText(fmt::format("{}   ·   {} of {} walkable   ·   {} to undo   ·   {}",
                                     Upper(EnumName(_currentDrawMode)), walkable, cells.size(), _undoStack.size(),
                                     Fingerprint()));
}

}  // namespace game
