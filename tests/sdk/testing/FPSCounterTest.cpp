// The frame-rate counter: its place and window from the remote parameters,
// the windows' figures and the 40-window average, resets by tap and by
// delay, the read-out in the immediate-mode pass, the re-layout two frames
// after the screen turns, and the tester tools' static handles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/ImmediateGui.h"
#include "tests/sdk/testing/CounterTestHost.h"

namespace PM::Testing {
namespace {

using FPSCounterTest = CounterTest;

// Runs frames until the counter has closed `windows` more windows.
void RunWindows(::Engine::TestHost& host, const FPSCounter& counter, int windows) {
  for (int i = 0; i < windows; ++i) {
    // The wait is for the index to differ, not to grow, since the table is a ring and its index
    // starts over.
    const int index = counter.fpsTableIndex;
    // Each window gets at most 2000 frames, 33 s of the host's clock at 1/60 s, so a window length
    // set above that would fail here. A failed ASSERT leaves only this helper; the calling test
    // runs on.
    ASSERT_TRUE(host.RunUntil([&] { return counter.fpsTableIndex != index; }, 2000));
  }
}

TEST_F(FPSCounterTest, ThePositionNameIsUpperCasedAndAnythingElseGivesTheDefault) {
  struct Case {
    const char* value;
    DisplayPositionEnum position;
  };
  // The order matters: a fallback case follows one that set another place, so BottomRight has to
  // come from the default and not from a value left over. "TOPRIGHT" falls back too, because the
  // accepted form is the short "TRIGHT".
  const std::vector<Case> cases{{"tright", DisplayPositionEnum::TopRight},
                                {"TOPRIGHT", DisplayPositionEnum::BottomRight},
                                {"MCenter", DisplayPositionEnum::MiddleCenter},
                                {"bleft", DisplayPositionEnum::BottomLeft},
                                {"", DisplayPositionEnum::BottomRight}};
  FPSCounter* counter = MakeFPSCounter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Configure("PM_FPS_POS", c.value);
    EXPECT_EQ(counter->displayPosition, c.position);
  }
  EXPECT_TRUE(log.Contains("PM_FPS_POS IS NULL! Setting default position: BottomRight"));
}

TEST_F(FPSCounterTest, TheBoxIsLaidOutAtEachOfTheNinePlaces) {
  // 1280 x 720: font 1280 / 70 = 18, six lines of it (108 px, 0.15 of the
  // height), 0.21 of the width (268.8 px).
  struct Case {
    const char* name;
    float x, y;
  };
  // The offsets are the free space times 0, one half or 1. Across, 1280 - 268.8 = 1011.2 is the
  // right column and half of it, 505.6, the centre. Down, 720 - 108 = 612 is the bottom row and
  // 306 the middle.
  const std::vector<Case> cases{{"TLEFT", 0, 0},        {"TCENTER", 505.6f, 0},     {"TRIGHT", 1011.2f, 0},
                                {"MLEFT", 0, 306},      {"MCENTER", 505.6f, 306},   {"MRIGHT", 1011.2f, 306},
                                {"BLEFT", 0, 612},      {"BCENTER", 505.6f, 612},   {"BRIGHT", 1011.2f, 612}};
  pluginManager.remote["PM_SHOW_FPS"] = "TRUE";
  FPSCounter* counter = MakeFPSCounter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Configure("PM_FPS_POS", c.name);
    const ::Engine::Rect box = counter->BackgroundRect();
    EXPECT_NEAR(box.x, c.x, 0.01);
    EXPECT_NEAR(box.y, c.y, 0.01);
    EXPECT_NEAR(box.width, 268.8, 0.01);
    EXPECT_EQ(box.height, 108);
    // The touch area is held apart from the drawn box, so it is checked at each place as well; if
    // it stayed behind, taps on the visible box would miss.
    const ::Engine::Rect area = counter->GetTouchArea()->MonitoredArea();
    EXPECT_NEAR(area.x, c.x, 0.01);
    EXPECT_NEAR(area.y, c.y, 0.01);
    EXPECT_NEAR(area.height, 108, 0.01);
  }
}

