/*
 * Walks a list of levels and photographs each in turn. Both entry points build a list of shots and
 * hand it to TakeScreenshotLevel, which loads scenes through CaptureScene and files through
 * CaptureFile. Either way the level is started, coloured and stripped of its interface before
 * TakeLevelPicture saves and judges it. The counts _taken and _failed and the contact sheet gather
 * over the run, and the closing message reports the counts. The pauses are timed and not
 * signalled, so they must outlast the work they cover.
 */
#include "devtools/ScreenshotTaker.h"

#include <span>
#include "actors/bees/pen/KeyBeeController.h"
#include "actors/props/ReminderBannerScript.h"
#include "core/config/ConfigTools.h"
#include "core/tools/Paths.h"
#include "devtools/MMSaver.h"

#include "devtools/ToolFiles.h"
#include "engine/base/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "level/control/GameControl.h"
#include "level/files/LevelCreator.h"
#include "level/flow/LevelCamera.h"
#include "level/flow/SceneManager.h"
#include "level/flow/ScreenFade.h"
#include "level/objects/LevelSerializable.h"
#include "level/objects/Markers.h"
#include "story/tutorials/IntroManager.h"
#include "ui/hud/CrystalIndicator.h"
#include "visuals/recolour/ColourPhysicsSpawner.h"
#include "visuals/recolour/LevelBackground.h"
#include "visuals/recolour/RecolourAnimation.h"

