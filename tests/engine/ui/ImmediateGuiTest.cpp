// The immediate-mode GUI: two passes a frame after the late updates, the
// controls each pass lists, taps through the engine's input, typing into
// the focused field, and thousandths of the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMesh.h"

namespace {

using Engine::GUI;

// The tests index the recorded list by the order of the calls here: label 0, button 1, field 2.
// Moving or adding a control shifts those indices, and the rectangles are the targets that the
// taps are aimed at.
class Panel : public Engine::ImmediateGuiBehaviour {
 public:
  // The -1 tells a panel that was never drawn from one whose first pass came before any late
  // update, which would store 0.
  int passes = 0, clicks = 0, lateUpdates = 0, lateUpdatesAtFirstPass = -1;
  std::string name = "ann";
  std::vector<GUI::Pass> seen;
  void LateUpdate() override { ++lateUpdates; }
  void DrawImmediateGui() override {
    if (passes++ == 0) lateUpdatesAtFirstPass = lateUpdates;
    seen.push_back(GUI::CurrentPass());
    GUI::Label(GUI::Pixels(0, 0, 200, 50), "title");
    // This runs in both passes of a frame, so clicks counts every pass that answers true. A button
    // that answered one tap in Layout and again in Repaint would give 2.
    if (GUI::Button(GUI::Pixels(100, 100, 200, 50), "go")) ++clicks;
    // Set after the button, so only the field carries depth 3. The button is still expected at 0
    // in the repaint pass, although the layout pass before it ended at 3, so the value must not
    // leak from one pass into the next.
    GUI::depth = 3;
    // The field holds no text of its own between passes as far as the caller sees: what it returns
    // has to be stored and handed back, or the typing would be lost.
    name = GUI::TextField(GUI::Pixels(100, 200, 300, 50), name);
  }
};

class ImmediateGuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Width and height differ, so that mixing them up shows in the thousandths test. The
    // resolution is set by a static call and outlives the fixture, hence the reset in TearDown.
    Engine::Screen::SetResolution(1000, 500);
    Engine::InputSystem::Install(host.GetRuntime()).SetSource(input);
    panel = Engine::GameObject::Create("Panel")->AddComponent<Panel>();
  }
  void TearDown() override { Engine::Screen::SetResolution(1280, 720); }
  // A finger down and up at a point given from the top left.
  void Tap(float x, float y) {
    // The GUI counts y from the top and the input from the bottom, so a tap at y 125 is sent as
    // 375.
    input->Tap(0, {x, 500 - y});
    // A tap spans two frames. Tests that record something per frame must count both.
    host.Step();
    host.Step();
  }

  Engine::TestHost host;
  std::shared_ptr<Engine::InputScript> input = std::make_shared<Engine::InputScript>();
  Panel* panel = nullptr;
};

TEST_F(ImmediateGuiTest, EachFrameHasALayoutAndARepaintPassAfterTheLateUpdatesAndListsItsControls) {
  host.Step();
  EXPECT_EQ(panel->seen, (std::vector<GUI::Pass>{GUI::Pass::Layout, GUI::Pass::Repaint}));
  EXPECT_EQ(panel->lateUpdatesAtFirstPass, 1);
  const std::vector<GUI::Control>& pass = GUI::LastPass();
  ASSERT_EQ(pass.size(), 3u);
  EXPECT_EQ(pass[0].kind, GUI::Kind::Label);
  EXPECT_EQ(pass[0].text, "title");
  EXPECT_EQ(pass[1].kind, GUI::Kind::Button);
  EXPECT_EQ(pass[1].rect.x, 100);
  EXPECT_EQ(pass[1].rect.height, 50);
  EXPECT_EQ(pass[1].depth, 0);
  EXPECT_EQ(pass[2].kind, GUI::Kind::TextField);
  EXPECT_EQ(pass[2].depth, 3);
  EXPECT_EQ(GUI::ObjectName(pass[1]), "button go");
  EXPECT_EQ(GUI::CurrentPass(), GUI::Pass::None);
}