TEST_F(FPSCounterTest, TheWindowLengthTakesOnlyPositiveNumbers) {
  FPSCounter* counter = MakeFPSCounter();
  // Zero, a negative number, letters and an empty text each leave the initial half second in
  // force.
  for (const char* kept : {"0", "-1", "abc", ""}) {
    Configure("PM_FPS_FRQ", kept);
    EXPECT_EQ(counter->refreshFrequency, 0.5f) << kept;
  }
  Configure("PM_FPS_FRQ", "1.5");
  EXPECT_EQ(counter->refreshFrequency, 1.5f);
  // Only with 1.5 in force can a bad value show that the last good one is kept; in the loop above,
  // keeping it and going back to 0.5 look the same.
  Configure("PM_FPS_FRQ", "0");
  EXPECT_EQ(counter->refreshFrequency, 1.5f) << "an invalid value keeps the last good one";
  // The routine takes the new length from its next window on.
  RunWindows(host, *counter, 1);
  const float started = ::Engine::Time::RealtimeSinceStartup();
  RunWindows(host, *counter, 1);
  // 1.5 s is 90 frames of 1/60 s. A window can only close on a frame, so the tolerance is a little
  // over one frame, 0.0167 s.
  EXPECT_NEAR(::Engine::Time::RealtimeSinceStartup() - started, 1.5, 0.02);
}

TEST_F(FPSCounterTest, TheAverageCoversTheLastFortyWindows) {
  host.SetFrameTime(1.0f / 30);
  FPSCounter* counter = MakeFPSCounter();
  RunWindows(host, *counter, 10);
  EXPECT_NEAR(counter->AverageFPS(), 30, 0.05);
  host.SetFrameTime(1.0f / 60);
  // 30 windows have closed by now, 10 slow and 20 fast, so the 40 places are not full and no slow
  // one has been overwritten.
  RunWindows(host, *counter, 20);
  EXPECT_GT(counter->AverageFPS(), 30.5) << "half way the slow windows still count";
  EXPECT_LT(counter->AverageFPS(), 59);
  RunWindows(host, *counter, 25);
  EXPECT_NEAR(counter->AverageFPS(), 60, 0.05) << "after 45 fast windows only they count";
  // 55 windows have closed, yet the count stops at the ring's size, so the average divides by 40
  // at most.
  EXPECT_EQ(counter->frameTimesNoted, 40);
  EXPECT_NEAR(counter->minFPSt, 60, 0.05) << "the ring of rates holds only fast windows now";
  EXPECT_NEAR(counter->currentFps, 60, 0.05);
}

TEST_F(FPSCounterTest, AfterAResetTheNextWindowSetsMinimumAndMaximum) {
  FPSCounter* counter = MakeFPSCounter();
  RunWindows(host, *counter, 3);
  EXPECT_NEAR(counter->MaxFPS(), 60, 0.05);
  counter->Reset();
  // Zero stands for "nothing measured yet". The next window has to treat it so: with a plain
  // less-than comparison, 40 could never replace a minimum of 0.
  EXPECT_EQ(counter->MinFPS(), 0);
  EXPECT_EQ(counter->MaxFPS(), 0);
  EXPECT_EQ(counter->frameTimesNoted, 0);
  // With no window noted there is nothing in the ring to average, so the figure comes from another
  // source and gets a wider tolerance.
  EXPECT_NEAR(counter->AverageFPS(), 60, 0.5) << "the start-up-wide average";
  host.SetFrameTime(1.0f / 40);
  RunWindows(host, *counter, 2);
  EXPECT_NEAR(counter->MinFPS(), 40, 0.05);
  EXPECT_NEAR(counter->MaxFPS(), 40, 0.05);
  host.SetFrameTime(1.0f / 50);
  RunWindows(host, *counter, 2);
  // The bounds move separately: windows at 50 raise the maximum and leave the minimum at 40.
  EXPECT_NEAR(counter->MinFPS(), 40, 0.05);
  EXPECT_NEAR(counter->MaxFPS(), 50, 0.05);
}

