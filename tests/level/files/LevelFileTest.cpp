/*
 * Checks that objects written as level JSON read back the same, and that a file which cannot be
 * built is refused without leaving anything in the world. Written plays the authoring side and
 * Entry makes the smallest entry the reader accepts, while LevelCreator does the reading. Signpost
 * offers one field of each kind the tests need. Links are stored as ids, which the reader shifts
 * by an offset, so a copy's links lead to its fellow copies and not to the originals.
 */
#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "level/files/GoLinkTest.h"
#include "level/files/LevelCreator.h"
#include "level/files/LevelFileWriter.h"
#include "level/files/SerializePolygonCollider.h"
#include "level/files/TypeConverters.h"
#include "level/objects/Markers.h"
#include "support/WorldTest.h"
#include "visuals/effects/EffectPool.h"

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// A component with a number, text, enumeration, colour, link and template field, so that one
// object exercises many of the format's conversions. A file finds the fields by the names given in
// Describe.
struct Signpost : LevelSerializable {
    enum class Way { LeftDown, RightUp };

    static void Describe(Fields<Signpost>& fields) {
        fields.Add("count", &Signpost::count).Add("height", &Signpost::height).Add("lit", &Signpost::lit);
        fields.Add("words", &Signpost::words).Add("way", &Signpost::way).Add("paint", &Signpost::paint);
        fields.Add("next", &Signpost::next).Add("spare", &Signpost::spare);
    }

    int count = 0;
    float height = 0.f;
    bool lit = false;
    std::string words;
    Way way = Way::LeftDown;
    Color paint;
    Ref<Signpost> next;
    Template spare;
};
// Registration lets a file name the class. An unregistered name ends in "Unknown class", as the
// hostile cases below show.
REGISTER_COMPONENT(Signpost, LevelSerializable);

// Builds an entry with the given scripts. Whatever is in more goes in last and replaces whole
// top-level keys, so a "transform" given there takes the place of the empty one.
Json Entry(const char* serializables, const char* more = "{}") {
    Json entry{{"name", "Thing"}, {"tag", "Untagged"}, {"layer", 0}, {"transform", Json::object()}};
    entry["serializables"] = Json::parse(serializables);
    entry.update(Json::parse(more));
    return entry;
}

/// As the authoring tools write an object.
Json Written(Object* object) {
    Json entry = Entry("{}");
    entry["transform"] = LevelFileWriter::SimpleSerializeJsonTransform(object->GetTransform());
    for (LevelSerializable* script : object->GetAll<LevelSerializable>()) {
        // Comes before the fields are read, so that a script can first bring what it stores up to
        // date.
        script->PreSerialize();
        const ClassInfo& type = *script->GetClass();
        // Keyed by class name, so of two scripts of one class on the same object the later would
        // replace the earlier.
        entry["serializables"][type.name] = LevelFileWriter::ParseFieldsBehaviour(type, *script);
    }
    return entry;
}

class LevelFileTest : public WorldTest {
protected:
    // Goes through text rather than handing over the JSON, so the parser is part of what is
    // tested.
    std::vector<Object*> Load(const Json& file, int idOffset = 0) {
        return creator->LoadLevelText(file.dump(), idOffset, false);
    }

    LevelCreator* creator = Spawn<LevelCreator>();
};

