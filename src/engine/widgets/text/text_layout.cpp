/*
 * Sets a text as glyph cells in a rectangle and paints them. TextLayout::Of has Shape turn the
 * letters into glyphs, Fit break them into lines and settle the size, and then places a cell for
 * each visible glyph. Glyph lengths are in ems and don't depend on the size, so a smaller size
 * needs new line breaks but no new shaping. Paint uses the cells' corners as they are at that
 * time, so they may be moved in between.
 */
#include "engine/widgets/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/base/shared.h"
#include "engine/widgets/text/glyph_atlas.h"

namespace Engine {
namespace {

constexpr float kLinePitch = 1.2f;         ///< Ems from one baseline to the next.
constexpr float kOutlineTracking = 0.03f;  ///< Ems of extra room after an outlined glyph.
constexpr float kShrinkStep = 0.95f;
constexpr float kShrinkBeforeSplitting = 0.6f;  ///< Down to this share of its size, a word is kept whole.
constexpr float kSmallestSize = 1;

/// Lengths are in ems.
struct Glyph {
  Letter letter;
  size_t letterIndex;
  Typeface typeface;
  uint32_t index;
  float advance;
  Vec2 offset;
};

// A view into the vector that Shape returned, which has to outlive it.
struct Line {
  std::span<const Glyph> glyphs;
  float width = 0;
};

struct Paragraph {
  std::vector<Line> lines;
  float width = 0;
  bool splitsWord = false;

