/*
 * Turns the text of a level file into objects in the scene. A read parses the text, applies the
 * camera's settings, builds a top-level object with its children from each numbered entry up to
 * the limit, and only then connects the links, since a link may point to an entry that comes
 * later. BeginLoad and FinishLoad bracket both the immediate and the pausing read, and the links
 * that wait in between are kept by LevelFileReader. A LevelFileError that reaches the load
 * destroys the top-level objects built so far before it goes on to the caller.
 */
#include "level/files/LevelCreator.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "core/tools/Paths.h"
#include "core/tools/TextTools.h"
#include "engine/base/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/HookFailures.h"
#include "level/files/LevelFileReader.h"
#include "level/objects/Markers.h"
#include "visuals/backdrops/GradientTexture.h"

namespace game {
namespace {

using namespace LevelFileFormat;

// Both the building time after which the pausing read stops for a while and the length of that
// pause, in seconds.
constexpr std::chrono::duration<float> kAsyncSlice{0.1f};

/// Whatever goes wrong because of a file's contents is the file's fault.
template <class Step>
auto BlamingTheFile(Step step) {
    try {
        return step();
    } catch (const LevelFileError&) {
        // Passed on as it is, so that nested uses do not put the prefix before the message twice.
        throw;
    } catch (const std::exception& failure) {
        throw LevelFileError(fmt::format("[LevelCreator] {}", failure.what()));
    }
}

std::string ReadFile(const std::string& path) {
    std::optional<std::string> text = Resources::ReadText(path, ".json");
    if (!text) throw LevelFileError(fmt::format("[LevelCreator] There is no level file \"{}\"", path));
    return std::move(*text);
}

/// Applies what concerns the whole level, and lists the entries to build.
std::vector<const Json*> BeginLoad(const Json& file, int loadObjectLimit) {
    BlamingTheFile([&] { LevelFileReader::DeserializeSpecials(file); });
    // Drops links left by an earlier read that failed before FinishLoad, which would otherwise be
    // resolved along with this file's.
    LevelFileReader::ResetObjectsToUpdate();
    std::vector<const Json*> entries;
    for (const auto& [key, entry] : file.items()) {
        // Only keys that parse as a number are level objects; others, such as "MainCamera", are
        // passed over.
        if (!TextTools::ParseInt(key)) continue;
        // Points into the document, so the caller has to keep that alive until the last entry is
        // built.
        entries.push_back(&entry);
        // Tested after adding, so limits of 0 and 1 both give one entry, 2 gives two, and -1 gives
        // them all.
        if (loadObjectLimit >= 0 && std::ssize(entries) >= loadObjectLimit) break;
    }
    return entries;
}

template <class Roots>
void FinishLoad(const Roots& roots, bool startDisabled) {
    // Throws when no object carries the id that a link asks for, which is why the loads call this
    // inside their try blocks.
    BlamingTheFile(LevelFileReader::UpdateObjectReferences);
    if (!World::Find<LevelCollider>()) Log::Warning("[LevelCreator] LevelCollider could not be found in the level!");
    for (Object* root : roots) {
        if (root && startDisabled) root->SetActive(false);
    }
    Log::Info("[LevelCreator] <color='green'>Load complete!</color>");
}

/// Why the object named `name` is useless, in the words of the level file's reader.
std::string Blame(const std::string& name, const HookFailures::Failure& failure) {
    // Rethrown only to tell the kinds apart: a MissingError names the piece that is lacking,
    // another exception brings its own message.
    try {
        std::rethrow_exception(failure.cause);
    } catch (const MissingError& missing) {
        return fmt::format("[LevelCreator] Object \"{}\" cannot be built: its {} needs a {}", name, failure.component,
                           missing.Piece());
    } catch (const std::exception& other) {
        return fmt::format("[LevelCreator] Object \"{}\" cannot be built: its {} failed: {}", name, failure.component,
                           other.what());
    }
}

/// A read that fails leaves nothing of the level behind, and an object that is built half-way goes again.
template <class Step>
void ForgettingOnFailure(const Ref<Object>& object, Step step) {
    try {
        step();
    } catch (...) {
        // The step may already have destroyed the object, so the Ref is tested first. The
        // exception then goes on unchanged.
        if (object) object->DestroyNow();
        throw;
    }
}

void AddNamedComponents(Object& object, const Json& data) {
    if (!data.contains("serializables")) return;
    // Only the class names matter here, and a class that the object already has is not added
    // again.
    for (const auto& [className, fields] : RequiredObject(data, "serializables").items()) {
        LevelFileReader::GetOrAddComponent(object, className);
    }
}

}  // namespace

REGISTER_COMPONENT(LevelCreator);

std::vector<Object*> LevelCreator::FindLevelRoots() {
    std::vector<Object*> roots;
    for (const SpawnedDeletable* marker : World::FindAll<SpawnedDeletable>()) roots.push_back(marker->GetObject());
    for (const GradientTexture* backdrop : World::FindAll<GradientTexture>()) {
        Object* object = backdrop->GetObject();
        // A backdrop that carries the marker is in the list from the first loop, and leaving it
        // out here keeps it from being listed twice.
        if (object->GetInParents<Camera>() && !object->Get<SpawnedDeletable>()) roots.push_back(object);
    }
    return roots;
}

std::vector<Object*> LevelCreator::LoadLevel(const std::string& loadFilePath, int idOffset, bool startDisabled,
                                             int loadObjectLimit) {
    return LoadLevelText(ReadFile(loadFilePath), idOffset, startDisabled, loadObjectLimit);
}

std::vector<Object*> LevelCreator::LoadLevelText(std::string_view text, int idOffset, bool startDisabled,
                                                 int loadObjectLimit) {
    const Json file = Parse(text);
    std::vector<Object*> roots;
    try {
        // Each object is listed as soon as it is built, so the handler below finds all the earlier
        // ones; the entry that failed has been cleaned up by ProcessObject.
        for (const Json* entry : BeginLoad(file, loadObjectLimit)) roots.push_back(ProcessObject(*entry, idOffset));
        FinishLoad(roots, startDisabled);
    } catch (const LevelFileError&) {
        DestroyRoots(roots);
        throw;
    }
    return roots;
}

Routine LevelCreator::LoadLevelAsync(std::string loadFilePath, int idOffset, bool startDisabled, int loadObjectLimit) {
    // Read before the old list is cleared, so a missing or malformed file leaves the last result
    // in place. The document stays in the routine across the pauses, because the entries point
    // into it.
    const Json file = Parse(ReadFile(loadFilePath));
    _lastLoadedObjects.clear();
    auto sliceStart = std::chrono::steady_clock::now();
    try {
        for (const Json* entry : BeginLoad(file, loadObjectLimit)) {
            _lastLoadedObjects.emplace_back(ProcessObject(*entry, idOffset));
            // With entries of 30 ms each, the fourth brings the slice to 120 ms and the read
            // pauses. The clock restarts after the pause, so waiting does not count as building.
            if (std::chrono::steady_clock::now() - sliceStart < kAsyncSlice) continue;
            co_await RealSeconds(kAsyncSlice.count());
            sliceStart = std::chrono::steady_clock::now();
        }
        FinishLoad(_lastLoadedObjects, startDisabled);
    } catch (const LevelFileError&) {
        DestroyRoots(_lastLoadedObjects);
        throw;
    }
}

Object* LevelCreator::ProcessObject(const Json& data, int idOffset) {
    return BlamingTheFile([&] {
        // The name, tag and layer are checked before anything is spawned, so a bad entry of this
        // kind leaves nothing to clean up.
        const std::string name = RequiredText(data, "name"), tag = RequiredText(data, "tag");
        const int layer = RequiredInt(data, "layer");
        if (layer < 0 || layer >= std::ssize(Layers::Names())) {
            throw LevelFileError(fmt::format("[LevelCreator] There is no layer {}", layer));
        }
        // A component that cannot work without a piece the entry lacks makes the whole object useless.
        const HookFailures failures;
        const Ref<Object> object = Spawn(data);
        ForgettingOnFailure(object, [&] {
            object->SetName(name);
            object->SetTag(tag);
            object->SetLayer(layer);
            object->GetOrAdd<SpawnedDeletable>();
            DeserializeObject(*object, data, true, idOffset);
            // A hook's failure is collected rather than thrown where it happens, so it has to be
            // asked for. Throwing inside the step makes sure that the object is destroyed.
            if (failures.First()) throw LevelFileError(Blame(name, *failures.First()));
        });
        return &*object;
    });
}

Object* LevelCreator::Spawn(const Json& data) {
    const LevelFileReader::StoredTransform stored = LevelFileReader::DeserializeTransform(data);
    const Vec3 position = stored.position.value_or(Vec3(0.f));
    const Quat rotation = stored.rotation.value_or(kNoRotation);
    if (data.contains("prefab")) {
        const Template source{Paths::ConvertAssetPath(RequiredText(data, "prefab"))};
        // The stored scale is not handed over here; only an object without a prefab gets it while
        // spawning.
        return Instantiate(source, {.position = position, .rotation = rotation});
    }
    LogDetail(
        "[LevelCreator] <color='yellow'>Warning</color> Level object has no prefab. Only LevelSerializables will be "
        "added");
    return SpawnEmptyObject(data, position, stored.scale.value_or(Vec3(1.f)), rotation);
}

Object* LevelCreator::SpawnEmptyObject(const Json& data, Vec3 position, Vec3 scale, Quat rotation) {
    Object* object = Object::Create("Level object");
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetRotation(rotation);
    object->GetTransform()->SetLocalScale(scale);
    // ProcessObject does not have the object yet at this point, so a failure in here has to
    // destroy it here.
    ForgettingOnFailure(Ref(object), [&] { AddNamedComponents(*object, data); });
    return object;
}

void LevelCreator::DeserializeObject(Object& object, const Json& data, bool deserializeChildren, int idOffset) {
    // The choice depends on the components present now, so those that the entry names must have
    // been added beforehand, as SpawnEmptyObject and DeserializeChildren do. Without such a
    // script, only the transform and the sprite renderer are read.
    if (auto* script = object.Get<LevelSerializable>()) {
        script->Deserialize(data, idOffset);
    } else {
        LevelFileReader::DeserializeUnserializable(data, object);
    }
    if (deserializeChildren && data.contains("children")) {
        DeserializeChildren(object, RequiredObject(data, "children"), idOffset);
    }
}

void LevelCreator::DeserializeChildren(Object& object, const Json& children, int idOffset) {
    // A level object's children come with its template; any other object's are made from the file.
    const bool areThere = object.Get<LevelSerializable>();
    // Children are paired by index, so with three in the template and two in the file none is
    // read, rather than some being given another's data.
    if (areThere && object.ChildCount() != std::ssize(children)) {
        return Log::Info("[LevelCreator] <color='red'>Error</color> Child count mismatch when deserializing");
    }
    // The keys run "0", "1", "2" and so on. Reading a child may destroy the parent, which ends the
    // loop.
    for (int index = 0; index < std::ssize(children) && object.IsAlive(); ++index) {
        try {
            const Json& entry = RequiredObject(children, std::to_string(index).c_str());
            const Ref child = areThere ? object.Child(index) : Object::Create(RequiredText(entry, "name"), &object);
            if (!areThere) AddNamedComponents(*child, entry);
            DeserializeObject(*child, entry, true, idOffset);
        } catch (const std::exception&) {
            // A child's error stops here: the rest of that child is not read, but its siblings
            // still are.
            Log::Info("[LevelCreator] <color='red'>Error</color> deserializing child");
        }
    }
}

void LevelCreator::ClearLevel() {
    for (Object* root : FindLevelRoots()) root->DestroyNow();
}

void LevelCreator::SimpleSaveLevel(const std::string& saveDirectory) {
    Log::Info("[LevelCreator] Saving to {}", saveDirectory);
    Log::Info("[LevelCreator] Save cancelled");
}

}  // namespace game