TEST_F(FPSCounterTest, ATapOrAClickInsideTheShownBoxResetsItAndJustOutsideDoesNothing) {
  pluginManager.remote["PM_SHOW_FPS"] = "TRUE";
  FPSCounter* counter = MakeFPSCounter();
  RunWindows(host, *counter, 3);
  // Long windows from here, so no window closes during the taps.
  Configure("PM_FPS_FRQ", "100");
  // This closes the window still running at the old half second. The next one lasts 100 s, or 6000
  // frames, so a figure that changes below was changed by a tap or by the test itself.
  RunWindows(host, *counter, 1);
  ASSERT_GT(counter->MaxFPS(), 0);
  const ::Engine::Rect box = counter->BackgroundRect();
  const float middleY = box.y + box.height / 2;

  TapAt(box.x - 1, middleY);
  EXPECT_GT(counter->MaxFPS(), 0) << "just left of the box";
  EXPECT_GT(counter->frameTimesNoted, 0);
  TapAt(box.x + 1, middleY);
  EXPECT_EQ(counter->MaxFPS(), 0);
  EXPECT_EQ(counter->MinFPS(), 0);
  EXPECT_EQ(counter->frameTimesNoted, 0);
  // The reset empties the ring of rates too, not just the two extremes.
  EXPECT_EQ(counter->fpsTable[0], 0);
  host.Step();
  EXPECT_NE(counter->DisplayString().find("\nMAX FPS: 0.00\nMIN FPS: 0.00\n"), std::string::npos)
      << "the next frame's read-out follows the reset: " << counter->DisplayString();

  // The primary mouse button's release does the same.
  counter->maxFPS = 10;
  // Input points count y from the bottom and the box from the top. TapAt turns y over for the
  // taps; here it is done by hand.
  input->MoveMouse({box.x + box.width / 2, 720 - middleY});
  input->PressMouse(0);
  host.Step();
  EXPECT_EQ(counter->MaxFPS(), 10) << "on press nothing yet";
  input->ReleaseMouse(0);
  host.Step();
  EXPECT_EQ(counter->MaxFPS(), 0);

  // Hidden, it takes no taps.
  counter->maxFPS = 10;
  Configure("PM_SHOW_FPS", "FALSE");
  TapAt(box.x + 1, middleY);
  EXPECT_EQ(counter->MaxFPS(), 10);
}

TEST_F(FPSCounterTest, ShownItReadsOutItsFiguresInTheImmediateModePass) {
  pluginManager.remote["PM_SHOW_FPS"] = "TRUE";
  FPSCounter* counter = MakeFPSCounter();
  RunWindows(host, *counter, 4);
  // One more frame lets the text and the GUI pass take in the window that has just closed.
  host.Step();
  EXPECT_EQ(counter->DisplayString(),
            "FPS: 60.00\nMAX FPS: 60.00\nMIN FPS: 60.00\nAVG FPS: <b>60.0</b>\nMIN FPS(t): 60.00");
  const auto& pass = ::Engine::GUI::LastPass();
  // Text and backdrop are a single label, the backdrop coming from its style, so one entry is the
  // whole read-out.
  ASSERT_EQ(pass.size(), 1u);
  EXPECT_EQ(pass[0].kind, ::Engine::GUI::Kind::Label);
  EXPECT_EQ(pass[0].text, counter->DisplayString());
  EXPECT_EQ(pass[0].rect.y, counter->BackgroundRect().y);
  ASSERT_TRUE(pass[0].style);
  EXPECT_EQ(pass[0].style->fontSize, 18);
  EXPECT_EQ(pass[0].style->alignment, ::Engine::TextAnchor::UpperCenter);
  ASSERT_TRUE(pass[0].style->background);
  EXPECT_FLOAT_EQ(pass[0].style->background->a, 0.8f);

  FPSCounter::HideFPS();
  host.Step();
  EXPECT_TRUE(::Engine::GUI::LastPass().empty());
}

