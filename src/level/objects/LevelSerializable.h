/// Base of everything a level is made of: it starts with the level, in order, and level files can store it.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/base/Json.h"
#include "engine/scene/World.h"

namespace engine {
class Camera;
}

namespace game {

/// Register a derived class with `REGISTER_COMPONENT(Class, LevelSerializable)`.
class LevelSerializable : public Component {
public:
    enum class ObjectType { StartPoint, EndPoint, Resource, Obstacle, Enemy, Recolourable, Misc };

    static constexpr int kNoId = -1;

    static void Describe(Fields<LevelSerializable>& fields);

    /// Calls `BeginPlay` on every active level object, by ascending order, including those that have begun before.
    /// False, with nothing started, when there are too few.
    static bool BeginPlayAllSerializables(int minCountToBegin);
    static void BeginPlayAllSerializablesForce() { BeginPlayAllSerializables(0); }
    static bool HasEnoughSerializablesToBegin(int minCountToBegin);
    /// Calls `BeginPlay` on just these, by ascending order.
    static void BeginPlayInOrder(std::vector<LevelSerializable*> objects);

    /// Takes every active level object's id away, and has ids handed out from 0 again.
    static void ResetUniqueIds();
    static LevelSerializable* FindSerializableById(int id);

    /// The first active T, which `callback` is also given when there is one.
    template <class T, class Callback>
    static T* GetFirstOf(Callback callback) {
        T* first = World::Find<T>();
        if (first) callback(first);
        return first;
    }

    /// Lower orders begin play first. Nothing may rely on the order among equals.
    virtual int SerializableOrder() const { return 0; }
    /// Negative when this begins before `other`, positive when after it or when `other` is null.
    virtual int CompareTo(const LevelSerializable* other) const;
    /// The level starts: all its objects exist, and the game controller is initialised.
    virtual void BeginPlay() {}
    /// Just before the object is written to a level file.
    virtual void PreSerialize() {}
    /// Reads the object's entry of a level file.
    virtual void Deserialize(const Json& data, int idOffset);

    /// What a level file's links name this object by. Throws `std::invalid_argument` for an active object without one.
    int GetUniqueId() const;
    bool HasUniqueId(int id) const { return id == _uniqueId && id != kNoId; }
    /// `kNoId` takes the next free one. Throws `std::logic_error` when the object has an id already.
    void SetUniqueId(int newUniqueId);

    /// The camera that the object took when it began, or else the main one.
    Camera* MainCamera() const;
    std::string GetTags() const { return "tag=" + GetObject()->Tag(); }

    bool SerializeChildren = true;
    ObjectType SerializableType = ObjectType::StartPoint;

protected:
    explicit LevelSerializable(ObjectType type = ObjectType::StartPoint) : SerializableType(type) {}

    Ref<Camera> _mainCamera;

private:
    static inline int _nextGlobalUniqueId = 0;

    int _uniqueId = kNoId;
};

}  // namespace game