// The button covers x 100 to 300 and y 100 to 150. The tap at (150, 125) is inside, (50, 125) is
// left of it, and (150, 175) lies between the button and the field that starts at 200.
TEST_F(ImmediateGuiTest, ATapInsideAButtonAnswersOnceAndATapElsewhereNever) {
  host.Step();
  Tap(150, 125);
  EXPECT_EQ(panel->clicks, 1);
  // A further frame without input shows that the answer is not repeated.
  host.Step();
  EXPECT_EQ(panel->clicks, 1);
  Tap(50, 125);
  Tap(150, 175);
  EXPECT_EQ(panel->clicks, 1);
}

TEST_F(ImmediateGuiTest, TheTappedFieldTakesTheTypedTextUntilATapElsewhere) {
  host.Step();
  // Typed without a focused field, this letter must be dropped and not kept for later, or it would
  // turn up in the "anna" expected below.
  input->Type("x");
  host.Step();
  EXPECT_EQ(panel->name, "ann") << "no field has the focus";
  Tap(200, 225);
  // From "ann" the typing gives "annie", the two backspaces take it back to "ann", and the last
  // letter makes "anna".
  input->Type("ie\b\ba");
  host.Step();
  EXPECT_EQ(panel->name, "anna");
  EXPECT_EQ(GUI::LastPass()[2].text, "anna");
  // This point is outside all three controls, so the tap only takes the focus away and the "z" has
  // nowhere to go.
  Tap(900, 450);
  input->Type("z");
  host.Step();
  EXPECT_EQ(panel->name, "anna");
}

TEST_F(ImmediateGuiTest, ThousandthsAreOfTheScreensWidthAndHeight) {
  // On the 1000 by 500 screen y is 200 / 1000 * 500 = 100 and the height is 100 / 1000 * 500 = 50,
  // while x and width stay as given.
  const Engine::Rect rect = GUI::Thousandths(100, 200, 500, 100);
  EXPECT_EQ(rect.x, 100);
  EXPECT_EQ(rect.y, 100);
  EXPECT_EQ(rect.width, 500);
  EXPECT_EQ(rect.height, 50);
}

TEST_F(ImmediateGuiTest, ADisabledPanelDrawsNothing) {
  host.Step();
  panel->SetEnabled(false);
  // The frame before listed three controls. A frame in which nobody draws has to empty the list,
  // not leave the old one standing.
  host.Step();
  EXPECT_TRUE(GUI::LastPass().empty());
}

// Toggles, repeat buttons and fields take a style as buttons do.
class StyledControls : public Engine::ImmediateGuiBehaviour {
 public:
  Engine::GUIStyle style;
  void DrawImmediateGui() override {
    GUI::Toggle(GUI::Pixels(0, 300, 100, 40), true, "on", style);
    GUI::RepeatButton(GUI::Pixels(100, 300, 100, 40), "up", style);
    GUI::TextField(GUI::Pixels(200, 300, 100, 40), "find", style);
  }
};

TEST_F(ImmediateGuiTest, TogglesRepeatButtonsAndFieldsCarryTheirStyle) {
  // The fixture's panel would add its own three controls to the list and upset the count and the
  // indices below.
  panel->SetEnabled(false);
  auto* styled = Engine::GameObject::Create("Styled")->AddComponent<StyledControls>();
  styled->style.fontSize = 14;
  host.Step();
  const auto& pass = GUI::LastPass();
  ASSERT_EQ(pass.size(), 3u);
  for (const auto& control : pass) {
    SCOPED_TRACE(control.text);
    ASSERT_TRUE(control.style.has_value());
    EXPECT_EQ(control.style->fontSize, 14);
  }
  EXPECT_TRUE(pass[0].on);
}

