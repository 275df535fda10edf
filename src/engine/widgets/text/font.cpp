#include "engine/widgets/text/font.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "engine/base/data_error.h"
#include "engine/base/shared.h"
#include "engine/resources/resources.h"

namespace Engine {
namespace {

constexpr float kSubpixels = 64;

template <class Handle, auto Release>
using Owned =
    std::unique_ptr<std::remove_pointer_t<Handle>, std::integral_constant<decltype(Release), Release>>;

struct Fonts {
  std::array<std::unique_ptr<Font>, 2> byTypeface;
};

Coverage CoverageOf(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  Coverage coverage{{glyph.left, glyph.top - int(bitmap.rows)}, Int2(bitmap.width, bitmap.rows), {}};
  for (ptrdiff_t row = coverage.size.y - 1; row >= 0; --row) {
    const uint8_t* first = bitmap.buffer + row * bitmap.pitch;
    coverage.values.insert(coverage.values.end(), first, first + bitmap.width);
  }
  return coverage;
}

/// Lays `shape`, moved down by `drop` pixels, into `target`.
void Stamp(Coverage& target, const Coverage& shape, int drop) {
  const Int2 offset = shape.origin - target.origin - Int2(0, drop);
  const Int2 from = glm::max(-offset, 0);
  const Int2 to = glm::min(shape.size, target.size - offset);
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      uint8_t& value = target.values[(y + offset.y) * target.size.x + x + offset.x];
      value = std::max(value, shape.values[y * shape.size.x + x]);
    }
  }
}

}  // namespace

struct Font::Face {
  /// With a `strokeWidth` in pixels, the band of that width on either side of the glyph's edge.
  Coverage Render(char32_t code, int pixelsPerEm, float strokeWidth) const {
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(outlines.get(), 0, pixelsPerEm) != 0 ||
        FT_Load_Char(outlines.get(), code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(outlines->glyph, &glyph) != 0) {
      return {};
    }
    if (strokeWidth > 0) {
      FT_Stroker_Set(stroker.get(), FT_Fixed(strokeWidth * kSubpixels), FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
      FT_Glyph_Stroke(&glyph, stroker.get(), 1);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
    const Owned<FT_Glyph, FT_Done_Glyph> owner(glyph);
    return rendered ? CoverageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Coverage();
  }

  /// In the font's own units. All zero for a glyph that can't be loaded.
  FT_Glyph_Metrics Measure(char32_t code) const {
    const bool loaded = FT_Load_Char(outlines.get(), code, FT_LOAD_NO_SCALE) == 0;
    return loaded ? outlines->glyph->metrics : FT_Glyph_Metrics();
  }

  float ToEms(FT_Pos length) const { return float(length) / float(outlines->units_per_EM); }

  Owned<FT_Library, FT_Done_FreeType> library;
  Owned<FT_Face, FT_Done_Face> outlines;
  Owned<FT_Stroker, FT_Stroker_Done> stroker;
  std::unordered_map<char32_t, float> advances;
  float capHeight = 0;
};

Font& Font::Of(Typeface typeface) {
  std::unique_ptr<Font>& font = Shared<Fonts>().byTypeface.at(size_t(typeface));
  if (!font) font = std::make_unique<Font>(typeface);
  return *font;
}

Font::Font(Typeface typeface) : face(std::make_unique<Face>()) {
  const auto file = Resources::PathOf(typeface == Typeface::Title ? "fonts/title.otf" : "fonts/body.otf");
  FT_Library library = nullptr;
  FT_Face outlines = nullptr;
  FT_Stroker stroker = nullptr;
  const bool opened = FT_Init_FreeType(&library) == 0 &&
                      FT_New_Face(library, file.c_str(), 0, &outlines) == 0 && FT_IS_SCALABLE(outlines) &&
                      FT_Stroker_New(library, &stroker) == 0;
  face->library.reset(library);
  face->outlines.reset(outlines);
  face->stroker.reset(stroker);
  if (!opened) throw DataError(file, "expected an OpenType font");
  face->capHeight = face->ToEms(face->Measure('H').horiBearingY);
}

Font::~Font() = default;

bool Font::Has(char32_t code) const {
  return FT_Get_Char_Index(face->outlines.get(), code) != 0;
}

float Font::Advance(char32_t code) {
  const auto [entry, isNew] = face->advances.try_emplace(code);
  if (isNew) entry->second = face->ToEms(face->Measure(code).horiAdvance);
  return entry->second;
}

float Font::CapHeight() const {
  return face->capHeight;
}

Coverage Font::Rasterise(char32_t code, int pixelsPerEm) {
  return face->Render(code, pixelsPerEm, 0);
}

Coverage Font::RasteriseOutline(char32_t code, int pixelsPerEm) {
  const Coverage body = Rasterise(code, pixelsPerEm);
  const Coverage rim = face->Render(code, pixelsPerEm, kOutlineWidth * float(pixelsPerEm));
  const int drop = int(std::lround(kShadowDrop * float(pixelsPerEm)));

  Coverage grown{rim.origin - Int2(0, drop), rim.size + Int2(0, drop), {}};
  grown.values.resize(size_t(grown.size.x) * grown.size.y);
  Stamp(grown, body, 0);
  for (int step = 0; step <= drop; ++step) Stamp(grown, rim, step);
  return grown;
}

}  // namespace Engine