namespace game {
namespace {

constexpr char kCreatorScene[] = "LevelCreatorScene";
constexpr int kFewestLevelObjects = 5;
constexpr float kSettleSeconds = 1.f;     ///< After the level starts, before it is coloured.
constexpr float kColourSeconds = 3.5f;    ///< For the colour to spread everywhere.
constexpr float kAfterShotSeconds = 1.f;  ///< Before the level goes, and again after.
// Must stay above kSettleSeconds: CaptureFile takes its picture that long after loading, and the
// next file destroys the level's objects once this pause ends.
constexpr float kFileLevelSeconds = 4.f;
/// A coloured level has far more than this mean spread between its strongest and weakest channel (0..1); a grey
/// one, where only the actors keep their colour, has less.
constexpr float kLeastColour = 0.08f;
constexpr char kSheetName[] = "levels.jpg";
constexpr int kSheetQuality = 84;

// Canvases outside the creator's scene are switched off, whereas a text under no canvas would stay
// visible after that and is destroyed instead. The texts are looked up after the banners have
// gone, so the list holds none that went with them.
void HideInterface() {
    for (Canvas* canvas : World::FindAll<Canvas>()) {
        if (canvas->GetObject()->GetScene() && canvas->GetObject()->GetScene()->Name() != kCreatorScene) {
            canvas->SetEnabled(false);
        }
    }
    for (ReminderBannerScript* banner : World::FindAll<ReminderBannerScript>()) banner->GetObject()->DestroyNow();
    for (Text* text : World::FindAll<Text>()) {
        if (!Canvas::Of(text->GetObject())) text->GetObject()->DestroyNow();
    }
}

/// The creator's own panel stays out of the picture too.
template <class Step>
auto WithoutOwnPanel(Step step) {
    // Holds only canvases that were on, so that those HideInterface switched off stay off
    // afterwards. References and not bare pointers, as one whose canvas has gone tests false and
    // is skipped.
    std::vector<Ref<Canvas>> hidden;
    for (Canvas* canvas : World::FindAll<Canvas>()) {
        if (canvas->IsEnabled()) hidden.emplace_back(canvas), canvas->SetEnabled(false);
    }
    auto result = step();
    for (const Ref<Canvas>& canvas : hidden) {
        if (canvas) canvas->SetEnabled(true);
    }
    return result;
}

}  // namespace

REGISTER_COMPONENT(ScreenshotTaker);

void ScreenshotTaker::Describe(Fields<ScreenshotTaker>& fields) {
    fields.Add("_statusText", &ScreenshotTaker::_statusText)
        .Add("_greyToo", &ScreenshotTaker::_greyToo)
        .Action("TakeScreenshots", &ScreenshotTaker::TakeScreenshots)
        .Action("TakeScreenshotsJson", &ScreenshotTaker::TakeScreenshotsJson);
}

std::filesystem::path ScreenshotTaker::SaveDirectory() {
    const std::filesystem::path& project = Resources::ProjectFolder();
    return (project.empty() ? std::filesystem::current_path() : project) / "resources" / "Levels";
}

std::filesystem::path ScreenshotTaker::ScreenDirectory() {
    return ToolFiles::ScreenshotFolder();
}

// Looks at the first character alone: "3-2" passes, while "0-1", "menu" and an empty name do not.
// TakeScreenshotsJson relies on this when it turns that digit into a chapter.
bool ScreenshotTaker::IsLevelFileName(std::string_view name) {
    return !name.empty() && name.front() >= '1' && name.front() <= '9';
}

void ScreenshotTaker::OnStart() {
    _levelCreator = World::Find<LevelCreator>();
    if (!_levelCreator) _levelCreator = GetObject()->Add<LevelCreator>();
}

void ScreenshotTaker::Show(const std::string& text) const {
    Log::Info("[ST] {}", text);
    if (_statusText) _statusText->SetText(text);
}

void ScreenshotTaker::TakeScreenshots() {
    if (_isRunning) return;
    for (Scene* scene : Scenes::Loaded()) {
        if (scene->Name() != kCreatorScene) Scenes::Unload(scene->Name());
    }
    std::vector<Shot> levels;
    for (const ConfigTools::LevelData& level : ConfigTools::GetLevelList().GetLevelsE(true)) {
        const std::string name = level.BareName();
        // A catalogue level that this build lacks is logged and passed over, and does not count as
        // a failure.
        if (Scenes::Exists(name)) {
            levels.push_back({name, true, level._chapterIndex});
        } else {
            Log::Info("[ST] Level {} not found in build", name);
        }
    }
    StartRoutine(TakeScreenshotLevel(std::move(levels)));
}

void ScreenshotTaker::TakeScreenshotsJson() {
    if (_isTakingScreenshot || _isRunning) return;
    _isTakingScreenshot = true;
    std::vector<Shot> levels;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(SaveDirectory(), error)) {
        const std::string name = entry.path().stem().string();
        const std::string extension = entry.path().extension().string();
        if (!IsLevelFileName(name) || (extension != ".json" && extension != ".level")) continue;
        // A .level file is built into a scene of its name; a .json file is read as it stands.
        levels.push_back({name, extension == ".level", name.front() - '0'});
    }
    if (error) Show(fmt::format("Cannot read {}: {}", SaveDirectory().string(), error.message()));
    // A directory is listed in no set order. Names sort as text, so "10" comes before "2".
    std::ranges::sort(levels, {}, &Shot::name);
    StartRoutine(TakeScreenshotLevel(std::move(levels)));
}

// Takes the list by value, since the routine outlives the call that started it and has to own what
// it reads between waits.
Routine ScreenshotTaker::TakeScreenshotLevel(std::vector<Shot> levels) {
    _isRunning = true;
    _taken = _failed = 0;
    // No tutorial may start, and no pen follows bees that are about to go.
    if (auto* intro = World::Find<IntroManager>()) intro->GetObject()->DestroyNow();
    if (auto* pen = World::Find<KeyBeeController>()) pen->GetObject()->DestroyNow();
    for (size_t i = 0; i < levels.size(); ++i) {
        Show(fmt::format("Taking {} ({} of {})", levels[i].name, i + 1, levels.size()));
        if (levels[i].isScene) {
            co_await CaptureScene(levels[i].name, levels[i].chapter);
        } else {
            CaptureFile(levels[i].name);
            co_await Seconds(kFileLevelSeconds);
        }
    }
    // Comes before the tally, because a sheet that cannot be written adds to _failed too.
    SaveContactSheet();
    const std::string folder = ScreenDirectory().filename().string();
    if (_failed == 0) {
        Show(fmt::format("Took all {} pictures into {}", _taken, folder));
    } else {
        Show(fmt::format("Took {} of {} pictures into {}; {} failed", _taken, levels.size(), folder, _failed));
    }
    _isRunning = false;
}

