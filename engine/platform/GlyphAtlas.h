#pragma once
// Glyph pictures packed into shared atlas pages (1024 x 1024, one coverage
// channel read as alpha over white), rendered by the font on first use and
// kept for the life of the atlas. Pages that gained glyphs are uploaded
// again before the frame draws. Needs a current GL context.

#include "engine/platform/GlFunctions.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Font.h"

namespace Engine {

struct AtlasGlyph {
  bool visible = false;  // false for white space and missing glyphs
  GLuint texture = 0;
  Rect uv;               // in the page, origin lower left
  int width = 0, height = 0, left = 0, top = 0;  // pixels, as GlyphBitmap
};

class GlyphAtlas {
 public:
  static constexpr int PageSide = 1024;

  GlyphAtlas() = default;
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  const AtlasGlyph& Get(const Font& font, char32_t c, int size, FontStyle style);
  // Sends pages that changed to the GPU.
  void Upload();

 private:
  struct Page {
    GLuint texture = 0;
    std::vector<uint8_t> pixels;  // rows from the bottom
    int x = 0, y = 0, rowHeight = 0;
    bool dirty = false;
  };
  struct Key {
    const Font* font;
    char32_t c;
    int size;
    FontStyle style;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.font) ^ (static_cast<size_t>(k.c) * 0x9E3779B1u) ^
             (static_cast<size_t>(k.size) << 40) ^ (static_cast<size_t>(k.style) << 56);
    }
  };
  Page& Place(int width, int height, int& x, int& y);

  std::vector<Page> pages_;
  std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
};

}  // namespace Engine
