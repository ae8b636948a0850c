/*
 * Builds atlases from small SVG drawings written to a temporary folder, then reads back the JSON
 * manifests and page images to check sizes, pivots, colours and the choice of atlas. The fixture
 * keeps one cache and one output folder for the whole test, so a second Build meets the results of
 * the first. The cache is also tested directly, and the packer on plain rectangles without any
 * drawing.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <random>

#include "atlas/Atlas.h"
#include "atlas/Drawings.h"
#include "atlas/Packer.h"
#include "common/Files.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class AtlasTest : public testing::Test {
protected:
    ~AtlasTest() override { fs::remove_all(_root); }

    void Write(const std::string& name, const std::string& content) { WriteFile(_root / "Textures" / name, content); }
    // The drawings are read anew on each call, so a file rewritten since the last build is picked
    // up.
    void Build() { BuildAtlases(Drawings(_root / "Textures").AllSprites(), _output, _cache); }
    json Manifest(const std::string& atlas) {
        return json::parse(ReadFile(_output / "Sprites" / ("Atlas-" + atlas + ".json")));
    }
    /// A pixel of the page, counted from the sprite's top left corner.
    Pixel PixelOf(const json& sprite, int x, int y) {
        // The coordinates may be negative, which reaches the pixels around the sprite's rectangle.
        return Picture::LoadPng(_output / sprite["page"].get<std::string>())
            .At(sprite["rect"][0].get<int>() + x, sprite["rect"][1].get<int>() + y);
    }

    // Declared first because the output and cache paths are built from it; the random suffix keeps
    // test processes that run at once apart.
    const fs::path _root = fs::temp_directory_path() / ("huemend-atlas-" + std::to_string(std::random_device()()));
    const fs::path _output = _root / "data";
    const AssetCache _cache{_root / "cache"};
};

TEST_F(AtlasTest, SheetSpritesAreCroppedAroundTheirOriginAndBled) {
    Write("Env/Props.svg", R"svg(<svg data-sheet="" data-resolution="2">
        <g id="Post" transform="translate(90 90)"><rect x="-2" y="-8" width="4" height="8" fill="#f80"/></g></svg>)svg");
    Build();

    const json post = Manifest("Env")["Textures/Env/Props/Post"];
    // The 4 x 8 shape becomes 8 x 16 pixels at resolution 2, and a margin of 2 on every side makes
    // 12 x 20.
    EXPECT_EQ(post["rect"][2], 12);
    EXPECT_EQ(post["rect"][3], 20);
    // The drawing's origin is at the middle of the post's foot, 2 pixels above the lower edge of
    // 20, hence 0.1.
    EXPECT_EQ(post["pivot"], json({0.5, 0.1}));
    EXPECT_EQ(post["pixelsPerUnit"], 48);
    EXPECT_EQ(PixelOf(post, 2, 2), (Pixel{0xff, 0x88, 0, 255}));
    // Outside the sprite the colour goes on with alpha 0, so that filtering at the edge mixes in
    // no foreign colour.
    EXPECT_EQ(PixelOf(post, -3, -3), (Pixel{0xff, 0x88, 0, 0}));
}

TEST_F(AtlasTest, AWholeFileKeepsItsFrameAndRepeatsItsEdge) {
    Write("UI/Panel.svg", R"(<svg viewBox="0 0 8 4" data-border="1 0 2 0"><path d="M0 0h8v4H0z" fill="#fff"/></svg>)");
    Build();

    const json panel = Manifest("UI")["Textures/UI/Panel"];
    // The 8 units of the view box become 24 pixels, three for each, so the border of 1 and 2 units
    // below becomes 3 and 6.
    EXPECT_EQ(panel["rect"][2], 24);
    EXPECT_EQ(panel["pivot"], json({0.5, 0.5}));
    EXPECT_EQ(panel["border"], json({3, 0, 6, 0}));
    // Unlike a sheet sprite, a whole file repeats its edge opaquely beyond its rectangle.
    EXPECT_EQ(PixelOf(panel, -2, -2), (Pixel{255, 255, 255, 255}));
}

TEST_F(AtlasTest, VariantsRecolourBorrowedShapesAndFollowTheirEdits) {
    Write("Shapes.svg", R"svg(<svg data-sheet=""><defs>
        <linearGradient id="paint"><stop stop-color="var(--leaf)"/></linearGradient>
        <rect id="leaf" width="4" height="4" fill="url(#paint)"/></defs></svg>)svg");
    Write("Env/Tree.svg", R"svg(<svg viewBox="0 0 4 4" data-variants="Day Night" data-atlas="var(--page, Rest)">
        <use href="../Shapes.svg#leaf"/></svg>)svg");
    // Day names its page and goes to the atlas Day; Night does not and falls back to Rest. The
    // brace inside the comment must not upset the reading of the rules.
    Write("Palettes.css", "/* { */ .Day { --leaf: #0f0; --page: Day } .Night { --leaf: #00f }");
    Build();
    EXPECT_EQ(PixelOf(Manifest("Day")["Textures/Env/Tree_Day"], 5, 5), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(PixelOf(Manifest("Rest")["Textures/Env/Tree_Night"], 5, 5), (Pixel{0, 0, 255, 255}));

    // Neither drawing changes here, only the palette they borrow from, and that alone must cause a
    // new build.
    Write("Palettes.css", ".Day { --leaf: #0f0 } .Night { --leaf: #f00 }");
    Build();
    EXPECT_EQ(PixelOf(Manifest("Rest")["Textures/Env/Tree_Night"], 5, 5), (Pixel{255, 0, 0, 255}));
    // Day has lost its page and moved to Rest, so the manifest it leaves behind has to go.
    EXPECT_FALSE(fs::exists(_output / "Sprites/Atlas-Day.json"));
}

TEST_F(AtlasTest, FaultsNameTheDrawingAndTheCause) {
    const std::pair<std::string, std::string> faults[] = {
        {R"(<use id="A" href="#gone"/>)", "#gone"},
        {R"(<g id="A"><use href="#A"/></g>)", "uses itself"},
        {R"svg(<circle id="A" r="1" fill="var(--ink)"/>)svg", "--ink"},
        {R"(<circle id="A" r="1" class="Mauve"/>)", "Mauve"},
        {R"(<circle id="A" r="1"/><circle id="A" r="2"/>)", "twice"},
        {R"(<g id="A"/>)", "paints nothing"},
        {"\n<g>", "line 2"},
    };
    for (const auto& [content, cause] : faults) {
        Write("Bad.svg", R"(<svg data-sheet="">)" + content + "</svg>");
        EXPECT_THAT([&] { Build(); }, testing::ThrowsMessage<std::runtime_error>(
                                          testing::AllOf(testing::HasSubstr("Bad"), testing::HasSubstr(cause))));
    }
}

TEST_F(AtlasTest, TheCacheProducesOnceAndKeepsNothingOfAFailure) {
    // Fails after writing a file, under the same key as the calls below: they must produce afresh
    // and not be given half.txt.
    EXPECT_ANY_THROW(_cache.Derive("inputs", _output, [](const fs::path& folder) {
        WriteFile(folder / "half.txt", "");
        throw std::runtime_error("interrupted");
    }));
    int runs = 0;
    const auto produce = [&](const fs::path& folder) { WriteFile(folder / "a/b.txt", std::to_string(++runs)); };
    _cache.Derive("inputs", _output, produce);
    fs::remove_all(_output);

    EXPECT_THAT(_cache.Derive("inputs", _output, produce), testing::ElementsAre(_output / "a/b.txt"));
    // The output was deleted, yet the text is still that of the first run: the second call
    // restored it without calling `produce`, which would have written "2".
    EXPECT_EQ(ReadFile(_output / "a/b.txt"), "1");
}

TEST(PackerTest, RectanglesStayOnTheirPagesAndApart) {
    // The first rectangle is wider than the 64 asked for, so its page has to be wider too.
    std::vector<PixelSize> sizes{{90, 10}};
    // Varied but repeatable sizes, up to 30 wide and 23 high: i = 5 gives 6 x 10.
    for (int i = 0; i < 60; ++i) sizes.push_back({1 + i * 7 % 30, 1 + i * 11 % 23});
    const Packing packing = Pack(sizes, 64);

    std::set<std::array<int, 3>> taken;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const auto [page, left, top] = packing.places[i];
        ASSERT_LE(left + sizes[i].width, packing.pages[page].width);
        ASSERT_LE(top + sizes[i].height, packing.pages[page].height);
        // Claims every pixel of the rectangle, row by row: at width 6, n = 8 is column 2 of row 1.
        // An insertion that fails means another rectangle already holds that pixel.
        for (int n = 0; n < sizes[i].width * sizes[i].height; ++n) {
            ASSERT_TRUE(taken.insert({page, left + n % sizes[i].width, top + n / sizes[i].width}).second);
        }
    }
}

}  // namespace
}  // namespace tools