  // Three lines take 1 + 1.2 * 2 = 3.4 ems. There has to be at least one line, or the unsigned
  // subtraction would wrap; BreakLines adds one even for an empty text.
  float Height() const { return 1 + kLinePitch * float(lines.size() - 1); }
};

bool IsControl(char32_t code) {
  return code < ' ';
}

// Falls back to Body without asking whether Body has the character.
Typeface TypefaceFor(char32_t code, Typeface wanted) {
  return Font::Of(wanted).Has(code) ? wanted : Typeface::Body;
}

/// How many of the letters, from the first, are shaped together: those of one typeface and one colour. A
/// control character, such as a line break, is a run of its own.
size_t RunLength(std::span<const Letter> letters, Typeface wanted) {
  const Letter& first = letters.front();
  if (IsControl(first.code)) return 1;
  const Typeface typeface = TypefaceFor(first.code, wanted);
  size_t length = 1;
  while (length < letters.size() && !IsControl(letters[length].code) &&
         letters[length].color == first.color && TypefaceFor(letters[length].code, wanted) == typeface) {
    ++length;
  }
  return length;
}

/// `first` is the index of the run's first letter in the text.
void AppendRun(std::span<const Letter> run, size_t first, Typeface wanted, float tracking,
               std::vector<Glyph>& glyphs) {
  if (IsControl(run.front().code)) {
    // The glyph has no width and index 0. It is there for BreakLines to find, and TextLayout::Of
    // never makes a character of it.
    glyphs.push_back({run.front(), first, wanted, 0, 0, Vec2(0)});
    return;
  }
  const Typeface typeface = TypefaceFor(run.front().code, wanted);
  std::u32string codes;
  for (const Letter& letter : run) codes += letter.code;
  for (const ShapedGlyph& shaped : Font::Of(typeface).Shape(codes)) {
    // A cluster counts from the start of the run, so cluster 2 in a run that begins at letter 10
    // is letter 12 of the text.
    glyphs.push_back({run[shaped.cluster], first + shaped.cluster, typeface, shaped.index,
                      shaped.advance + tracking, shaped.offset});
  }
}

std::vector<Glyph> Shape(std::string_view text, const TextStyle& style) {
  const float tracking = style.outline.a > 0 ? kOutlineTracking : 0;
  const std::vector<Letter> letters = ReadLetters(text, style.richText);
  std::vector<Glyph> glyphs;
  for (size_t first = 0; first < letters.size();) {
    const std::span<const Letter> rest = std::span(letters).subspan(first);
    const size_t length = RunLength(rest, style.typeface);
    AppendRun(rest.first(length), first, style.typeface, tracking, glyphs);
    first += length;
  }
  return glyphs;
}

// Fills each line greedily. With a room of 3 and advances of 1, "ab cd" overflows at the c, goes
// back to the space and gives "ab" and "cd". A text that ends in a line break gets an empty last
// line.
Paragraph BreakLines(std::span<const Glyph> glyphs, float room) {
  Paragraph paragraph;
  for (bool more = true; more;) {
    Line line;
    std::optional<Line> upToSpace;
    size_t count = 0;
    for (; count < glyphs.size() && glyphs[count].letter.code != '\n'; ++count) {
      // Noted before the space is added, so the line's width leaves it out. Coming before the
      // overflow check, it also lets a space that doesn't fit itself be the breaking point.
      if (glyphs[count].letter.code == ' ') upToSpace = line;
      // The first glyph is taken however wide it is; otherwise a narrow room would give empty
      // lines without end.
      if (count > 0 && line.width + glyphs[count].advance > room) break;
      line = {glyphs.first(count + 1), line.width + glyphs[count].advance};
    }

    more = count < glyphs.size();
    const bool overflows = more && glyphs[count].letter.code != '\n';
    const bool splitsWord = overflows && !upToSpace;
    if (overflows && upToSpace) line = *upToSpace;
    // Skips the space or line break that ended the line. A split word has no such separator, so
    // nothing is skipped.
    if (more) glyphs = glyphs.subspan(line.glyphs.size() + (splitsWord ? 0 : 1));

    paragraph.lines.push_back(line);
    paragraph.width = std::max(paragraph.width, line.width);
    paragraph.splitsWord |= splitsWord;
  }
  return paragraph;
}

/// Lowers `size` until the paragraph fits.
Paragraph Fit(std::span<const Glyph> glyphs, bool wrap, Vec2 room, float& size) {
  const float wanted = size;
  Paragraph paragraph = BreakLines(glyphs, wrap ? room.x / size : std::numeric_limits<float>::max());
  // Too great a height shrinks the text down to the smallest size, but a split word only down to
  // 0.6 of the wanted size. From 48 that limit is 28.8, passed at the tenth step, after which
  // splits are accepted.
  while (wrap && size > kSmallestSize &&
         (paragraph.Height() * size > room.y ||
          (paragraph.splitsWord && size > wanted * kShrinkBeforeSplitting))) {
    size *= kShrinkStep;
    paragraph = BreakLines(glyphs, room.x / size);
  }
  // Unwrapped text gets its width fitted here: 10 ems in a room of 240 units come down to a size
  // of 24. An empty text has no width to divide by.
  if (paragraph.width > 0) size = std::min(size, room.x / paragraph.width);
  size = std::max(0.0f, std::min(size, room.y / paragraph.Height()));
  return paragraph;
}

void PaintGlyph(const Brush& brush, const TextLayout::Character& character, const GlyphAtlas::Sprite& sprite,
                Color color) {
  if (sprite.page == nullptr) return;
  const Corners& cell = character.corners;
  // The cell is one em high, so its left edge gives both the scale and the direction of an em.
  // Turned a quarter clockwise, it gives the other axis: up (0, 48) makes right (48, 0). The
  // sprite's box, in ems from the pen, thus follows a cell that was moved, turned or scaled.
  const Vec2 up = cell[1] - cell[0];
  const Vec2 right(up.y, -up.x);
  Corners corners = CornersOf(sprite.box);
  for (Vec2& corner : corners) corner = cell[0] + right * corner.x + up * corner.y;
  brush.Quad(corners, CornersOf(sprite.uv), sprite.page, color);
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, const Rect& rect) {
  TextLayout layout;
  // A reference into the layout, so the size that Fit lowers is the one Paint reads later.
  float& size = layout.size = style.size;
  const std::vector<Glyph> glyphs = Shape(text, style);
  const Paragraph paragraph = Fit(glyphs, style.wrap, rect.size, size);

  // The share of the free space that lies left of and below the text. Since y points up, Top gives
  // 1 and Bottom 0.
  const Vec2 share(float(style.align) / 2, 1 - float(style.anchor) / 2);
  const Vec2 extent = Vec2(paragraph.width, paragraph.Height()) * size;
  layout.bounds = {rect.min + (rect.size - extent) * share, extent};

  // Capitals are centred in their line's em, so that short texts look centred.
  float baseline = layout.bounds.Max().y - (1 + Font::Of(style.typeface).CapHeight()) / 2 * size;
  for (const Line& line : paragraph.lines) {
    // The pen is layout.end itself, so after the loops it stands behind the last line's last
    // glyph, spaces included.
    Vec2& pen = layout.end = {rect.min.x + (rect.size.x - line.width * size) * share.x, baseline};
    for (const Glyph& glyph : line.glyphs) {
      const Rect cell{pen + glyph.offset * size, Vec2(glyph.advance, 1) * size};
      if (glyph.letter.code > ' ') {
        layout.characters.push_back(
            {glyph.letter, glyph.letterIndex, glyph.index, glyph.typeface, CornersOf(cell), baseline});
      }
      pen.x += cell.size.x;
    }
    baseline -= kLinePitch * size;
  }
  return layout;
}

void TextLayout::Paint(const Brush& brush, const TextStyle& style) const {
  GlyphAtlas& atlas = Shared<GlyphAtlas>();
  const int raster = GlyphAtlas::RasterSizeFor(size * brush.pixelsPerUnit);

  // All rims are drawn before the first letter, so that no rim covers a neighbouring letter.
  if (style.outline.a > 0) {
    // The outline also lies under the letters. It fades faster than they do, or it would darken them.
    const Color rim = style.outline.WithAlpha(style.outline.a * style.color.a * style.color.a * brush.alpha);
    for (const Character& c : characters) {
      PaintGlyph(brush, c, atlas.Find({c.typeface, c.glyph, raster, true}), rim);
    }
  }
  for (const Character& c : characters) {
    // A tag's colour replaces the style's, but the alpha still comes from the style, so coloured
    // words fade with the rest.
    const Color color = c.letter.color.value_or(style.color).WithAlpha(style.color.a);
    PaintGlyph(brush, c, atlas.Find({c.typeface, c.glyph, raster, false}), color);
  }
}

}  // namespace Engine
