#include "core/strings/FontCacher.h"

#include "engine/text/GlyphAtlas.h"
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

    FontCacher::BeginFontCaching();
    GlyphAtlas::Get().Prepare("Draw a way, Doda!", {.font = kDefaultFont, .size = 37});
    EXPECT_EQ(atlas.Count(), oneFont);

    FontCacher::AddFontForCaching({kDefaultFont, 37, FontCacher::FontStyle::Bold});
    FontCacher::BeginFontCaching();
    EXPECT_EQ(atlas.Count() - oneFont, kPrintable);
}

}  // namespace
}  // namespace game
