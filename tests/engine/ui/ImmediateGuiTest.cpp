// The immediate-mode GUI: two passes a frame after the late updates, the
// controls each pass lists, taps through the engine's input, typing into
// the focused field, and thousandths of the screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Screen.h"

namespace {

using Engine::GUI;

class Panel : public Engine::ImmediateGuiBehaviour {
 public:
  int passes = 0, clicks = 0, lateUpdates = 0, lateUpdatesAtFirstPass = -1;
  std::string name = "ann";
  std::vector<GUI::Pass> seen;
  void LateUpdate() override { ++lateUpdates; }
  void DrawImmediateGui() override {
    if (passes++ == 0) lateUpdatesAtFirstPass = lateUpdates;
    seen.push_back(GUI::CurrentPass());
    GUI::Label(GUI::Pixels(0, 0, 200, 50), "title");
    if (GUI::Button(GUI::Pixels(100, 100, 200, 50), "go")) ++clicks;
    GUI::depth = 3;
    name = GUI::TextField(GUI::Pixels(100, 200, 300, 50), name);
  }
};

class ImmediateGuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Screen::SetResolution(1000, 500);
    Engine::InputSystem::Install(host.GetRuntime()).SetSource(input);
    panel = Engine::GameObject::Create("Panel")->AddComponent<Panel>();
  }
  void TearDown() override { Engine::Screen::SetResolution(1280, 720); }
  // A finger down and up at a point given from the top left.
  void Tap(float x, float y) {
    input->Tap(0, {x, 500 - y});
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

TEST_F(ImmediateGuiTest, ATapInsideAButtonAnswersOnceAndATapElsewhereNever) {
  host.Step();
  Tap(150, 125);
  EXPECT_EQ(panel->clicks, 1);
  host.Step();
  EXPECT_EQ(panel->clicks, 1);
  Tap(50, 125);
  Tap(150, 175);
  EXPECT_EQ(panel->clicks, 1);
}

TEST_F(ImmediateGuiTest, TheTappedFieldTakesTheTypedTextUntilATapElsewhere) {
  host.Step();
  input->Type("x");
  host.Step();
  EXPECT_EQ(panel->name, "ann") << "no field has the focus";
  Tap(200, 225);
  input->Type("ie\b\ba");
  host.Step();
  EXPECT_EQ(panel->name, "anna");
  EXPECT_EQ(GUI::LastPass()[2].text, "anna");
  Tap(900, 450);
  input->Type("z");
  host.Step();
  EXPECT_EQ(panel->name, "anna");
}

TEST_F(ImmediateGuiTest, ThousandthsAreOfTheScreensWidthAndHeight) {
  const Engine::Rect rect = GUI::Thousandths(100, 200, 500, 100);
  EXPECT_EQ(rect.x, 100);
  EXPECT_EQ(rect.y, 100);
  EXPECT_EQ(rect.width, 500);
  EXPECT_EQ(rect.height, 50);
}

TEST_F(ImmediateGuiTest, ADisabledPanelDrawsNothing) {
  host.Step();
  panel->SetEnabled(false);
  host.Step();
  EXPECT_TRUE(GUI::LastPass().empty());
}

}  // namespace
