/*
 * Answers questions about characters (coverage, metrics, kerning, pictures) either from FreeType
 * faces or from one block of fixed metrics, with Impl::fixed choosing the branch. A metrics query
 * goes through Get, which looks in the cache for the size and style and calls Load on a miss; Load
 * finds the face through GlyphOf, sets its pixel size and reads the glyph. A FreeType face has one
 * current size and one glyph slot, so code must set the size before it reads size-dependent
 * values. The const methods still change these caches and faces through impl_, and nothing here
 * takes a lock.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <array>
#include <bitset>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

// FreeType gives lengths in 64ths of a pixel; this rounds to the nearest pixel, halves away from
// zero. Negative values are negated first so both signs round alike: 96 (1.5 pixels) gives 2 and
// -96 gives -2, where adding 32 and shifting -96 directly would give -1.
int RoundPixels(FT_Pos value26_6) {
  return static_cast<int>(value26_6 >= 0 ? (value26_6 + 32) >> 6 : -((-value26_6 + 32) >> 6));
}

// Includes the no-break space (0x00A0) and the ideographic space (0x3000). A covered character in
// this set keeps its advance but gets an empty picture, and in a fixed font no height.
bool IsWhiteSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' || c == 0x00A0 || c == 0x3000;
}

// Metrics of one size and style. ASCII sits in a flat table: most label text
// is ASCII, and lookups dominate layout time.
struct SizeCache {
  std::array<CharacterInfo, 128> ascii{};
  // Known means the character was looked up, present means the font has it. Keeping both lets a
  // missing character be remembered instead of searched for again.
  std::bitset<128> asciiKnown;
  std::bitset<128> asciiPresent;
  std::unordered_map<char32_t, std::pair<bool, CharacterInfo>> others;
};

}  // namespace

// A fixed font uses metrics and leaves library null and faces empty. Otherwise faces holds at
// least one entry, since FromFiles returns null without one; LineHeight and Ascent read faces[0]
// on that ground.
struct Font::Impl {
  bool fixed = false;
  FixedFontMetrics metrics;

  FT_Library library = nullptr;
  std::vector<FT_Face> faces;
  std::vector<int> faceSize;  // the pixel size each face is set to now
  int ownSize = 32;

  std::unordered_map<uint32_t, SizeCache> caches;
  // The start value differs from the key of any ordinary size, so the first call to Cache goes to
  // the map and sets last.
  uint32_t lastKey = UINT32_MAX;
  // Points into caches. Growing an unordered_map does not move its elements, so this stays valid
  // as long as no entry is erased.
  SizeCache* last = nullptr;

  // Faces go before the library: FT_Done_FreeType frees the faces that are still open, so closing
  // them after it would free them twice.
  ~Impl() {
    for (FT_Face face : faces) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }

  // The size really used. A non-dynamic fixed font ignores the request; otherwise zero or a
  // negative size means the own size.
  int Effective(int size) const {
    if (fixed && !metrics.dynamic) return metrics.fontSize;
    return size > 0 ? size : (fixed ? metrics.fontSize : ownSize);
  }

  SizeCache& Cache(int size, FontStyle style) {
    // The four styles are 0 to 3 and fill the two low bits, so keys of different sizes cannot
    // meet: size 32 in Bold gives 129.
    const uint32_t key = static_cast<uint32_t>(size) * 4u + static_cast<uint32_t>(style);
    if (key != lastKey) {
      last = &caches[key];
      lastKey = key;
    }
    return *last;
  }

  // Which face has a character, and its glyph there. Asking FreeType costs a
  // cmap search per face; layout asks for every character of a label on each
  // change, so the answer is kept.
  struct Glyph {
    int face = -1;
    FT_UInt index = 0;
  };
  std::array<Glyph, 128> asciiGlyphs{};
  // An unsearched entry and a character no face has both hold face -1, so this tells them apart.
  std::bitset<128> asciiGlyphKnown;
  std::unordered_map<char32_t, Glyph> otherGlyphs;

  // Tries the faces in order and takes the first with a nonzero index, as index 0 is FreeType's
  // mark for a missing glyph.
  Glyph Search(char32_t c) const {
    for (size_t i = 0; i < faces.size(); ++i)
      if (const FT_UInt index = FT_Get_Char_Index(faces[i], c); index != 0) return {static_cast<int>(i), index};
    return {};
  }

  Glyph GlyphOf(char32_t c) {
    if (c < 128) {
      if (!asciiGlyphKnown[c]) {
        asciiGlyphs[c] = Search(c);
        asciiGlyphKnown[c] = true;
      }
      return asciiGlyphs[c];
    }
    auto it = otherGlyphs.find(c);
    if (it == otherGlyphs.end()) it = otherGlyphs.emplace(c, Search(c)).first;
    return it->second;
  }

  // The face that has the character, or -1.
  int FaceOf(char32_t c) { return GlyphOf(c).face; }

  // All sizes and styles share the faces, so the size may have changed since the last call for
  // this one. The width of 0 tells FreeType to use the same value as the height.
  void SetSize(int face, int size) {
    if (faceSize[face] == size) return;
    FT_Set_Pixel_Sizes(faces[face], 0, static_cast<FT_UInt>(size));
    faceSize[face] = size;
  }

  bool FixedCovers(char32_t c) const {
    return metrics.characters.empty() || metrics.characters.find(c) != std::u32string::npos;
  }

  bool Load(char32_t c, int size, FontStyle style, CharacterInfo& info) {
    // Cleared first, so a missing character leaves zero metrics; Advance relies on that for its 0.
    info = {};
    if (fixed) {
      if (!FixedCovers(c)) return false;
      const int s = Effective(size);
      // Scales from the own size, rounding to nearest by adding half the divisor: 7 at own size
      // 10, asked at 15, gives (105 + 5) / 10 = 11. The product is taken in 64 bits so that it
      // cannot overflow an int.
      const auto scaled = [&](int v) {
        return s == metrics.fontSize ? v : static_cast<int>((static_cast<int64_t>(v) * s + metrics.fontSize / 2) /
                                                             metrics.fontSize);
      };
      info.advance = scaled(metrics.advance);
      if (!IsWhiteSpace(c)) {
        info.glyphHeight = scaled(metrics.glyphHeight);
        info.maxY = info.glyphHeight;
      }
      return true;
    }
    const Glyph glyph = GlyphOf(c);
    if (glyph.face < 0) return false;
    SetSize(glyph.face, Effective(size));
    FT_Face f = faces[glyph.face];
    // Embedded bitmaps are refused because slanting works on an outline.
    if (FT_Load_Glyph(f, glyph.index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return false;
    // The styles are made by changing the loaded glyph, so this must come before the metrics are
    // read: emboldening also alters them.
    if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) FT_GlyphSlot_Embolden(f->glyph);
    if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) FT_GlyphSlot_Oblique(f->glyph);
    const FT_Glyph_Metrics& m = f->glyph->metrics;
    info.advance = RoundPixels(f->glyph->advance.x);
    info.glyphHeight = RoundPixels(m.height);
    info.maxY = RoundPixels(m.horiBearingY);
    // Negative for a glyph that reaches below the baseline: a top of 12 and a height of 15 give
    // -3.
    info.minY = info.maxY - info.glyphHeight;
    return true;
  }

  bool Get(char32_t c, int size, FontStyle style, CharacterInfo& info) {
    // Keyed by the effective size, so a request for 0 and one for the own size share an entry.
    SizeCache& cache = Cache(Effective(size), style);
    if (c < 128) {
      if (!cache.asciiKnown[c]) {
        cache.asciiPresent[c] = Load(c, size, style, cache.ascii[c]);
        cache.asciiKnown[c] = true;
      }
      info = cache.ascii[c];
      return cache.asciiPresent[c];
    }
    auto it = cache.others.find(c);
    if (it == cache.others.end()) {
      CharacterInfo loaded;
      const bool present = Load(c, size, style, loaded);
      it = cache.others.emplace(c, std::make_pair(present, loaded)).first;
    }
    info = it->second.second;
    return it->second.first;
  }
};

// The material's name is built from name_, not from the parameter, which has been moved from by
// then. This needs name_ to stay declared before material_.
Font::Font(Key, std::string name, std::unique_ptr<Impl> impl)
    : name_(std::move(name)), material_(name_ + " Material"), impl_(std::move(impl)) {}

// Defined here because deleting Impl through its unique_ptr needs the complete type.
Font::~Font() = default;

// A file that fails is logged and skipped, so the rest still make a font. On the early returns
// Impl's destructor closes whatever was opened.
std::shared_ptr<Font> Font::FromFiles(std::string name, const std::vector<std::string>& files, int fontSize) {
  auto impl = std::make_unique<Impl>();
  impl->ownSize = fontSize > 0 ? fontSize : 32;
  if (FT_Init_FreeType(&impl->library) != 0) {
    Debug::LogError("Font '" + name + "': the font library could not start");
    return nullptr;
  }
  for (const auto& file : files) {
    FT_Face face = nullptr;
    if (FT_New_Face(impl->library, file.c_str(), 0, &face) != 0 || !face) {
      Debug::LogError("Font '" + name + "': cannot read font file " + file);
      continue;
    }
    // Characters are looked up by code point, which needs the Unicode map. A face refused here is
    // not yet in faces, so it has to be closed by hand.
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
      Debug::LogError("Font '" + name + "': no Unicode character map in " + file);
      FT_Done_Face(face);
      continue;
    }
    impl->faces.push_back(face);
    // No effective size is 0, so the first SetSize for this face always reaches FreeType.
    impl->faceSize.push_back(0);
  }
  if (impl->faces.empty()) return nullptr;
  return std::make_shared<Font>(Key{}, std::move(name), std::move(impl));
}

std::shared_ptr<Font> Font::Fixed(std::string name, FixedFontMetrics metrics) {
  auto impl = std::make_unique<Impl>();
  impl->fixed = true;
  // The own size is the divisor when metrics are scaled, so it must not be zero.
  if (metrics.fontSize <= 0) metrics.fontSize = 1;
  impl->metrics = std::move(metrics);
  return std::make_shared<Font>(Key{}, std::move(name), std::move(impl));
}

bool Font::Dynamic() const { return impl_->fixed ? impl_->metrics.dynamic : true; }

int Font::FontSize() const { return impl_->fixed ? impl_->metrics.fontSize : impl_->ownSize; }

int Font::LineHeight(int size) const {
  const int s = impl_->Effective(size);
  if (impl_->fixed) {
    const auto& m = impl_->metrics;
    return s == m.fontSize ? m.lineHeight
                           : static_cast<int>((static_cast<int64_t>(m.lineHeight) * s + m.fontSize / 2) / m.fontSize);
  }
  // The first face decides the line's height, as it holds the text's script.
  impl_->SetSize(0, s);
  return RoundPixels(impl_->faces[0]->size->metrics.height);
}

int Font::Ascent(int size) const {
  const int s = impl_->Effective(size);
  if (impl_->fixed) {
    // The glyphs sit in the middle of the line.
    const int line = LineHeight(size);
    const int glyph = s == impl_->metrics.fontSize
                          ? impl_->metrics.glyphHeight
                          : static_cast<int>((static_cast<int64_t>(impl_->metrics.glyphHeight) * s +
                                              impl_->metrics.fontSize / 2) / impl_->metrics.fontSize);
    // With a line of 12 and a glyph of 10, one pixel lies above the glyph and the baseline is 11
    // down.
    return glyph + (line - glyph) / 2;
  }
  impl_->SetSize(0, s);
  return RoundPixels(impl_->faces[0]->size->metrics.ascender);
}

bool Font::HasCharacter(char32_t c) const {
  if (impl_->fixed) return impl_->FixedCovers(c);
  return impl_->FaceOf(c) >= 0;
}

bool Font::GetCharacterInfo(char32_t c, CharacterInfo& info, int size, FontStyle style) const {
  return impl_->Get(c, size, style, info);
}

int Font::Advance(char32_t c, int size, FontStyle style) const {
  CharacterInfo info;
  impl_->Get(c, size, style, info);
  return info.advance;
}

int Font::Kerning(char32_t left, char32_t right, int size) const {
  if (impl_->fixed) return 0;
  const auto first = impl_->GlyphOf(left);
  const auto second = impl_->GlyphOf(right);
  // Glyph indices mean something within one face only, so a pair from two faces has no kerning.
  if (first.face < 0 || first.face != second.face) return 0;
  FT_Face f = impl_->faces[first.face];
  if (!FT_HAS_KERNING(f)) return 0;
  // The kerning comes back scaled to the face's current size.
  impl_->SetSize(first.face, impl_->Effective(size));
  FT_Vector delta{};
  if (FT_Get_Kerning(f, first.index, second.index, FT_KERNING_DEFAULT, &delta) != 0) return 0;
  return RoundPixels(delta.x);
}

bool Font::RenderGlyph(char32_t c, GlyphBitmap& out, int size, FontStyle style) const {
  out = {};
  CharacterInfo info;
  // Settles coverage first. The glyph is still loaded again below, because a cache hit loads
  // nothing and the slot may hold another character.
  if (!impl_->Get(c, size, style, info)) return false;
  if (IsWhiteSpace(c)) return true;
  if (impl_->fixed) {
    // An advance of 10 gives a box 8 wide, starting at 1; a very narrow advance still gives 1.
    out.width = std::max(1, info.advance - 2);
    out.height = std::max(0, info.glyphHeight);
    out.left = 1;
    out.top = info.maxY;
    out.coverage.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 255);
    return true;
  }
  const auto glyph = impl_->GlyphOf(c);
  impl_->SetSize(glyph.face, impl_->Effective(size));
  FT_Face f = impl_->faces[glyph.face];
  if (FT_Load_Glyph(f, glyph.index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return false;
  // Must style the glyph as Load does, or the picture would not fit the cached metrics.
  if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) FT_GlyphSlot_Embolden(f->glyph);
  if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) FT_GlyphSlot_Oblique(f->glyph);
  if (FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
  const FT_Bitmap& bitmap = f->glyph->bitmap;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = f->glyph->bitmap_left;
  out.top = f->glyph->bitmap_top;
  out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  for (int y = 0; y < out.height; ++y) {
    // Pitch is the byte distance between rows and may exceed the width, so rows are copied one by
    // one into the tightly packed coverage.
    const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    std::copy(row, row + out.width, out.coverage.begin() + static_cast<ptrdiff_t>(y) * out.width);
  }
  return true;
}

void Font::RequestCharactersInTexture(std::string_view text, int size, FontStyle style) const {
  CharacterInfo info;
  // Decode moves pos on, so the loop has no step of its own. This fills the metrics cache and
  // draws no pictures.
  for (size_t pos = 0; pos < text.size();) impl_->Get(Utf8::Decode(text, pos), size, style, info);
}

std::vector<std::string> Font::FaceNames() const {
  if (impl_->fixed) return {name_};
  std::vector<std::string> names;
  // FreeType may leave the family name null; an empty string keeps the list in step with the
  // faces.
  for (FT_Face face : impl_->faces) names.emplace_back(face->family_name ? face->family_name : "");
  return names;
}

}  // namespace Engine
