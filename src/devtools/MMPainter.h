/// The map painter: a grid of right-triangle cells over the camera's view, painted walkable or not with the mouse in
/// ten modes chosen by keys, with undo, and saved to and loaded from a level file of its cells.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "devtools/DrawAction.h"
#include "engine/input/Controls.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace game {

class ColourPicker;
class LevelCreator;

class MMPainter : public Component {
public:
    enum class DrawMode {
        Paint,
        Block,
        Fill,
        ExtendBottom,
        Vertical,
        Horizontal,
        Colour,
        MirrorVertical,
        MirrorHorizontal,
        FlipCell
    };

    struct KeyBinding {
        Key _primaryKey = Key::None;
        Key _secondaryKey = Key::None;  ///< Held with the primary, or none.
        std::function<void()> _action;
        std::string _description;
    };

    static void Describe(Fields<MMPainter>& fields);
    static Found<MMPainter> Instance() { return FoundInstance(_instance.Get()); }

    /// The painting's file, beside the working folder.
    static std::filesystem::path SaveFile();

    void PerformAction(int row, int col, int modifier, bool isStartOfCommand);
    void EndAction();
    void SetDrawMode(DrawMode newMode, bool flashText);
    void RunOneClickAction(DrawMode newMode);
    void Undo();
    void AddToUndoStack(std::unique_ptr<ModifiedCells> cells);
    void ToggleColourPicker();
    void SaveLevel();
    void LoadLevel();

    bool IsInGrid(int row, int col) const { return row >= 0 && row < TriangleRows() && col >= 0 && col < Columns(); }
    /// Null outside the grid.
    MMTriangle* CellAt(int row, int col) const;
    /// Bottom row first, each row from the left.
    std::vector<MMTriangle*> CellsInOrder() const;
    int TriangleRows() const { return 2 * _gridHeight; }
    int Columns() const { return _gridWidth; }
    Vec2 CellSize() const { return {_cellWidth, _cellHeight}; }
    /// Around where the main camera stood when the painter started, in world units.
    Vec2 GetTopLeft() const;
    Vec2 GetTopRight() const;
    Vec2 GetBottomLeft() const;
    Vec2 GetBottomRight() const;

    DrawMode CurrentDrawMode() const { return _currentDrawMode; }
    size_t UndoCount() const { return _undoStack.size(); }
    const std::vector<KeyBinding>& KeyBindings() const { return _keyBindings; }
    /// One line for each binding, such as "N + LeftAlt = Save".
    std::string HelpText() const;
    /// A short number that changes with any cell's state, colour, links or place: the driver compares paintings by it.
    std::string Fingerprint() const;

    const MaterialPtr& DefaultMaterial() const { return _defaultMaterial; }
    Color HoverColour() const { return _hoverColour; }
    Color WalkableColour() const { return _walkableColour; }
    Color UnwalkableColour() const { return _unwalkableColour; }
    Color EmptyColour() const { return _emptyColour; }
    Color ColourPickerColour() const { return _colourPickerColour; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void RegisterKeyBindings();
    void DrawGrid();
    MMTriangle* InstantiateTriangleObject(MMTriangle::TriangleType type, Vec2 position, const std::string& suffix,
                                          int row, int col);
    void FitCamera() const;
    void ShowStatus() const;
    /// Why the file cannot be this grid's painting, or nothing.
    std::optional<std::string> CheckSavedFile(const Json& file) const;
    DrawAction& CurrentAction() { return *_modeAction.at(_currentDrawMode); }
    /// Where a cell of the grid is kept in `_grid`.
    size_t CellIndex(int row, int col) const {
        return static_cast<size_t>(row) * static_cast<size_t>(_gridWidth) + static_cast<size_t>(col);
    }

    static inline Ref<MMPainter> _instance;

    int _gridWidth = 24, _gridHeight = 14;
    float _cellWidth = 2.5f, _cellHeight = 2.5f;
    float _widthToHeightRatio = -1.f;  ///< Above 0, the cell height follows the width.
    MaterialPtr _defaultMaterial;
    Color _hoverColour = Color::FromHex(0xffe9a8);
    Color _walkableColour = Color::FromHex(0x9ccf6e);
    Color _unwalkableColour = Color::Black();
    Color _emptyColour = Color::Black();
    Color _colourPickerColour = Color::FromHex(0xe8893a);
    Ref<ColourPicker> _colourPicker;
    Ref<LevelCreator> _levelCreator;

    DrawMode _currentDrawMode = DrawMode::Paint;
    std::map<DrawMode, std::unique_ptr<DrawAction>> _modeAction;
    std::vector<KeyBinding> _keyBindings;
    std::vector<std::unique_ptr<ModifiedCells>> _undoStack;
    std::vector<Ref<MMTriangle>> _grid;  ///< Triangle row by column, bottom row first.
    Rect _gridRect;
    Vec2 _cameraHome{0.f};  ///< The grid's centre. The camera moves off it to make room for the panels.
};

}  // namespace game