TEST_F(FPSCounterTest, TurningTheScreenLaysTheBoxOutAgainTwoFramesLater) {
  pluginManager.remote["PM_SHOW_FPS"] = "TRUE";
  pluginManager.remote["PM_FPS_POS"] = "TRIGHT";
  FPSCounter* counter = MakeFPSCounter();
  host.Step(3);
  EXPECT_NEAR(counter->BackgroundRect().x, 1011.2, 0.01);
  ::Engine::Screen::SetResolution(720, 1280);
  ::Engine::Device::SetOrientation(::Engine::Device::ScreenOrientation::Portrait);
  // The first frame only notices the turn and raises the flag; the second lays the box out and
  // lowers it. The right-hand x is then 0.79 x 720 = 568.8, as the width takes the other 0.21.
  host.Step();
  EXPECT_TRUE(counter->recalculatingScreen);
  EXPECT_NEAR(counter->BackgroundRect().x, 1011.2, 0.01) << "not in the frame it turned";
  host.Step();
  EXPECT_FALSE(counter->recalculatingScreen);
  EXPECT_NEAR(counter->BackgroundRect().x, 0.79 * 720, 0.01);
  EXPECT_NEAR(counter->GetTouchArea()->MonitoredArea().width, 0.21 * 720, 0.01);

  // A resolution the plug-in manager reports goes through its hook.
  ::Engine::Screen::SetResolution(1000, 1280);
  // Handing the counter the new orientation and size keeps its own watch from seeing a change, so
  // only the hook can move the box to 0.79 x 1000 = 790.
  counter->orientation = ::Engine::Device::Orientation();
  counter->screenSize = {1000, 1280};
  ASSERT_TRUE(PlatformPluginManager::RecalculateFPSCounterSize);
  PlatformPluginManager::RecalculateScreenSizes();
  host.Step(2);
  EXPECT_NEAR(counter->BackgroundRect().x, 790, 0.01);
}

// Switched off while the screen settles, the counter stops that re-lay; back
// on, it still follows the screen.
TEST_F(FPSCounterTest, ACounterSwitchedOffWhileTheScreenSettlesFollowsItOnceBack) {
  pluginManager.remote["PM_SHOW_FPS"] = "TRUE";
  pluginManager.remote["PM_FPS_POS"] = "TRIGHT";
  FPSCounter* counter = MakeFPSCounter();
  host.Step(3);
  ::Engine::Screen::SetResolution(720, 1280);
  ::Engine::Device::SetOrientation(::Engine::Device::ScreenOrientation::Portrait);
  host.Step();
  // Disabled here, the counter has noticed the turn but not yet laid the box out.
  counter->Disable();
  host.Step(3);
  counter->Enable();
  host.Step(3);
  EXPECT_NEAR(counter->BackgroundRect().x, 0.79 * 720, 0.01);
}

