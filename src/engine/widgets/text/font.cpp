/*
 * Loads a font file the first time its typeface is asked for, shapes runs of text into placed
 * glyphs and rasterises glyphs into bytes of coverage. HarfBuzz does the shaping and FreeType the
 * rest, both from one face. Shaped runs are kept by their text and are in ems, so one entry serves
 * all sizes; coverage depends on the pixel size and isn't kept here. The outlined form joins two
 * renders, the body and a rim around its edge, and drags the rim down for a shadow.
 */
#include "engine/widgets/text/font.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb-ft.h>
#include <hb.h>

#include "engine/base/data_error.h"
#include "engine/base/shared.h"
#include "engine/resources/resources.h"

namespace Engine {
namespace {

// FreeType's stroker takes lengths in 64ths of a pixel; the shaper's scale uses the same factor.
constexpr float kSubpixels = 64;
/// Runs kept shaped. Past this many, as when a counter shows a new figure each frame, they are all dropped.
constexpr size_t kShapedRunsKept = 512;

// A unique_ptr whose deleter is an empty type that converts to the C release function. A null
// handle isn't released.
template <class Handle, auto Release>
using Owned =
    std::unique_ptr<std::remove_pointer_t<Handle>, std::integral_constant<decltype(Release), Release>>;

struct Fonts {
  std::array<std::unique_ptr<Font>, 2> byTypeface;
};

Coverage CoverageOf(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  // The origin is the bottom left corner. `top` counts up from the baseline to the top row, so a
  // top of 10 with 12 rows puts the bottom at -2.
  Coverage coverage{{glyph.left, glyph.top - int(bitmap.rows)}, Int2(bitmap.width, bitmap.rows), {}};
  // FreeType gives the top row first and coverage starts at the bottom, so the rows are copied
  // last to first. A row may be padded, hence the step by pitch but the copy by width.
  for (ptrdiff_t row = coverage.size.y - 1; row >= 0; --row) {
    const uint8_t* first = bitmap.buffer + row * bitmap.pitch;
    coverage.values.insert(coverage.values.end(), first, first + bitmap.width);
  }
  return coverage;
}

/// Lays `shape`, moved down by `drop` pixels, into `target`.
void Stamp(Coverage& target, const Coverage& shape, int drop) {
  const Int2 offset = shape.origin - target.origin - Int2(0, drop);
  // These bounds clip the shape to the target, so the indices below stay inside both arrays.
  const Int2 from = glm::max(-offset, 0);
  const Int2 to = glm::min(shape.size, target.size - offset);
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      uint8_t& value = target.values[(y + offset.y) * target.size.x + x + offset.x];
      // The greater value wins rather than the sum, so overlapping stamps can't overflow the byte
      // or harden soft edges.
      value = std::max(value, shape.values[y * shape.size.x + x]);
    }
  }
}

/// A shaper that reads the face's own tables and metrics, at 64 steps to the font unit. It measures from the
/// tables rather than through FreeType, so it doesn't care what size the face was last rasterised at.
hb_font_t* ShaperOf(FT_Face outlines) {
  hb_face_t* tables = hb_ft_face_create_referenced(outlines);
  hb_font_t* shaper = hb_font_create(tables);
  // The shaper holds its own reference to the tables, so this one can go.
  hb_face_destroy(tables);
  const int scale = int(outlines->units_per_EM * kSubpixels);
  hb_font_set_scale(shaper, scale, scale);
  return shaper;
}

}  // namespace

