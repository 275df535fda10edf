/*
 * Tests that text is measured, laid out and drawn with its kerning, wrapping, alignment and
 * ligatures in agreement. Widths from Painter::Measure are the yardstick for the positions that
 * TextLayout::Of gives, and the last test holds the quads of a DrawList against such a layout. The
 * expected figures belong to the two typefaces, so other font files would need other numbers.
 */
#include "engine/widgets/text/text_layout.h"

#include "engine/widgets/painter.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using TextSetting = Testing::EngineTest;

/// The kerning of "LT" in the body typeface, in ems, as its font tables give it.
constexpr float kKernLT = 0.095f;

float WidthOf(std::string_view text, const TextStyle& style) {
  return Painter::Measure(text, style).x;
}

/// What the text would take if each letter stood alone, untouched by its neighbours.
float UnkernedWidthOf(std::string_view text, const TextStyle& style) {
  float width = 0;
  // Goes byte by byte, so the text must be ASCII; a longer letter would be measured in pieces.
  for (const char letter : text) width += WidthOf(std::string(1, letter), style);
  return width;
}

TEST_F(TextSetting, KernsThePairsThatItsTypefacesKern) {
  const struct {
    Typeface typeface;
    std::string_view text;
    float narrowing;  ///< In ems, from the font tables.
  } cases[] = {{Typeface::Body, "LT", kKernLT},
               {Typeface::Body, "AV", 0.038f},
               {Typeface::Body, "MOM", 0},
               {Typeface::Title, "LEVEL", 0.05f},
               {Typeface::Title, "1,250", 0}};
  for (const auto& c : cases) {
    const TextStyle style{.typeface = c.typeface, .size = 100};
    // At size 100 an em is 100 units, so "LT" must come out 9.5 narrower than its letters apart.
    EXPECT_NEAR(UnkernedWidthOf(c.text, style) - WidthOf(c.text, style), c.narrowing * style.size, 0.05f)
        << c.text;
  }
}

TEST_F(TextSetting, WrapsAndAlignsKernedLinesByTheirKernedWidth) {
  const TextStyle plain{.size = 100};
  const float pair = WidthOf("L", plain) + WidthOf("T", plain) - kKernLT * plain.size;
  const float twoPairs = 2 * pair + WidthOf(" ", plain);
  // The 10 spare units are fewer than the 19 that two kerned pairs save. Wrapping by unkerned
  // widths would find the second pair 9 units too wide and break the line early.
  const Rect rect{{0, 0}, {twoPairs + 10, 400}};

  for (const TextAlign align : {TextAlign::Left, TextAlign::Centre, TextAlign::Right}) {
    const TextLayout layout = TextLayout::Of("LT LT LT", plain.Wrapped().Aligned(align), rect);
    ASSERT_EQ(layout.characters.size(), 6U);
    EXPECT_EQ(layout.size, plain.size);
    EXPECT_EQ(layout.characters[3].baseline, layout.characters[0].baseline);
    EXPECT_LT(layout.characters[4].baseline, layout.characters[3].baseline);

    // Counts on Left, Centre and Right being 0, 1 and 2, which puts 0, 5 or 10 of the spare units
    // before the line.
    const float left = (rect.size.x - twoPairs) * float(align) / 2;
    EXPECT_NEAR(layout.characters[0].corners[0].x, left, 0.05f);
    EXPECT_NEAR(layout.characters[3].corners[2].x, left + twoPairs, 0.05f);
    EXPECT_NEAR(layout.characters[1].corners[0].x, left + WidthOf("L", plain) - kKernLT * plain.size, 0.05f);
  }
}

// A ligature is one character with the code and index of its first letter, so "fit" gives f at 0
// and t at 2. A tag between f and i keeps them apart but takes up no index, while a newline or a
// space takes one and shows no glyph. The title typeface joins nothing here and borrows its arrow
// from the body's.
TEST_F(TextSetting, KnowsWhichLettersEachGlyphShows) {
  const struct {
    Typeface typeface;
    std::string_view text;
    std::u32string firstLetters;
    std::vector<size_t> indices;
    std::string_view typefaces;  ///< 'b' for the body's, 't' for the title's, a character each.
  } cases[] = {{Typeface::Body, "fit", U"ft", {0, 2}, "bb"},
               {Typeface::Body, "<color=#FF0000>f</color>it", U"fit", {0, 1, 2}, "bbb"},
               {Typeface::Body, "a\nfi fl", U"aff", {0, 2, 5}, "bbb"},
               {Typeface::Title, "fi\u2192fi", U"fi\u2192fi", {0, 1, 2, 3, 4}, "ttbtt"}};
  for (const auto& c : cases) {
    const TextLayout layout = TextLayout::Of(c.text, {.typeface = c.typeface}, {{0, 0}, {900, 300}});
    std::u32string firstLetters;
    std::vector<size_t> indices;
    std::string typefaces;
    for (const TextLayout::Character& character : layout.characters) {
      firstLetters += character.letter.code;
      indices.push_back(character.letterIndex);
      typefaces += character.typeface == Typeface::Title ? 't' : 'b';
    }
    EXPECT_EQ(firstLetters, c.firstLetters) << c.text;
    EXPECT_EQ(indices, c.indices) << c.text;
    EXPECT_EQ(typefaces, c.typefaces) << c.text;
  }
}

TEST_F(TextSetting, DrawsEachLettersOwnGlyphInItsCell) {
  for (const Typeface typeface : {Typeface::Body, Typeface::Title}) {
    const TextStyle style{.typeface = typeface, .size = 100};
    const Rect rect{{0, 0}, {900, 200}};
    DrawList list;
    Painter(list).Text(rect, "HOME", style);
    const TextLayout layout = TextLayout::Of("HOME", style, rect);
    ASSERT_EQ(list.quads.size(), 4U);
    // Quad i belongs to character i, as both follow the text. The ink may overhang its cell by 5
    // units and must be wider than half of it.
    for (size_t i = 0; i < 4; ++i) {
      // These capitals fill most of their cell and hardly overhang it.
      const float left = layout.characters[i].corners[0].x;
      const float right = layout.characters[i].corners[2].x;
      const float inkLeft = list.quads[i][0].position.x;
      const float inkRight = list.quads[i][2].position.x;
      EXPECT_GT(inkLeft, left - 0.05f * style.size) << i;
      EXPECT_LT(inkRight, right + 0.05f * style.size) << i;
      EXPECT_GT(inkRight - inkLeft, (right - left) / 2) << i;
    }
  }
}

}  // namespace
}  // namespace Engine
