/*
 * Checks four helpers around text labels: a writer that reveals text bit by bit, a label with
 * counting dots, a label filled from a text key, and an icon kept beside a text. Each test sets
 * the component up, steps a host with a fixed frame time and reads the label or the icon's
 * position, so expected times can be worked out in frames. During a reveal the label holds the
 * whole text, with the part still to come inside a colour tag, and the writer's tests read
 * progress from where that tag stands. Time scale and language are global, so tests that change
 * them set them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/widgets/text/DottedTextMeshController.h"
#include "app/widgets/text/TextMeshWriter.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "app/widgets/text/UITextLocalize.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextMesh.h"
#include "game/content/UIParts.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using Engine::GameObject;
using Quenthal::TextMeshWriter;

// Seconds a frame; the time tolerances below are multiples of it, since an event can be seen no
// finer than one frame.
constexpr float kFrame = 0.02f;

// A writer on an outlined label, with the shipped texts.
class TextMeshWriterTest : public ::testing::Test {
 protected:
  // Label and writer are both in place before the object wakes. The callbacks count starts and
  // ends, and the end time is taken inside the callback, so it belongs to the very frame in which
  // the write ended.
  TextMeshWriterTest() {
    GameObject* object = GameObject::Create("Bubble");
    object->SetActive(false);
    label = Quenthal::AddUILabel(object, 32, 1000, 1000);
    writer = object->AddComponent<TextMeshWriter>();
    object->SetActive(true);
    writer->OnWritingBegan += Engine::Delegate<void()>([this] { ++began; });
    writer->OnWritingEnded += Engine::Delegate<void()>([this] {
      ++ended;
      endedAt = Engine::Time::CurrentTime();
    });
  }
  std::string Shown() const { return label->TextMesh()->Text(); }
  // What the label shows with the first `n` characters of `text` revealed.
  std::string Revealed(const std::string& text, size_t n) const {
    // With n equal to the length the tag pair stays, with nothing inside: a fully revealed "a" is
    // not the bare "a". An n beyond the length makes substr throw.
    return text.substr(0, n) + writer->hexColor + text.substr(n) + "</color>";
  }

  Quenthal::Testing::ShippedCoreHost core{Engine::TestHostOptions{.frameTime = kFrame}};
  Orvandel::Localization::TextMeshOutline* label = nullptr;
  TextMeshWriter* writer = nullptr;
  int began = 0, ended = 0;
  float endedAt = -1;
};

// The first of the 51 characters shows at once and the other 50 share the 2 s, 0.04 s or two
// frames each. After 1 s that makes 1 + 25 = 26, and the end follows one such interval after the
// last character, at 2.04 s.
TEST_F(TextMeshWriterTest, TimedWriteRevealsEvenlyAndIsCompleteAtItsTime) {
  const std::string text(51, 'a');
  const float start = Engine::Time::CurrentTime();
  writer->SetTextDirectly(text, false, 2.0f);
  EXPECT_EQ(began, 1);
  EXPECT_EQ(Shown(), Revealed(text, 1));
  float completeAt = -1;
  size_t shownAtOne = 0;
  core.Host().RunUntil(
      [&] {
        const float t = Engine::Time::CurrentTime() - start;
        // Half a frame either way picks the frame nearest to 1 s. The text has no "<" of its own,
        // so the tag's position equals the number of characters revealed.
        if (std::abs(t - 1.0f) < kFrame / 2) shownAtOne = Shown().find('<');
        if (completeAt < 0 && Shown() == Revealed(text, 51)) completeAt = t;
        return ended > 0;
      },
      200);
  EXPECT_NEAR(shownAtOne, 26u, 1u);  // one more character about every 0.04 s
  EXPECT_NEAR(completeAt, 2.0f, kFrame * 1.01f);
  EXPECT_NEAR(endedAt - start, 2.04f, kFrame * 1.51f);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(writer->IsWriting());
}

// With one character there is no interval to divide the time into: it shows at once, and the write
// still lasts the full 0.5 s.
TEST_F(TextMeshWriterTest, OneCharacterTimedWriteShowsAndEndsAtItsTime) {
  const float start = Engine::Time::CurrentTime();
  writer->SetTextDirectly("a", false, 0.5f);
  EXPECT_EQ(Shown(), Revealed("a", 1));
  core.Host().RunUntil([&] { return ended > 0; }, 100);
  ASSERT_EQ(ended, 1);
  EXPECT_NEAR(endedAt - start, 0.5f, kFrame * 1.51f);
}

TEST_F(TextMeshWriterTest, PerCharacterWriteTakesGameTimeAndPausesWithIt) {
  const std::string text = "0123456789";
  const float start = Engine::Time::CurrentTime();
  // A time of 0 asks for the per-character pace, here one character a frame, not for an instant
  // write.
  writer->SetTextDirectly(text, false, 0);
  core.Host().Step(4);
  const std::string midway = Shown();
  EXPECT_NE(midway, Revealed(text, 1));
  Engine::Time::SetTimeScale(0);
  // The host's frames go on while scaled time stands still, so a writer running on real time would
  // finish all ten characters here.
  core.Host().StepSeconds(1);
  EXPECT_EQ(Shown(), midway);
  EXPECT_EQ(ended, 0);
  Engine::Time::SetTimeScale(1);
  core.Host().RunUntil([&] { return ended > 0; }, 100);
  // Scaled time did not run during the pause: 10 x 0.02 s in all.
  EXPECT_NEAR(endedAt - start, 0.2f, kFrame * 1.51f);
  EXPECT_EQ(Shown(), Revealed(text, 10));
}

TEST_F(TextMeshWriterTest, StoppingShowsTheWholeTextAndEndsOnce) {
  for (bool byDisabling : {false, true}) {
    SCOPED_TRACE(byDisabling);
    ended = 0;
    writer->SetTextDirectly("Welcome, hero!", false, 2.0f);
    core.Host().StepSeconds(0.2);
    if (byDisabling)
      writer->SetEnabled(false);
    else
      writer->StopWriting();
    EXPECT_EQ(Shown(), "Welcome, hero!");
    EXPECT_FALSE(writer->IsWriting());
    // Longer than the 2 s asked for, so a write still running underneath would raise a second end.
    core.Host().StepSeconds(3);
    EXPECT_EQ(ended, 1);
    // Needed after the disabling round, and without effect after the other.
    writer->SetEnabled(true);
  }
}

TEST_F(TextMeshWriterTest, StartingAgainEndsThePreviousWriteFirst) {
  writer->SetTextDirectly("first", false, 1.0f);
  core.Host().Step();
  writer->SetTextDirectly("second", false, 1.0f);
  // Both counts are read with no frame in between: the second call itself ends the first write and
  // begins its own.
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(began, 2);
  core.Host().StepSeconds(2);
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(Shown(), Revealed("second", 6));
}

TEST_F(TextMeshWriterTest, HiddenPartCarriesTheHiddenColourTag) {
  // Set before the write, which turns it into the tag: an alpha of 0.5 is 127.5 of 255, rounded to
  // 128 or hex 80.
  writer->hiddenColor = {1, 0, 0, 0.5f};
  writer->SetTextDirectly("abcde", false, 0);
  core.Host().Step();
  EXPECT_EQ(writer->hexColor, "<color=#FF000080>");
  // One character from the start and one more after the single frame make "ab".
  EXPECT_EQ(Shown(), "ab<color=#FF000080>cde</color>");
}

// The text carries no colour tag at all, and the end comes within the next frame in spite of the 2
// s asked for.
TEST_F(TextMeshWriterTest, ArabicShowsTheWholeTextAtOnce) {
  Orvandel::Core::Locale()->SetActiveLanguage(std::string("Arabic"));
  writer->SetTextDirectly("abcdef", false, 2.0f);
  EXPECT_EQ(Shown(), "abcdef");
  core.Host().Step();
  EXPECT_EQ(ended, 1);
  Orvandel::Core::Locale()->SetActiveLanguage(std::string("English"));
}

TEST_F(TextMeshWriterTest, WriteAskedForWhileInactiveStartsWhenEnabled) {
  writer->SetEnabled(false);
  writer->SetTextDirectly("abc", false, 0);
  EXPECT_EQ(Shown(), "abc");  // no write yet: the text shows whole
  EXPECT_EQ(began, 0);
  // The request made while disabled was kept, and enabling starts it at once, from its first
  // character.
  writer->SetEnabled(true);
  EXPECT_EQ(began, 1);
  EXPECT_EQ(Shown(), Revealed("abc", 1));
  core.Host().StepSeconds(0.2);
  EXPECT_EQ(ended, 1);
}

TEST_F(TextMeshWriterTest, DelayedWriteClearsTheLabelAndWaitsRealTime) {
  // With true as the second argument the text shows whole and no start is reported, as the count
  // of 0 further down confirms.
  writer->SetTextDirectly("shown", true, 0);
  EXPECT_EQ(Shown(), "shown");
  Engine::Time::SetTimeScale(0);
  // The first number is the delay and the second the writing time. The key is resolved to "OK",
  // and the old text is gone before the delay has passed.
  writer->SetText("ID_OK", 0.5f, 0);
  EXPECT_EQ(Shown(), "");
  // 0.4 s falls short of the 0.5 s delay and the next 0.2 s passes it, all at a time scale of 0.
  core.Host().StepSeconds(0.4);
  EXPECT_EQ(began, 0);
  core.Host().StepSeconds(0.2);
  EXPECT_EQ(began, 1);
  EXPECT_EQ(writer->currentText, "OK");
  Engine::Time::SetTimeScale(1);
}

TEST(DottedTextMeshController, DotsCountUpEveryStepAndRoundAgain) {
  Quenthal::Testing::ShippedCoreHost core{Engine::TestHostOptions{.frameTime = 0.1f}};
  GameObject* object = GameObject::Create("Loading");
  object->SetActive(false);
  auto* label = Quenthal::AddUILabel(object, 32, 1000, 1000);
  auto* dots = object->AddComponent<Quenthal::DottedTextMeshController>();
  // Set before the object wakes, so the key is there when the component starts.
  dots->LocaleTextKey = "ID_OK";
  object->SetActive(true);
  std::vector<std::string> seen;
  for (int i = 0; i < 6; ++i) {
    // Each sample finds the label one step further on: 1, 2, 3, 0, 1, 2 dots. The text has three
    // dots throughout, the ones not yet due in a fully transparent tag, which is absent when none
    // are left to hide.
    core.Host().StepSeconds(0.3);
    seen.push_back(label->TextMesh()->Text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"OK.<color=#00000000>..</color>", "OK..<color=#00000000>.</color>",
                                            "OK...", "OK<color=#00000000>...</color>",
                                            "OK.<color=#00000000>..</color>", "OK..<color=#00000000>.</color>"}));
}

TEST(UITextLocalize, ShowsTheKeysTextInTheAskedCase) {
  struct Case {
    bool upper, lower;
    const char* shown;
  };
  Quenthal::Testing::ShippedCoreHost core;
  // The last case sets both flags, and upper case wins.
  for (const Case& c : {Case{false, false, "Rewards"}, Case{true, false, "REWARDS"}, Case{false, true, "rewards"},
                        Case{true, true, "REWARDS"}}) {
    auto* mesh = GameObject::Create("Title")->AddComponent<Engine::TextMesh>();
    auto* localize = mesh->GetGameObject()->AddComponent<Quenthal::UITextLocalize>();
    localize->Key = "ID_REWARDS";
    localize->ToUpperCase = c.upper;
    localize->ToLowerCase = c.lower;
    // The key and flags are set after the component was added to an active object; the text is
    // read once a frame has run.
    core.Host().Step();
    EXPECT_EQ(mesh->Text(), c.shown);
  }
}

// An icon beside a label in a font of 10 pixels a character: at character
// size 1 each character is one local unit wide.
class IconBesideLabelTest : public ::testing::Test {
 protected:
  IconBesideLabelTest() {
    GameObject* parent = GameObject::Create("Price");
    label = GameObject::Create("Label", parent->GetTransform())->AddComponent<Engine::TextMesh>();
    label->SetFont(Engine::Font::Fixed("Digits", {}));
    icon = GameObject::Create("Coin", parent->GetTransform())->GetTransform();
    // The y and z are neither zero nor equal, so a placement that touched them would show.
    icon->SetLocalPosition({0, 7, 3});
    place = parent->AddComponent<Quenthal::UIObjectPositionToTextMesh>();
    place->label = label;
    place->tSprite = icon;
  }
  float X() const { return icon->LocalPosition().x; }

  Engine::TestHost host{{.frameTime = 0.01f}};
  Engine::TextMesh* label = nullptr;
  Engine::Transform* icon = nullptr;
  Quenthal::UIObjectPositionToTextMesh* place = nullptr;
};

TEST_F(IconBesideLabelTest, FirstPlacementJumpsBesideTheTextTagsLeftOut) {
  using Side = Quenthal::UIObjectPositionToTextMesh::IconSide;
  struct Case {
    Side side;
    float offset;
    const char* text;
    float x;
  };
  // "12345" is 5 units wide and centred, so its edge is at 2.5 and an offset of 2 gives 4.5,
  // negated on the left. A left offset of -2 lands in the same place as 2. The tagged text counts
  // as "12", with its edge at 1.
  for (const Case& c : {Case{Side::Right, 2, "12345", 4.5f}, Case{Side::Left, 2, "12345", -4.5f},
                        Case{Side::Left, -2, "12345", -4.5f}, Case{Side::Right, 0, "<color=#FF0000>12</color>", 1}}) {
    SCOPED_TRACE(c.text);
    // Makes each case a first placement, which jumps; otherwise the icon would slide over from the
    // place of the case before.
    place->isInitialSet = true;
    place->selectedSide = c.side;
    place->offsetValue = c.offset;
    label->SetText(c.text);
    place->SetSpritePosition(false, false);
    host.Step();
    EXPECT_FLOAT_EQ(X(), c.x);
    EXPECT_EQ(icon->LocalPosition().y, 7);
    EXPECT_EQ(icon->LocalPosition().z, 3);
  }
}

TEST_F(IconBesideLabelTest, LaterPlacementsSlideQuicklyOrJump) {
  place->selectedSide = Quenthal::UIObjectPositionToTextMesh::IconSide::Right;
  place->offsetValue = 2;
  label->SetText("12345");
  place->SetSpritePosition(false, false);
  host.Step();
  ASSERT_FLOAT_EQ(X(), 4.5f);

  // Half of 1 unit plus the offset of 2. After 8 frames, or 0.08 s, the icon is still on its way,
  // and 0.1 s later it has arrived.
  label->SetText("1");  // target 2.5
  place->SetSpritePosition(false, false);
  host.Step(8);
  EXPECT_GT(X(), 2.5f);
  EXPECT_LT(X(), 4.5f);
  host.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(X(), 2.5f);

  label->SetText("123");  // target 3.5, in 0.025 s
  // The first flag asks for the quick slide, done within the 0.04 s stepped here; the second, used
  // below, for a jump.
  place->SetSpritePosition(true, false);
  host.Step(4);
  EXPECT_FLOAT_EQ(X(), 3.5f);

  label->SetText("1234567");  // target 5.5 at once
  place->SetSpritePosition(false, true);
  host.Step();
  EXPECT_FLOAT_EQ(X(), 5.5f);
}

TEST_F(IconBesideLabelTest, PlacementAskedForWhileHiddenRunsWhenShown) {
  label->SetText("123");
  place->offsetValue = 1;
  // With the icon hidden the request is queued and the position left alone.
  icon->GetGameObject()->SetActive(false);
  place->SetSpritePosition(false, false);
  host.Step();
  EXPECT_EQ(X(), 0);
  EXPECT_TRUE(place->queuedSetup);
  icon->GetGameObject()->SetActive(true);
  place->SetEnabled(false);
  // Showing the icon is followed by enabling the component again, which takes the request off the
  // queue; the move itself is checked a frame later.
  place->SetEnabled(true);
  EXPECT_FALSE(place->queuedSetup);
  host.Step();
  // No side was chosen, so the default, left, applies: -(1.5 + 1) = -2.5.
  EXPECT_FLOAT_EQ(X(), -2.5f);
}

}  // namespace
