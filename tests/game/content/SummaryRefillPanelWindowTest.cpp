// The pre-fight summary after the first tier as the player sees it with the
// refill panel open: the chest-token box has grown upwards over the rewards
// column and shows the refill offers, the diamond one's button in yellow. The
// pictures, closed and open, are kept in the test temp folder for a look.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LevelRewards.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "screens/chests/ChestManager.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/ShippedIconPool.h"
#include "tests/support/StoryProgressSave.h"
#include "tests/support/VirtualDisplay.h"

namespace {

struct Rgb {
  int r, g, b;
};
Rgb Channels(uint32_t rgba) {
  return {static_cast<int>((rgba >> 24) & 0xFF), static_cast<int>((rgba >> 16) & 0xFF),
          static_cast<int>((rgba >> 8) & 0xFF)};
}

TEST(SummaryRefillPanelWindow, TheOpenPanelCoversTheRewardsColumnWithTheOffers) {
  using namespace Quenthal;
  auto& display = Testing::VirtualDisplay::Shared();
  ASSERT_TRUE(display.Available()) << display.Error();
  Testing::RemoteParametersFake remote;
  remote.remote["_GAME_LIMITED_ADS_UNTIL_LEVEL"] = "0";
  remote.remote["_GAME_LIMITED_ADS_UNTIL_LEVEL_HI_TIER"] = "0";
  Testing::ShippedCoreHost core{{.frameTime = 0.05f}};
  ASSERT_TRUE(core.Started());
  Engine::TestHost& host = core.Host();
  auto window = Engine::DesktopWindow::Open(
      host.GetRuntime(), {.width = 1280, .height = 720, .title = "summary", .vsync = false, .sound = false});
  ASSERT_NE(window, nullptr);
  RegisterUIAtlases();
  RegisterPopupTemplates();
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
  Engine::GameObject* managers = Engine::GameObject::Create(kVARNManagers);
  BuildPopupManagers(*managers);
  auto* popups = managers->GetComponent<VARNPopupManager>();
  VARNSaveLoadManager::Instance().SetIntFromCore("currentTutorialFightAndInventoryStep", 8);
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  Engine::GameObject::Create("Mentor")->AddComponent<MentorController>();
  auto* chests = Engine::GameObject::Create("ChestManager")->AddComponent<ChestManager>();
  Engine::GameObject::Create("Rewards")->AddComponent<GMCalculator::LevelRewards>();
  Testing::MakeShippedIconPool();
  host.Step();
  chests->tokensFromLevelBase = 10;
  chests->currentChestTokensBoost = 4;
  shared->SetDiamonds(500, "", false);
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
  const Rgb chanceClosed = Channels(window->ReadPixels().At(260, 310));

  ASSERT_TRUE(summary->buttonRefill);
  summary->buttonRefill->SimulateClick();
  host.StepSeconds(1.2);
  const Engine::WindowPixels open = window->ReadPixels();
  EXPECT_TRUE(window->WriteScreenshot(dir / "summary_refill_open.png"));

  ASSERT_EQ(open.width, 1280);
  // The column's middle: the chance box's plain panel while closed, the
  // grown box's brown over it once open.
  const Rgb covered = Channels(open.At(260, 310));
  EXPECT_NE(covered.r, chanceClosed.r) << "the grown box covers the chance box";
  // The diamond offer's button, right of the column's centre, in yellow
  // below its caption: the box's centre is 397 down the screen, the offer
  // 60 above it.
  const Rgb button = Channels(open.At(285 + 40 + 48, 397 - 60 + 16));
  EXPECT_GT(button.r, button.b + 60) << "the diamond refill button is yellow";
  EXPECT_GT(button.g, button.b + 40);
  host.GetRuntime().Shutdown();
  Engine::RunWideState::Reset();
}

}  // namespace
