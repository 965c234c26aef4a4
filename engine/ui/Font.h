#pragma once
// A font for text meshes: glyph coverage and per-glyph metrics (integer
// advance and height in pixels at a requested size), line height and kerning.
//
// A dynamic font is read with FreeType from one or more font files; the files
// are faces tried in order, so a later face fills in the characters an earlier
// one lacks (a Latin face followed by a CJK face). Its own size is the size
// used when a text mesh asks for size 0.
//
// A fixed font has the same metrics for every glyph it covers. It stands in
// for a fixed-size (bitmap) font and gives tests exact, known widths.
//
// Metrics are cached per size and style. Fonts are used from the main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// One glyph at one size, in whole pixels.
struct CharacterInfo {
  int advance = 0;
  int glyphHeight = 0;
  int minY = 0;
  int maxY = 0;
};

// A glyph's picture: 8-bit coverage, rows from the top. left and top place
// it from the pen position on the baseline (top is upwards). White space has
// an empty picture.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage;
};

struct FixedFontMetrics {
  int fontSize = 10;     // the font's own size
  int advance = 10;      // every covered glyph, at the own size
  int glyphHeight = 10;  // every covered glyph except white space, at the own size
  int lineHeight = 12;   // at the own size
  // Covered characters; empty covers every character.
  std::u32string characters{};
  // A dynamic fixed font scales its metrics with the requested size; a
  // non-dynamic one always answers at its own size.
  bool dynamic = true;
};

class Font {
 public:
  // Null (with an error line) when no file could be read as a font.
  static std::shared_ptr<Font> FromFiles(std::string name, const std::vector<std::string>& files,
                                         int fontSize = 32);
  static std::shared_ptr<Font> Fixed(std::string name, FixedFontMetrics metrics);

  struct Impl;
  struct Key {
    explicit Key() = default;
  };
  Font(Key, std::string name, std::unique_ptr<Impl> impl);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const { return name_; }
  // The material a renderer draws this font's glyphs with.
  const std::string& Material() const { return material_; }
  bool Dynamic() const;
  int FontSize() const;
  // Line height at the own size, and at a size (0: the own size).
  int LineHeight() const { return LineHeight(0); }
  int LineHeight(int size) const;

  // Pixels from a line's top to its baseline, at a size (0: the own size).
  int Ascent(int size = 0) const;

  bool HasCharacter(char32_t c) const;
  // False, with empty metrics, when the font lacks the character.
  bool GetCharacterInfo(char32_t c, CharacterInfo& info, int size = 0, FontStyle style = FontStyle::Normal) const;
  // Advance of one character, 0 when missing.
  int Advance(char32_t c, int size = 0, FontStyle style = FontStyle::Normal) const;
  // The kerning adjustment between two characters drawn from the same face;
  // 0 when the font has no kerning for them.
  int Kerning(char32_t left, char32_t right, int size = 0) const;
  // Draws one glyph for a renderer's glyph atlas; false when the font lacks
  // it. A fixed font draws every covered glyph as a solid box one pixel in
  // from each side of its advance.
  bool RenderGlyph(char32_t c, GlyphBitmap& out, int size = 0, FontStyle style = FontStyle::Normal) const;
  // Prepares (caches) the glyphs of a text.
  void RequestCharactersInTexture(std::string_view text, int size = 0, FontStyle style = FontStyle::Normal) const;

  // Family names of the faces, in fallback order (the fixed font has its name).
  std::vector<std::string> FaceNames() const;

 private:
  std::string name_;
  std::string material_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
