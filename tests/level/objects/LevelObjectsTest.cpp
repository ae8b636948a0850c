/*
 * Checks the rules that objects in a level share: the order in which they begin, how they are
 * looked up, their ids, and what a checkpoint saves and restores. Two small components stand in
 * for real level objects and record what is called on them.
 */
#include "level/objects/CheckPointRestartHandler.h"
#include "level/objects/IRestartable.h"
#include "level/objects/LevelSerializable.h"
#include "support/WorldTest.h"

using namespace game;
using testing::ElementsAre;

namespace {

// Writes its order into a list shared by all the starters, so the list shows who began and when.
// `begun` must be set before BeginPlay is called.
struct Starter : LevelSerializable {
    int SerializableOrder() const override { return order; }
    void BeginPlay() override { begun->push_back(order); }

    int order = 0;
    std::vector<int>* begun = nullptr;
};

struct Counter : Component, IRestartable {
    void SaveState() override { saved = count; }
    // With nothing saved yet, the count stays as it is.
    void RestoreState() override { count = saved.value_or(count); }

    int count = 0;
    std::optional<int> saved;
};

using LevelObjectsTest = WorldTest;

TEST_F(LevelObjectsTest, ActiveObjectsBeginInOrderOnceThereAreEnough) {
    std::vector<int> begun;
    Starter* starter = nullptr;
    for (const int order : {1000, -150, 0, 700, 5}) {
        starter = Spawn<Starter>();
        starter->order = order;
        starter->begun = &begun;
    }
    // The last one made, with order 5, is switched off. That leaves four active ones, and 5 must
    // be absent from the list.
    starter->GetObject()->SetActive(false);

    // Asking for five must begin none of them, or the list below would hold entries twice.
    EXPECT_FALSE(LevelSerializable::BeginPlayAllSerializables(5));
    EXPECT_TRUE(LevelSerializable::BeginPlayAllSerializables(4));
    EXPECT_THAT(begun, ElementsAre(-150, 0, 700, 1000));
}

TEST_F(LevelObjectsTest, TheFirstOfAKindIsHandedOnOnlyWhenThereIsOne) {
    int calls = 0;
    EXPECT_EQ(LevelSerializable::GetFirstOf<Starter>([&](Starter*) { ++calls; }), nullptr);
    auto* starter = Spawn<Starter>();
    starter->GetObject()->SetTag("Blue");
    // Adds 1 only if the object handed on is the right one, so the count checks both the call and
    // its argument.
    EXPECT_EQ(LevelSerializable::GetFirstOf<Starter>([&](Starter* found) { calls += found == starter; }), starter);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(starter->GetTags(), "tag=Blue");
}

TEST_F(LevelObjectsTest, AnIdIsGivenOnceAndMustBeThereWhileActive) {
    auto* object = Spawn<Starter>();
    // A missing id is an error while the object is active, but reads as -1 while it is not.
    EXPECT_THROW(object->GetUniqueId(), std::invalid_argument);
    object->GetObject()->SetActive(false);
    EXPECT_EQ(object->GetUniqueId(), -1);
    object->GetObject()->SetActive(true);
    object->SetUniqueId(4);
    EXPECT_THROW(object->SetUniqueId(5), std::logic_error);
    EXPECT_EQ(LevelSerializable::FindSerializableById(4), object);
}

TEST_F(LevelObjectsTest, ACheckpointBringsBackOnlyWhatWentAfterIt) {
    const auto leaveCopy = [](const char* name) {
        Object* copy = Object::Create(name);
        copy->SetActive(false);
        CheckPointRestartHandler::AddDeletedObject(copy);
        return copy;
    };
    auto* counter = Spawn<Counter>();
    const Object* before = leaveCopy("Before");
    counter->count = 1;
    // Forgets "Before", so the restores below must leave it switched off.
    CheckPointRestartHandler::ResetDeletedObjects();
    CheckPointRestartHandler::SaveState();
    const Object* after = leaveCopy("After");
    // An object that is destroyed after being listed must not upset the restore.
    leaveCopy("Destroyed")->DestroyNow();

    // Failing twice shows that a restore does not use up the saved state.
    for (int failure = 0; failure < 2; ++failure) {
        counter->count = 9;
        CheckPointRestartHandler::RestoreState();
        EXPECT_EQ(counter->count, 1);
    }
    EXPECT_FALSE(before->IsActive());
    EXPECT_TRUE(after->IsActive());
}

}  // namespace