// Holds the native handles behind a font. Its loads share the face's one glyph slot, so results
// are copied out before the next load replaces them.
struct Font::Face {
  /// With a `strokeWidth` in pixels, the band of that width on either side of the glyph's edge.
  Coverage Render(uint32_t index, int pixelsPerEm, float strokeWidth) const {
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(outlines.get(), 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(outlines.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(outlines->glyph, &glyph) != 0) {
      return {};
    }
    if (strokeWidth > 0) {
      FT_Stroker_Set(stroker.get(), FT_Fixed(strokeWidth * kSubpixels), FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
      // The last argument frees the plain outline and leaves the stroked one in `glyph`.
      FT_Glyph_Stroke(&glyph, stroker.get(), 1);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
    // Taken only now because the conversion above swaps `glyph` for a bitmap and frees the
    // outline. An owner made earlier would release the old pointer. After a failure `glyph` is
    // still the outline, which is released just the same.
    const Owned<FT_Glyph, FT_Done_Glyph> owner(glyph);
    return rendered ? CoverageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Coverage();
  }

  /// In the font's own units. All zero for a glyph that can't be loaded.
  FT_Glyph_Metrics Measure(char32_t code) const {
    const bool loaded = FT_Load_Char(outlines.get(), code, FT_LOAD_NO_SCALE) == 0;
    return loaded ? outlines->glyph->metrics : FT_Glyph_Metrics();
  }

  std::vector<ShapedGlyph> Shape(std::u32string_view run) const {
    const std::vector<hb_codepoint_t> codes(run.begin(), run.end());
    const Owned<hb_buffer_t*, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_codepoints(buffer.get(), codes.data(), int(codes.size()), 0, int(codes.size()));
    // Set before the guess, which fills in only what is still unset; otherwise a right-to-left
    // script would turn the run round.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
      // After shaping, `codepoint` holds a glyph index and `cluster` the place in the run that the
      // glyph came from. With 1000 units to the em, an advance of 600 units arrives as 38400 and
      // becomes 38400 / 1000 / 64 = 0.6 em.
      glyphs[i] = {infos[i].codepoint, infos[i].cluster, ToEms(places[i].x_advance) / kSubpixels,
                   Vec2(ToEms(places[i].x_offset), ToEms(places[i].y_offset)) / kSubpixels};
    }
    return glyphs;
  }

  float ToEms(FT_Pos length) const { return float(length) / float(outlines->units_per_EM); }

  // Members are destroyed from the last to the first, so the shaper, the stroker and the face go
  // before the library they depend on. Keep this order.
  Owned<FT_Library, FT_Done_FreeType> library;
  Owned<FT_Face, FT_Done_Face> outlines;
  Owned<FT_Stroker, FT_Stroker_Done> stroker;
  Owned<hb_font_t*, hb_font_destroy> shaper;
  std::unordered_map<std::u32string, std::vector<ShapedGlyph>> shapedRuns;
  float capHeight = 0;
};

Font& Font::Of(Typeface typeface) {
  std::unique_ptr<Font>& font = Shared<Fonts>().byTypeface.at(size_t(typeface));
  // If the constructor throws, the slot stays empty and the next call tries again.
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
  // Handed over before the check, so that the throw below releases whatever was opened.
  face->library.reset(library);
  face->outlines.reset(outlines);
  face->stroker.reset(stroker);
  if (!opened) throw DataError(file, "expected an OpenType font");
  face->shaper.reset(ShaperOf(outlines));
  face->capHeight = face->ToEms(face->Measure('H').horiBearingY);
}

Font::~Font() = default;

bool Font::Has(char32_t code) const {
  return FT_Get_Char_Index(face->outlines.get(), code) != 0;
}

float Font::CapHeight() const {
  return face->capHeight;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view run) {
  auto& kept = face->shapedRuns;
  std::u32string key(run);
  // Emptied before the new entry goes in, and only for a run that isn't kept yet, so the entry
  // returned below survives.
  if (kept.size() >= kShapedRunsKept && !kept.contains(key)) kept.clear();
  const auto [entry, isNew] = kept.try_emplace(std::move(key));
  if (isNew) entry->second = face->Shape(run);
  return entry->second;
}

Coverage Font::Rasterise(uint32_t glyph, int pixelsPerEm) {
  return face->Render(glyph, pixelsPerEm, 0);
}

Coverage Font::RasteriseOutline(uint32_t glyph, int pixelsPerEm) {
  const Coverage body = Rasterise(glyph, pixelsPerEm);
  // The width grows with the size, so the rim keeps its proportion to the glyph.
  const Coverage rim = face->Render(glyph, pixelsPerEm, kOutlineWidth * float(pixelsPerEm));
  const int drop = int(std::lround(kShadowDrop * float(pixelsPerEm)));

  // Room for the shadow is added at the bottom only: a rim from -3 with 20 rows and a drop of 2
  // becomes one from -5 with 22 rows.
  Coverage grown{rim.origin - Int2(0, drop), rim.size + Int2(0, drop), {}};
  grown.values.resize(size_t(grown.size.x) * grown.size.y);
  // The rim is only a band along the edge, so the body has to fill the middle of thick strokes.
  Stamp(grown, body, 0);
  // Stamping at each pixel on the way down leaves no gap between the rim and its shadow.
  for (int step = 0; step <= drop; ++step) Stamp(grown, rim, step);
  return grown;
}

}  // namespace Engine
