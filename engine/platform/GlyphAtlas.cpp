/*
 * Renders glyphs on demand into pages held in main memory and mirrors those pages to GL textures.
 * Get answers from its cache or has Place reserve a spot, copies the coverage there and marks the
 * page dirty. The texture shows the new glyph only after Upload, so Upload has to run between the
 * last Get and the draw.
 */
#include "engine/platform/GlyphAtlas.h"

#include "engine/core/Debug.h"

namespace Engine {

GlyphAtlas::~GlyphAtlas() {
  for (Page& page : pages_) glDeleteTextures(1, &page.texture);
}

// Fills rows left to right on the last page only; space left on earlier pages is not tried again.
// A 10 x 12 glyph on a new page lands at (1, 1) and leaves page.x at 11, so the next starts at x
// 12, one empty column away.
GlyphAtlas::Page& GlyphAtlas::Place(int width, int height, int& x, int& y) {
  constexpr int kPad = 1;  // keeps neighbours out of each glyph's filtered edge
  if (!pages_.empty()) {
    Page& page = pages_.back();
    if (page.x + width + kPad > PageSide) {
      page.x = 0;
      page.y += page.rowHeight + kPad;
      page.rowHeight = 0;
    }
    if (page.y + height + kPad <= PageSide) {
      x = page.x + kPad;
      y = page.y + kPad;
      page.x += width + kPad;
      page.rowHeight = std::max(page.rowHeight, height);
      return page;
    }
  }
  Page page;
  page.pixels.assign(static_cast<size_t>(PageSide) * PageSide, 0);
  glGenTextures(1, &page.texture);
  glBindTexture(GL_TEXTURE_2D, page.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, PageSide, PageSide, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Coverage reads as alpha over white, so glyphs use the sprite shader.
  const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  pages_.push_back(std::move(page));
  Page& fresh = pages_.back();
  x = kPad;
  y = kPad;
  fresh.x = width + kPad;
  fresh.rowHeight = height;
  return fresh;
}

const AtlasGlyph& GlyphAtlas::Get(const Font& font, char32_t c, int size, FontStyle style) {
  const Key key{&font, c, size, style};
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // A glyph that is blank, missing or too large stays invisible and is cached as well, so it is
  // neither rendered nor warned about again for this key.
  AtlasGlyph glyph;
  GlyphBitmap bitmap;
  if (font.RenderGlyph(c, bitmap, size, style) && bitmap.width > 0 && bitmap.height > 0) {
    if (bitmap.width + 2 > PageSide || bitmap.height + 2 > PageSide) {
      Debug::LogWarning("Glyph of font '" + font.Name() + "' at size " + std::to_string(size) +
                        " is larger than an atlas page; not drawn");
    } else {
      int x = 0, y = 0;
      Page& page = Place(bitmap.width, bitmap.height, x, y);
      // Rows from the bottom, like every texture here.
      for (int row = 0; row < bitmap.height; ++row) {
        const uint8_t* from = bitmap.coverage.data() + static_cast<ptrdiff_t>(row) * bitmap.width;
        // Flips the rows: with y = 1 and height 3, bitmap row 0 goes to page row 3 and row 2 to
        // page row 1.
        uint8_t* to = page.pixels.data() + static_cast<ptrdiff_t>(y + bitmap.height - 1 - row) * PageSide + x;
        std::copy(from, from + bitmap.width, to);
      }
      page.dirty = true;
      glyph.visible = true;
      glyph.texture = page.texture;
      constexpr float side = static_cast<float>(PageSide);
      glyph.uv = {static_cast<float>(x) / side, static_cast<float>(y) / side, static_cast<float>(bitmap.width) / side,
                  static_cast<float>(bitmap.height) / side};
      glyph.width = bitmap.width;
      glyph.height = bitmap.height;
      glyph.left = bitmap.left;
      glyph.top = bitmap.top;
    }
  }
  // References to elements of an unordered_map survive later insertions, so the result stays valid
  // as more glyphs are added.
  return glyphs_.emplace(key, glyph).first->second;
}

void GlyphAtlas::Upload() {
  for (Page& page : pages_) {
    if (!page.dirty) continue;
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, PageSide, PageSide, GL_RED, GL_UNSIGNED_BYTE, page.pixels.data());
    page.dirty = false;
  }
}

}  // namespace Engine
