#include "level/flow/LoadingSceneLoader.h"

#include "core/strings/StringManager.h"
#include "engine/text/GlyphAtlas.h"
#include "support/LevelTest.h"

using namespace game;

namespace {

constexpr size_t kPrintable = 95;  ///< The characters of US-ASCII that have a shape, and the space.
constexpr std::string_view kSample = "Huemend 1-10: Draw a way, Doda! (100%)";

class LoadingSceneLoaderTest : public LevelTest {};

TEST_F(LoadingSceneLoaderTest, TheFirstLoadingScreenCachesTheInterfaceFontBeforeTheMenuLoads) {
    const engine::GlyphAtlas& atlas = engine::GlyphAtlas::Get();
    const size_t before = atlas.Count();
    Scenes::Open("InitialLoadingScene");
    StepFrames();
    EXPECT_LT(atlas.Count() - before, kPrintable) << "the loading screen should show before the caching stalls it";
    ASSERT_TRUE(StepUntilIn("LevelSelectionCircle"));
    const size_t cached = atlas.Count();
    EXPECT_GE(cached - before, kPrintable);

    // Text in that font at any of the menus' sizes now finds every glyph drawn.
    const FontFamily font = StringManager::Instance()->GetFont(StringManager::FontType::UI);
    for (const float size : {12.f, 15.f, 22.f, 37.f, 50.f, 72.f, 252.f, 300.f}) {
        engine::GlyphAtlas::Get().Prepare(kSample, {.font = font, .size = size, .tags = false});
        EXPECT_EQ(atlas.Count(), cached) << size;
    }
}

}  // namespace
