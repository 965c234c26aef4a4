// The tester overlay's viewers: the key/value table paged by 100 rows with
// double rows for addresses, and the long-text viewer's chunks, copy and
// JSON-viewer buttons.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/ui/Screen.h"
#include "sdk/testing/TextDisplayGUI.h"
#include "sdk/testing/XmlDisplayGUI.h"
#include "tests/sdk/testing/TesterToolsTestHost.h"

namespace PM::Testing {
namespace {

using ::Engine::GUI;

// Drives both viewers on the shared overlay object and judges them by the controls of the last
// pass, the recorded log and the addresses handed to the device. A test calls Show and then steps
// the host, because the controls it reads are those of the last drawn pass. Taps step the host
// themselves, so what follows a tap sees the new pass. The closing tests turn the screen under a
// viewer that is already laid out.
XmlDisplayGUI::Dictionary Keys(int count) {
  XmlDisplayGUI::Dictionary keys;
  for (int i = 0; i < count; ++i) {
    char name[16];
    // Zero padding keeps text order equal to number order up to 999, so KEY_099 sorts before
    // KEY_100 and a page's first key can be named.
    std::snprintf(name, sizeof name, "KEY_%03d", i);
    keys[name] = "value " + std::to_string(i);
  }
  return keys;
}

class XmlDisplayTest : public TesterToolsTest {
 protected:
  // The keys the page shows: the first of each row's two fields.
  std::vector<std::string> ShownKeys() const {
    std::vector<std::string> keys;
    const auto fields = Controls(GUI::Kind::TextField);
    // Fields come in drawing order, key then value, so indices 0, 2, 4 are the keys.
    for (size_t i = 0; i < fields.size(); i += 2) keys.push_back(fields[i].text);
    return keys;
  }
  XmlDisplayGUI* table = overlay->AddComponent<XmlDisplayGUI>();
};

TEST_F(XmlDisplayTest, TwoHundredFiftyKeysPageAsAHundredAHundredAndFifty) {
  table->Show(Keys(250));
  host.Step();
  EXPECT_TRUE(log.Contains("v.1.8.0 Show: KEY - VALUE"));
  struct Page {
    size_t rows;
    std::string first;
    bool previous, next;
  };
  // 250 keys split at indices 0, 100 and 200, leaving 50 for the last page; the first page lacks
  // the previous button and the last one the next button.
  const std::vector<Page> pages = {{100, "KEY_000", false, true}, {100, "KEY_100", true, true},
                                   {50, "KEY_200", true, false}};
  for (size_t page = 0; page < pages.size(); ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const std::vector<std::string> keys = ShownKeys();
    ASSERT_EQ(keys.size(), pages[page].rows);
    EXPECT_EQ(keys.front(), pages[page].first);
    EXPECT_EQ(Drawn("SHOW PREVIOUS"), pages[page].previous);
    EXPECT_EQ(Drawn("SHOW NEXT"), pages[page].next);
    // TapButton fails on a control that was not drawn, so the last page is not tapped. The tap's
    // two frames draw the page that the next round reads.
    if (pages[page].next) TapButton("SHOW NEXT");
  }
  TapButton("SHOW PREVIOUS");
  EXPECT_EQ(table->DictShowStartIndex(), 100);
  EXPECT_EQ(ShownKeys().front(), "KEY_100");

  // The table stands at index 100 here, past the end of three keys, so a start index carried over
  // would show no rows.
  table->Show(Keys(3), "DEFAULT", "https://campaign");
  host.Step();
  EXPECT_EQ(table->DictShowStartIndex(), 0) << "a new table starts on its first page";
  EXPECT_NE(Find(GUI::Kind::Label, "DEFAULT"), nullptr);
  EXPECT_NE(Find(GUI::Kind::Label, "https://campaign"), nullptr);
}

TEST_F(XmlDisplayTest, AHundredKeysHaveNoPagingButtons) {
  table->Show(Keys(100));
  host.Step();
  EXPECT_EQ(ShownKeys().size(), 100u);
  EXPECT_FALSE(Drawn("SHOW PREVIOUS"));
  EXPECT_FALSE(Drawn("SHOW NEXT"));
}

TEST_F(XmlDisplayTest, ARowWhoseKeyNamesAnAddressIsTwiceAsTall) {
  table->Show(std::map<std::string, std::string>{{"PLAIN", "a"}, {"xmlURL", "b"}, {"ftp_Url", "c"}});
  host.Step();
  std::map<std::string, float> heights;
  const auto fields = Controls(GUI::Kind::TextField);
  for (size_t i = 0; i < fields.size(); i += 2) heights[fields[i].text] = fields[i].rect.height;
  // A key that was not drawn would read as 0 from the map, so the check against 32 also proves
  // that the plain row is there.
  const float single = heights["PLAIN"];
  EXPECT_EQ(single, 32) << "0.04 of 800";
  EXPECT_EQ(heights["xmlURL"], 2 * single);
  EXPECT_EQ(heights["ftp_Url"], 2 * single);
}

TEST_F(XmlDisplayTest, AValuesTagsAreShownAsText) {
  table->Show(std::map<std::string, std::string>{{"PM_TAG", "<color=red>x</color>"}});
  host.Step();
  const GUI::Control* value = Find(GUI::Kind::TextField, "<color=red>x</color>");
  ASSERT_NE(value, nullptr);
  ASSERT_TRUE(value->style.has_value());
  EXPECT_FALSE(value->style->richText);
}

TEST_F(XmlDisplayTest, HiddenItDrawsNothing) {
  table->Show(Keys(2));
  host.Step();
  table->Hide();
  host.Step();
  EXPECT_TRUE(GUI::LastPass().empty());
  EXPECT_TRUE(log.Contains("XmlDisplayGUI : Hide"));
}

TEST(TextDisplayChunks, TextsAreCutIntoChunksOf8192Characters) {
  struct Case {
    size_t length;
    std::vector<size_t> chunks;
  };
  // An exact multiple of 8192 ends in an empty chunk, and an empty text gives one empty chunk: the
  // count is length / 8192 + 1, so 16384 gives three.
  for (const Case& c : std::vector<Case>{{0, {0}}, {8191, {8191}}, {8192, {8192, 0}}, {8193, {8192, 1}},
                                         {16384, {8192, 8192, 0}}}) {
    SCOPED_TRACE(c.length);
    std::vector<size_t> sizes;
    for (const std::string& chunk : TextDisplayGUI::Chunks(std::string(c.length, 'x'))) sizes.push_back(chunk.size());
    EXPECT_EQ(sizes, c.chunks);
  }
  // Characters, not bytes: a two-byte letter is never split.
  const std::vector<std::string> chunks = TextDisplayGUI::Chunks("a" + std::string() + [] {
    std::string text;
    for (int i = 0; i < 8192; ++i) text += "\xc5\x82";
    return text;
  }());
  // The text is one single-byte letter and 8192 two-byte ones: 8193 characters in 16385 bytes. The
  // first chunk takes the "a" and 8191 letters, 16383 bytes, and one letter is left. The leading
  // "a" makes a cut at byte 8192 fall inside a letter.
  ASSERT_EQ(chunks.size(), 2u);
  EXPECT_EQ(chunks[0].size(), 1 + 2 * 8191u);
  EXPECT_EQ(chunks[1], "\xc5\x82");
}

class TextDisplayTest : public TesterToolsTest {
 protected:
  TextDisplayTest() {
    ::Engine::Device::SetURLOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  // The opener captures this fixture and is set on the device as a whole, so it is cleared before
  // the fixture goes.
  ~TextDisplayTest() override { ::Engine::Device::SetURLOpener({}); }
  std::vector<std::string> opened;
  TextDisplayGUI* viewer = overlay->AddComponent<TextDisplayGUI>();
};

TEST_F(TextDisplayTest, ShowsEachChunkUnderItsTitleAndOpensTheEscapedAddressInTheJsonViewer) {
  const std::string text(16384, '{');
  const std::string url = "https://127.0.0.1:1/cp.json?lang=PL&v=2";
  viewer->Show("Cross Promo Config", url, text);
  host.Step();
  EXPECT_TRUE(log.Contains("v.1.2.0 Show: " + url + ". Text length: 16384"));
  EXPECT_NE(Find(GUI::Kind::Label, "Cross Promo Config: " + url), nullptr);
  const auto fields = Controls(GUI::Kind::TextField);
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[2].text, "");
  EXPECT_GT(fields[0].rect.height, fields[2].rect.height) << "a chunk's field is as tall as its text";
  std::string shown = fields[0].text;
  EXPECT_NE(shown.find('\n'), std::string::npos) << "a text without spaces is broken to the field's width";
  // The text has no line breaks of its own, so removing those the viewer added must give back the
  // first 8192 characters.
  std::erase(shown, '\n');
  EXPECT_EQ(shown, text.substr(0, 8192));
  ASSERT_TRUE(fields[0].style.has_value());
  EXPECT_FALSE(fields[0].style->richText) << "a tag in the document is text";