TEST_F(LevelFileTest, WhatIsWrittenReadsBackWithItsLinksInsideTheCopy) {
    auto* post = Spawn<Signpost>();
    auto* links = Spawn<GoLinkTest>();
    auto* edges = Spawn<SerializePolygonCollider>();
    post->GetTransform()->SetPosition(Vec3(1.5f, -2.f, 3.f));
    post->GetTransform()->SetAngle(30.f);
    post->count = -7, post->height = 0.1f, post->lit = true, post->words = "\"Left\"",
    post->way = Signpost::Way::RightUp;
    post->paint = {1.f, 0.5f, 0.f, 1.f}, post->next = post, post->spare = {"Prefabs/Level/MainCamera"};
    links->someTransform = post->GetTransform();
    links->someVectors = {{1.f, 2.f, 3.f}};
    // The empty link in the middle must keep its place in the list, or the one after it would move
    // up.
    links->someObjects = {post->GetObject(), nullptr, edges->GetObject()};
    edges->_linkedCollider = edges->GetObject()->Add<PolygonCollider>();
    edges->_linkedCollider->SetPaths({{{0, 0}, {1.25f, 0}, {0, 1}}, {{5, 5}, {6, 5}, {5, 6}}});
    LevelSerializable::ResetUniqueIds();
    // With the counter reset, passing -1 makes the scripts take fresh ids from 0 on. The post gets
    // 0, which the offset of 16384 turns into 16384 for its copy.
    for (LevelSerializable* script : World::FindAll<LevelSerializable>()) script->SetUniqueId(-1);

    // The keys are out of order on purpose: the roots come back as they stand in the file, 7, 0,
    // 2, and "notes" is passed over. The links come first and point to objects further down, so
    // they can be resolved only once those exist.
    const Json file{{"7", Written(links->GetObject())},
                    {"notes", 1},
                    {"0", Written(post->GetObject())},
                    {"2", Written(edges->GetObject())}};
    EXPECT_EQ(file["0"]["serializables"]["Signpost"]["paint"]["value"], "RGBA(1.000, 0.500, 0.000, 1.000)");
    const std::vector<Object*> roots = Load(file, 16384);

    ASSERT_EQ(roots.size(), 3u);
    const Signpost& copy = *roots[1]->Get<Signpost>();
    EXPECT_EQ(copy.GetUniqueId(), 16384);
    EXPECT_EQ(std::tie(copy.count, copy.height, copy.lit, copy.words, copy.way, copy.paint, copy.spare),
              std::tie(post->count, post->height, post->lit, post->words, post->way, post->paint, post->spare));
    // The post was linked to itself, so its copy has to point to the copy and not back to the
    // post.
    EXPECT_EQ(copy.next.Get(), &copy);
    EXPECT_EQ(copy.GetTransform()->Position(), Vec3(1.5f, -2.f, 3.f));
    EXPECT_NEAR(copy.GetTransform()->Angle(), 30.f, 0.001f);
    const GoLinkTest& copiedLinks = *roots[0]->Get<GoLinkTest>();
    EXPECT_EQ(copiedLinks.someTransform.Get(), copy.GetTransform());
    EXPECT_EQ(copiedLinks.someVectors, links->someVectors);
    EXPECT_THAT(copiedLinks.someObjects, ElementsAre(roots[1], nullptr, roots[2]));
    EXPECT_EQ(roots[2]->Get<PolygonCollider>()->Paths(), edges->_linkedCollider->Paths());

    creator->ClearLevel();
    // Three originals and three copies stood here before the clearing, and three scripts are left.
    EXPECT_EQ(World::FindAll<LevelSerializable>().size(), 3u);
}

TEST_F(LevelFileTest, PropertiesAreWrittenOnlyWhenAskedAndTheirMissingLinksLoggedPlainly) {
    auto* links = Spawn<GoLinkTest>();
    links->SetEnabled(false);
    const ClassInfo& type = *links->GetClass();
    // Properties such as enabled are left out unless the third argument asks for them.
    EXPECT_FALSE(LevelFileWriter::ParseFieldsBehaviour(type, *links).contains("enabled"));
    EXPECT_EQ(LevelFileWriter::ParseFieldsBehaviour(type, *links, true)["enabled"]["value"], "False");

    std::vector<std::string> lines;
    const Log::Listener listener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    const FieldInfo& enemy = *type.FindField("someEnemyScript");
    // A missing link is written as -1. Writing it as a property logs one line about it, while
    // writing the same link as a field logs none.
    EXPECT_EQ(LevelFileWriter::ParseSinglePropertyBehaviour(enemy, *links)["value"], "-1");
    EXPECT_THAT(lines, ElementsAre(HasSubstr("[LevelCreator] Referenced")));
    lines.clear();
    LevelFileWriter::ParseSingleFieldBehaviour(enemy, *links);
    EXPECT_THAT(lines, ElementsAre());
}

TEST_F(LevelFileTest, AHeaderIsBuiltLikeAnyOtherEntry) {
    const Object* built = creator->ProcessHeader(Entry(R"({"Signpost": {"count": {"value": "4", "type": "int"}}})"), 0);
    ASSERT_TRUE(built && built->Get<Signpost>());
    EXPECT_EQ(built->Get<Signpost>()->count, 4);
    // The entry does not name this component; building the header adds it.
    EXPECT_TRUE(built->Get<SpawnedDeletable>());
}

