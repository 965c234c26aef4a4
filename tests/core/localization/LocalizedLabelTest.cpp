/*
 * Checks localized labels from the text that is set to what the text mesh finally shows. The
 * fixture starts the core and makes a label in a box of given size; setting a key or a direct text
 * then runs lookup, formatting, font choice and layout, and the tests read the outcome from the
 * mesh as its text and character size. Language changes travel from the service to labels and text
 * setters without a call on them. Fonts with fixed metrics keep the expected sizes simple enough
 * to work out by hand.
 */
#include <gtest/gtest.h>

#include "core/localization/LocalizedTextComponent.h"
#include "core/utility/FontUtility.h"
#include "core/utility/SystemExceptions.h"
#include "tests/core/localization/LabelFixture.h"

namespace LocaleTests {
namespace {

using Orvandel::Localization::LocalizedTextMesh;
using Orvandel::Localization::Internal::WrapMode;

// Counts its layouts.
class CountingLabel : public LocalizedTextMesh {
 public:
  // Making a label and giving it its first text count as well, so tests set this to zero just
  // before the step they measure.
  int updates = 0;

 protected:
  void UpdatedInternal() override { ++updates; }
};

// The character size is the scale that the fit arrived at: 1 shows the text at full size, 0.5 at
// half, 0 hides it.
float Size(LocalizedTextMesh* label) { return label->TextMesh()->CharacterSize(); }
// The text after formatting and wrapping, with the line breaks that the layout put in.
const std::string& Shown(LocalizedTextMesh* label) { return label->TextMesh()->Text(); }

TEST_F(LabelFixture, TextsFitByScalingOrByTheBestWrap) {
  StartCore(kLabelLanguages);
  struct Case {
    const char* name;
    const char* text;
    float width, height;
    WrapMode wrap;
    // 0 sets no limit.
    int maxLines;
    float scale;
    const char* shown;
  };
  // The scale is the smaller of box width / text width and box height / text height, at most 1.
  // "abcd efgh" is 9 wide, so a box of 4.5 gives 0.5, and one line of 1.1 in a height of 0.55
  // gives 0.5 too. For "aa bb cc dd ee ff" in 6 by 3, two lines are 8 wide and give 6 / 8 = 0.75;
  // three are 5 wide and 3.3 high and give 3 / 3.3. A box of zero width scales to 0 but keeps the
  // text.
  const Case cases[] = {
      {"fits", "abcd efgh", 20, 10, WrapMode::Allowed, 0, 1, "abcd efgh"},
      {"twice too wide, no wrapping", "abcd efgh", 4.5f, 10, WrapMode::NotAllowed, 0, 0.5f, "abcd efgh"},
      {"twice too wide, wrapped", "abcd efgh", 4.5f, 10, WrapMode::Allowed, 0, 1, "abcd\nefgh"},
      {"too high as well", "abcd efgh", 9, 0.55f, WrapMode::NotAllowed, 0, 0.5f, "abcd efgh"},
      // 2 lines give 0.75, 3 lines 0.909, 6 lines fall back: the best is kept.
      {"best wrap wins", "aa bb cc dd ee ff", 6, 3, WrapMode::Allowed, 0, 3 / 3.3f, "aa bb\ncc dd\nee ff"},
      {"line limit stops the search", "aa bb cc dd ee ff", 6, 3, WrapMode::Allowed, 2, 0.75f, "aa bb cc\ndd ee ff"},
      {"double spaces rebuild as one", "ab  cd", 20, 10, WrapMode::Allowed, 0, 1, "ab cd"},
      {"source line breaks stay", "ab\r\ncd\nef", 20, 10, WrapMode::Allowed, 0, 1, "ab\ncd\nef"},
      {"bold tags are not measured", "<b>abcd</b>", 4, 10, WrapMode::NotAllowed, 0, 1, "<b>abcd</b>"},
      {"colour tags are not measured", "<color=#ff0000>ab</color> cd", 5, 10, WrapMode::NotAllowed, 0, 1,
       "<color=#ff0000>ab</color> cd"},
      {"ideographic punctuation splits words", "\u4f60\u597d\uff0c\u4e16\u754c\u3002", 3.5f, 10, WrapMode::Allowed,
       0, 1, "\u4f60\u597d\uff0c\n\u4e16\u754c\u3002"},
      {"ideographic words rebuild without spaces", "\u4f60\u597d\u3002\u4e16\u754c", 20, 10, WrapMode::Allowed, 0,
       1, "\u4f60\u597d\u3002\u4e16\u754c"},
      {"zero box hides the text", "abc", 0, 10, WrapMode::Allowed, 0, 0, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The callback sets the wrap options before any text is given, so the text is laid out with
    // them from the start.
    auto* label = MakeLabel(c.width, c.height, nullptr, [&](LocalizedTextMesh& l) {
      l.labelController.wrapMode = c.wrap;
      l.labelController.maxWrapLines = c.maxLines;
    });
    label->SetTextDirectly(c.text);
    EXPECT_NEAR(Size(label), c.scale, 1e-5f);
    EXPECT_EQ(Shown(label), c.shown);
  }
}

// The search over wrap widths, pinned where it is easiest to get wrong:
// words longer than the box, tags that take no room, characters of several
// bytes, and widths the best wrap fills exactly. A glyph and a space are 1
// wide, a line 1.1 high.
TEST_F(LabelFixture, TheWrapSearchKeepsItsExactBreaks) {
  StartCore(kLabelLanguages);
  struct Case {
    const char* name;
    const char* text;
    float width, height;
    int maxLines;
    float scale;
    const char* shown;
  };
  // A word is never split, so the longest one sets the scale: 20 letters in 12 give 0.6, and the
  // other lines may then fill 20 as well. In the exact fit, "aaaa bbbb" is 9 wide and two lines
  // are 2.2 high. With a width of 8, two lines at 8 / 9 still beat four lines at 2.2 / 4.4. Under
  // the limit of three lines the widest is 19, hence 10 / 19.
  const Case cases[] = {
      {"a word longer than the box", "a supercalifragilistic word here", 12, 10, 0, 12 / 20.0f,
       "a\nsupercalifragilistic\nword here"},
      {"only long words", "tiny extraordinarily tiny", 6, 10, 0, 6 / 15.0f, "tiny\nextraordinarily\ntiny"},
      {"tags take no room", "<color=#ff0000>red</color> and <b>bold</b> words to wrap", 9, 10, 0, 1,
       "<color=#ff0000>red</color> and\n<b>bold</b>\nwords to\nwrap"},
      {"two-byte letters", "\u010dty\u0159i \u017elut\u00e9 kon\u011b sk\u00e1\u010dou", 7, 10, 0, 1,
       "\u010dty\u0159i\n\u017elut\u00e9\nkon\u011b\nsk\u00e1\u010dou"},
      {"ideographs and their punctuation",
       "\u4f60\u597d\uff0c\u4e16\u754c\u3002\u518d\u89c1\uff0c\u670b\u53cb\u3002", 4, 10, 0, 1,
       "\u4f60\u597d\uff0c\n\u4e16\u754c\u3002\n\u518d\u89c1\uff0c\n\u670b\u53cb\u3002"},
      {"four-byte characters",
       "\U0001F642\U0001F642 \U0001F642\U0001F642\U0001F642 \U0001F642 \U0001F642\U0001F642", 5, 10, 0, 1,
       "\U0001F642\U0001F642\n\U0001F642\U0001F642\U0001F642 \U0001F642\n\U0001F642\U0001F642"},
      {"the best wrap fills the box exactly", "aaaa bbbb cccc dddd", 9, 2.2f, 0, 1, "aaaa bbbb\ncccc dddd"},
      {"one short of the exact fit", "aaaa bbbb cccc dddd", 8, 2.2f, 0, 8 / 9.0f, "aaaa bbbb\ncccc dddd"},
      {"source lines and wrapped ones", "one two three\nfour five six seven", 8, 10, 0, 1,
       "one two\nthree\nfour\nfive six\nseven"},
      {"a line limit on a long text", "the quick brown fox jumps over the lazy dog and runs away", 10, 3.3f, 3,
       10 / 19.0f, "the quick brown fox\njumps over the lazy\ndog and runs away"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* label = MakeLabel(c.width, c.height, nullptr, [&](LocalizedTextMesh& l) {
      l.labelController.wrapMode = WrapMode::Allowed;
      l.labelController.maxWrapLines = c.maxLines;
    });
    label->SetTextDirectly(c.text);
    EXPECT_NEAR(Size(label), c.scale, 1e-5f);
    EXPECT_EQ(Shown(label), c.shown);
  }
}

TEST_F(LabelFixture, RichTextOffMeasuresTheTags) {
  StartCore(kLabelLanguages);
  auto* label = MakeLabel(4, 10);
  // Switched off before the text is set, so the first layout already counts the tags.
  label->TextMesh()->SetRichText(false);
  label->SetTextDirectly("<b>abcd</b>");
  // All 11 characters of "<b>abcd</b>" now take room in a width of 4; with rich text on, the same
  // text fits at full size.
  EXPECT_NEAR(Size(label), 4.0f / 11, 1e-5f);
}

TEST_F(LabelFixture, PreferredSizeAndLineHeightCorrection) {
  StartCore(kLabelLanguages);
  auto* label = MakeLabel(100, 100);
  label->SetTextDirectly("ab cd\nx");
  // The widest line counts, "ab cd" with 5 characters, not the sum of the lines.
  EXPECT_FLOAT_EQ(label->labelController.PreferredWidth(), 5);
  EXPECT_FLOAT_EQ(label->labelController.PreferredHeight(), 2 * 1.1f);
  // A font rule adds its own correction to the line height.
  auto tall = Engine::Font::Fixed("Tall", {.fontSize = 10, .advance = 10, .glyphHeight = 10, .lineHeight = 10});
  auto* other = MakeLabel(100, 100, tall);
  other->SetTextDirectly("x");
  // One line is 2 high here, where the fixture's font gives 1.1.
  EXPECT_FLOAT_EQ(other->labelController.PreferredHeight(), 2);
  // A bitmap font answers at its own size.
  auto bitmap = Engine::Font::Fixed("Bitmap", {.fontSize = 20, .advance = 20, .lineHeight = 20, .dynamic = false});
  auto* third = MakeLabel(100, 100, bitmap);
  third->SetTextDirectly("ab");
  // A font that is not dynamic cannot be drawn at a chosen size, so the mesh holds 0 while the
  // label reports the font's own 20.
  EXPECT_EQ(third->TextMesh()->FontSize(), 0);
  EXPECT_EQ(third->FontSize(), 20);
  EXPECT_FLOAT_EQ(third->labelController.PreferredWidth(), 4);
}

TEST_F(LabelFixture, KeysParametersAndCase) {
  StartCore(kLabelLanguages);
  Quenthal::Testing::LogCapture log;
  auto* label = MakeLabel(100, 10);
  label->SetText("ID_GET", "5");
  EXPECT_EQ(Shown(label), "Get 5!");
  // The third value has no placeholder. It does not show, but it stays in the parameter list, as
  // the next check proves.
  label->SetText("ID_PAIR", "a", "b", "c");
  EXPECT_EQ(Shown(label), "a and b");
  // One value replaces the first; the others stay.
  const std::vector<std::string> one{"x"};
  // Overwrites from the front and keeps the rest: a, b, c become x, b, c. A null array leaves the
  // list as it is.
  label->SetParameters(&one);
  EXPECT_EQ(label->Parameters(), (std::vector<std::string>{"x", "b", "c"}));
  label->SetParameters(nullptr);
  EXPECT_EQ(label->Parameters().size(), 3u);

  auto* empty = MakeLabel(100, 10);
  // An index past the end grows the list, with empty strings in the gap. A negative index throws.
  empty->SetParameter(2, "v");
  EXPECT_EQ(empty->Parameters(), (std::vector<std::string>{"", "", "v"}));
  EXPECT_THROW(empty->SetParameter(-1, "v"), Orvandel::ArgumentException);

  // Too few values: the unformatted text and one error per update.
  log.Clear();
  // Replaces the whole list, unlike SetParameters. If "b" and "c" had stayed, both placeholders
  // would have been filled and no error logged.
  label->SetParametersList({"only"});
  EXPECT_EQ(Shown(label), "{0} and {1}");
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  EXPECT_NE(log.Lines().back().message.find(
                "Incorrect parameters count (1) in label using translated string key \"ID_PAIR\". FormatException"),
            std::string::npos);

  // A missing key shows the key.
  label->SetText("ID_NOPE");
  EXPECT_EQ(Shown(label), "ID_NOPE");

  // Case by the language's culture.
  label->SetText("ID_TITLE");
  label->SetCaseFormat(Orvandel::Utility::TextCaseFormat::UpperCase);
  EXPECT_EQ(Shown(label), "TITLE TEXT");
  // The case format stays with the label and is applied anew to the Turkish text. Turkish culture
  // turns a small i into a dotted capital, U+0130, where other cultures give a plain I.
  Service().SetActiveLanguage("Turkish");
  EXPECT_EQ(Shown(label), "\u0130STANBUL");
}

TEST_F(LabelFixture, ChangesBeforeTheFirstEnableShowOnceEnabled) {
  StartCore(kLabelLanguages);
  auto* object = Engine::GameObject::Create("Late");
  // Inactive before the components are added, so that the label is not initialized yet when its
  // text is set.
  object->SetActive(false);
  object->AddComponent<Engine::TextMesh>()->SetFont(fixed);
  auto* label = object->AddComponent<LocalizedTextMesh>();
  label->maximumWidth = label->maximumHeight = 100;
  label->SetText("ID_HELLO");
  // The key is only remembered at this point; nothing has reached the mesh.
  EXPECT_EQ(label->TextMesh()->Text(), "");
  object->SetActive(true);
  EXPECT_EQ(Shown(label), "Hello");
  // Inactive labels stay dirty and catch up when shown again.
  object->SetActive(false);
  Service().SetActiveLanguage("Turkish");
  // The language has changed, but the mesh of an inactive label keeps the old text until it is
  // enabled.
  EXPECT_EQ(Shown(label), "Hello");
  object->SetActive(true);
  EXPECT_EQ(Shown(label), "iyi");
}

TEST_F(LabelFixture, MissingTextMeshIsReported) {
  StartCore(kLabelLanguages);
  Quenthal::Testing::LogCapture log;
  // The object is active, so the label initializes while it is being added; the log capture
  // therefore has to exist already.
  auto* label = Engine::GameObject::Create("Bare")->AddComponent<LocalizedTextMesh>();
  EXPECT_FALSE(label->IsInitialized());
  EXPECT_TRUE(log.Contains("TextMesh is missing on LocalizedTextMesh!"));
}

TEST_F(LabelFixture, ArabicComesOutShapedInVisualOrderWithMarksAfterBreaks) {
  StartCore(kLabelLanguages);
  auto dejavu = Engine::FontRegistry::Find("DejaVu Sans");
  auto* label = MakeLabel(100, 100, dejavu);
  Service().SetActiveLanguage("Arabic");
  label->SetText("ID_HELLO");
  // "مرحبا" and "سيف": presentation forms, reversed, each line behind a mark.
  EXPECT_EQ(Shown(label), "\u200F\uFE8E\uFE92\uFEA3\uFEAE\uFEE3\n\u200F\uFED2\uFEF4\uFEB3");
  // The font has the Arabic letters, so it is kept and no replacement takes place.
  EXPECT_EQ(label->Font(), dejavu);
  EXPECT_FALSE(label->labelController.UsingReplacementFont());
  // Parameters are put in before the conversion.
  label->SetText("ID_GET", "5");
  // In display order the value stands to the left of the word. Put in after the conversion, it
  // would not have been ordered together with the Arabic text.
  EXPECT_EQ(Shown(label), "\u200F5 \uFEAC\uFEA7");
}

TEST_F(LabelFixture, AMissingGlyphSwitchesToTheDefaultFont) {
  StartCore(kLabelLanguages);
  Quenthal::Testing::LogCapture log;
  auto dejavu = Engine::FontRegistry::Find("DejaVu Sans");
  auto* label = MakeLabel(100, 100, dejavu);
  // A direct text belongs to no language, so the font is checked against the characters of this
  // text.
  label->SetTextDirectly("\u4e2d\u6587");
  EXPECT_EQ(label->Font(), Orvandel::Utility::FontUtility::DefaultFont());
  EXPECT_TRUE(label->labelController.UsingReplacementFont());
  EXPECT_TRUE(log.Contains("Unsupported character \u4e2d (20013) in text \"\u4e2d\u6587\""));
  // The material has to change along with the font, as it carries the glyph texture the mesh is
  // drawn with.
  EXPECT_EQ(label->GetGameObject()->GetComponent<Engine::MeshRenderer>()->sharedMaterial, "Arial Material");
  // Back to a text the initial font has.
  label->SetTextDirectly("abc");
  // Each new text is tried with the initial font first, so a replacement lasts only as long as it
  // is needed.
  EXPECT_EQ(label->Font(), dejavu);
  EXPECT_FALSE(label->labelController.UsingReplacementFont());

  // By language: the font fails the language's texts.
  auto* keyed = MakeLabel(100, 100, dejavu);
  keyed->SetText("ID_HELLO");
  Service().SetActiveLanguage("ChineseSimplified");
  // A label with a key has its font checked against the language, and returns to its own font when
  // the language does.
  EXPECT_EQ(keyed->Font(), Orvandel::Utility::FontUtility::DefaultFont());
  EXPECT_EQ(Shown(keyed), "\u4f60\u597d");
  Service().SetActiveLanguage("English");
  EXPECT_EQ(keyed->Font(), dejavu);
}

TEST_F(LabelFixture, ALanguageChangeUpdatesEveryLiveLabelAndTextOnce) {
  StartCore(kLabelLanguages);
  std::vector<CountingLabel*> labels;
  for (int i = 0; i < 3; ++i) {
    labels.push_back(MakeLabel<CountingLabel>(100, 100));
    labels.back()->SetText("ID_HELLO");
  }
  auto* setterObject = Engine::GameObject::Create("Setter");
  auto* setter = setterObject->AddComponent<Orvandel::Localization::Internal::LocalizedTextSetter>();
  setter->Text().SetLocalizedStringKey("ID_HELLO");
  std::vector<std::string> delivered;
  setter->textChanged += [&](const std::string& text) { delivered.push_back(text); };
  // The setter delivers its first text in Start, which runs with this frame.
  host->Step();  // Start
  // Ends the test if nothing came, since back() on an empty vector is undefined.
  ASSERT_FALSE(delivered.empty());
  EXPECT_EQ(delivered.back(), "Hello");
  // Everything up to here was set-up; from now on only the language change counts.
  delivered.clear();
  for (auto* label : labels) label->updates = 0;

  Service().SetActiveLanguage("Turkish");
  for (auto* label : labels) {
    // One layout per label, even though a new language can affect both text and font.
    EXPECT_EQ(label->updates, 1);
    EXPECT_EQ(Shown(label), "iyi");
  }
  EXPECT_EQ(delivered, std::vector<std::string>{"iyi"});

  // A destroyed label is no longer told.
  Engine::Object::Destroy(labels[0]->GetGameObject());
  host->Step();
  Service().SetActiveLanguage("English");
  // The counter was not reset after Turkish, so 2 means one layout for each change. The setter's
  // two deliveries add up the same way.
  EXPECT_EQ(labels[1]->updates, 2);
  EXPECT_EQ(delivered.size(), 2u);
}

TEST_F(LabelFixture, LabelsLayOutAgainOnlyWhenASettingChanges) {
  StartCore(kLabelLanguages);
  auto* label = MakeLabel<CountingLabel>(100, 100);
  label->SetText("ID_PAIR", "a", "b");
  // Passed by address from within a case, so it has to outlive the loop.
  const std::vector<std::string> one{"x"};
  struct Case {
    const char* behaviour;
    std::function<void()> change;
    int layouts;
    std::string shown;
  };
  auto& controller = label->labelController;
  // Read from the controller, so that one case can set the same value and the next its opposite,
  // whatever the default is.
  const bool fontChoice = controller.UseLanguageFontForNonLocalized();
  // The cases share one label and build on each other, so their order matters: "x and b" needs the
  // a and b that the first three leave in place.
  const Case cases[] = {
      {"no parameter array changes nothing", [&] { label->SetParameters(nullptr); }, 0, "a and b"},
      {"the same font choice changes nothing", [&] { controller.SetUseLanguageFontForNonLocalized(fontChoice); }, 0,
       "a and b"},
      {"another font choice lays out again", [&] { controller.SetUseLanguageFontForNonLocalized(!fontChoice); }, 1,
       "a and b"},
      {"a shorter array replaces the first parameters", [&] { label->SetParameters(&one); }, 1, "x and b"},
      {"a key without an array still shows", [&] { label->SetText("ID_HELLO", nullptr); }, 1, "Hello"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.behaviour);
    label->updates = 0;
    c.change();
    EXPECT_EQ(label->updates, c.layouts);
    EXPECT_EQ(Shown(label), c.shown);
  }
}

// Labels of equal layout inputs share one layout; a label that differs in
// any one input is laid out afresh. The reference for each case is the same
// label on a twin of its font, which no earlier layout has seen.
TEST_F(LabelFixture, LabelsOfOtherLayoutInputsNeverShareALayout) {
  StartCore(kLabelLanguages);
  using Configure = std::function<void(LocalizedTextMesh&)>;
  // Reaches the mesh through the game object, as the callback runs while the label is still being
  // set up.
  const auto mesh = [](LocalizedTextMesh& l) { return l.GetGameObject()->GetComponent<Engine::TextMesh>(); };
  // Has to measure like the fixture's own font, because labels on that font are compared with
  // twins built from these values.
  const Engine::FixedFontMetrics narrow{.fontSize = 10, .advance = 10, .glyphHeight = 10, .lineHeight = 10};
  const Engine::FixedFontMetrics wide{.fontSize = 10, .advance = 20, .glyphHeight = 10, .lineHeight = 10};
  // Five characters wide without its tags. That is just over the 4.5 of most cases, so wrapping,
  // tags and size each make a difference.
  const char* text = "<b>ab</b> cd";
  const auto wrapping = [](LocalizedTextMesh& l) { l.labelController.wrapMode = WrapMode::Allowed; };
  struct Case {
    const char* name;
    float width;
    Engine::FixedFontMetrics metrics;
    Configure change;
  };
  const Case cases[] = {
      {"equal inputs", 4.5f, narrow, {}},
      {"a wider box", 20, narrow, {}},
      {"no wrapping", 4.5f, narrow, [](LocalizedTextMesh& l) { l.labelController.wrapMode = WrapMode::NotAllowed; }},
      {"a line limit", 4.5f, narrow, [](LocalizedTextMesh& l) { l.labelController.maxWrapLines = 1; }},
      {"a larger font size", 4.5f, narrow, [&](LocalizedTextMesh& l) { mesh(l)->SetFontSize(20); }},
      {"rich text off", 4.5f, narrow, [&](LocalizedTextMesh& l) { mesh(l)->SetRichText(false); }},
      {"another line spacing", 4.5f, narrow, [&](LocalizedTextMesh& l) { mesh(l)->SetLineSpacing(2); }},
      {"another font", 4.5f, wide, {}},
  };
  // Wrapping is switched on first and the case's change comes after it, so that "no wrapping" can
  // undo it.
  const auto make = [&](float width, std::shared_ptr<Engine::Font> font, const Configure& change) {
    auto* label = MakeLabel(width, 10, std::move(font), [&](LocalizedTextMesh& l) {
      wrapping(l);
      if (change) change(l);
    });
    label->SetTextDirectly(text);
    return label;
  };
  // Lays the text out once on the shared font, so that the cases below have an earlier layout they
  // could pick up.
  make(4.5f, fixed, {});
  const auto wideFont = Engine::Font::Fixed("Wide", wide);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* shared = make(c.width, c.metrics.advance == narrow.advance ? fixed : wideFont, c.change);
    // A new font object for every case, so this label has to be laid out from scratch even where
    // the name "Twin" repeats.
    auto* fresh = make(c.width, Engine::Font::Fixed("Twin", c.metrics), c.change);
    EXPECT_EQ(Shown(shared), Shown(fresh));
    EXPECT_FLOAT_EQ(Size(shared), Size(fresh));
    EXPECT_FLOAT_EQ(shared->labelController.PreferredWidth(), fresh->labelController.PreferredWidth());
    EXPECT_FLOAT_EQ(shared->labelController.PreferredHeight(), fresh->labelController.PreferredHeight());
  }
  // After all the variations, the first set of inputs still gives its own wrap: "ab cd" is 5 wide
  // and breaks in a box of 4.5.
  EXPECT_EQ(Shown(make(4.5f, fixed, {})), "<b>ab</b>\ncd");

  // A freed font's layouts are never another font's, even one made where it lay.
  {
    auto gone = Engine::Font::Fixed("Gone", narrow);
    // The font is held by the label and by the local pointer. The label goes here and the pointer
    // at the end of the block; only then can the memory be used again.
    Engine::Object::Destroy(make(4.5f, gone, {})->GetGameObject());
    host->Step();
  }
  // Same name, text and box as the freed font, but glyphs twice as wide. A layout found by name or
  // by address would report the narrow width.
  auto* after = make(4.5f, Engine::Font::Fixed("Gone", wide), {});
  auto* twin = make(4.5f, Engine::Font::Fixed("Twin", wide), {});
  EXPECT_FLOAT_EQ(after->labelController.PreferredWidth(), twin->labelController.PreferredWidth());
  EXPECT_FLOAT_EQ(Size(after), Size(twin));
}

TEST_F(LabelFixture, TextComponentsDeliverOnStartWithOrWithoutAService) {
  struct Case {
    const char* behaviour;
    bool withCore;
    std::string last;
  };
  for (const Case& c : {Case{"with the localization service", true, "Hello"},
                        Case{"without one: the bare key", false, "ID_HELLO"}}) {
    SCOPED_TRACE(c.behaviour);
    if (c.withCore) {
      StartCore(kLabelLanguages);
    } else {
      // Starts the engine alone, so the setter finds no localization service.
      host = std::make_unique<Engine::TestHost>(Engine::TestHostOptions{.dataFolder = data.Path()});
    }
    auto* setter =
        Engine::GameObject::Create("Setter")->AddComponent<Orvandel::Localization::Internal::LocalizedTextSetter>();
    setter->Text().SetLocalizedStringKey("ID_HELLO");
    std::vector<std::string> delivered;
    setter->textChanged += [&](const std::string& text) { delivered.push_back(text); };
    host->Step();  // Start
    ASSERT_FALSE(delivered.empty());
    // Without a service the key itself is delivered, just as a lookup of a missing key would show
    // it.
    EXPECT_EQ(delivered.back(), c.last);
    // Each case starts its own host, so this one is taken down here, the core before the host it
    // runs on. The setter's pointer is no longer valid afterwards.
    Orvandel::Core::Reset();
    host.reset();
  }
}

TEST_F(LabelFixture, LegacySetterKeysMoveIntoTheText) {
  StartCore(kLabelLanguages);
  Quenthal::Testing::LogCapture log;
  auto* object = Engine::GameObject::Create("Old");
  // Kept inactive so that the old key and the handler are in place before the setter first runs.
  object->SetActive(false);
  auto* setter = object->AddComponent<Orvandel::Localization::Internal::LocalizedTextSetter>();
  setter->localizedStringKey = "ID_HELLO";
  std::string last;
  setter->textChanged += [&](const std::string& text) { last = text; };
  object->SetActive(true);
  host->Step();
  EXPECT_EQ(last, "Hello");
  // The old field is emptied once its key has moved, so the move happens only once.
  EXPECT_EQ(setter->localizedStringKey, "");

  // Both keys are filled before the first frame. The one in the text wins, and the old one is
  // reported instead of overwriting it.
  auto* both = Engine::GameObject::Create("Both")->AddComponent<Orvandel::Localization::Internal::LocalizedTextSetter>();
  both->Text().SetLocalizedStringKey("ID_TITLE");
  both->localizedStringKey = "ID_HELLO";
  host->Step();
  EXPECT_TRUE(log.Contains("LocalizedTextSetter contains legacy localization key (ID_HELLO), but it cannot be "
                           "restored to already filled localizedText (ID_TITLE)."));
}

TEST_F(LabelFixture, FontSwitchesKeepTheCapturedSizeAndStyle) {
  StartCore(kLabelLanguages);
  auto* label = MakeLabel(100, 100);
  label->TextMesh()->SetFontStyle(Engine::FontStyle::Bold);
  // Not dynamic, so it takes neither a size nor a style from the mesh: the checks below expect 0
  // and Normal.
  auto bitmap = Engine::Font::Fixed("Bitmap", {.fontSize = 20, .dynamic = false});
  int fontChanges = 0;
  label->FontChanged() += [&](Orvandel::Localization::Internal::ILocalizedLabel*) { ++fontChanges; };
  label->SetFont(bitmap);
  EXPECT_EQ(fontChanges, 1);
  EXPECT_EQ(label->TextMesh()->FontSize(), 0);
  EXPECT_EQ(label->TextMesh()->GetFontStyle(), Engine::FontStyle::Normal);
  // Choosing a font makes it the initial one, unlike a replacement for missing glyphs, which
  // leaves the initial font alone.
  EXPECT_EQ(label->labelController.InitialFont(), bitmap);
  label->SetFont(fixed);
  // The mesh held 0 in the meantime, so the 10 can come only from the size that the label had
  // captured.
  EXPECT_EQ(label->TextMesh()->FontSize(), 10);
  label->SetFont(fixed);
  // Setting the font that is already in use raises no event, so two switches make two.
  EXPECT_EQ(fontChanges, 2);
  // Widths within the float epsilon change nothing.
  label->SetTextDirectly("abc");
  // Compared before and after, because an unneeded rebuild would leave text and size the same and
  // show only here.
  const uint64_t version = label->TextMesh()->BuildVersion();
  label->SetMaxWidth(100 + 1e-9f);
  EXPECT_EQ(label->TextMesh()->BuildVersion(), version);
}

}  // namespace
}  // namespace LocaleTests
