#pragma once
// A text mesh: a line or block of text drawn at its object's transform in a
// font, at a font size and character size, with a colour, an anchor (which
// point of the text block sits at the object's origin), an alignment of the
// lines within the block, line spacing, tab size, an optional wrap width, and
// rich-text tags when richText is on:
//   <b> </b>  <i> </i>  <color=#RRGGBB> <color=#RRGGBBAA> <color=red> </color>  <size=N> </size>
// Tags are drawn as text when richText is off, and so is anything that only
// looks like a tag.
//
// Sizes: one font pixel is a tenth of a local unit at character size 1. The
// font size 0 means the font's own size; a fixed-size font ignores it.
//
// Layout() gives the lines, runs and measured block size from the font's glyph
// metrics (kerning included); LocalBounds() places that block by the anchor,
// which is what a UIHitArea fits to.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Font.h"

namespace Engine {

enum class TextAnchor {
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8
};

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

// A stretch of one line in one colour, style and size; x and width in local units.
struct TextRun {
  std::string text;
  Color color;
  FontStyle style = FontStyle::Normal;
  int size = 0;
  float x = 0;
  float width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;  // local units
};

struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0;   // the widest line
  float height = 0;  // lines × line height × line spacing
};

class TextMesh final : public Behaviour {
 public:
  static constexpr float PixelSize = 0.1f;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  const std::shared_ptr<Font>& GetFont() const { return font_; }
  void SetFont(std::shared_ptr<Font> font);
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size);
  FontStyle GetFontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style);
  float CharacterSize() const { return characterSize_; }
  void SetCharacterSize(float size);
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  TextAnchor Anchor() const { return anchor_; }
  void SetAnchor(TextAnchor anchor);
  TextAlignment Alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment);
  float TabSize() const { return tabSize_; }
  void SetTabSize(float size);
  float OffsetZ() const { return offsetZ_; }
  void SetOffsetZ(float offset);
  bool RichText() const { return richText_; }
  void SetRichText(bool on);
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  // Lines longer than this (local units) break at spaces; 0 never wraps.
  float WrapWidth() const { return wrapWidth_; }
  void SetWrapWidth(float width);
  // A word wider than the wrap width breaks between its characters when
  // on; off (the default), it stays whole and runs past the width.
  bool BreakLongWords() const { return breakLongWords_; }
  void SetBreakLongWords(bool on);

  // The font size used for glyphs: the set size, or the font's own.
  int EffectiveFontSize() const;
  TextLayout Layout() const;
  float MeasuredWidth() const { return Layout().width; }
  // The laid-out block in local space, placed by the anchor.
  Rect LocalBounds() const;

  // Grows on every change; a renderer rebuilds when it changed.
  uint64_t BuildVersion() const { return buildVersion_; }
  Event<TextMesh*> TextChanged;

 private:
  void Changed();

  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 0;
  FontStyle fontStyle_ = FontStyle::Normal;
  float characterSize_ = 1;
  float lineSpacing_ = 1;
  TextAnchor anchor_ = TextAnchor::UpperLeft;
  TextAlignment alignment_ = TextAlignment::Left;
  float tabSize_ = 4;
  float offsetZ_ = 0;
  bool richText_ = true;
  Color color_ = Color::white();
  float wrapWidth_ = 0;
  bool breakLongWords_ = false;
  uint64_t buildVersion_ = 0;
};

}  // namespace Engine
