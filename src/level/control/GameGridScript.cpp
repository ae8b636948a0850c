/*
 * Lays trigger cells over the main camera's view and answers from them which places are taken.
 * OnStart builds the columns from the camera's size, and each cell then keeps its own list of
 * residents through trigger events. Queries by position go through CellAt, which turns world
 * coordinates into indexes. Before OnStart there are no cells, so every place reads as unoccupied
 * and unblocked.
 */
#include "level/control/GameGridScript.h"

#include "core/constants/Tags.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(Grid);
REGISTER_COMPONENT(GameGridScript);

bool Grid::IsOccupied() const {
    // Entries that no longer refer to an object are passed over, so a list with entries does not
    // by itself mean occupied.
    return std::ranges::any_of(_residents, [](const Object* resident) { return resident != nullptr; });
}

bool Grid::IsBlocked() const {
    return std::ranges::any_of(_residents,
                               [](const Object* resident) { return resident && resident->Tag() == Tags::OBSTACLE; });
}

void Grid::SetCellName(std::string name) {
    _cellName = std::move(name);
    GetObject()->SetName(_cellName);
}

void Grid::OnTriggerEnter(Collider& other) {
    // Cells that touch one another must not become each other's residents.
    if (other.GetObject()->Tag() == Tags::GRID) return;
    _residents.emplace_back(other.GetObject());
    GetObject()->SetName("occupied");
}

void Grid::OnTriggerExit(Collider& other) {
    std::erase(_residents, other.GetObject());
    // The name is only for display. Occupancy is read from the list.
    GetObject()->SetName(_cellName);
}

void GameGridScript::Describe(Fields<GameGridScript>& fields) {
    fields.Add("maxRetry", &GameGridScript::maxRetry).Add("grid", &GameGridScript::grid);
}

void GameGridScript::OnStart() {
    const float camSize = Camera::Main()->OrthographicSize;
    _halfView = IVec2(camSize * aspectRatio, camSize);
    // Rounds odd halves up so that whole cells cover the view. A camera size of 10 gives (5, 10),
    // then (6, 10): the origin is (-6, -10), with 6 columns of 10 rows.
    const IVec2 evenHalfView = _halfView + _halfView % 2;
    _origin = -evenHalfView;

    const IVec2 count = 2 * evenHalfView / gridSize;
    _columns.resize(count.x);
    for (int column = 0; column < count.x; ++column) {
        for (int row = 0; row < count.y; ++row) {
            const Vec3 centre(_origin + IVec2(column, row) * gridSize + gridSize / 2, 0);
            Grid* cell = Instantiate(grid, {.parent = GetObject(), .position = centre})->GetOrAdd<Grid>();
            cell->SetCellName(fmt::format("{} ,{}", column, row));
            _columns[column].emplace_back(cell);
        }
    }
}

const Grid* GameGridScript::CellAt(Vec3 position) const {
    // Floor, not truncation, keeps places just outside out of the first cell: with the origin at
    // -6, x = -6.5 gives -1 and not 0.
    const IVec2 index = glm::floor((Vec2(position) - Vec2(_origin)) / static_cast<float>(gridSize));
    if (index.x < 0 || index.x >= std::ssize(_columns)) return nullptr;
    return index.y >= 0 && index.y < std::ssize(_columns[index.x]) ? _columns[index.x][index.y].Get() : nullptr;
}

bool GameGridScript::IsOccupied(Vec3 position) const {
    const Grid* cell = CellAt(position);
    return cell && cell->IsOccupied();
}

bool GameGridScript::IsBlocked(Vec3 position) const {
    const Grid* cell = CellAt(position);
    return cell && cell->IsBlocked();
}

Vec3 GameGridScript::GetRandomFreePos() const {
    for (int attempt = 0; attempt < maxRetry; ++attempt) {
        // Drawn from the half view before rounding, so each try lands within the view. Tries are
        // independent and may hit the same cell twice.
        const int x = Random::Range(-_halfView.x, _halfView.x);
        const int y = Random::Range(-_halfView.y, _halfView.y);
        const Grid* cell = CellAt(Vec3(x, y, 0));
        if (cell && !cell->IsOccupied()) return cell->GetTransform()->Position();
    }
    return Vec3(0.f);
}

}  // namespace game
