#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/popups/VARNPopupManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DesktopWindow.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "tests/support/PopupWindowStage.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/StoryVictoryResult.h"

namespace {

using Quenthal::Testing::Channels;

// A new best story level won, as the player sees the result once its entry
// is over: the banner up top and, along the bottom, Play again and Continue
// in green either side of the yellow main-menu button. The picture is kept
// in the test temp folder for a look.
TEST(GameResultWindow, AStoryVictoryOffersPlayAgainAndContinueInGreenBesideTheMenu) {
  using namespace Quenthal;
  Testing::RemoteParametersFake remote;
  Testing::PopupWindowStage stage;
  ASSERT_TRUE(stage.Open("result", "FightScene"));
  Engine::TestHost& host = stage.Host();
  Engine::DesktopWindow* window = &stage.Window();
  VARNPopupManager* popups = &stage.Popups();
  Testing::WinBestStoryLevel(stage, Testing::MakeResultScreenManagers());

  popups->ShowGameResultsPopup(EnumGameResultLocation::ArenaBattle, true, false);
  host.StepSeconds(8);
  const Engine::WindowPixels shown = window->ReadPixels();
  const std::filesystem::path shot = std::filesystem::path(testing::TempDir()) / "popup_game_result.png";
  EXPECT_TRUE(window->WriteScreenshot(shot));

  ASSERT_EQ(shown.width, 1280);
  // The buttons' row stands 258 below the middle; Play again 174 left of it,
  // Continue 174 right, both read above their captions.
  const int row = 360 + 258 - 20;
  const Testing::PixelRgb again = Channels(shown.At(640 - 174 - 60, row));
  const Testing::PixelRgb next = Channels(shown.At(640 + 174 + 60, row));
  const Testing::PixelRgb menu = Channels(shown.At(640 - 60, row));
  EXPECT_GT(again.g, again.r + 40) << "Play again is green";
  EXPECT_GT(next.g, next.r + 40) << "Continue is green";
  EXPECT_GT(menu.r, menu.b + 60) << "the menu is yellow";
  EXPECT_GT(menu.g, menu.b + 40);
}

}  // namespace
