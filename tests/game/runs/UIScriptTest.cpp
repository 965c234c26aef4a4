// The UI script: its text read into steps or refused with the line and the
// fault, and the player tapping a small scene through the engine's input on
// the frames the steps name.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/ui/ImmediateGui.h"
#include "game/UIScript.h"
#include "tests/engine/ui/UITestScene.h"
#include "tests/support/GameProgram.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using namespace Quenthal;
using Action = UIScriptStep::Action;
using Engine::KeyCode;

// ---- reading ----

TEST(UIScriptText, ReadsStepsInTheOrderWritten) {
  std::string error;
  const auto steps = ParseUIScript(
      "# a tour of the hub\n"
      "3 click Hub/ArenaMap/LevelButtons/Level 1   # a name with a space\n"
      "\n"
      "  +2\tpress  Hub/Close Button \r\n"
      "+0 release\n"
      "40 key Space\n"
      "+1 type Tour  Knights \n"
      "+600 quit\n",
      error);
  ASSERT_TRUE(steps) << error;
  const std::vector<UIScriptStep> expected = {
      {2, 3, false, Action::Click, "Hub/ArenaMap/LevelButtons/Level 1", KeyCode::None, "", {}},
      {4, 2, true, Action::Press, "Hub/Close Button", KeyCode::None, "", {}},
      {5, 0, true, Action::Release, "", KeyCode::None, "", {}},
      {6, 40, false, Action::Key, "", KeyCode::Space, "Space", {}},
      {7, 1, true, Action::Type, "Tour  Knights", KeyCode::None, "", {}},
      {8, 600, true, Action::Quit, "", KeyCode::None, "", {}},
  };
  EXPECT_EQ(*steps, expected);
  std::vector<std::string> texts;
  for (const UIScriptStep& step : *steps) texts.push_back(step.Text());
  EXPECT_EQ(texts, (std::vector<std::string>{"click Hub/ArenaMap/LevelButtons/Level 1", "press Hub/Close Button",
                                             "release", "key Space", "type Tour  Knights", "quit"}));
}

// A gui step's "\\n" is the control's line break; a drag keeps its points in order.
TEST(UIScriptText, ReadsGuiAndDragSteps) {
  std::string error;
  const auto steps = ParseUIScript("2 gui Show Plist\n+1 gui Reset\\nInapps\n+3 drag 10,20  30.5,40 -1,700\n", error);
  ASSERT_TRUE(steps) << error;
  ASSERT_EQ(steps->size(), 3u);
  EXPECT_EQ((*steps)[0].action, Action::Gui);
  EXPECT_EQ((*steps)[0].path, "Show Plist");
  EXPECT_EQ((*steps)[1].path, "Reset\nInapps");
  EXPECT_EQ((*steps)[2].action, Action::Drag);
  EXPECT_EQ((*steps)[2].points, (std::vector<Engine::Vector2>{{10, 20}, {30.5f, 40}, {-1, 700}}));
  EXPECT_EQ((*steps)[0].Text(), "gui Show Plist");
  EXPECT_EQ((*steps)[2].Text(), "drag 10,20 30.5,40 -1,700");
}