TEST_F(LevelFileTest, TheSimpleSaveWritesNothing) {
    const auto folder = std::filesystem::temp_directory_path() / "huemend-simple-save";
    std::vector<std::string> lines;
    const Log::Listener listener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    // The call logs where it would save and that it was cancelled, and must not even create the
    // folder.
    creator->SimpleSaveLevel(folder.string());
    EXPECT_THAT(lines, ElementsAre("[LevelCreator] Saving to " + folder.string(), "[LevelCreator] Save cancelled"));
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(LevelFileTest, VectorsNeedTheirParenthesesAndColoursDoNot) {
    // A missing third number is read as 0.
    EXPECT_EQ(TypeConverters::GetVector3("(1.5, 2)"), Vec3(1.5f, 2.f, 0.f));
    // Without parentheses the result is zero and no error is raised. A transform's position in a
    // level file is another matter: there "1,2,3" is read as it stands.
    EXPECT_EQ(TypeConverters::GetVector2("1.5, 2"), Vec2(0.f));
    EXPECT_EQ(TypeConverters::GetColor("1,0.5,0,1"), TypeConverters::GetColor("RGBA(1.000, 0.500, 0.000, 1.000)"));
}

TEST_F(LevelFileTest, ANestedTypeIsWrittenWithAPlusEvenWhereItsEnumerationLivesApart) {
    using LevelFileFormat::NameOfType;
    EXPECT_EQ(NameOfType(TypeOf<Signpost::Way>()), "Signpost+Way");
    // The name in a file has to be the one with the plus, even where the C++ enumeration is
    // declared outside the class it is named after. A list adds [] to the name of its element.
    EXPECT_EQ(NameOfType(TypeOf<EffectPool::EffectType>()), "EffectPool+EffectType");
    EXPECT_EQ(NameOfType(TypeOf<std::vector<Signpost::Way>>()), "Signpost+Way[]");
    // Compared by address, so the lookup must return the very type object that TypeOf gives.
    EXPECT_EQ(LevelFileFormat::GetType("EffectPool+EffectType",
                                       ClassInfo::Find("SpawnEffectInteractable")->FindField("_effectType")),
              &TypeOf<EffectPool::EffectType>());
}

TEST_F(LevelFileTest, WhatDoesNotFitIsSkippedAndTheRestIsRead) {
    // The post holds a field that does not exist, text for a number, and an unknown type, with the
    // good count last to show that reading went on past them. Its one child has no name and is
    // dropped.
    const Json post = Entry(R"({"Signpost": {
        "gone": {"value": "1", "type": "int"}, "height": {"value": "tall", "type": "string"},
        "lit": {"value": "1", "type": "NoSuchType"}, "way": {"value": "rightup", "type": "Signpost+Way"},
        "count": {"value": "3", "type": "int"}}, "RigidBody": {}})",
                            R"({"children": {"0": {}}})");
    // A broken child costs only itself, and its sibling is still built. An entry at the top of the
    // file is treated more strictly: without a name it fails the whole file.
    const Json group = Entry("{}", R"({"children": {"0": {"name": "Broken"},
        "1": {"name": "Fine", "transform": {"position": "1,2,3"}, "serializables": {"DummySerializable": {}}}}})");
    const std::vector<Object*> roots = Load({{"0", post}, {"1", group}});

    EXPECT_EQ(roots[0]->Get<Signpost>()->count, 3);
    EXPECT_EQ(roots[0]->Get<Signpost>()->height, 0.f);
    EXPECT_EQ(roots[0]->ChildCount(), 0);
    EXPECT_EQ(roots[1]->FindChild("Fine")->GetTransform()->Position(), Vec3(1.f, 2.f, 3.f));
}

TEST_F(LevelFileTest, ALimitStopsEarlyAndAnAsyncLoadEndsSwitchedOff) {
    const Json file{{"0", Entry("{}")}, {"1", Entry("{}")}};
    // A limit of 0 still lets the first of the two entries through.
    EXPECT_EQ(creator->LoadLevelText(file.dump(), 0, false, 0).size(), 1u);

    // The routine runs over several frames, so its result is picked up from _lastLoadedObjects
    // after a second and not from a return value.
    creator->StartRoutine(creator->LoadLevelAsync("Levels/Signposts", 0, true));
    StepSeconds(1.f);
    ASSERT_EQ(creator->_lastLoadedObjects.size(), 1u);
    // The loaded object waits switched off, and whoever started the load has to switch it on.
    EXPECT_FALSE(creator->_lastLoadedObjects[0]->IsActive());
}

