// The free rewards popup as a player sees it in a real window: the cycle's
// four slots in two rows, the first with its green watch button, the others
// greyed; once the cycle is done, all four faded with the reset label under
// them. The pictures are kept in the test temp folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/testing/TestHost.h"
#include "net/server/MultiplayerState.h"
#include "screens/chests/FreeRewardsManager.h"
#include "screens/chests/FreeRewardsPopupController.h"
#include "screens/chests/IncentiveRewardsData.h"
#include "state/SharedManager.h"
#include "tests/support/PixelBrightness.h"
#include "tests/support/PopupWindowStage.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using namespace Quenthal::IncentiveRewards;
using Quenthal::Testing::Brightness;

FreeRewardsPopupController* Front(VARNPopupManager& popups) {
  PopupController* front = popups.GetCurrentPopup();
  return front && front->Type == EnumPopup::FreeRewards ? front->GetComponent<FreeRewardsPopupController>() : nullptr;
}

TEST(FreeRewardsPopupWindow, FourSlotsInTwoRowsThenTheWaitingLook) {
  Testing::RemoteParametersFake remote;
  remote.videoAvailable = true;
  Testing::PopupWindowStage stage;
  ASSERT_TRUE(stage.Open("free rewards", "Main_Scene"));
  Engine::TestHost& host = stage.Host();
  Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  OPLUX::MultiplayerState::day = 200;
  OPLUX::MultiplayerState::remainingDayTime = 3700;
  VARNSaveLoadManager::Instance().SetStringFromCore(FreeRewardsManager::SaveKey, "0,0,200");
  Engine::GameObject::Create("FreeRewardsManager")->AddComponent<FreeRewardsManager>();
  auto* data = Engine::GameObject::Create("IncentiveRewardsData")->AddComponent<IncentiveRewardsData>();
  data->SetData(Engine::JsonReader::Parse(R"({"cycles":[[{"tId":0,"stId":1,"qty":10},{"tId":1,"qty":3},)"
                                          R"({"tId":2,"stId":2,"qty":1},{"tId":3,"stId":1,"qty":1}]]})")
                    .value);
  host.Step();
  const Engine::WindowPixels before = stage.Window().ReadPixels();

  stage.Popups().ShowFreeRewardsPopup();
  ASSERT_TRUE(host.RunUntil([&] { return Front(stage.Popups()) != nullptr; }, 40));
  FreeRewardsPopupController* popup = Front(stage.Popups());
  host.StepSeconds(1.0);
  const Engine::WindowPixels available = stage.Window().ReadPixels();
  EXPECT_TRUE(stage.Window().WriteScreenshot(std::filesystem::path(testing::TempDir()) / "free_rewards.png"));
  EXPECT_TRUE(popup->freeReward1.collectActive->GetGameObject()->ActiveInHierarchy());
  // The slots' parchment is brighter than the dimmed hub around the panel.
  EXPECT_GT(Brightness(available.At(610, 180)), Brightness(available.At(20, 360)));
  EXPECT_LT(Brightness(available.At(4, 4)), Brightness(before.At(4, 4)) + 1) << "the hub is dimmed";

  // The whole cycle collected: the next one waits for tomorrow.
  for (int i = 0; i < 4; ++i) FreeRewardsManager::Instance()->NextStep();
  host.StepSeconds(0.3);
  const Engine::WindowPixels waiting = stage.Window().ReadPixels();
  EXPECT_TRUE(stage.Window().WriteScreenshot(std::filesystem::path(testing::TempDir()) / "free_rewards_waiting.png"));
  EXPECT_TRUE(popup->resetIn_Label->GetGameObject()->ActiveInHierarchy());
  EXPECT_LT(Brightness(waiting.At(610, 180)), Brightness(available.At(610, 180))) << "the slots fade to dusk grey";
}

}  // namespace