// A wrapped label breaks its lines inside its rectangle, less the text's
// inset of 4 pixels on either side.
TEST_F(ImmediateGuiTest, AWrappedLabelBreaksWithinItsRectangle) {
  host.Step();
  // The text mesh sits on the first child of the control's object, not on the object itself. A
  // missing control returns -1, which no expected width equals, so the test fails without
  // following a null pointer.
  const auto wrapOf = [](const char* path) {
    Engine::GameObject* control = Engine::GameObject::Find(path);
    EXPECT_NE(control, nullptr) << path;
    if (!control) return -1.0f;
    return control->GetTransform()->Children().front()->GetGameObject()->GetComponent<Engine::TextMesh>()->WrapWidth();
  };
  // 200 wide, less 4 on the left and 4 on the right.
  EXPECT_FLOAT_EQ(wrapOf("ImmediateGui/label title"), 192);
  EXPECT_FLOAT_EQ(wrapOf("ImmediateGui/button go"), 0) << "a button's text does not wrap";
  const auto breaksWords = [](const char* path) {
    Engine::GameObject* control = Engine::GameObject::Find(path);
    return control && control->GetTransform()->Children().front()->GetGameObject()->GetComponent<Engine::TextMesh>()->BreakLongWords();
  };
  EXPECT_TRUE(breaksWords("ImmediateGui/label title")) << "a word wider than the label breaks inside it";
  EXPECT_FALSE(breaksWords("ImmediateGui/button go"));
}

}  // namespace

// The wider controls: boxes, toggles, repeat buttons, a scroll view, a
// window dragged by its title, focus by name, the held control and styles.
class Wide : public Engine::ImmediateGuiBehaviour {
 public:
  bool on = false;
  int repeats = 0;
  Engine::Vector2 scroll;
  Engine::Rect window = GUI::Pixels(500, 100, 300, 200);
  std::string focused;
  void DrawImmediateGui() override {
    Engine::GUIStyle bold;
    bold.fontSize = 20;
    bold.background = Engine::Color{1, 0, 0, 0.5f};
    GUI::Box(GUI::Pixels(0, 0, 100, 40), "<b>box</b>", bold);
    on = GUI::Toggle(GUI::Pixels(0, 50, 100, 40), on, "sound");
    // While held, the button answers true in both passes of a frame. Counting in Layout alone
    // gives one per frame, so three held frames make 3 and not 6.
    if (GUI::RepeatButton(GUI::Pixels(0, 100, 100, 40), "more") && GUI::CurrentPass() == GUI::Pass::Layout) ++repeats;
    // The content is 400 high and the view shows 100, so the scroll can reach 300 at most. The
    // returned value must be kept, or the view would jump back on the next pass.
    scroll = GUI::BeginScrollView(GUI::Pixels(0, 200, 200, 100), scroll, GUI::Pixels(0, 0, 200, 400));
    // Given in the content's coordinates: it shows at 200 + 150 = 350 unscrolled, and at 50 once
    // scrolled by 300.
    GUI::Label(GUI::Pixels(0, 150, 100, 30), "inside");
    GUI::EndScrollView();
    // The function draws relative to the window's corner, so the field at (10, 50) shows at (510,
    // 150). The returned rectangle carries the drag and has to be stored.
    window = GUI::Window(7, window, [](int) {
      // The name goes to the control that follows, so nothing may be drawn between this call and
      // the field.
      GUI::SetNextControlName("name");
      GUI::TextField(GUI::Pixels(10, 50, 100, 30), "x");
    }, "settings");
    focused = GUI::GetNameOfFocusedControl();
  }
};

