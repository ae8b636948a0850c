/// Builds a level from a level file. Anything wrong with the file throws `LevelFileError`.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "level/files/LevelFileFormat.h"

namespace game {

class LevelCreator : public Component {
public:
    /// The top-level objects of the level in play, and the backdrops that it has hung from the camera.
    static std::vector<Object*> FindLevelRoots();
    /// Destroys them at once, skipping those that are gone: what a read that failed had built, so that the level in
    /// play, if any, is not mixed with it.
    template <class Roots>
    static void DestroyRoots(const Roots& roots) {
        for (Object* root : roots) {
            if (root) root->DestroyNow();
        }
    }

    /// Builds the file at a resource path, adding `idOffset` to its ids, and returns its top-level objects. A limit of
    /// 0 or more stops the reading once that many are built, but never before the first.
    std::vector<Object*> LoadLevel(const std::string& loadFilePath, int idOffset, bool startDisabled,
                                   int loadObjectLimit = -1);
    /// The same, from the file's text.
    std::vector<Object*> LoadLevelText(std::string_view text, int idOffset, bool startDisabled,
                                       int loadObjectLimit = -1);
    /// The same, with a pause whenever it has held the frame up for long. The result goes to `_lastLoadedObjects`.
    Routine LoadLevelAsync(std::string loadFilePath, int idOffset, bool startDisabled, int loadObjectLimit = -1);

    /// Builds one top-level entry.
    Object* ProcessObject(const Json& data, int idOffset);
    Object* ProcessHeader(const Json& data, int idOffset) { return ProcessObject(data, idOffset); }
    /// Reads an entry into an object that exists.
    void DeserializeObject(Object& object, const Json& data, bool deserializeChildren, int idOffset);
    /// An object with nothing but the components that the entry's "serializables" names.
    Object* SpawnEmptyObject(const Json& data, Vec3 position, Vec3 scale, Quat rotation);

    /// Destroys the level's objects at once.
    void ClearLevel();
    /// The game has nowhere to save a level to, and says so.
    void SimpleSaveLevel(const std::string& saveDirectory);

    std::vector<Ref<Object>> _lastLoadedObjects;

private:
    Object* Spawn(const Json& data);
    void DeserializeChildren(Object& object, const Json& children, int idOffset);
};

}  // namespace game