// The name refers into the list held by TakeScreenshotLevel, which stays suspended, and so alive,
// until this routine ends; starting it without awaiting it would need a copy.
Routine ScreenshotTaker::CaptureScene(const std::string& name, int chapter) {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(name, LoadMode::Additive);
    while (!load->done) co_await NextFrame();
    Scene* scene = Scenes::Find(name);
    if (load->failed || !scene) {
        ++_failed;
        co_return Show(fmt::format("Error in loading level {}", name));
    }
    Log::Info("[ST] {}, {}", scene->Name(), Scenes::Loaded().size());
    LevelCamera::TakeOver(*scene);
    StartLevel();
    HideInterface();
    co_await Seconds(kSettleSeconds);
    // A second time, for whatever interface appeared while the level settled.
    HideInterface();
    std::optional<Bitmap> grey;
    // Has to come before ColourLevel. A grey picture that fails is told but not counted, and the
    // coloured one is still taken, only without a place on the sheet.
    if (_greyToo) {
        std::string failure;
        grey = Capture(name + "-grey", failure);
        if (!grey) Show(failure);
    }
    ColourLevel();
    co_await Seconds(kColourSeconds);
    Log::Info("[ST] Loaded {}", name);
    TakeLevelPicture(name, chapter, grey);
    co_await Seconds(kAfterShotSeconds);
    Scenes::Unload(name);
    co_await Seconds(kAfterShotSeconds);
}

void ScreenshotTaker::CaptureFile(const std::string& name) {
    try {
        for (SpawnedDeletable* spawned : World::FindAll<SpawnedDeletable>()) spawned->GetObject()->DestroyNow();
        _levelCreator->LoadLevel(Paths::GetLevelResourceFilename(name), 0, false, -1);
        StartLevel();
        ColourLevel();
    } catch (const std::exception& failure) {
        ++_failed;
        return Show(fmt::format("Error in loading level {}: {}", name, failure.what()));
    }
    // The closure is a temporary that dies as this call returns, so anything it captured would be
    // gone after the wait. Parameters are copied into the routine's own frame instead, which is
    // why the level name is passed by value.
    StartRoutine([](ScreenshotTaker* self, std::string level) -> Routine {
        co_await Seconds(kSettleSeconds);
        HideInterface();
        Log::Info("Capture Dir:{}", (ScreenDirectory() / (level + ".png")).string());
        self->TakeLevelPicture(level, 0, std::nullopt);
    }(this, name));
}

// Skips any manager that is not there. Keep the order: the colour spawner comes up in two steps,
// its pool before the game control and the rest after the scene manager, and the level's objects
// begin to play last.
void ScreenshotTaker::StartLevel() {
    if (ScreenFade* fade = ScreenFade::Instance()) fade->Initialize();
    if (ColourPhysicsSpawner* spawner = ColourPhysicsSpawner::Instance()) spawner->InitializePool();
    if (GameControl* control = GameControl::Instance()) control->Initialize(false, nullptr);
    if (CrystalIndicator* indicator = CrystalIndicator::Instance()) indicator->Initialize();
    if (SceneManager* manager = SceneManager::Instance()) manager->Initialize(true);
    if (ColourPhysicsSpawner* spawner = ColourPhysicsSpawner::Instance()) spawner->Initialize();
    LevelSerializable::BeginPlayAllSerializables(kFewestLevelObjects);
}

