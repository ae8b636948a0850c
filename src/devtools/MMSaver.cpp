/*
 * Turns the painted grid into a numbered pair of files and rebuilds a collider from a saved one. A
 * save hides the walkable cells, photographs the rest on a clear background, gives the picture to
 * the generator on the holder object and a moment later writes the collider found there; a second,
 * delayed photograph becomes the background. Both photographs go through Screenshot, which hides
 * what is not painting and then shows it again. Writing and loading a collider both end by testing
 * it against the painting. The holder made in OnStart must exist before a save or a load.
 */
#include "devtools/MMSaver.h"

#include <nlohmann/json.hpp>

#include "core/tween/DelayedCalls.h"
#include "devtools/BilinearScaler.h"
#include "devtools/MMPainter.h"
#include "devtools/MMToolDisplayText.h"
#include "devtools/PolygonColliderGenerator.h"
#include "devtools/ToolFiles.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "level/files/LevelFileFormat.h"
#include "level/files/LevelFileReader.h"
#include "level/files/LevelFileWriter.h"
#include "level/objects/Markers.h"

namespace game {
namespace {

constexpr float kSpriteFadeSeconds = 2.3f;
// With kBackgroundDelay at 2, the collider's outcome stands for about a second before the
// background's replaces it in the same text.
constexpr float kColliderWriteDelay = 1.f;
// SaveCollider keeps the walkable cells hidden until the end of its frame, so a background taken
// at once would lack them.
constexpr float kBackgroundDelay = 2.f;
constexpr char kLogTag[] = "[MMSaver]";
constexpr float kOutlineWidth = 0.25f;  ///< World units.
constexpr Color kOutlineColour = Color::FromHex(0xffcb3d);

// Returns void, so that callers can report and leave in one statement, "return Tell(...)". The log
// gets the message even when there is no text on the screen to flash.
void Tell(const std::string& text, bool isFailure = false) {
    if (isFailure)
        Log::Warning("{} {}", kLogTag, text);
    else
        Log::Info("{} {}", kLogTag, text);
    if (auto texts = MMToolDisplayText::Instance()) texts->FlashSaveText(text, isFailure);
}

std::filesystem::path NumberedFile(const char* stem, int number, const char* extension) {
    return ToolFiles::WorkFolder() / fmt::format("{}{}{}", stem, number, extension);
}

/// The middle of a cell, where it is surely itself, in the world.
Vec2 CentreOf(const MMTriangle& cell) {
    // The mean of the corners lies strictly inside the triangle, away from the edges it shares
    // with its neighbours. A RightUp cell of 6 by 3 has corners (0,0), (6,3), (6,0) and so the
    // centre (4,1). The painter is used unchecked: the caller must have one.
    const std::array<Vec2, 3> corners =
        MMTriangle::Corners(cell.FixedTriangleType(), MMPainter::Instance()->CellSize());
    return Vec2(cell.GetTransform()->ToWorld(Vec3((corners[0] + corners[1] + corners[2]) / 3.f, 0.f)));
}

}  // namespace

REGISTER_COMPONENT(MMSaver);

void MMSaver::Describe(Fields<MMSaver>& fields) {
    fields.Action("Save", &MMSaver::Save).Action("LoadLastCollider", &MMSaver::LoadLastCollider);
}

// Each save reuses this one holder, moving it to the camera and giving its sprite and generator a
// new picture. LoadCollider borrows its position.
void MMSaver::OnStart() {
    _screenshotHolder = Object::Create("ScreenshotHolder");
    _screenshotSpriteRenderer = _screenshotHolder->Add<SpriteRenderer>();
    _screenshotSpriteRenderer->SetSortingOrder(1);
    _ssCollider = _screenshotHolder->Add<PolygonColliderGenerator>();
    _ssCollider->RunInPlayMode = true;
    _ssCollider->DistanceThreshold = 2.f;
}

void MMSaver::OnUpdate() {
    if (Input::KeyPressed(Key::S)) Save();
    if (Input::KeyPressed(Key::K)) LoadLastCollider();
}

int MMSaver::NextNumber() {
    // If the folder ends at 4 but 6 was already given out, the next is 7. As _lastNumber starts at
    // -1, the lowest number is 0.
    _lastNumber = std::max(ToolFiles::GetLastFileNumber(ToolFiles::WorkFolder()), _lastNumber) + 1;
    return _lastNumber;
}

void MMSaver::Save() {
    // Taken once and captured by value, so that both files carry the same number even if another
    // save starts before the delayed half runs.
    const int number = NextNumber();
    SaveCollider(number);
    TweenUtilities::RunAfterDelay(
        this, [this, number] { SaveLevelBackground(number); }, kBackgroundDelay);
}

// Returns with the walkable cells still hidden; the routine it starts shows them again after the
// photograph. Only unwalkable cells are then drawn, so the traced shapes are the obstacles.
void MMSaver::SaveCollider(int nextNumber) {
    const auto painter = MMPainter::Instance();
    if (!painter) return Tell("There is no painting to save", true);
    std::vector<Ref<MMTriangle>> hidden;
    for (MMTriangle* cell : painter->CellsInOrder()) {
        if (cell->IsWalkable()) {
            cell->SetVisible(false);
            hidden.emplace_back(cell);
        }
        // A cell under the pointer shows the hover colour, which must not get into the picture, so
        // it gets its state's colour back first.
        const Color shown = cell->CurrentRendererColour(), hover = painter->HoverColour();
        const Color d = shown - hover;
        // A squared distance: 1e-10 means that the colours lie within 0.00001 of each other, which
        // allows for rounding.
        if (d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f) cell->SetColour(cell->GetStateColour());
    }
    // The lambda captures nothing and takes parameters instead: a coroutine copies its parameters
    // into its own frame, while captures would die with the temporary lambda at the first wait.
    // Refs let the routine skip cells destroyed meanwhile.
    StartRoutine([](MMSaver* self, int number, std::vector<Ref<MMTriangle>> cells) -> Routine {
        co_await EndOfFrame();
        const Bitmap picture = Screenshot(/*clearBackground=*/true);
        for (const Ref<MMTriangle>& cell : cells) {
            if (cell) cell->SetVisible(true);
        }
        // Checked after the cells are shown again, so that a failure leaves none hidden. A missing
        // camera also gives an empty picture, which is why the camera needs no check below.
        if (picture.Size().x == 0) co_return Tell("No collider: the game is not drawing", true);
        // At one unit to the world unit, so that the outline's points are world places round the holder, which
        // sits where the camera looks; the sprite then covers the view.
        const Camera* camera = Camera::Main();
        self->_screenshotHolder->GetTransform()->SetPosition(Vec3(Vec2(camera->GetTransform()->Position()), 0.f));
        // Pixels per world unit: a picture 1080 pixels high over a view 54 units high gives 20.
        self->_ssCollider->SetPicture(picture, float(picture.Size().y) / camera->ViewSize().y);
        // The fade of an earlier save has left the sprite transparent.
        self->_screenshotSpriteRenderer->SetAlpha(1.f);
        Tweens::Fade(self->_screenshotSpriteRenderer.Get(), 0.f, kSpriteFadeSeconds);
        co_await Seconds(kColliderWriteDelay);
        self->WriteCollider(number);
    }(this, nextNumber, std::move(hidden)));
}

void MMSaver::WriteCollider(int number) {
    const auto* collider = _screenshotHolder->Get<PolygonCollider>();
    if (!collider) return Tell("No collider was traced", true);
    const std::filesystem::path path = NumberedFile(SavedColliderPath, number, ".json");
    const Json file = LevelFileWriter::SerializePolygonCollider2D(*collider);
    if (const std::optional<std::string> failure = ToolFiles::WriteText(path, file.dump(2))) {
        return Tell(fmt::format("Collider not saved: {}", *failure), true);
    }
    const auto [agreeing, cells] = CellsAgreeing(*collider);
    // A collider that misjudges even one cell is still written, but is told as a failure.
    Tell(fmt::format("Collider saved to {}: {} outlines, {} of {} cells agree", path.filename().string(),
                     collider->Paths().size(), agreeing, cells),
         agreeing != cells);
}

void MMSaver::SaveLevelBackground(int nextNumber) {
    const auto painter = MMPainter::Instance();
    // Silent, because SaveCollider tells of a missing painter.
    if (!painter) return;
    std::vector<MMTriangle*> hidden;
    for (MMTriangle* cell : painter->CellsInOrder()) {
        // Compares the cell's own colour, not the one its renderer shows, so a hovered empty cell
        // still counts as empty.
        const Color d = cell->CurrentColour() - painter->EmptyColour();
        if (d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f) {
            cell->SetVisible(false);
            hidden.push_back(cell);
        }
    }
    const Bitmap picture = Screenshot(/*clearBackground=*/false);
    // Hidden and shown within one call, with no wait between, so plain pointers are enough here.
    for (MMTriangle* cell : hidden) cell->SetVisible(true);
    if (picture.Size().x == 0) return Tell("No background: the game is not drawing", true);
    const Bitmap scaled =
        BilinearScaler::Scale(picture, BilinearScaler::SizeAtHeight(picture.Size(), kBackgroundHeight));
    const std::filesystem::path path = NumberedFile(LevelScreenshotPath, nextNumber, ".png");
    if (const std::optional<std::string> failure = SaveTextureToFile(path, scaled)) {
        return Tell(fmt::format("Background not saved: {}", *failure), true);
    }
    Tell(fmt::format("Background saved to {}", path.filename().string()));
}

Bitmap MMSaver::Screenshot(bool clearBackground) {
    Camera* camera = Camera::Main();
    Graphics* graphics = Graphics::Current();
    // Leaves before anything is hidden, so there is nothing to restore.
    if (!camera || !graphics) return {};
    // Only the painting: the texts and panels stand in the camera's view too, and the cells' edges are the painter's.
    const auto painter = MMPainter::Instance();
    const std::vector<MMTriangle*> cells = painter ? painter->CellsInOrder() : std::vector<MMTriangle*>{};
    for (MMTriangle* cell : cells) cell->SetEdgeVisible(false);
    std::vector<Ref<LineRenderer>> outlines;  // Of a collider read back, which would be traced as ground.
    if (Object* loaded = World::FindByName("LevelCollider")) {
        for (LineRenderer* line : loaded->GetAllInChildren<LineRenderer>()) {
            // Only lines that were on are remembered, so that one already off stays off
            // afterwards. The canvases below are treated alike; the cells' edges are all turned on
            // again without a record.
            if (line->IsEnabled()) outlines.emplace_back(line), line->SetEnabled(false);
        }
    }
    std::vector<Ref<Canvas>> hidden;
    for (Canvas* canvas : World::FindAll<Canvas>()) {
        if (canvas->IsEnabled()) hidden.emplace_back(canvas), canvas->SetEnabled(false);
    }
    const Color background = camera->BackgroundColor;
    if (clearBackground) camera->BackgroundColor = Color::Clear();
    Bitmap picture = graphics->Capture(*camera);
    camera->BackgroundColor = background;
    for (const Ref<Canvas>& canvas : hidden) {
        if (canvas) canvas->SetEnabled(true);
    }
    for (MMTriangle* cell : cells) cell->SetEdgeVisible(true);
    for (const Ref<LineRenderer>& line : outlines) {
        if (line) line->SetEnabled(true);
    }
    return picture;
}

std::optional<std::string> MMSaver::SaveTextureToFile(const std::filesystem::path& fileName, const Bitmap& picture) {
    try {
        std::error_code error;
        std::filesystem::create_directories(fileName.parent_path(), error);
        // The error code is tested and not the return value, which is false also when the folder
        // already exists.
        if (error) return fmt::format("cannot make {}: {}", fileName.parent_path().string(), error.message());
        picture.SavePng(fileName);
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return std::nullopt;
}

std::filesystem::path MMSaver::GetLastColliderPath() const {
    // Goes by the folder alone, not _lastNumber, whose file may not be written yet. A negative
    // result becomes 0, so the path is then Collider_0.json.
    return NumberedFile(SavedColliderPath, std::max(ToolFiles::GetLastFileNumber(ToolFiles::WorkFolder()), 0), ".json");
}

std::pair<int, int> MMSaver::CellsAgreeing(const PolygonCollider& collider) {
    const auto painter = MMPainter::Instance();
    if (!painter) return {0, 0};
    int agreeing = 0, cells = 0;
    for (const MMTriangle* cell : painter->CellsInOrder()) {
        ++cells;
        // Inside and walkable must differ: a centre inside an unwalkable cell gives true != false
        // and counts, one inside a walkable cell gives true != true and does not.
        if (collider.Contains(CentreOf(*cell)) != cell->IsWalkable()) ++agreeing;
    }
    return {agreeing, cells};
}

void MMSaver::LoadCollider(const std::filesystem::path& colliderPath) {
    const ToolFiles::ReadResult read = ToolFiles::ReadText(colliderPath);
    if (!read.text) return Tell(fmt::format("No collider loaded: {}", read.failure), true);
    // Only after the file has been read, so that an unreadable one leaves the old collider in
    // place. One that is read but fails to parse leaves no collider at all.
    if (Object* old = World::FindByName("LevelCollider")) old->DestroyNow();
    Object* object = Object::Create("LevelCollider");
    object->GetTransform()->SetPosition(_screenshotHolder->GetTransform()->Position());
    auto* collider = object->Add<PolygonCollider>();
    try {
        LevelFileReader::DeserializePolygonCollider2D(LevelFileFormat::Parse(*read.text), *collider);
    } catch (const std::exception& failure) {
        object->DestroyNow();
        return Tell(fmt::format("No collider loaded: {}", failure.what()), true);
    }
    object->Add<LevelCollider>();
    // Drawn over the painting, so that the designer sees where bees will be stopped.
    for (const PolygonCollider::Path& path : collider->Paths()) {
        auto* line = Object::Create("Outline", object)->Add<LineRenderer>();
        line->Positions = path;
        // Repeats the first point to close the loop, so 4 corners give 5 positions. front() on an
        // empty path would be undefined.
        if (!path.empty()) line->Positions.push_back(path.front());
        // The path's points are relative to the collider's object; the line gets them as world
        // places.
        for (Vec2& point : line->Positions) point += Vec2(object->GetTransform()->Position());
        line->SetWidth(kOutlineWidth);
        line->SetColor(kOutlineColour);
        line->SetSortingOrder(2);
    }
    const auto [agreeing, cells] = CellsAgreeing(*collider);
    Tell(fmt::format("Loaded {}: {} outlines, {} of {} cells agree", colliderPath.filename().string(),
                     collider->Paths().size(), agreeing, cells),
         agreeing != cells);
}

}  // namespace game
