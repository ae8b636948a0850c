/// Beside the map painter: turns the painted grid into a traced obstacle collider (Collider_N.json) and a picture of
/// the painted ground (LevelScreenshot_N.png), both numbered N, in the painter's work folder. Key S saves, K reads the
/// newest collider back and checks it against the painting.
#pragma once

#include <filesystem>

#include "core/Prelude.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

namespace engine {
class PolygonCollider;
class SpriteRenderer;
}  // namespace engine

namespace game {

class PolygonColliderGenerator;

class MMSaver : public Component {
public:
    static void Describe(Fields<MMSaver>& fields);

    static constexpr char SavedColliderPath[] = "Collider_";
    static constexpr char LevelScreenshotPath[] = "LevelScreenshot_";
    static constexpr int kBackgroundHeight = 2048;  ///< Pixels.

    /// A collider and a background, with a number that no other save has taken.
    void Save();
    /// One past the largest number in the work folder's file names, and past every number this saver has given out,
    /// since a save's files appear only later.
    int NextNumber();
    void SaveCollider(int nextNumber);
    void SaveLevelBackground(int nextNumber);
    /// What the main camera sees now, over its own background; empty when the game is not drawing.
    static Bitmap Screenshot(bool clearBackground);
    /// The reason for a failure, or nothing.
    static std::optional<std::string> SaveTextureToFile(const std::filesystem::path& fileName, const Bitmap& picture);
    std::filesystem::path GetLastColliderPath() const;
    /// Builds the object "LevelCollider" from a saved file, and says how well it fits the painting.
    void LoadCollider(const std::filesystem::path& colliderPath);
    void LoadLastCollider() { LoadCollider(GetLastColliderPath()); }

    /// How many of the painter's cells the collider gets right: inside it where unwalkable, outside where walkable.
    static std::pair<int, int> CellsAgreeing(const PolygonCollider& collider);

private:
    void OnStart() override;
    void OnUpdate() override;
    void WriteCollider(int number);

    Ref<Object> _screenshotHolder;
    Ref<SpriteRenderer> _screenshotSpriteRenderer;
    Ref<PolygonColliderGenerator> _ssCollider;
    int _lastNumber = -1;  ///< Given out by this saver, which the folder may not show yet.
};

}  // namespace game