void ScreenshotTaker::ColourLevel() {
    if (ColourPhysicsSpawner* spawner = ColourPhysicsSpawner::Instance()) spawner->BeginColourLevel(false);
    RecolourableManager::UpdateRecolourables();
    RecolourAnimation::RecolourAllRecolourables();
    if (const Camera* camera = Camera::Main()) {
        if (auto* tinted = camera->GetObject()->GetInChildren<RecolourAnimation>()) {
            if (auto* sprite = tinted->Get<SpriteRenderer>()) sprite->SetColor(Color::White());
        }
    }
    if (GameControl* control = GameControl::Instance(); control && control->CurrentLevelBackground) {
        control->CurrentLevelBackground->SetPartialColour(false);
    }
}

// For two pixels, pure red and mid grey, the spreads are 255 and 0, the mean 127.5 and the result
// 0.5. The 0.08 wanted by TakeLevelPicture is thus a mean spread of about 20 out of 255. An empty
// picture gives 0 and not a division by zero.
float ScreenshotTaker::Colourfulness(const Bitmap& picture) {
    double sum = 0.;
    for (int y = 0; y < picture.Size().y; ++y) {
        for (const Rgba8& pixel : std::span(picture.Row(y), static_cast<size_t>(picture.Size().x))) {
            sum += std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b});
        }
    }
    const double pixels = double(picture.Size().x) * double(picture.Size().y);
    return pixels > 0. ? static_cast<float>(sum / pixels / 255.) : 0.f;
}

// Sets the failure text only when it returns nothing, so a caller may pass an empty string and
// test it later. The screen is copied with the canvases off, and they are back on before the file
// is written.
std::optional<Bitmap> ScreenshotTaker::Capture(const std::string& name, std::string& failure) {
    Graphics* graphics = Graphics::Current();
    if (!graphics) return failure = "No picture: the game is not drawing", std::nullopt;
    const std::filesystem::path file = ScreenDirectory() / (name + ".png");
    Bitmap picture = WithoutOwnPanel([graphics] { return graphics->CaptureScreen(); });
    if (const std::optional<std::string> reason = MMSaver::SaveTextureToFile(file, picture)) {
        return failure = fmt::format("{} not saved: {}", file.filename().string(), *reason), std::nullopt;
    }
    return picture;
}

bool ScreenshotTaker::TakeLevelPicture(const std::string& name, int chapter, const std::optional<Bitmap>& grey) {
    std::string failure;
    std::optional<Bitmap> coloured = Capture(name, failure);
    if (coloured) {
        const float colour = Colourfulness(*coloured);
        Log::Info("[ST] {}: colour {:.3f}{}", name, colour,
                  grey ? fmt::format(", grey {:.3f}", Colourfulness(*grey)) : "");
        if (colour < kLeastColour) failure = fmt::format("{} came out grey", name);
    }
    if (!failure.empty()) {
        ++_failed;
        Show(failure);
        return false;
    }
    ++_taken;
    // Only pairs go on the sheet, so without _greyToo, and for level files read as they stand,
    // nothing is added here.
    if (grey) _sheet.Add(chapter, ContactSheet::Tile(*grey), ContactSheet::Tile(*coloured));
    return true;
}

void ScreenshotTaker::SaveContactSheet() {
    if (_sheet.IsEmpty()) return;
    // A small JPEG to pass round, and a PNG that loses nothing.
    const std::filesystem::path file = ScreenDirectory() / kSheetName;
    // Caught here so that the closing message still comes and _isRunning is cleared; an exception
    // let out would leave the tool refusing further runs.
    try {
        const Bitmap sheet = _sheet.Compose();
        sheet.SaveJpeg(file, kSheetQuality);
        sheet.SavePng(std::filesystem::path(file).replace_extension(".png"));
    } catch (const std::exception& error) {
        ++_failed;
        Show(fmt::format("The contact sheet was not saved: {}", error.what()));
    }
    // Emptied after a failure too, or the next run would add to these tiles.
    _sheet = {};
}

}  // namespace game
