/// A grid of trigger cells over the view, which knows where there is room to spawn something.
#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/Template.h"

namespace game {

/// One cell. It is named "occupied" from the moment something enters, so that a scene dump shows it.
class Grid : public Component {
public:
    bool IsOccupied() const;
    /// An obstacle is in it.
    bool IsBlocked() const;
    void SetCellName(std::string name);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<Ref<Object>> _residents;
    std::string _cellName;
};

class GameGridScript : public Singleton<GameGridScript> {
public:
    /// A cell's side, in world units.
    static constexpr int gridSize = 2;
    static constexpr float aspectRatio = 0.5625f;

    static void Describe(Fields<GameGridScript>& fields);

    /// False outside the grid.
    bool IsOccupied(Vec3 position) const;
    bool IsBlocked(Vec3 position) const;
    /// The centre of some empty cell; the origin when `maxRetry` tries find none.
    Vec3 GetRandomFreePos() const;

    int maxRetry = 20;
    Template grid;  ///< Of a cell.

private:
    void OnStart() override;
    const Grid* CellAt(Vec3 position) const;

    IVec2 _halfView{0};
    IVec2 _origin{0};  ///< The bottom left corner of the first cell.
    std::vector<std::vector<Ref<Grid>>> _columns;
};

}  // namespace game