TEST_F(ImmediateGuiTest, WiderControlsListWhereTheyShowAndAnswerThePointer) {
  panel->SetEnabled(false);
  auto* wide = Engine::GameObject::Create("Wide")->AddComponent<Wide>();
  host.Step();
  const auto& pass = GUI::LastPass();
  // The scroll view and the window take entries of their own, ahead of their contents: the label
  // is therefore 4 and the window's field 6.
  ASSERT_EQ(pass.size(), 7u);
  EXPECT_EQ(pass[0].kind, GUI::Kind::Box);
  ASSERT_TRUE(pass[0].style.has_value());
  EXPECT_EQ(pass[0].style->fontSize, 20);
  EXPECT_EQ(GUI::ObjectName(pass[1]), "toggle sound");
  EXPECT_EQ(pass[4].rect, GUI::Pixels(0, 350, 100, 30)) << "inside the scroll view, from its corner";
  EXPECT_EQ(pass[6].rect, GUI::Pixels(510, 150, 100, 30)) << "inside the window";
  EXPECT_EQ(pass[6].name, "name");

  Tap(50, 70);
  EXPECT_TRUE(wide->on);
  EXPECT_TRUE(GUI::LastPass()[1].on);

  // Held for three frames: the repeat button answers in each.
  input->BeginTouch(0, {50, 500 - 120});
  host.Step(3);
  EXPECT_EQ(wide->repeats, 3);
  EXPECT_NE(GUI::HotControl(), 0);
  input->EndTouch(0);
  host.Step(2);
  EXPECT_EQ(GUI::HotControl(), 0);

  // A drag up inside the scroll view scrolls it, held to the view.
  input->BeginTouch(0, {100, 500 - 290});
  host.Step();
  input->MoveTouch(0, {100, 500 - 190});
  host.Step();
  // The finger ends 500 above the top of the screen, 790 above where it started at y 290.
  // Unlimited, the scroll would be 790 instead of 300.
  input->MoveTouch(0, {100, 500 + 500});
  host.Step();
  input->EndTouch(0);
  host.Step();
  EXPECT_EQ(wide->scroll.y, 300) << "400 high, 100 shown";
  EXPECT_EQ(GUI::LastPass()[4].rect.y, 50);

  // The title bar drags the window; its field keeps its place inside.
  input->BeginTouch(0, {600, 500 - 110});
  host.Step();
  // From (600, 110) to (650, 130) counted from the top: 50 right and 20 down, which moves the
  // window from (500, 100) to (550, 120).
  input->MoveTouch(0, {650, 500 - 130});
  host.Step();
  input->EndTouch(0);
  host.Step();
  EXPECT_EQ(wide->window.x, 550);
  EXPECT_EQ(wide->window.y, 120);
  EXPECT_EQ(GUI::LastPass()[6].rect, GUI::Pixels(560, 170, 100, 30));

  GUI::FocusControl("name");
  host.Step(2);
  EXPECT_EQ(wide->focused, "name");
}

// A scroll view inside another: what lies outside either view is not shown
// and cannot be tapped.
class Nested : public Engine::ImmediateGuiBehaviour {
 public:
  int beyond = 0, seen = 0;
  void DrawImmediateGui() override {
    GUI::BeginScrollView(GUI::Pixels(0, 0, 200, 100), {}, GUI::Pixels(0, 0, 200, 400));
    if (GUI::Button(GUI::Pixels(0, 10, 80, 30), "seen")) ++seen;
    GUI::Button(GUI::Pixels(0, 300, 80, 30), "scrolled away");
    // The inner view spans x 100 to 300, but the outer one ends at x 200 and y 100. The button at
    // 150 inside it lands at x 250: within the inner view, past the outer edge.
    GUI::BeginScrollView(GUI::Pixels(100, 50, 200, 200), {}, GUI::Pixels(0, 0, 200, 200));
    if (GUI::Button(GUI::Pixels(150, 10, 40, 30), "beyond")) ++beyond;
    GUI::EndScrollView();
    GUI::EndScrollView();
  }
};

TEST_F(ImmediateGuiTest, ControlsOutsideTheirScrollViewsAreNeitherShownNorTapped) {
  panel->SetEnabled(false);
  auto* nested = Engine::GameObject::Create("Nested")->AddComponent<Nested>();
  host.Step();
  EXPECT_NE(Engine::GameObject::Find("button seen"), nullptr);
  EXPECT_EQ(Engine::GameObject::Find("button scrolled away"), nullptr);
  EXPECT_EQ(Engine::GameObject::Find("button beyond"), nullptr) << "inside the inner view, outside the outer";
  ASSERT_EQ(GUI::LastPass().size(), 5u) << "still listed";
  EXPECT_EQ(GUI::LastPass()[4].rect, GUI::Pixels(250, 60, 40, 30));

  // This hits the place where "beyond" would be. The tap after it lands on "seen" and proves that
  // taps still get through.
  Tap(260, 70);
  Tap(20, 20);
  EXPECT_EQ(nested->beyond, 0);
  EXPECT_EQ(nested->seen, 1);
}

