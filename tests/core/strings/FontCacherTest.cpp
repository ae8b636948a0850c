/*
 * These tests count the glyphs in the shared atlas before and after caching, so a rise means that
 * something was drawn and an equal count means that it was there already. Fonts are queued first
 * and drawn by BeginFontCaching. Because the atlas is shared, only differences in its count are
 * compared.
 */
#include "core/strings/FontCacher.h"

#include "core/strings/StringManager.h"
#include "engine/scene/Template.h"
#include "engine/text/GlyphAtlas.h"
#include "level/flow/LoadingSceneLoader.h"
#include "support/RenderTest.h"

namespace game {
namespace {

using engine::GlyphAtlas;

/// The printable characters of US-ASCII, the space among them.
constexpr size_t kPrintable = 95;

class FontCacherTest : public RenderTest {};

TEST_F(FontCacherTest, DrawsThePrintableCharactersOfEachFontSizeAndStyleOnce) {
    GlyphAtlas& atlas = GlyphAtlas::Get();
    const size_t before = atlas.Count();
    FontCacher::AddFontForCaching({kDefaultFont, 37});
    FontCacher::AddFontForCaching({"", 37});  // A font that has gone.
    FontCacher::BeginFontCaching();
    const size_t oneFont = atlas.Count();
    EXPECT_EQ(oneFont - before, kPrintable);

    // Neither a second run nor a text in the same font and size may add a glyph.
    FontCacher::BeginFontCaching();
    GlyphAtlas::Get().Prepare("Draw a way, Doda!", {.font = kDefaultFont, .size = 37});
    EXPECT_EQ(atlas.Count(), oneFont);

    FontCacher::AddFontForCaching({kDefaultFont, 37, FontCacher::FontStyle::Bold});
    FontCacher::BeginFontCaching();
    // Bold glyphs are kept apart from regular ones, so they cost another full set of 95.
    EXPECT_EQ(atlas.Count() - oneFont, kPrintable);
}

TEST_F(FontCacherTest, TheLoadingSceneCachesTheInterfaceFontAtItsEightSizes) {
    Instantiate(Template{"Prefabs/Managers/StringManager"});
    const FontFamily font = StringManager::Instance()->GetFont(StringManager::FontType::UI);
    GlyphAtlas& atlas = GlyphAtlas::Get();
    const size_t before = atlas.Count();
    Spawn<LoadingSceneLoader>()->CacheFonts();
    // The bound is 6 * 95 = 570 glyphs, below the 760 of eight full sets; whether all eight sizes
    // are covered is told by the loop below.
    EXPECT_GE(atlas.Count() - before, 6 * kPrintable);
    const size_t cached = atlas.Count();
    for (const float size : {12.f, 15.f, 22.f, 37.f, 50.f, 72.f, 252.f, 300.f})
        atlas.Prepare("Draw a way, Doda!", {.font = font, .size = size});
    EXPECT_EQ(atlas.Count(), cached);
}

}  // namespace
}  // namespace game
