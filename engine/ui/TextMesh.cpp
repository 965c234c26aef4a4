/*
 * Turns a string, with optional style tags, into lines of runs that share one colour, style and
 * size, and derives the text's bounds from them. Layout works in passes: characters become glyphs,
 * glyphs get advances in whole font pixels, the glyph list is cut into lines, and lines become
 * runs that are then aligned. Nothing is cached, so each Layout or LocalBounds call repeats all of
 * it. The setters only store a changed value, raise the version and notify listeners.
 */
#include "engine/ui/TextMesh.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/text/Utf8.h"

namespace Engine {
namespace {

struct Glyph {
  char32_t c;
  Color color;
  FontStyle style;
  int size;
  int advance;  // pixels, kerning with the previous glyph included
};

// Accepts an exact lower-case name, or # followed by six or eight hex digits; alpha is 255 when
// left out, so #FF8000 gives 255, 128, 0, 255. With no result the tag is not applied and shows as
// plain text.
std::optional<Color> ParseColor(std::string_view value) {
  static const std::pair<std::string_view, Color> named[] = {
      {"black", Color::black()},      {"blue", Color::blue()},           {"cyan", {0, 1, 1, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},  {"green", {0, 0.5f, 0, 1}},
      {"lime", Color::green()},       {"magenta", {1, 0, 1, 1}},         {"orange", {1, 0.647f, 0, 1}},
      {"red", Color::red()},          {"white", Color::white()},         {"yellow", {1, 1, 0, 1}},
  };
  for (const auto& [name, color] : named)
    if (value == name) return color;
  if (value.size() != 7 && value.size() != 9) return std::nullopt;
  if (value[0] != '#') return std::nullopt;
  int bytes[4] = {0, 0, 0, 255};
  // The index steps over digit pairs after the #: 0, 2, 4 for seven characters, and also 6 for
  // nine.
  for (size_t i = 0; i + 1 < value.size(); i += 2) {
    int byte = 0;
    const char* first = value.data() + 1 + i;
    auto [ptr, ec] = std::from_chars(first, first + 2, byte, 16);
    // Checking the end pointer refuses a pair such as 1G, where from_chars stops after the 1 and
    // reports no error.
    if (ec != std::errc() || ptr != first + 2) return std::nullopt;
    bytes[i / 2] = byte;
  }
  return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

bool ParseSize(std::string_view value, int& size) {
  auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
  // The whole value must be a positive number that fits an int, so 12px, 0 and an empty value are
  // refused.
  return ec == std::errc() && ptr == value.data() + value.size() && size > 0;
}

// The text's glyphs with their colours, styles and sizes; line breaks stay as
// '\n' glyphs ("\r\n" and "\r" become one '\n').
class GlyphBuilder {
 public:
  // The bottom entry of each stack is the component's own setting. Pop never removes it, so back()
  // in Add is always valid.
  GlyphBuilder(Color color, FontStyle style, int size) {
    colors_.push_back(color);
    bold_.push_back(style == FontStyle::Bold || style == FontStyle::BoldAndItalic);
    italic_.push_back(style == FontStyle::Italic || style == FontStyle::BoldAndItalic);
    sizes_.push_back(size);
  }

  // Applies a tag at text[pos] ('<'); false when it is not one.
  bool Tag(std::string_view text, size_t& pos) {
    const size_t end = text.find('>', pos + 1);
    if (end == std::string_view::npos) return false;
    const std::string_view tag = text.substr(pos + 1, end - pos - 1);
    if (!Apply(tag)) return false;
    // The position moves only on success; after a failure Layout decodes the '<' as an ordinary
    // character, so a text like "a < b" shows unchanged.
    pos = end + 1;
    return true;
  }

  void Add(std::vector<Glyph>& out, char32_t c) const {
    const bool b = bold_.back(), i = italic_.back();
    const FontStyle style = b && i ? FontStyle::BoldAndItalic : b ? FontStyle::Bold : i ? FontStyle::Italic
                                                                                     : FontStyle::Normal;
    out.push_back({c, colors_.back(), style, sizes_.back(), 0});
  }

 private:
  template <class T>
  static bool Pop(std::vector<T>& stack) {
    // A closing tag with nothing open is swallowed without effect. Each attribute has its own
    // stack, so tags may overlap: in <b><i>x</b>y</i> the x is bold italic and the y italic.
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  bool Apply(std::string_view tag) {
    if (tag == "b") return bold_.push_back(true), true;
    if (tag == "/b") return Pop(bold_);
    if (tag == "i") return italic_.push_back(true), true;
    if (tag == "/i") return Pop(italic_);
    if (tag == "/color") return Pop(colors_);
    if (tag == "/size") return Pop(sizes_);
    if (tag.starts_with("color=")) {
      auto color = ParseColor(tag.substr(6));
      if (!color) return false;
      colors_.push_back(*color);
      return true;
    }
    if (tag.starts_with("size=")) {
      int size = 0;
      if (!ParseSize(tag.substr(5), size)) return false;
      sizes_.push_back(size);
      return true;
    }
    return false;
  }

  std::vector<Color> colors_;
  std::vector<bool> bold_;
  std::vector<bool> italic_;
  std::vector<int> sizes_;
};

}  // namespace

void TextMesh::Changed() {
  // Raised before the event, so listeners already see the new version.
  ++buildVersion_;
  TextChanged.Raise(this);
}

void TextMesh::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void TextMesh::SetFont(std::shared_ptr<Font> font) {
  if (font == font_) return;
  font_ = std::move(font);
  Changed();
}

// An equal value is ignored, so setting the same value every frame notifies nobody. Values are
// stored unchecked, and Layout decides what zero or less means, as with the wrap width.
#define TEXTMESH_SETTER(Name, field, Type) \
  void TextMesh::Set##Name(Type value) {   \
    if (field == value) return;            \
    field = value;                         \
    Changed();                             \
  }
TEXTMESH_SETTER(FontSize, fontSize_, int)
TEXTMESH_SETTER(FontStyle, fontStyle_, FontStyle)
TEXTMESH_SETTER(CharacterSize, characterSize_, float)
TEXTMESH_SETTER(LineSpacing, lineSpacing_, float)
TEXTMESH_SETTER(Anchor, anchor_, TextAnchor)
TEXTMESH_SETTER(Alignment, alignment_, TextAlignment)
TEXTMESH_SETTER(TabSize, tabSize_, float)
TEXTMESH_SETTER(OffsetZ, offsetZ_, float)
TEXTMESH_SETTER(RichText, richText_, bool)
TEXTMESH_SETTER(Color, color_, Color)
TEXTMESH_SETTER(WrapWidth, wrapWidth_, float)
TEXTMESH_SETTER(BreakLongWords, breakLongWords_, bool)
#undef TEXTMESH_SETTER

int TextMesh::EffectiveFontSize() const {
  if (!font_) return fontSize_;
  // A font that is not dynamic keeps its own size whatever was asked for; a dynamic one falls back
  // to its own size when none above zero is set.
  if (!font_->Dynamic() || fontSize_ <= 0) return font_->FontSize();
  return fontSize_;
}

TextLayout TextMesh::Layout() const {
  TextLayout layout;
  if (!font_) return layout;
  const int baseSize = EffectiveFontSize();
  // Converts font pixels to local units; everything up to the runs is measured in pixels.
  const float unit = PixelSize * characterSize_;

  // Glyphs with their colours and sizes.
  std::vector<Glyph> glyphs;
  glyphs.reserve(text_.size());
  GlyphBuilder builder(color_, fontStyle_, baseSize);
  for (size_t pos = 0; pos < text_.size();) {
    // The loop has no increment: Tag and Decode each move the position past what they read.
    if (richText_ && text_[pos] == '<' && builder.Tag(text_, pos)) continue;
    char32_t c = Utf8::Decode(text_, pos);
    if (c == U'\r') {
      if (pos < text_.size() && text_[pos] == '\n') ++pos;
      c = U'\n';
    }
    builder.Add(glyphs, c);
  }

  // Advances, with kerning between neighbours of one style and size.
  const int spaceAdvance = font_->Advance(U' ', baseSize, fontStyle_);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    Glyph& g = glyphs[i];
    if (g.c == U'\n') continue;
    if (g.c == U'\t') {
      // A tab is a fixed width, not a jump to a tab stop, and ignores size tags: a tab size of 4
      // with a 5 pixel space gives 20 pixels.
      g.advance = static_cast<int>(std::lround(tabSize_ * static_cast<float>(spaceAdvance)));
      continue;
    }
    g.advance = font_->Advance(g.c, g.size, g.style);
    if (i > 0) {
      const Glyph& prev = glyphs[i - 1];
      if (prev.c != U'\n' && prev.size == g.size && prev.style == g.style) g.advance += font_->Kerning(prev.c, g.c, g.size);
    }
  }

  // Lines: source breaks, and wrap breaks at the last space before the wrap width.
  struct Range {
    size_t begin, end;
  };
  std::vector<Range> lines;
  // Zero turns off both kinds of wrapping; a wrap width of 5 at 0.1 units per pixel allows 50
  // pixels.
  const float wrapPixels = wrapWidth_ > 0 && unit > 0 ? wrapWidth_ / unit : 0;
  size_t begin = 0;
  int x = 0;
  size_t lastSpace = SIZE_MAX;
  // Running one step past the last glyph closes the final line like a break would. Empty text
  // therefore gives one empty line, and a trailing break adds another, both counted in the height.
  for (size_t i = 0; i <= glyphs.size(); ++i) {
    if (i == glyphs.size() || glyphs[i].c == U'\n') {
      lines.push_back({begin, i});
      begin = i + 1;
      x = 0;
      lastSpace = SIZE_MAX;
      continue;
    }
    if (glyphs[i].c == U' ') lastSpace = i;
    x += glyphs[i].advance;
    if (wrapPixels > 0 && static_cast<float>(x) > wrapPixels && lastSpace != SIZE_MAX && lastSpace >= begin) {
      lines.push_back({begin, lastSpace});
      begin = lastSpace + 1;
      lastSpace = SIZE_MAX;
      x = 0;
      // The glyphs after the space were already passed, so their width is summed again for the new
      // line. With 10 pixel glyphs and a limit of 35, "aa bb" reaches 40 at the first b: the line
      // ends before the space, which is dropped, and x restarts at 10.
      for (size_t k = begin; k <= i; ++k) x += glyphs[k].advance;
    } else if (breakLongWords_ && wrapPixels > 0 && static_cast<float>(x) > wrapPixels && i > begin) {
      // No space on this line to break at: the word breaks before this character.
      lines.push_back({begin, i});
      // Since i is past begin here, the finished line holds at least one character, and a glyph
      // wider than the limit still gets a line.
      begin = i;
      x = glyphs[i].advance;
    }
  }

  // Runs and widths.
  for (const Range& range : lines) {
    TextLine line;
    int px = 0;
    for (size_t i = range.begin; i < range.end; ++i) {
      const Glyph& g = glyphs[i];
      if (line.runs.empty() || !(line.runs.back().color == g.color) || line.runs.back().style != g.style ||
          line.runs.back().size != g.size) {
        line.runs.push_back({{}, g.color, g.style, g.size, static_cast<float>(px) * unit, 0});
      }
      Utf8::Append(line.runs.back().text, g.c);
      // The pen stays in whole pixels and is scaled afresh each time, so rounding does not build
      // up along the line.
      px += g.advance;
      line.runs.back().width = static_cast<float>(px) * unit - line.runs.back().x;
    }
    line.width = static_cast<float>(px) * unit;
    layout.width = std::max(layout.width, line.width);
    layout.lines.push_back(std::move(line));
  }
  // Aligned within the block.
  for (TextLine& line : layout.lines) {
    // Needs the widest line, hence a second pass: with a block of 10 and a line of 6, centring
    // shifts the runs by 2 and right alignment by 4.
    const float shift = alignment_ == TextAlignment::Left     ? 0
                        : alignment_ == TextAlignment::Center ? (layout.width - line.width) / 2
                                                              : layout.width - line.width;
    for (TextRun& run : line.runs) run.x += shift;
  }
  // Every line counts at the base size, so size tags do not alter the height.
  layout.height = static_cast<float>(layout.lines.size()) * static_cast<float>(font_->LineHeight(baseSize)) * unit *
                  lineSpacing_;
  return layout;
}

Rect TextMesh::LocalBounds() const {
  const TextLayout layout = Layout();
  const int column = static_cast<int>(anchor_) % 3;  // left, centre, right
  const int row = static_cast<int>(anchor_) / 3;     // upper, middle, lower
  // The rectangle is placed so that the anchor point falls on the origin, with y upwards: a 10 by
  // 4 block starts at (-5, -2) for anchor value 4 and at (0, -4) for value 0.
  const float x = column == 0 ? 0 : column == 1 ? -layout.width / 2 : -layout.width;
  const float y = row == 0 ? -layout.height : row == 1 ? -layout.height / 2 : 0;
  return {x, y, layout.width, layout.height};
}

}  // namespace Engine