TEST(UIScriptText, NamesTheLineAndTheFaultOfABadLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"click Hub\n", "line 1: the frame 'click' is neither a whole number nor +N"},
      {"-3 click Hub\n", "line 1: the frame '-3' is neither a whole number nor +N"},
      {"+ click Hub\n", "line 1: the frame '+' is neither a whole number nor +N"},
      {"3x click Hub\n", "line 1: the frame '3x' is neither a whole number nor +N"},
      {"99999999999999999999 quit\n", "line 1: the frame '99999999999999999999' is neither a whole number nor +N"},
      {"# fine\n\n3 tap Hub\n", "line 3: 'tap' is not click, press, release, key, quit, wait, type, gui or drag"},
      {"3 type\n", "line 1: type needs the text to type"},
      {"3\n", "line 1: '' is not click, press, release, key, quit, wait, type, gui or drag"},
      {"3 click   # nothing\n", "line 1: click needs the path of an object"},
      {"3 press\n", "line 1: press needs the path of an object"},
      {"3 key\n", "line 1: key needs one key"},
      {"3 key Left Arrow\n", "line 1: key needs one key"},
      {"3 key Enter\n", "line 1: there is no key named 'Enter'"},
      {"3 quit now\n", "line 1: quit takes nothing after it"},
      {"3 wait   # nothing\n", "line 1: wait needs the text of a log line"},
      {"3 press A\n4 release B\n", "line 2: release takes nothing after it"},
      {"3 release\n", "line 1: a release with no press held"},
      {"3 press A\n4 press B\n", "line 2: a press while the press of line 1 is still held"},
      {"10 click A\n+5 click B\n12 click C\n", "line 3: frame 12 comes before the previous step's frame 15"},
      {"3 gui  # nothing\n", "line 1: gui needs the text of a control"},
      {"3 drag 10,20\n", "line 1: drag needs at least two points"},
      {"3 drag\n", "line 1: drag needs at least two points"},
      {"3 drag 10,20 30\n", "line 1: drag takes screen points written x,y"},
      {"3 drag 10,20 x,4\n", "line 1: drag takes screen points written x,y"},
      {"3 drag 10,20 nan,4\n", "line 1: drag takes screen points written x,y"},
      {"3 press A\n4 drag 1,2 3,4\n", "line 2: a drag while the press of line 1 is still held"},
      {"9223372036854775807 quit\n", "line 1: the frame '9223372036854775807' lies beyond any run's frames"},
      {"5 click A\n+9223372036854775807 quit\n", "line 2: the frame '+9223372036854775807' lies beyond any run's frames"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseUIScript(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// ---- playing ----

class UIScriptPlay : public ::testing::Test {
 protected:
  Engine::Testing::UITestScene scene;
  Testing::LogCapture log;

  std::shared_ptr<UIScriptPlayer> Play(std::string_view text) {
    std::string error;
    auto steps = ParseUIScript(text, error);
    EXPECT_TRUE(steps) << error;
    return UIScriptPlayer::Install(scene.host.GetRuntime(), steps ? std::move(*steps) : std::vector<UIScriptStep>{});
  }
  Engine::Testing::ItemLog Watched(Engine::UIItem* item) {
    Engine::Testing::ItemLog counts;
    counts.Watch(item);
    return counts;
  }
};

// A click is a finger down on its frame and up on the next; a covered
// button's tap lands on what covers it; +N counts from the previous step.
TEST_F(UIScriptPlay, ClicksLandOnWhatIsInFrontOnTheirFrames) {
  Engine::Testing::ItemLog front = Watched(scene.MakeButton("Front", {-300, 0, 0}));
  Engine::Testing::ItemLog back = Watched(scene.MakeButton("Back", {300, 100, 0}));
  Engine::Testing::ItemLog cover = Watched(scene.MakeButton("Cover", {300, 100, -10}, {200, 200}));
  const auto player = Play("3 click Front\n+2 click Back\n");

  scene.host.Step(3);  // frames 0 to 2
  EXPECT_EQ(front.down, 0);
  scene.host.Step();  // 3
  EXPECT_EQ(front.down, 1);
  EXPECT_EQ(front.click, 0);
  scene.host.Step();  // 4
  EXPECT_EQ(front.click, 1);
  EXPECT_EQ(cover.down, 0);
  scene.host.Step();  // 5
  EXPECT_EQ(cover.down, 1);
  scene.host.Step(5);
  EXPECT_EQ(front.click, 1) << "tapped once";
  EXPECT_EQ(cover.click, 1);
  EXPECT_EQ(back.down + back.click, 0);
  EXPECT_TRUE(log.Contains("UI script: frame 3 click Front"));
  EXPECT_TRUE(log.Contains("UI script: frame 5 click Back"));
  EXPECT_TRUE(player->Finish());
  EXPECT_FALSE(scene.host.GetRuntime().QuitRequested());
}

// Under two cameras that see it, the finger lands where the top one shows
// the object, as the player sees it.
TEST_F(UIScriptPlay, TheTopCameraPlacesTheFinger) {
  Engine::Testing::ItemLog button = Watched(scene.MakeButton("Button", {0, 0, 0}));
  // Where the bottom camera's centre falls in the top camera's view.
  Engine::Testing::ItemLog other = Watched(scene.MakeButton("Other", {200, 0, 0}));
  Engine::GameObject* top = Engine::GameObject::Create("TopCamera");
  top->GetTransform()->SetPosition({200, 0, -100});
  Engine::Camera* camera = top->AddComponent<Engine::Camera>();
  camera->SetOrthographicSize(360);
  camera->SetDepth(scene.camera->Depth() + 1);
  const auto player = Play("0 click Button\n");
  scene.host.Step(2);
  EXPECT_EQ(button.click, 1);
  EXPECT_EQ(other.down, 0);
}

TEST_F(UIScriptPlay, ALockRefusesTheTapButTheStepStillActs) {
  Engine::Testing::ItemLog button = Watched(scene.MakeButton("Button", {0, 0, 0}));
  Engine::LockToken lock = scene.manager.DisableInput("a popup's entrance");
  const auto player = Play("1 click Button\n");
  scene.host.Step(4);
  EXPECT_EQ(button.down + button.click, 0);
  EXPECT_TRUE(log.Contains("UI script: frame 1 click Button"));
  EXPECT_TRUE(player->Finish());
}

// A press holds the finger until the release; the item is clicked when it
// is lifted, not before.
TEST_F(UIScriptPlay, APressHoldsUntilItsRelease) {
  Engine::Testing::ItemLog button = Watched(scene.MakeButton("Button", {0, 0, 0}));
  const auto player = Play("1 press Button\n+5 release\n");
  scene.host.Step(6);  // frames 0 to 5
  EXPECT_EQ(button.down, 1);
  EXPECT_EQ(button.click, 0);
  EXPECT_EQ(scene.manager.PressedUIItems().size(), 1u);
  scene.host.Step();  // 6
  EXPECT_EQ(button.click, 1);
  EXPECT_TRUE(scene.manager.PressedUIItems().empty());
}

// A finger lands only on the screen: on the part of a button the screen
// shows, and not at all on one wholly beyond its edge, whose step waits as
// for a hidden one.
TEST_F(UIScriptPlay, AFingerLandsOnlyOnThePartOfAButtonTheScreenShows) {
  // The screen shows x -640..640: the first spans 610..710, the second 750..850.
  Engine::Testing::ItemLog half = Watched(scene.MakeButton("Half", {660, 0, 0}, {100, 100}));
  // In front of the first's part beyond the edge (645..715), where its
  // whole box's centre lies: a finger there would land on this instead.
  Engine::Testing::ItemLog cover = Watched(scene.MakeButton("Cover", {680, 0, -10}, {70, 100}));
  Engine::UIItem* beyondItem = scene.MakeButton("Beyond", {800, 0, 0}, {100, 100});
  Engine::Testing::ItemLog beyond = Watched(beyondItem);
  const auto player = Play("0 click Half\n+1 click Beyond\n");
  scene.host.Step(6);
  EXPECT_EQ(half.click, 1);
  EXPECT_EQ(cover.down, 0) << "the finger landed beyond the screen's edge";
  EXPECT_EQ(beyond.down, 0) << "a finger can't reach past the screen's edge";
  EXPECT_EQ(player->StepsNotRun(), 1u);
  beyondItem->GetTransform()->SetPosition({0, 0, 0});
  scene.host.Step(2);
  EXPECT_EQ(beyond.click, 1);
  EXPECT_TRUE(player->Finish());
}

// A step waits for its object to be active with an enabled hit area, and
// the next relative step counts from the frame it acted.
TEST_F(UIScriptPlay, AStepWaitsForItsObjectToBeTappable) {
  Engine::UIItem* item = scene.MakeButton("Later", {0, 0, 0});
  Engine::Testing::ItemLog later = Watched(item);
  Engine::GameObject* object = item->GetGameObject();
  object->SetActive(false);
  const auto player = Play("0 click Later\n+1 key Space\n");
  scene.host.Step(4);
  object->SetActive(true);
  object->GetComponent<Engine::UIHitArea>()->SetEnabled(false);
  scene.host.Step(4);
  EXPECT_EQ(later.down, 0);
  EXPECT_EQ(player->StepsNotRun(), 2u);
  object->GetComponent<Engine::UIHitArea>()->SetEnabled(true);
  scene.host.Step();  // 8
  EXPECT_EQ(later.down, 1);
  EXPECT_FALSE(Engine::Input::GetKey(KeyCode::Space));
  scene.host.Step();  // 9
  EXPECT_TRUE(Engine::Input::GetKeyDown(KeyCode::Space));
  scene.host.Step();
  EXPECT_FALSE(Engine::Input::GetKey(KeyCode::Space)) << "a key step taps for one frame";
  EXPECT_TRUE(log.Contains("UI script: frame 8 click Later"));
  EXPECT_TRUE(log.Contains("UI script: frame 9 key Space"));
  EXPECT_TRUE(player->Finish());
}

// A type step hands its text to the frame's keyboard text, once.
TEST_F(UIScriptPlay, ATypeStepIsTheKeyboardTextOfOneFrame) {
  const auto player = Play("2 type Tour Knights\n");
  scene.host.Step(2);
  EXPECT_EQ(Engine::Input::InputString(), "");
  scene.host.Step();
  EXPECT_EQ(Engine::Input::InputString(), "Tour Knights");
  scene.host.Step();
  EXPECT_EQ(Engine::Input::InputString(), "") << "typed in one frame only";
  EXPECT_TRUE(log.Contains("UI script: frame 2 type Tour Knights"));
  EXPECT_TRUE(player->Finish());
}

// Where a path names twins, the tap goes to the one that shows, wherever
// the hidden one stands on the path: the button itself, a branch above it,
// or a root of the same name.
TEST(UIScriptPaths, TapTheShownTwinNotAHiddenOne) {
  enum class Hidden { Button, Branch, Root };
  for (const Hidden hidden : {Hidden::Button, Hidden::Branch, Hidden::Root}) {
    SCOPED_TRACE(static_cast<int>(hidden));
    Engine::Testing::UITestScene scene;
    struct Chain {
      Engine::GameObject *popup, *content, *button;
    };
    // Popup/Content/Close, reusing the levels given.
    auto chain = [&](Engine::GameObject* popup, Engine::GameObject* content, float x) {
      if (!popup) popup = Engine::GameObject::Create("Popup");
      if (!content) content = Engine::GameObject::Create("Content", popup->GetTransform());
      Engine::UIItem* button = scene.MakeButton("Close", {x, 0, 0}, {100, 50}, content->GetTransform());
      return Chain{popup, content, button->GetGameObject()};
    };
    const Chain first = chain(nullptr, nullptr, -300);
    const Chain second = chain(hidden == Hidden::Root ? nullptr : first.popup,
                               hidden == Hidden::Button ? first.content : nullptr, 300);
    switch (hidden) {
      case Hidden::Button: first.button->SetActive(false); break;
      case Hidden::Branch: first.content->SetActive(false); break;
      case Hidden::Root: first.popup->SetActive(false); break;
    }
    Engine::Testing::ItemLog hiddenTwin, shownTwin;
    hiddenTwin.Watch(first.button->GetComponent<Engine::UIItem>());
    shownTwin.Watch(second.button->GetComponent<Engine::UIItem>());
    std::string error;
    auto steps = ParseUIScript("0 click Popup/Content/Close\n", error);
    ASSERT_TRUE(steps) << error;
    const auto player = UIScriptPlayer::Install(scene.host.GetRuntime(), std::move(*steps));
    scene.host.Step(2);
    EXPECT_EQ(shownTwin.click, 1);
    EXPECT_EQ(hiddenTwin.down + hiddenTwin.click, 0);
    EXPECT_TRUE(player->Finish());
  }
}

TEST_F(UIScriptPlay, AnObjectThatNeverComesFailsTheScriptAfterSixHundredFrames) {
  Engine::Testing::ItemLog button = Watched(scene.MakeButton("Button", {0, 0, 0}));
  const auto player = Play("2 click Nowhere/Button\n+1 click Button\n");
  scene.host.Step(2 + static_cast<int>(UIScriptPlayer::MostFramesToWait));  // to frame 601
  EXPECT_FALSE(player->Failed());
  EXPECT_FALSE(scene.host.GetRuntime().QuitRequested());
  scene.host.Step();  // 602
  EXPECT_TRUE(player->Failed());
  EXPECT_TRUE(scene.host.GetRuntime().QuitRequested());
  EXPECT_EQ(log.Count(Engine::LogType::Error, "UI script: line 1: no object Nowhere/Button"), 1u);
  scene.host.Step(3);
  EXPECT_EQ(button.down, 0) << "nothing after a failed step runs";
  EXPECT_FALSE(player->Finish());
  EXPECT_FALSE(log.Contains("steps not run")) << "the failure is the run's last word";
}

// A wait holds until a line holding its text was logged (before or while
// it waits); one never logged fails the script after 1800 frames.
TEST_F(UIScriptPlay, AWaitHoldsUntilItsTextIsLoggedAndFailsWhenItNeverIs) {
  Engine::Testing::ItemLog button = Watched(scene.MakeButton("Button", {0, 0, 0}));
  const auto player = Play("0 wait TarvoskCloud: connected as p7\n+0 wait early\n+0 click Button\n+0 wait never said\n");
  player->waitPace = {};
  Engine::Debug::Log("early line");
  scene.host.Step(20);
  EXPECT_EQ(player->StepsNotRun(), 4u);
  Engine::Debug::Log("TarvoskCloud: connected as p7");
  scene.host.Step(2);
  EXPECT_EQ(button.down, 1) << "both waits passed, the earlier line counting too";
  EXPECT_EQ(player->StepsNotRun(), 1u);
  scene.host.Step(static_cast<int>(UIScriptPlayer::MostFramesToWaitForLog));
  EXPECT_TRUE(player->Failed());
  EXPECT_TRUE(scene.host.GetRuntime().QuitRequested());
  EXPECT_EQ(log.Count(Engine::LogType::Error, "UI script: line 4: never logged never said"), 1u);
}

TEST_F(UIScriptPlay, QuitEndsTheRunAndStepsLeftAreReported) {
  {
    const auto player = Play("2 quit\n");
    scene.host.Step(2);
    EXPECT_FALSE(scene.host.GetRuntime().QuitRequested());
    scene.host.Step();
    EXPECT_TRUE(scene.host.GetRuntime().QuitRequested());
    EXPECT_TRUE(player->Finish());
  }
  UIScriptPlayer left(scene.host.GetRuntime(), {}, std::make_shared<Engine::InputScript>(), {});
  std::string error;
  auto steps = ParseUIScript("50 key A\n+1 key B\n", error);
  ASSERT_TRUE(steps) << error;
  UIScriptPlayer unfinished(scene.host.GetRuntime(), std::move(*steps), std::make_shared<Engine::InputScript>(), {});
  for (int i = 0; i < 10; ++i) (void)unfinished.Poll();
  EXPECT_FALSE(unfinished.Finish());
  EXPECT_EQ(log.Count(Engine::LogType::Error, "UI script: 2 steps not run"), 1u);
  EXPECT_TRUE(left.Finish()) << "an empty script has nothing left";
}

// The fight's key script keeps its frame queue on the input script the
// player drives.
TEST_F(UIScriptPlay, TheInstalledScriptKeepsItsQueuedKeys) {
  scene.script->AddFrames(2);
  scene.script->AddFrame([](Engine::InputScript& s) { s.TapKey(KeyCode::J); });
  const auto player = Play("1 key K\n");
  scene.host.Step(2);
  EXPECT_TRUE(Engine::Input::GetKeyDown(KeyCode::K));
  EXPECT_FALSE(Engine::Input::GetKey(KeyCode::J));
  scene.host.Step();
  EXPECT_TRUE(Engine::Input::GetKeyDown(KeyCode::J));
  EXPECT_FALSE(Engine::Input::GetKey(KeyCode::K));
}

// A device the player replaces (the window) is still polled, so it keeps
// answering, but what it reports is not input.
TEST_F(UIScriptPlay, AReplacedDeviceIsPolledButNotHeard) {
  struct Device final : Engine::IInputSource {
    int polls = 0;
    Engine::InputFrame Poll() override {
      ++polls;
      Engine::InputFrame frame;
      frame.keysHeld.set(static_cast<size_t>(KeyCode::A));
      return frame;
    }
  };
  auto device = std::make_shared<Device>();
  Engine::InputSystem::Install(scene.host.GetRuntime()).SetSource(device);
  const auto player = Play("0 key B\n");
  scene.host.Step(3);
  EXPECT_EQ(device->polls, 3);
  EXPECT_FALSE(Engine::Input::GetKey(KeyCode::A));
}

// A panel of immediate-mode buttons, counting the taps each takes; "Late"
// shows only once shown is set, "Hidden" lies outside its scroll view.
class TapCountingPanel final : public Engine::ImmediateGuiBehaviour {
 public:
  std::map<std::string, int> taps;
  bool lateShown = false;
  void DrawImmediateGui() override {
    Count("Alpha", Engine::GUI::Button({100, 100, 200, 50}, "Alpha"));
    Engine::GUI::Label({100, 200, 200, 50}, "Beta");
    Count("Beta", Engine::GUI::Button({100, 300, 200, 50}, "Beta"));
    if (lateShown) Count("Late", Engine::GUI::Button({400, 100, 200, 50}, "Late"));
    Engine::GUI::BeginScrollView({700, 100, 200, 100}, {}, {0, 0, 200, 400});
    Count("Hidden", Engine::GUI::Button({0, 300, 200, 50}, "Hidden"));
    Engine::GUI::EndScrollView();
  }

 private:
  void Count(const std::string& text, bool tapped) {
    if (tapped && Engine::GUI::CurrentPass() == Engine::GUI::Pass::Layout) ++taps[text];
  }
};

// A gui step taps the centre of the control of its text that takes taps (a
// label of the same text is passed over), waits for one to be drawn, and
// never reaches one its scroll view hides.
TEST_F(UIScriptPlay, AGuiStepTapsTheLastPassControlOfItsText) {
  auto* panel = Engine::GameObject::Create("Panel")->AddComponent<TapCountingPanel>();
  const auto player = Play("1 gui Beta\n+1 gui Late\n+1 gui Hidden\n");
  scene.host.Step(3);
  EXPECT_EQ(panel->taps, (std::map<std::string, int>{{"Beta", 1}}));
  scene.host.Step(5);
  EXPECT_EQ(player->StepsNotRun(), 2u) << "no Late drawn yet";
  panel->lateShown = true;
  scene.host.Step(3);
  EXPECT_EQ(panel->taps["Late"], 1);
  scene.host.Step(static_cast<int>(UIScriptPlayer::MostFramesToWait) + 2);
  EXPECT_EQ(panel->taps["Hidden"], 0);
  EXPECT_TRUE(player->Failed());
  EXPECT_EQ(log.Count(Engine::LogType::Error, "UI script: line 3: no control Hidden"), 1u);
  EXPECT_TRUE(log.Contains("UI script: frame 1 gui Beta"));
}

// Controls that repeat a text: "Twin" behind (depth 1) drawn before one in
// front (depth 0), and two "Pair"s of one depth; each button counts its
// own taps.
class RepeatedTextPanel final : public Engine::ImmediateGuiBehaviour {
 public:
  std::map<std::string, int> taps;
  void DrawImmediateGui() override {
    Engine::GUI::depth = 1;
    Count("Twin behind", Engine::GUI::Button({400, 100, 200, 50}, "Twin"));
    Count("Pair first", Engine::GUI::Button({100, 300, 200, 50}, "Pair"));
    Count("Pair later", Engine::GUI::Button({400, 300, 200, 50}, "Pair"));
    Engine::GUI::depth = 0;
    Count("Twin front", Engine::GUI::Button({100, 100, 200, 50}, "Twin"));
  }

 private:
  void Count(const std::string& which, bool tapped) {
    if (tapped && Engine::GUI::CurrentPass() == Engine::GUI::Pass::Layout) ++taps[which];
  }
};

// Of several controls of its text a gui step taps the one in front: the
// smaller depth, whatever the drawing order; of one depth, the first drawn.
TEST_F(UIScriptPlay, AGuiStepTapsTheFrontMostOfControlsSharingItsText) {
  auto* panel = Engine::GameObject::Create("Panel")->AddComponent<RepeatedTextPanel>();
  const auto player = Play("1 gui Twin\n+2 gui Pair\n");
  scene.host.Step(6);
  EXPECT_EQ(panel->taps, (std::map<std::string, int>{{"Twin front", 1}, {"Pair first", 1}}));
  EXPECT_TRUE(player->Finish());
}

// A drag is the first finger down at its first point, moved to one point a
// frame and lifted the frame after the last; the next step counts from the
// lift.
TEST_F(UIScriptPlay, ADragMovesTheFingerThroughItsPointsOneAFrame) {
  const auto player = Play("2 drag 10,20 30,40 50,60\n+1 key Space\n");
  struct Seen {
    int count;
    Engine::TouchPhase phase;
    Engine::Vector2 position;
  };
  std::vector<Seen> seen;
  for (int frame = 0; frame < 8; ++frame) {
    scene.host.Step();
    EXPECT_EQ(Engine::Input::GetKeyDown(KeyCode::Space), frame == 6) << frame;
    if (Engine::Input::TouchCount() == 0) continue;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    seen.push_back({frame, touch.phase, touch.position});
  }
  ASSERT_EQ(seen.size(), 4u);
  const Seen expected[] = {{2, Engine::TouchPhase::Began, {10, 20}},
                           {3, Engine::TouchPhase::Moved, {30, 40}},
                           {4, Engine::TouchPhase::Moved, {50, 60}},
                           {5, Engine::TouchPhase::Ended, {50, 60}}};
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].count, expected[i].count) << i;
    EXPECT_EQ(seen[i].phase, expected[i].phase) << i;
    EXPECT_EQ(seen[i].position, expected[i].position) << i;
  }
  EXPECT_TRUE(log.Contains("UI script: frame 2 drag 10,20 30,40 50,60"));
  EXPECT_TRUE(log.Contains("UI script: frame 6 key Space"));
  EXPECT_TRUE(player->Finish());
}

