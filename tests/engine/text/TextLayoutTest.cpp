/*
 * Lays out marked-up text and checks the result as data: the plain text left after the tags, the
 * glyphs with their style, the links, the line count and whether the text overflows its box.
 * GlyphBitmap comes in only where two glyphs must be compared by their shape.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/text/GlyphBitmap.h"

namespace engine {
namespace {

constexpr Vec2 kUnlimited{0.f};

TEST(TextLayout, KnownTagsVanishAndAnythingElseStays) {
    // Tags that are unknown, have a malformed value or close something never opened stay in the
    // text as written, and a byte that is not valid UTF-8 becomes U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><i>b</i><br>c", "ab\nc"},
        {"<size=80%>a</size><color=#ff0000>b</color><link=\"x\">c</link>", "abc"},
        {"a < b > c", "a < b > c"},
        {"<wave>a</wave></b>", "<wave>a</wave></b>"},
        {"<color=#12>a<size=-3><size=>", "<color=#12>a<size=-3><size=>"},
        {"a\xff", "a\uFFFD"},
    };
    for (const auto& [source, plain] : cases) EXPECT_EQ(TextLayout::Make(source, {}, kUnlimited).plain, plain);
}

TEST(TextLayout, TagsStyleOnlyWhatTheyEnclose) {
    // The colour closes while the size opened inside it is still open, so c has lost the red but
    // keeps the half size.
    const auto layout = TextLayout::Make("a<color=#ff0000><size=50%>b</color><link=home>c</link></size>d", {}, {});
    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_EQ(layout.glyphs[1].color, Color::FromHex(0xff0000));
    EXPECT_FALSE(layout.glyphs[2].color);
    EXPECT_FLOAT_EQ(layout.glyphs[2].size, layout.glyphs[3].size / 2);
    ASSERT_EQ(layout.links.size(), 1u);
    EXPECT_EQ(layout.links[0].id, "home");
    EXPECT_TRUE(layout.links[0].area.Contains(layout.glyphs[2].origin + Vec2(1.f)));
}

TEST(TextLayout, WrapsThenShrinksThenReportsOverflow) {
    const char* text = "The sun has not risen since the Void settled on the peak";
    const Vec2 box(400.f, 100.f);
    const auto fixed = TextLayout::Make(text, {.size = 42.f}, box);
    EXPECT_GT(fixed.lineCount, 2);
    EXPECT_TRUE(fixed.overflows);

    const auto fitted = TextLayout::Make(text, {.autoSize = true}, box);
    EXPECT_FALSE(fitted.overflows);
    // One more than the fitted size must overflow, which shows that fitting finds nearly the
    // largest size. Without wrapping the text is too long even when shrunk, so the shrinking has a
    // lower limit.
    EXPECT_TRUE(TextLayout::Make(text, {.size = fitted.size + 1.f}, box).overflows);
    EXPECT_TRUE(TextLayout::Make(text, {.wrap = false, .autoSize = true}, box).overflows);
}

TEST(TextLayout, ArabicIsJoinedAndRunsRightToLeft) {
    const TextStyle style{.font = "Comfortaa, Noto Sans Arabic", .rightToLeft = true};
    // The first and last letters are the same, so different glyph indices can come only from
    // joining. Glyphs run from left to right, which puts character 0 last.
    const auto word = TextLayout::Make("لعل", style, kUnlimited);
    ASSERT_EQ(word.glyphs.size(), 3u);
    EXPECT_EQ(word.glyphs.back().character, 0);
    EXPECT_NE(word.glyphs.front().id.index, word.glyphs.back().id.index) << "initial and final forms differ";
}

TEST(TextLayout, EachLanguageGetsItsOwnFaceAndGapsAreCounted) {
    const auto japanese = TextLayout::Make("直", {.font = "Comfortaa, Noto Sans CJK JP"}, kUnlimited);
    const auto chinese = TextLayout::Make("直", {.font = "Comfortaa, Noto Sans CJK SC"}, kUnlimited);
    EXPECT_EQ(japanese.missingGlyphs + chinese.missingGlyphs, 0);
    EXPECT_NE(GlyphBitmap::Draw(japanese.glyphs.at(0).id, 32.f, 0.f).coverage,
              GlyphBitmap::Draw(chinese.glyphs.at(0).id, 32.f, 0.f).coverage);
    EXPECT_EQ(TextLayout::Make("a\U000E1234", {}, kUnlimited).missingGlyphs, 1);
}

}  // namespace
}  // namespace engine
