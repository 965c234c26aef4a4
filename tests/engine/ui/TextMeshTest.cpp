/*
 * Checks how text is measured, split into lines and coloured runs, and placed around its anchor.
 * The fixture gives the mesh a fixed-width font, so expected sizes can be counted by hand from the
 * characters. Most tests change a setting and then ask for the layout, which has to reflect the
 * settings in force at that moment. One test uses a real font instead, since kerning cannot show
 * up with equal advances.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"

namespace Engine {
namespace {

// Every glyph 10 pixels wide, lines 20 pixels high: at character size 1 a
// glyph is 1 unit wide and a line 2 units high.
class TextMeshTest : public ::testing::Test {
 protected:
  TextMeshTest() {
    mesh = GameObject::Create("Text")->AddComponent<TextMesh>();
    // With 10-pixel advances and a 20-pixel line, a width in units equals the number of
    // default-size glyphs, and each line adds 2 to the height.
    mesh->SetFont(Font::Fixed("Fixed10", {.fontSize = 10, .advance = 10, .glyphHeight = 10, .lineHeight = 20}));
  }
  TestHost host;
  TextMesh* mesh = nullptr;
};

TEST_F(TextMeshTest, MeasuresWithoutTagsAndBreaksLines) {
  struct Case {
    const char* text;
    bool richText;
    float width;
    size_t lines;
  };
  // Text that is not accepted as a tag counts glyph by glyph: "<color=red>ab</color>" is 11 + 2 +
  // 8 = 21 wide with rich text off. "\n", "\r\n" and a lone "\r" each make one break, and empty
  // text still has one line.
  const Case cases[] = {
      {"abc", true, 3, 1},
      {"", true, 0, 1},
      {"<b>ab</b>c", true, 3, 1},
      {"<color=#ff0000>ab</color>c", true, 3, 1},
      {"<color=#ff000080>a</color><size=20>b</size>", true, 3, 1},  // the larger glyph is twice as wide
      {"<color=red>ab</color>", false, 21, 1},                       // tags drawn as text
      {"<colour=red>a", true, 13, 1},                                 // not a tag
      {"<color=#zz0000>a", true, 16, 1},                              // a bad colour is no tag
      {"a<b", true, 3, 1},
      {"abcd\nab\r\nabc\rx", true, 4, 4},
      {"a\tb", true, 6, 1},  // a tab is four spaces
  };
  for (const Case& c : cases) {
    mesh->SetRichText(c.richText);
    mesh->SetText(c.text);
    const TextLayout layout = mesh->Layout();
    EXPECT_FLOAT_EQ(layout.width, c.width) << c.text;
    EXPECT_EQ(layout.lines.size(), c.lines) << c.text;
    // Height depends on the line count alone here, so the size 20 glyph widens its line without
    // raising it.
    EXPECT_FLOAT_EQ(layout.height, 2.0f * static_cast<float>(c.lines)) << c.text;
  }
}

TEST_F(TextMeshTest, ColourTagsMakeRunsInTheirColour) {
  mesh->SetColor(Color::white());
  mesh->SetText("a<color=#00ff00>b<b>c</b></color>d</color>");
  const TextLayout layout = mesh->Layout();
  // Fatal on purpose: the code below indexes into the lines and runs, which would be out of range
  // if the counts were wrong.
  ASSERT_EQ(layout.lines.size(), 1u);
  const auto& runs = layout.lines[0].runs;
  // A run ends wherever colour or style changes, so the bold "c" splits from "b" although both
  // stand inside the same colour tag.
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_EQ(runs[0].color, Color::white());
  EXPECT_EQ(runs[1].text, "b");
  EXPECT_EQ(runs[1].color, Color::green());
  EXPECT_EQ(runs[2].text, "c");
  EXPECT_EQ(runs[2].style, FontStyle::Bold);
  EXPECT_EQ(runs[3].text, "d");  // the extra closing tag is dropped
  EXPECT_EQ(runs[3].color, Color::white());
  // Three glyphs of width 1 come before "d".
  EXPECT_FLOAT_EQ(runs[3].x, 3);
}

TEST_F(TextMeshTest, SizesAlignmentAndWrapWidth) {
  mesh->SetText("ab cd ef");
  mesh->SetCharacterSize(0.5f);
  // Eight characters, spaces included, at half a unit each.
  EXPECT_FLOAT_EQ(mesh->MeasuredWidth(), 4);
  mesh->SetCharacterSize(1);
  mesh->SetLineSpacing(1.5f);
  EXPECT_FLOAT_EQ(mesh->Layout().height, 3);
  // Put back to 1 so that the later checks start from plain spacing.
  mesh->SetLineSpacing(1);

  mesh->SetWrapWidth(5.5f);  // "ab cd" fits, "ef" goes down
  TextLayout layout = mesh->Layout();
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(layout.lines[0].runs[0].text, "ab cd");
  EXPECT_EQ(layout.lines[1].runs[0].text, "ef");
  // The space at the break is dropped, so the first line is 5 wide and not 6.
  EXPECT_FLOAT_EQ(layout.width, 5);

  mesh->SetAlignment(TextAlignment::Right);
  // Lines are aligned within the widest line, not the wrap width: 5 - 2 = 3, where 5.5 would give
  // 3.5. Centring halves that to 1.5.
  EXPECT_FLOAT_EQ(mesh->Layout().lines[1].runs[0].x, 3);
  mesh->SetAlignment(TextAlignment::Center);
  EXPECT_FLOAT_EQ(mesh->Layout().lines[1].runs[0].x, 1.5f);

  mesh->SetWrapWidth(1);  // words longer than the width stay whole
  EXPECT_EQ(mesh->Layout().lines.size(), 3u);

  // Unless they are to break: then no line is wider than the width.
  mesh->SetAlignment(TextAlignment::Left);
  mesh->SetBreakLongWords(true);
  layout = mesh->Layout();
  std::vector<std::string> lines;
  // A line may have no runs, so that is tested before the first one is read. One run per line is
  // enough because the text has no tags.
  for (const auto& line : layout.lines) lines.push_back(line.runs.empty() ? "" : line.runs[0].text);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
  mesh->SetText("abcd efgh");
  mesh->SetWrapWidth(3.5f);
  lines.clear();
  for (const auto& line : mesh->Layout().lines) lines.push_back(line.runs.empty() ? "" : line.runs[0].text);
  // "d e" would fit into 3.5, yet "efgh" starts on a new line: the break between words comes
  // first, and the word is cut only where it is too long itself.
  EXPECT_EQ(lines, (std::vector<std::string>{"abc", "d", "efg", "h"}));
}

TEST_F(TextMeshTest, RealFontWidthsIncludeKerning) {
  auto font = FontRegistry::Find("DejaVu Sans");
  ASSERT_NE(font, nullptr);
  mesh->SetFont(font);
  mesh->SetFontSize(64);
  mesh->SetText("AV");
  const float expected = static_cast<float>(font->Advance(U'A', 64) + font->Advance(U'V', 64) +
                                            font->Kerning(U'A', U'V', 64)) * TextMesh::PixelSize;
  EXPECT_FLOAT_EQ(mesh->MeasuredWidth(), expected);
  // Holds only if the kerning of this pair is negative, which proves that the sum above really
  // tests it.
  EXPECT_LT(expected, static_cast<float>(font->Advance(U'A', 64) + font->Advance(U'V', 64)) * TextMesh::PixelSize);
}

TEST_F(TextMeshTest, BoundsFollowTheAnchorAndFitAHitArea) {
  mesh->SetText("abcd\nab");  // 4 wide, 4 high
  struct Case {
    TextAnchor anchor;
    Rect bounds;
  };
  // The anchor names the point of the text block that lies at the origin, with y pointing up.
  // UpperLeft therefore hangs the block below it, from y -4 to 0.
  const Case cases[] = {
      {TextAnchor::UpperLeft, {0, -4, 4, 4}},    {TextAnchor::UpperCenter, {-2, -4, 4, 4}},
      {TextAnchor::UpperRight, {-4, -4, 4, 4}},  {TextAnchor::MiddleLeft, {0, -2, 4, 4}},
      {TextAnchor::MiddleCenter, {-2, -2, 4, 4}}, {TextAnchor::MiddleRight, {-4, -2, 4, 4}},
      {TextAnchor::LowerLeft, {0, 0, 4, 4}},      {TextAnchor::LowerCenter, {-2, 0, 4, 4}},
      {TextAnchor::LowerRight, {-4, 0, 4, 4}},
  };
  for (const Case& c : cases) {
    mesh->SetAnchor(c.anchor);
    EXPECT_EQ(mesh->LocalBounds(), c.bounds) << static_cast<int>(c.anchor);
  }
  mesh->SetAnchor(TextAnchor::MiddleCenter);
  auto* area = mesh->GetGameObject()->AddComponent<UIHitArea>();
  area->FitTo(mesh->LocalBounds());
  // The centred block reaches from -2 to 2 on both axes, so 1.9 is inside and 2.1 is outside.
  EXPECT_TRUE(area->ContainsWorldPoint({1.9f, 1.9f}));
  EXPECT_FALSE(area->ContainsWorldPoint({2.1f, 0}));
}

TEST_F(TextMeshTest, ChangesAreAnnouncedOnce) {
  int changes = 0;
  mesh->TextChanged += [&](TextMesh*) { ++changes; };
  const uint64_t version = mesh->BuildVersion();
  mesh->SetText("x");
  mesh->SetText("x");
  mesh->SetColor(Color::red());
  mesh->SetColor(Color::red());
  // Setting the same text or colour again neither raises the event nor rebuilds.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(mesh->BuildVersion(), version + 2);
}

}  // namespace
}  // namespace Engine