TEST_F(LevelFileTest, HostileFilesRaiseTheReadersErrorAndLeaveNothing) {
    // Wraps scripts and extra keys into a file of one entry, so that a case shows little more than
    // what is wrong with it.
    const auto with = [](const char* serializables, const char* more = "{}") {
        return Json{{"0", Entry(serializables, more)}}.dump();
    };
    // One zero and 20000 more make an array of 20001 values, which is short as text but too many
    // to accept. The case that uses it adds the closing brackets.
    std::string crowd = R"({"0": [0)";
    for (int i = 0; i < 20000; ++i) crowd += ",0";
    // Each text is paired with a part of the message it must raise, so that a file refused for
    // some other reason does not pass. Among them are a deep nesting of 100000 brackets, numbers
    // out of range, links where none can go, and a path count far beyond the paths given.
    const std::pair<std::string, const char*> cases[] = {
        {"[]", "not a JSON object"},
        {R"({"0": )" + std::string(100000, '['), "nested too deeply"},
        {crowd + "]}", "too many"},
        {R"({"0": 5})", "\"name\" is missing"},
        {with("{}", R"({"layer": 99})"), "no layer"},
        {with("{}", R"({"layer": 1e30})"), "not an integer"},
        {with("{}", R"({"transform": {"position": "1,2"}})"), "not a number"},
        {with("{}", R"({"transform": {"scale": "1,1e99,1"}})"), "not a number"},
        {with("{}", R"({"prefab": "../../etc/passwd"})"), "[LevelCreator]"},
        {with("[1]"), "not an object"},
        {with(R"({"Nobody": {}})"), "Unknown class"},
        {Json{{"0", Entry("{}")}, {"1", Entry(R"({"Nobody": {}})")}}.dump(), "Unknown class"},
        {with(R"({"Signpost": {"count": {"value": "1"}}})"), "\"type\" is missing"},
        {with(R"({"Signpost": {"count": {"value": "99999999999", "type": "int"}}})"), "not an integer"},
        {with(R"({"Signpost": {"next": {"value": "3", "type": "Signpost"}}})"), "reference not found! - 103"},
        {with(R"({"Signpost": {"next": {"value": "2147483647", "type": "Signpost"}}})"), "too large"},
        {with(R"({"Signpost": {"count": {"value": "3", "type": "Object"}}})"), "no place for a link"},
        {with(R"({"Signpost": {"next": {"value": ["3"], "type": "Object[]"}}})"), "no place for a link"},
        {with(R"({"GoLinkTest": {"someObjects": {"value": "0", "type": "Object[]"}}})"), "does not contain array"},
        {with(R"({"GoLinkTest": {"_uniqueId": {"value": "0", "type": "int"},
                  "someObjects": {"value": ["Prefabs/Level/Base", "0"], "type": "Object[]"}}})"),
         "no place for a link"},
        {with(R"({"SerializePolygonCollider": {"_colliderString":
                  {"value": "{\"pathCount\": 2000000000, \"paths\": {}}", "type": "string"}}})"),
         "lacks a path"},
    };
    // Nothing of a file that fails stays: not its first entries, nor the one it failed in, named or not yet.
    for (const auto& [text, complaint] : cases) {
        // The offset of 100 shows in two of the messages: a link to 3 is looked up as 103, and
        // 2147483647 plus 100 no longer fits an int.
        const auto load = [&] { creator->LoadLevelText(text, 100, false); };
        EXPECT_THAT(load, ThrowsMessage<LevelFileError>(HasSubstr(complaint))) << text.substr(0, 200);
        EXPECT_FALSE(World::FindByName("Thing") || World::FindByName("Level object")) << text.substr(0, 200);
    }
    // A level name that climbs out of its folder gets the same type of error as bad content, so
    // callers need to catch just one.
    EXPECT_THROW(creator->LoadLevel("Levels/../../outside", 0, false), LevelFileError);
}

TEST_F(LevelFileTest, ALevelObjectWithoutThePiecesItsTemplateGivesItIsRefusedAndGone) {
    // Each script is added to a bare object, which lacks the child that the script's template
    // would have brought along.
    const std::pair<const char*, const char*> cases[] = {
        {"TrapScript", "child \"LeftPoint\""},
        {"TrapButtonScript", "child \"Sprite\""},
        {"ShieldScript", "child \"Top\""},
        {"StopTotemScript", "child \"Top\""},
    };
    // Fails the test if anything is logged as an error: the complaint has to travel in the
    // exception alone.
    const Log::Listener errors(
        [](Log::Level level, std::string_view line) { EXPECT_NE(level, Log::Level::Error) << line; });
    for (const auto& [component, child] : cases) {
        // Doubled braces stand for single ones in fmt, so the first case becomes {"TrapScript":
        // {}}.
        const Json file{{"0", Entry(fmt::format(R"({{"{}": {{}}}})", component).c_str())}};
        const std::string blame = fmt::format("Object \"Thing\" cannot be built: its {} needs a {}", component, child);
        EXPECT_THAT([&] { Load(file); }, ThrowsMessage<LevelFileError>(HasSubstr(blame)));
        // The refused object must be gone under its provisional name as well, and must not be
        // listed among the level's roots.
        EXPECT_FALSE(World::FindByName("Level object")) << component;
        EXPECT_TRUE(LevelCreator::FindLevelRoots().empty()) << component;
    }
}

}  // namespace
