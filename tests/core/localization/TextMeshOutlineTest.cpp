/*
 * Checks a label whose outline is made of text mesh copies under a child object named "Outlines".
 * The tests build a label through the fixture, change its text, colour, font or size, and then
 * read the copies back to see what reached them. They also cover when that child is created,
 * hidden, adopted or replaced. A replaced child still counts until the host steps, so the child
 * counts after a replacement are read after Step().
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/localization/LocalizedLabelController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Transform.h"
#include "tests/core/localization/LabelFixture.h"

namespace LocaleTests {
namespace {

using Orvandel::Localization::DisplacementShape;
using Orvandel::Localization::TextMeshOutline;

class OutlineTest : public LabelFixture {
 protected:
  // The configure function runs after the character size is set, so a test that adds its own
  // settings still works from a scale-1 size of 0.1. An empty function is skipped.
  TextMeshOutline* MakeOutlined(const std::function<void(TextMeshOutline&)>& configure = {}) {
    return MakeLabel<TextMeshOutline>(100, 100, nullptr, [&](TextMeshOutline& label) {
      label.TextMesh()->SetCharacterSize(0.1f);  // captured as the scale-1 size
      if (configure) configure(label);
    });
  }
  // Compares in the order of Copies(), so an expected list fixes the order of the copies as well
  // as their places. The size is asserted first, which keeps the loop from indexing past the
  // shorter list.
  static void ExpectPositions(TextMeshOutline* label, const std::vector<Engine::Vector3>& expected) {
    const auto copies = label->Copies();
    ASSERT_EQ(copies.size(), expected.size());
    for (size_t i = 0; i < copies.size(); ++i) {
      const Engine::Vector3 p = copies[i]->GetTransform()->LocalPosition();
      EXPECT_NEAR(p.x, expected[i].x, 1e-5f) << i;
      EXPECT_NEAR(p.y, expected[i].y, 1e-5f) << i;
      EXPECT_NEAR(p.z, expected[i].z, 1e-5f) << i;
    }
  }
};

// What the outlines and the word measure see of a rich text: the tags left
// out, and a "<" that opens no tag kept as it is.
TEST(RichTextTags, AreLeftOutAndEverythingElseKept) {
  // In "<<b>>" the first "<" opens no tag and stays, "<b>" goes, and the last ">" stays, which
  // leaves "<>".
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"plain", "plain"},
      {"<b>bold</b>", "bold"},
      {"a<color=#FF000080>b</color>c", "abc"},
      {"<size=20><i>x</i></size>", "x"},
      {"1 < 2", "1 < 2"},
      {"a<", "a<"},
      {"<<b>>", "<>"},
      {"<not a tag>", "<not a tag>"},
  };
  for (const auto& [text, shown] : cases) {
    // The text already in the string shows that the function appends and does not clear what it is
    // given.
    std::string out = "kept:";
    Orvandel::Localization::Internal::LocalizedLabelController::AppendWithoutRichTextTags(text, out);
    EXPECT_EQ(out, "kept:" + shown) << text;
  }
}

TEST_F(OutlineTest, CopiesFollowTheTextFontAndLayout) {
  StartCore(kLabelLanguages);
  auto* label = MakeOutlined();
  label->SetText("ID_HELLO");
  auto* outlines = label->OutlinesObject();
  ASSERT_NE(outlines, nullptr);
  EXPECT_EQ(outlines->Name(), "Outlines");
  EXPECT_EQ(outlines->GetTransform()->LocalPosition().z, 0.005f);
  EXPECT_TRUE(label->AreOutlinesEnabled());
  const auto copies = label->Copies();
  ASSERT_EQ(copies.size(), 8u);
  auto* main = label->TextMesh();
  // Set on the mesh itself and not through the label. The copies are compared after the language
  // change has refreshed the label, and must have picked the anchor up by then.
  main->SetAnchor(Engine::TextAnchor::MiddleCenter);
  Service().SetActiveLanguage("Turkish");
  for (auto* copy : copies) {
    EXPECT_EQ(copy->GetGameObject()->Name(), "Outline");
    EXPECT_EQ(copy->Text(), "iyi");
    EXPECT_EQ(copy->GetFont(), main->GetFont());
    EXPECT_EQ(copy->FontSize(), main->FontSize());
    EXPECT_FLOAT_EQ(copy->CharacterSize(), main->CharacterSize());
    EXPECT_EQ(copy->Anchor(), Engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(copy->GetColor(), Engine::Color::black());
    // The copies draw with the very material object of the main text, so the pointers are
    // compared, not the contents.
    auto* renderer = copy->GetGameObject()->GetComponent<Engine::MeshRenderer>();
    EXPECT_FALSE(renderer->castShadows);
    EXPECT_EQ(renderer->sharedMaterial, label->GetGameObject()->GetComponent<Engine::MeshRenderer>()->sharedMaterial);
  }
  // A fit scale shrinks the copies with the text.
  label->SetMaxWidth(0.15f);
  // The width limit takes the size from 0.1 to 0.05, a fit scale of one half, and the copies must
  // take the same scale or they would stand out around the smaller text.
  EXPECT_FLOAT_EQ(main->CharacterSize(), 0.05f);
  EXPECT_FLOAT_EQ(copies[0]->CharacterSize(), 0.05f);
  // A new font reaches the copies.
  auto dejavu = Engine::FontRegistry::Find("DejaVu Sans");
  label->SetOutlineFont(dejavu);
  EXPECT_EQ(copies[3]->GetFont(), dejavu);
}

TEST_F(OutlineTest, ColourAndAlphaChangesRecolourTheCopies) {
  StartCore(kLabelLanguages);
  auto* label = MakeOutlined([](TextMeshOutline& l) { l.outlineColor = Engine::Color(0, 0, 1, 1); });
  label->SetTextDirectly("abc");
  const uint64_t textVersion = label->Copies()[0]->BuildVersion();
  label->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(label->Alpha(), 0.5f);
  // A copy takes the outline colour with its alpha multiplied by the square of the text's alpha.
  // With an outline alpha of 1 that gives 0.5 × 0.5 = 0.25 here and 0.6 × 0.6 = 0.36 below.
  for (auto* copy : label->Copies()) {
    EXPECT_FLOAT_EQ(copy->GetColor().a, 0.25f);
    EXPECT_FLOAT_EQ(copy->GetColor().b, 1);
  }
  label->SetColor(Engine::Color(1, 0, 0, 0.6f));
  label->SetOutlineColor(Engine::Color(0, 1, 0, 1));
  for (auto* copy : label->Copies()) {
    EXPECT_NEAR(copy->GetColor().a, 0.36f, 1e-6f);
    EXPECT_FLOAT_EQ(copy->GetColor().g, 1);
  }
  EXPECT_EQ(label->Copies()[0]->Text(), "abc");
  EXPECT_EQ(label->TextMesh()->GetColor(), Engine::Color(1, 0, 0, 0.6f));
  // Fades touch colours only: one change per recolour, the text is the same.
  EXPECT_EQ(label->Copies()[0]->BuildVersion(), textVersion + 3);
}

// A fade that did not move leaves the copies alone; one that moved reaches
// every copy, and so does one after the copies were switched off while the
// outline colour changed.
TEST_F(OutlineTest, ARecolourThatChangesNothingWalksNoCopy) {
  StartCore(kLabelLanguages);
  auto* label = MakeOutlined([](TextMeshOutline& l) { l.outlineColor = Engine::Color(0, 0, 1, 1); });
  label->SetTextDirectly("abc");
  label->SetAlpha(0.5f);
  const auto copies = label->Copies();
  const Engine::Color marker(1, 0, 1, 1);
  copies[3]->SetColor(marker);  // shows whether a recolour walked the copies
  const uint64_t firstVersion = copies[0]->BuildVersion();
  // Each setter is given the value the label already holds. The marker colour survives only if
  // none of them writes to the copies.
  label->SetAlpha(0.5f);
  label->SetColor(label->Color());
  label->SetOutlineColor(label->OutlineColor());
  EXPECT_EQ(copies[3]->GetColor(), marker);
  EXPECT_EQ(copies[0]->BuildVersion(), firstVersion);

  label->SetAlpha(0.6f);
  for (auto* copy : copies) EXPECT_EQ(copy->GetColor(), Engine::Color(0, 0, 1, 0.6f * 0.6f));

  // The alpha is 0.6 already, so setting it again moves nothing by itself. The copies must still
  // turn red, because the outline colour changed while they were off.
  label->SetOutlinesEnabled(false);
  label->SetOutlineColor(Engine::Color(1, 0, 0, 1));
  label->SetOutlinesEnabled(true);
  label->SetAlpha(0.6f);
  for (auto* copy : copies) EXPECT_EQ(copy->GetColor(), Engine::Color(1, 0, 0, 0.6f * 0.6f));
}

TEST_F(OutlineTest, CopiesSpreadByShape) {
  StartCore(kLabelLanguages);
  // Corners are shifted by 0.1 on both axes, so they lie about 0.141 from the centre, further out
  // than the edge midpoints at 0.1.
  const float r = 0.1f, d = 0.1f;  // character size 0.1 × |(1, 0)|
  auto* quad = MakeOutlined();
  quad->SetTextDirectly("x");
  // Corners and edge midpoints, from the upper right, counter-clockwise.
  ExpectPositions(quad, {{r, r, 0}, {0, d, 0}, {-r, r, 0}, {-d, 0, 0}, {-r, -r, 0}, {0, -d, 0}, {r, -r, 0}, {d, 0, 0}});

  // Four copies stand a quarter turn apart, starting on the right. The centre offset is added
  // without scaling by the character size: 0.5 + 0.1 = 0.6 for the first and 0.5 - 0.1 = 0.4 for
  // the third.
  auto* circle = MakeOutlined([](TextMeshOutline& l) {
    l.displacementShape = DisplacementShape::Circle;
    l.outlinesCount = 4;
    l.centerOffset = {0.5f, 0, 0};
  });
  circle->SetTextDirectly("x");
  ExpectPositions(circle, {{0.6f, 0, 0}, {0.5f, 0.1f, 0}, {0.4f, 0, 0}, {0.5f, -0.1f, 0}});

  // The base shift is scaled by the character size in x and y, 2 × 0.1 = 0.2 and 1 × 0.1 = 0.1,
  // and mirrored into the four corners. Its z is taken as it is, so 0.01 also stays after the fit
  // below.
  auto* rectangle = MakeOutlined([](TextMeshOutline& l) {
    l.displacementShape = DisplacementShape::Rectangle;
    l.outlinesCount = 4;
    l.baseShift = {2, 1, 0.01f};
  });
  rectangle->SetTextDirectly("x");
  ExpectPositions(rectangle, {{0.2f, 0.1f, 0.01f}, {-0.2f, 0.1f, 0.01f}, {-0.2f, -0.1f, 0.01f}, {0.2f, -0.1f, 0.01f}});
  // The rectangle follows the current character size; the fit halves it.
  rectangle->SetMaxWidth(0.05f);
  ExpectPositions(rectangle,
                  {{0.1f, 0.05f, 0.01f}, {-0.1f, 0.05f, 0.01f}, {-0.1f, -0.05f, 0.01f}, {0.1f, -0.05f, 0.01f}});
}

TEST_F(OutlineTest, EmptyTextHidesTheCopiesAndTagsStayOnTheMainText) {
  StartCore(kLabelLanguages);
  auto* label = MakeOutlined();
  label->SetTextDirectly("<color=#ff0000>red</color> word");
  EXPECT_EQ(label->TextMesh()->Text(), "<color=#ff0000>red</color> word");
  EXPECT_EQ(label->Copies()[0]->Text(), "red word");
  EXPECT_EQ(label->Copies()[0]->Layout().lines[0].runs.size(), 1u);  // all in the outline colour

  // The text is not empty but shows nothing once its tags are left out, so the whole child is
  // switched off. The next visible text must switch it on again.
  label->SetTextDirectly("<b></b>");
  EXPECT_FALSE(label->OutlinesObject()->ActiveSelf());
  label->SetTextDirectly("back");
  EXPECT_TRUE(label->OutlinesObject()->ActiveSelf());
  EXPECT_EQ(label->Copies()[0]->Text(), "back");

  auto* rich = MakeOutlined([](TextMeshOutline& l) { l.outlinesSupportRichText = true; });
  rich->SetTextDirectly("<b>x</b>");
  EXPECT_EQ(rich->Copies()[0]->Text(), "<b>x</b>");
}

TEST_F(OutlineTest, SwitchingAndRebuildingTheCopies) {
  StartCore(kLabelLanguages);
  // Started switched off, the label creates no child at all. The first switch-on has to create the
  // copies and give them the text that was set before.
  auto* label = MakeOutlined([](TextMeshOutline& l) { l.outlinesEnabledAtStart = false; });
  label->SetTextDirectly("abc");
  EXPECT_EQ(label->OutlinesObject(), nullptr);
  EXPECT_FALSE(label->AreOutlinesEnabled());
  label->SetOutlinesEnabled(true);
  ASSERT_NE(label->OutlinesObject(), nullptr);
  EXPECT_EQ(label->Copies()[0]->Text(), "abc");
  // Switching off keeps the child and makes it inactive.
  label->SetOutlinesEnabled(false);
  EXPECT_FALSE(label->OutlinesObject()->ActiveSelf());
  EXPECT_FALSE(label->AreOutlinesEnabled());
  label->SetOutlinesEnabled(true);

  auto* before = label->OutlinesObject();
  label->RegenerateOutlines();
  EXPECT_NE(label->OutlinesObject(), before);
  EXPECT_EQ(label->Copies().size(), 8u);
  host->Step();
  EXPECT_EQ(label->GetTransform()->ChildCount(), 1);
}

TEST_F(OutlineTest, ASavedOutlinesChildIsAdoptedOrReplaced) {
  StartCore(kLabelLanguages);
  // The child is built inside the configure function, so that the label finds it there when it
  // sets up its outlines.
  const auto withSavedChild = [&](int children, bool renderers) {
    return MakeOutlined([&](TextMeshOutline& label) {
      auto* saved = Engine::GameObject::Create("Outlines", label.GetTransform());
      for (int i = 0; i < children; ++i) {
        auto* copy = Engine::GameObject::Create("Outline", saved->GetTransform());
        copy->AddComponent<Engine::TextMesh>();
        if (renderers) copy->AddComponent<Engine::MeshRenderer>();
      }
    });
  };
  auto* matching = withSavedChild(8, true);
  auto* adopted = matching->OutlinesObject();
  ASSERT_NE(adopted, nullptr);
  EXPECT_EQ(adopted->GetTransform()->Parent(), matching->GetTransform());
  // Read without a step: a child that had been replaced would still be counted next to the new
  // one, so 1 means the saved one was taken over.
  EXPECT_EQ(matching->GetTransform()->ChildCount(), 1);

  // A wrong number of copies, or copies without a renderer, cannot be taken over; the label ends
  // up with eight complete ones.
  auto* fewer = withSavedChild(4, true);
  EXPECT_EQ(fewer->Copies().size(), 8u);
  auto* noRenderers = withSavedChild(8, false);
  EXPECT_EQ(noRenderers->Copies().size(), 8u);
  EXPECT_NE(noRenderers->Copies()[0]->GetGameObject()->GetComponent<Engine::MeshRenderer>(), nullptr);
  host->Step();  // the replaced ones are gone
  EXPECT_EQ(fewer->GetTransform()->ChildCount(), 1);
  EXPECT_EQ(noRenderers->GetTransform()->ChildCount(), 1);
  fewer->SetTextDirectly("now");
  // The saved child had four copies, so index 7 exists only in the new set.
  EXPECT_EQ(fewer->Copies()[7]->Text(), "now");
}

}  // namespace
}  // namespace LocaleTests