  TapButton("Open in Json Editor");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://json.placeholder.invalid/?url=https%3A%2F%2F127.0.0.1%3A1%2Fcp.json%3Flang%3DPL%26v%3D2");
  TapButton("Copy config");
  EXPECT_TRUE(log.Contains("Cross Promo Config copied to clipboard"));
}

// The device turned landscape for one test, and given back after it.
struct HeldOrientation {
  HeldOrientation() { ::Engine::Device::SetOrientation(::Engine::Device::ScreenOrientation::LandscapeLeft); }
  ~HeldOrientation() { ::Engine::Device::SetOrientation(std::nullopt); }
};

// Both viewers keep their lay-out while the screen settles after a turn,
// then take its new width.
TEST_F(TesterToolsTest, AViewerFollowsATurnedScreenOnceItHasSettled) {
  // The fixture restores the resolution but not the orientation; this guard does so even when an
  // ASSERT leaves the test early.
  const HeldOrientation orientation;
  auto* table = overlay->AddComponent<XmlDisplayGUI>();
  auto* text = overlay->AddComponent<TextDisplayGUI>();
  const std::vector<std::function<void()>> shows = {[&] { table->Show(Keys(2)); },
                                                   [&] { text->Show("Config", "https://a", "text"); }};
  for (size_t viewer = 0; viewer < shows.size(); ++viewer) {
    SCOPED_TRACE(viewer == 0 ? "the table" : "the text viewer");
    ::Engine::Screen::SetResolution(Width, Height);
    ::Engine::Device::SetOrientation(::Engine::Device::ScreenOrientation::LandscapeLeft);
    // With both viewers hidden first, the boxes found below belong to the one shown in this round.
    table->Hide();
    text->Hide();
    shows[viewer]();
    host.Step();
    ASSERT_FALSE(Controls(GUI::Kind::Box).empty());
    EXPECT_EQ(Controls(GUI::Kind::Box).front().rect.width, Width);

    ::Engine::Screen::SetResolution(Height, Width);
    ::Engine::Device::SetOrientation(::Engine::Device::ScreenOrientation::Portrait);
    // The steps add up: the width is checked 1 and 3 frames after the turn and is still 1000; two
    // more frames make 5, and by then it must be 800.
    for (const int frames : {1, 2}) {
      host.Step(frames);
      EXPECT_EQ(Controls(GUI::Kind::Box).front().rect.width, Width) << "still settling";
    }
    host.Step(2);
    EXPECT_EQ(Controls(GUI::Kind::Box).front().rect.width, Height);
  }
}

// The tester overlay switches its object off at any time: a wait cut short
// starts over once the viewer is back, rather than leaving it laid out for
// the old screen for good.
TEST_F(TesterToolsTest, AViewerSwitchedOffWhileTheScreenSettlesFollowsItOnceBack) {
  const HeldOrientation orientation;
  auto* table = overlay->AddComponent<XmlDisplayGUI>();
  table->Show(Keys(2));
  host.Step();
  ::Engine::Screen::SetResolution(Height, Width);
  ::Engine::Device::SetOrientation(::Engine::Device::ScreenOrientation::Portrait);
  host.Step();
  overlay->SetActive(false);
  // Five frames are enough for a viewer left on to settle, as the test above shows. They pass here
  // while the object is off, so the viewer has to follow the screen in the five frames after its
  // return.
  host.Step(5);
  overlay->SetActive(true);
  host.Step(5);
  ASSERT_FALSE(Controls(GUI::Kind::Box).empty());
  EXPECT_EQ(Controls(GUI::Kind::Box).front().rect.width, Height);
}

}  // namespace
}  // namespace PM::Testing
