/*
 * Feeds short level texts and a tiny kit to the level builder and checks the scene JSON or the
 * error that comes out. SceneOf does the whole trip from text to objects, while the outline test
 * works on a HexMap directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "level/SceneWriter.h"

namespace tools {
namespace {

using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

Json SceneOf(const std::string& lines) {
    const auto folder = std::filesystem::path(testing::TempDir()) / ("huemend-kit-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The unnamed stream closes at the end of this statement, so the file is complete before Kit
    // reads it.
    std::ofstream(folder / "Kit.json") << R"({
        "level": {"objects": []},
        "orb": {"name": "Orb", "places": 1, "settings": {"speed": null},
                "objects": [{"name": "$name", "Mover": {"speed": "$speed", "start": "$route"}}]}})";
    const Kit kit(folder);
    std::filesystem::remove_all(folder);
    return WriteScene(LevelSource::Parse("Test", "idea None.\nchapter Meadow\n" + lines), kit)["objects"];
}

TEST(LevelBuilderTest, OutlinesFollowTheShoreThePondAndTheIslet) {
    HexMap map;
    map.AddRow(1, {"-", ".", ".", "-", "-", "-", "-", "."});
    map.AddRow(2, {".", "~", "=", "T", "-", "-", "-"});
    map.AddRow(3, {"-", ".", ".", "-", "-", "-", "-", "-"});
    // The land forms a ring of six hexagons around the pond: 18 corners outside and 6 inside. The
    // lone cell at the end of row 1 adds the other 6.
    EXPECT_THAT(map.WalkableOutlines(), UnorderedElementsAre(SizeIs(18), SizeIs(6), SizeIs(6)));
}

TEST(LevelBuilderTest, ALineBecomesObjectsWithARouteAndOverrides) {
    const Json objects = SceneOf("orb h9\norb h9 j8+0.5,-1 speed=3 Eye/Glow.size=1,2");
    // With no speed and no route given, both settings are left out rather than written as null.
    EXPECT_EQ(objects[0].dump(), R"({"name":"Orb","Mover":{}})");
    EXPECT_EQ(objects[1].dump(),
              R"({"name":"Orb2","Mover":{"speed":3,"start":"Orb2Node1"},"overrides":{"Eye":{"Glow":{"size":[1,2]}}}})");
    EXPECT_EQ(objects[2]["WaypointNode"]["_nextNode"], "Orb2Node2");
    EXPECT_EQ(objects[3]["position"].dump(), "[3.2,0.85]");
}

TEST(LevelBuilderTest, AMistakeIsReportedWithItsLine) {
    for (const char* line : {"1 . . .", "2 . . . ? . . .", "wasp h3", "orb", "orb h3 sped=2", "orb h3 in=Nowhere"}) {
        EXPECT_THAT([&] { SceneOf(line); }, ThrowsMessage<std::runtime_error>(HasSubstr("line 3"))) << line;
    }
}

}  // namespace
}  // namespace tools
