// The pre-fight summary after the first tier as the player sees it with the
// refill panel open: the chest-token box has grown upwards over the rewards
// column and shows the refill offers, the diamond one's button in yellow. The
// pictures, closed and open, are kept in the test temp folder for a look.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LevelRewards.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/ui/UIItem.h"
#include "screens/chests/ChestManager.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "tests/support/PopupWindowStage.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedIconPool.h"
#include "tests/support/StoryProgressSave.h"

namespace {

using Quenthal::Testing::Channels;

TEST(SummaryRefillPanelWindow, TheOpenPanelCoversTheRewardsColumnWithTheOffers) {
  using namespace Quenthal;
  Testing::RemoteParametersFake remote;
  remote.remote["_GAME_LIMITED_ADS_UNTIL_LEVEL"] = "0";
  remote.remote["_GAME_LIMITED_ADS_UNTIL_LEVEL_HI_TIER"] = "0";
  Testing::PopupWindowStage stage;
  ASSERT_TRUE(stage.Open("summary", "Main_Scene"));
  Engine::TestHost& host = stage.Host();
  Engine::DesktopWindow* window = &stage.Window();
  VARNPopupManager* popups = &stage.Popups();
  VARNSaveLoadManager::Instance().SetIntFromCore("currentTutorialFightAndInventoryStep", 8);
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  Engine::GameObject::Create("Mentor")->AddComponent<MentorController>();
  auto* chests = Engine::GameObject::Create("ChestManager")->AddComponent<ChestManager>();
  Engine::GameObject::Create("Rewards")->AddComponent<GMCalculator::LevelRewards>();
  Testing::MakeShippedIconPool();
  host.Step();
  // A win of any level brings 10 base tokens.
  chests->chestTokensData.tokensFromArena = 10;
  chests->chestTokensData.tokensFirstTimeArenaMultiplier = 1;
  chests->chestTokensData.tokensFirstTimeBossMultiplier = 1;
  chests->chestTokensData.levelDifferenceModifierPerTier = 1000;
  chests->SetcurrentChestTokensBoost(4);
  shared->SetDiamonds(500, "");
  StoryManager::SetLastPassedLevelMain(60);
  Testing::SetRewardLevel(60);
  shared->SetCurrentArenaLevel(61);
  CurrentFight::ForcedEnemiesJSON =
      Engine::JsonReader::Parse(R"([{"HP": 120, "DMG": 14, "Skeleton": 0, "Class": 0}])").value;
  popups->ShowSummaryEnemiesPopup(EnumSummaryEnemiesLocation::SagaMap, 60);
  ASSERT_TRUE(host.RunUntil([&] { return popups->NumberOfVisiblePopups() == 1; }, 100));
  host.StepSeconds(2.5);
  auto* summary = SummaryEnemiesPopupController::instance();
  ASSERT_NE(summary, nullptr);
  const std::filesystem::path dir(testing::TempDir());
  EXPECT_TRUE(window->WriteScreenshot(dir / "summary_refill_closed.png"));
  const Testing::PixelRgb chanceClosed = Channels(window->ReadPixels().At(260, 310));

  ASSERT_TRUE(summary->buttonRefill);
  summary->buttonRefill->SimulateClick();
  host.StepSeconds(1.2);
  const Engine::WindowPixels open = window->ReadPixels();
  EXPECT_TRUE(window->WriteScreenshot(dir / "summary_refill_open.png"));

  ASSERT_EQ(open.width, 1280);
  // The column's middle: the chance box's plain panel while closed, the
  // grown box's brown over it once open.
  const Testing::PixelRgb covered = Channels(open.At(260, 310));
  EXPECT_NE(covered.r, chanceClosed.r) << "the grown box covers the chance box";
  // The diamond offer's button, right of the column's centre, in yellow
  // below its caption: the box's centre is 397 down the screen, the offer
  // 60 above it.
  const Testing::PixelRgb button = Channels(open.At(285 + 40 + 48, 397 - 60 + 16));
  EXPECT_GT(button.r, button.b + 60) << "the diamond refill button is yellow";
  EXPECT_GT(button.g, button.b + 40);
}

}  // namespace
