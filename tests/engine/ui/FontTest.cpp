#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "engine/ui/FontRegistry.h"

namespace Engine {
namespace {

TEST(FontTest, BuiltInFontsCoverTheirScripts) {
  struct Case {
    const char* font;
    char32_t character;
    bool present;
  };
  const Case cases[] = {
      {"DejaVu Sans", U'A', true},
      {"DejaVu Sans", 0x0639, true},   // Arabic ain
      {"DejaVu Sans", 0xFECB, true},   // its initial presentation form
      {"DejaVu Sans", 0x4E2D, false},  // a Chinese ideograph
      {"DejaVu Sans", 0x3002, false},  // ideographic full stop
      {"WenQuanYi Micro Hei", 0x4E2D, true},
      {"WenQuanYi Micro Hei", 0xAC00, true},  // Hangul
      {"WenQuanYi Micro Hei", 0xFECB, false},
      {"Arial", U'A', true},
      {"Arial", 0xFECB, true},
      {"Arial", 0x4E2D, true},  // from the fallback face
      {"Arial", 0x10FFFD, false},
  };
  for (const Case& c : cases) {
    auto font = FontRegistry::Find(c.font);
    ASSERT_NE(font, nullptr) << c.font;
    EXPECT_EQ(font->HasCharacter(c.character), c.present) << c.font << " U+" << std::hex << uint32_t(c.character);
    CharacterInfo info;
    EXPECT_EQ(font->GetCharacterInfo(c.character, info), c.present);
    if (!c.present) {
      EXPECT_EQ(info.advance, 0);
    }
  }
  EXPECT_EQ(FontRegistry::Find("No Such Font"), nullptr);
  EXPECT_EQ(FontRegistry::Default()->Name(), "Arial");
  EXPECT_EQ(FontRegistry::Default()->FaceNames(), (std::vector<std::string>{"DejaVu Sans", "WenQuanYi Micro Hei"}));
}

TEST(FontTest, GlyphMetricsComeFromTheFontFile) {
  auto font = FontRegistry::Find("DejaVu Sans");
  ASSERT_NE(font, nullptr);
  EXPECT_TRUE(font->Dynamic());
  EXPECT_EQ(font->FontSize(), 32);
  // Proportional: a narrow letter, a wide one, a space.
  const int i = font->Advance(U'i'), w = font->Advance(U'W'), space = font->Advance(U' ');
  EXPECT_GT(i, 0);
  EXPECT_GT(w, 2 * i);
  EXPECT_GT(space, 0);
  // DejaVu Sans at 32 pixels: 'W' is about 1.0 em wide, 'i' about 0.28 em.
  EXPECT_NEAR(w, 32, 2);
  EXPECT_NEAR(i, 9, 1);
  // Twice the size, about twice the advance; size 0 is the own size.
  EXPECT_NEAR(font->Advance(U'W', 64), 2 * w, 2);
  EXPECT_EQ(font->Advance(U'W', 0), font->Advance(U'W', 32));
  // Bold is wider; glyph heights: 'x' shorter than 'H', space has none.
  EXPECT_GT(font->Advance(U'W', 32, FontStyle::Bold), w);
  CharacterInfo x, h, sp;
  font->GetCharacterInfo(U'x', x);
  font->GetCharacterInfo(U'H', h);
  font->GetCharacterInfo(U' ', sp);
  EXPECT_GT(h.glyphHeight, x.glyphHeight);
  EXPECT_GT(x.glyphHeight, 0);
  EXPECT_EQ(sp.glyphHeight, 0);
  EXPECT_EQ(h.minY, 0);
  EXPECT_EQ(h.maxY, h.glyphHeight);
  // Line height: taller than a capital, and grows with size.
  EXPECT_GT(font->LineHeight(), h.glyphHeight);
  EXPECT_NEAR(font->LineHeight(64), 2 * font->LineHeight(), 2);
  // Caching answers the same after other sizes were asked.
  font->RequestCharactersInTexture("Wi ", 48, FontStyle::Italic);
  EXPECT_EQ(font->Advance(U'W'), w);
}

TEST(FontTest, KerningPullsPairsTogether) {
  auto font = FontRegistry::Find("DejaVu Sans");
  ASSERT_NE(font, nullptr);
  EXPECT_LT(font->Kerning(U'A', U'V', 64), 0);
  EXPECT_EQ(font->Kerning(U'l', U'l', 64), 0);
  // Characters from different faces never kern.
  EXPECT_EQ(FontRegistry::Default()->Kerning(U'A', 0x4E2D), 0);
}

TEST(FontTest, FixedFontAnswersItsMetrics) {
  auto dynamic = Font::Fixed("Fixed", {.fontSize = 10, .advance = 6, .glyphHeight = 8, .lineHeight = 12,
                                       .characters = U"ab ", .dynamic = true});
  CharacterInfo info;
  EXPECT_TRUE(dynamic->GetCharacterInfo(U'a', info));
  EXPECT_EQ(info.advance, 6);
  EXPECT_EQ(info.glyphHeight, 8);
  EXPECT_TRUE(dynamic->GetCharacterInfo(U' ', info));
  EXPECT_EQ(info.glyphHeight, 0);
  EXPECT_FALSE(dynamic->GetCharacterInfo(U'c', info));
  EXPECT_EQ(dynamic->Advance(U'a', 20), 12);
  EXPECT_EQ(dynamic->LineHeight(20), 24);
  EXPECT_EQ(dynamic->Kerning(U'a', U'b'), 0);

  auto bitmap = Font::Fixed("Bitmap", {.fontSize = 10, .advance = 6, .dynamic = false});
  EXPECT_FALSE(bitmap->Dynamic());
  EXPECT_TRUE(bitmap->HasCharacter(0x4E2D));  // covers everything
  EXPECT_EQ(bitmap->Advance(U'a', 20), 6);     // always its own size
  EXPECT_EQ(bitmap->Material(), "Bitmap Material");
}

TEST(FontTest, RegisteredFontsReplaceBuiltInsByName) {
  auto replacement = Font::Fixed("DejaVu Sans", {});
  FontRegistry::Register(replacement);
  EXPECT_EQ(FontRegistry::Find("DejaVu Sans"), replacement);
  FontRegistry::Clear();
  auto builtIn = FontRegistry::Find("DejaVu Sans");
  ASSERT_NE(builtIn, nullptr);
  EXPECT_NE(builtIn, replacement);
  EXPECT_TRUE(builtIn->HasCharacter(0x0639));
}

TEST(FontTest, UnreadableFilesGiveNoFont) {
  EXPECT_EQ(Font::FromFiles("Broken", {"/nonexistent/file.ttf"}), nullptr);
}

}  // namespace
}  // namespace Engine