TEST_F(FPSCounterTest, SetUpWhileTheSwitchSaysShowRunsOnceAndTheStaticsReachTheInstance) {
  EXPECT_FALSE(FPSCounter::IsFpsShown());
  // No counter exists yet, so these statics have to cope with a missing instance.
  FPSCounter::HideFPS();
  FPSCounter::ResetMinimumFPS(0, 1);
  pluginManager.remote["PM_SHOW_FPS"] = "TRUE";
  // The switch and this call both ask for the counter to be shown while it is being made; the
  // single touch area and single set-up line below prove that set-up did not run twice.
  FPSCounter::ShowFPS();
  FPSCounter* counter = FPSCounter::Instance();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->GetGameObject()->Name(), "FPSCounter");
  EXPECT_TRUE(counter->IsInitialized);
  EXPECT_TRUE(FPSCounter::IsFpsShown());
  EXPECT_EQ(counter->GetGameObject()->GetComponents<TouchArea>().size(), 1u) << "one set-up, one touch area";
  size_t setUps = 0;
  for (const auto& line : log.Lines()) setUps += line.message.find("Initialize v.2.5.0") != std::string::npos;
  EXPECT_EQ(setUps, 1u);
  FPSCounter::ShowFPS();
  EXPECT_EQ(FPSCounter::Instance(), counter);
  FPSCounter::HideFPS();
  EXPECT_FALSE(FPSCounter::IsFpsShown());

  // The counter is hidden by now, yet its windows go on closing, which gives the maximum a value
  // for the minimum to be raised to.
  RunWindows(host, *counter, 2);
  counter->minFPS = 20;
  FPSCounter::ResetMinimumFPS(0, 1);
  EXPECT_EQ(counter->MinFPS(), counter->MaxFPS()) << "no delay: at once";

  ::Engine::Object::Destroy(counter->GetGameObject());
  host.Step();
  EXPECT_EQ(FPSCounter::Instance(), nullptr);
  // A hook left behind would reach for a counter that is gone.
  EXPECT_FALSE(PlatformPluginManager::RecalculateFPSCounterSize) << "the hooks go with the counter";
}

TEST_F(FPSCounterTest, TheMinimumForgetsTheLowsAfterEachDelayOfGameTime) {
  host.SetFrameTime(1.0f / 30);
  FPSCounter* counter = MakeFPSCounter();
  RunWindows(host, *counter, 2);
  host.SetFrameTime(1.0f / 60);
  RunWindows(host, *counter, 2);
  // About 2 s of game time have passed, well short of the 5 s delay, so the slow windows still set
  // the minimum.
  ASSERT_NEAR(counter->MinFPS(), 30, 0.05);
  ASSERT_NEAR(counter->MaxFPS(), 60, 0.05);
  // Set up when the plug-in manager was ready: the minimum goes up to the
  // maximum at 5 s.
  host.RunUntil([] { return ::Engine::Time::CurrentTime() >= 5.05f; }, 1000);
  EXPECT_NEAR(counter->MinFPS(), 60, 0.05);

  counter->minFPS = 12;
  // The first argument is the delay: 12 still stands after 0.9 s and is gone after 1.1 s. Windows
  // at 60 cannot lift a minimum of 12 themselves, so the change is the reset's work.
  counter->ResetMinFPS(1, 2);
  host.StepSeconds(0.9);
  EXPECT_EQ(counter->MinFPS(), 12);
  host.StepSeconds(0.2);
  EXPECT_NEAR(counter->MinFPS(), 60, 0.05);
}

// The registry makes the counter before the plug-in manager is ready: at
// readiness it takes its switches and its minimum starts forgetting.
TEST_F(FPSCounterTest, MadeBeforeTheManagerIsReadyItShowsAndResetsItsMinimumFromReadinessOn) {
  pluginManager.SetReady(false);
  pluginManager.remote["PM_SHOW_FPS"] = "TRUE";
  FPSCounter* counter = MakeFPSCounter();
  EXPECT_FALSE(counter->IsShown());
  host.StepSeconds(1);
  pluginManager.SetReady(true);
  const float ready = ::Engine::Time::CurrentTime();
  // No frame runs between SetReady and this check, so the switches are read within that call.
  EXPECT_TRUE(counter->IsShown());

  host.SetFrameTime(1.0f / 30);
  RunWindows(host, *counter, 2);
  host.SetFrameTime(1.0f / 60);
  RunWindows(host, *counter, 2);
  ASSERT_NEAR(counter->MinFPS(), 30, 0.05);
  // The delay counts from readiness, about 1 s into the run; the extra 0.05 s leaves three frames
  // for the reset to happen.
  host.RunUntil([&] { return ::Engine::Time::CurrentTime() >= ready + 5.05f; }, 1000);
  EXPECT_NEAR(counter->MinFPS(), 60, 0.05) << "5 s after readiness";
}

}  // namespace
}  // namespace PM::Testing