namespace {

class WrappedLabel : public Engine::ImmediateGuiBehaviour {
 public:
  void DrawImmediateGui() override {
    Engine::GUIStyle wrapped;
    wrapped.fontSize = 20;
    wrapped.wordWrap = true;
    GUI::Label(GUI::Pixels(0, 0, 200, 100), "several short words that cannot stand on one line", wrapped);
  }
};

TEST_F(ImmediateGuiTest, AWrappedTextStaysInsideItsControl) {
  panel->SetEnabled(false);
  Engine::GameObject::Create("Wrapped")->AddComponent<WrappedLabel>();
  host.Step();
  const Engine::GameObject* label = Engine::GameObject::Find("ImmediateGui/label several short words that cannot stand on one line");
  ASSERT_NE(label, nullptr);
  const auto* text = label->GetTransform()->Children().front()->GetGameObject()->GetComponent<Engine::TextMesh>();
  // Without this check a text that was never measured, with width 0, would pass the limit below.
  EXPECT_GT(text->MeasuredWidth(), 0);
  EXPECT_LE(text->MeasuredWidth(), 192) << "200 wide, less the insets";
}

class StyledField : public Engine::ImmediateGuiBehaviour {
 public:
  std::string text = "one";
  Engine::GUIStyle style = [] {
    Engine::GUIStyle red;
    red.fontSize = 20;
    red.textColor = Engine::Color::red();
    return red;
  }();
  // The focused name each repaint pass saw.
  std::vector<std::string> focusSeen;
  void DrawImmediateGui() override {
    GUI::SetNextControlName("styled");
    text = GUI::TextField(GUI::Pixels(0, 300, 400, 50), text, style);
    // Recording one pass only gives one entry a frame: the first step and the two steps of the tap
    // make the three names expected.
    if (GUI::CurrentPass() == GUI::Pass::Repaint) focusSeen.push_back(GUI::GetNameOfFocusedControl());
  }
};

TEST_F(ImmediateGuiTest, AStyledFieldKeepsItsStyleAndTakesTyping) {
  auto* field = Engine::GameObject::Create("Styled")->AddComponent<StyledField>();
  host.Step();
  Tap(200, 325);
  EXPECT_EQ(field->focusSeen, (std::vector<std::string>{"", "", "styled"}))
      << "the frame that takes the tap already tells its field";
  input->Type("s");
  host.Step();
  EXPECT_EQ(field->text, "ones");
  // The fixture's panel is still enabled here and lists its controls too, so the field is taken
  // from the end of the list.
  const GUI::Control& drawn = GUI::LastPass().back();
  EXPECT_EQ(drawn.kind, GUI::Kind::TextField);
  ASSERT_TRUE(drawn.style.has_value());
  EXPECT_EQ(drawn.style->fontSize, 20);
}

TEST(ImmediateGuiHeights, ATextIsAsTallAsTheRowsItsLinesWrapInto) {
  Engine::GUIStyle style;
  style.fontSize = 20;
  const float one = GUI::CalcHeight("x", 1000, style);
  EXPECT_GT(one, 8) << "a line and the inset";
  EXPECT_EQ(GUI::CalcHeight("", 1000, style), one) << "an empty text still takes a row";
  const float line = one - 8;
  // The inset of 8 counts once for the whole text, not once for each line.
  EXPECT_FLOAT_EQ(GUI::CalcHeight("a\nb\nc", 1000, style), 3 * line + 8);
  const std::string wide(400, 'm');
  // 208 less the inset of 8 leaves 200 for the letters.
  const float wrapped = GUI::CalcHeight(wide, 208, style);
  EXPECT_GT(wrapped, 10 * line) << "400 wide letters in 200 pixels";
  EXPECT_LT(GUI::CalcHeight(wide, 4008, style), wrapped);
  Engine::GUIStyle larger;
  larger.fontSize = 40;
  EXPECT_GT(GUI::CalcHeight("x", 1000, larger), one);

  // Broken where the height counts its rows, the line breaks it had kept.
  const std::string broken = GUI::BreakToWidth(wide + "\nend", 208, style);
  const auto rows = static_cast<float>(std::count(broken.begin(), broken.end(), '\n') + 1);
  EXPECT_FLOAT_EQ(rows * line + 8, GUI::CalcHeight(wide + "\nend", 208, style));
  EXPECT_TRUE(broken.ends_with("\nend"));
  std::string joined = broken;
  // Taking out all line breaks must give back the letters in order, which shows that breaking only
  // inserts and drops nothing.
  std::erase(joined, '\n');
  EXPECT_EQ(joined, wide + "end");
}

}  // namespace