// ---- through the program ----

using Testing::GameProgramRun;

// Runs the game on a fresh save with a UI script of the given text (none
// when text is empty: the file is missing), headless unless it has a display.
GameProgramRun RunWithUIScript(const std::string& text, std::vector<std::string> args, bool window = false) {
  Testing::TempFolder folder;
  const std::string script = (folder / "tour.txt").string();
  if (!text.empty()) std::ofstream(script, std::ios::binary) << text;
  args.insert(args.begin(), {"--ui-script", script});
  GameProgramRun run = Testing::RunGameProgram({QUENTHAL_EXECUTABLE, std::move(args), window});
  // The script's name is the temp folder's: the messages are checked without it.
  for (size_t at; (at = run.output.find(script)) != std::string::npos;) run.output.replace(at, script.size(), "FILE");
  return run;
}

TEST(UIScriptProgram, EndsWithTheScriptsStatus) {
  const struct {
    const char* what;
    const char* text;
    std::vector<std::string> args;
    int status;
    const char* line;
  } cases[] = {
      {"a bad line", "1 click Hub\n2 hop\n", {"--frames", "5"}, 2,
       "quenthal: --ui-script: cannot read 'FILE': line 2: 'hop' is not click, press, release, key, quit, wait, type, gui or drag\n"},
      {"no file", "", {"--frames", "5"}, 2, "quenthal: --ui-script: cannot read 'FILE': it cannot be opened\n"},
      {"an object that never comes", "0 click Nowhere/Button\n", {"--seed", "1", "--frames", "5000"}, 1,
       "UI script: line 1: no object Nowhere/Button"},
      {"steps left at the last frame", "3 key Space\n5000 quit\n", {"--seed", "1", "--frames", "10"}, 1,
       "UI script: 1 steps not run"},
      {"a quit", "3 key Space\n+4 quit\n", {"--seed", "1", "--frames", "50"}, 0, "ran 8 frames, quit cleanly"},
  };
  for (const auto& c : cases) {
    const GameProgramRun run = RunWithUIScript(c.text, c.args);
    EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.output;
    EXPECT_NE(run.output.find(c.line), std::string::npos) << c.what << "\n" << run.output;
  }
}

// The hub's story-map button taken as a player takes it, in either run: the
// hub routes the tap once its entrance is over.
TEST(UIScriptProgram, TapsTheHubsStoryMapButton) {
  Testing::VirtualDisplay display;
  ASSERT_TRUE(display.Available()) << display.Error();
  const std::string button = "Hub/MainMenu/BottomButtonsAnchor/PlayableButtons/ArenaBattle/Button";
  for (const bool window : {false, true}) {
    // The hub takes taps once its first pass has run and the scene change has given the key back.
    const GameProgramRun run = RunWithUIScript(
        "0 wait Hub pass:\n+0 wait Scene change: done in Main_Scene\n+120 click " + button + "\n+30 quit\n",
        {"--seed", "1", "--scene", "Main_Scene", "--frames", "2000"}, window);
    EXPECT_EQ(run.status, 0) << run.output;
    const size_t tap = run.output.find(" click " + button);
    ASSERT_NE(tap, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Hub: story map", tap), std::string::npos) << "window " << window << "\n" << run.output;
    EXPECT_EQ(run.output.find("BUTTON IS LOCKED"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("quit cleanly", tap), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Window:") != std::string::npos, window) << run.output;
  }
}

}  // namespace
