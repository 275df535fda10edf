#pragma once

#include <deque>
#include <map>

#include "engine/graphics/texture.h"
#include "engine/widgets/text/font.h"

namespace Engine {

/// Pictures of the glyphs drawn so far, packed into textures. Reached through Shared<GlyphAtlas>().
class GlyphAtlas {
 public:
  struct Key {
    Typeface typeface;
    uint32_t glyph;  ///< Among the typeface's glyphs.
    int pixelsPerEm;
    bool outline;

    auto operator<=>(const Key&) const = default;
  };

  struct Sprite {
    const Texture* page = nullptr;  ///< Null if there is nothing to see.
    Rect uv;
    Rect box;  ///< In ems from the pen.
  };

  /// The size to rasterise at for text shown so large: a little finer, and one of few, to bound the memory.
  static int RasterSizeFor(float pixelsPerEm);

  /// Rasterises the glyph the first time. A sprite never moves.
  const Sprite& Find(const Key& key);

 private:
  Sprite Pack(const Coverage& coverage, int pixelsPerEm);
  Int2 Reserve(Int2 size);

  std::map<Key, Sprite> sprites;
  std::deque<Texture> pages;
  Int2 cursor{0};  ///< On the last page, which fills shelf by shelf.
  int shelfHeight = 0;
};

}  // namespace Engine
