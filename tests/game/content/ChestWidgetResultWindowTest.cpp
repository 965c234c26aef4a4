// The chest widget on the result screen of a won story fight, drawn in the
// window: the result screen's preparation hides it under its holder, the
// banner's details bring it in piece by piece and it stands there assembled,
// its chest, token bar and boost bar drawn. The picture is kept in the test
// temp folder for a look.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/popups/VARNPopupManager.h"
#include "engine/core/GameObject.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/platform/DesktopWindow.h"
#include "game/content/ChestProgressWidgetContent.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "tests/support/PopupWindowStage.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/StoryVictoryResult.h"

namespace {


TEST(ChestWidgetResultWindow, AfterAStoryVictoryTheWidgetIsAssembledUnderTheResultScreen) {
  using namespace Quenthal;
  Testing::RemoteParametersFake remote;
  Testing::PopupWindowStage stage;
  ASSERT_TRUE(stage.Open("result chest", "FightScene"));
  Engine::TestHost& host = stage.Host();
  Engine::DesktopWindow* window = &stage.Window();
  const Testing::ResultScreenManagers managers = Testing::MakeResultScreenManagers();
  auto* chests = Engine::GameObject::Create("ChestManager")->AddComponent<ChestManager>();
  UIChestProgressMini* widget = BuildChestProgressWidget();
  Testing::WinBestStoryLevel(stage, managers);
  chests->SetcurrentChestTokens(40);
  chests->SetcurrentChestTokensBoost(60);

  stage.Popups().ShowGameResultsPopup(EnumGameResultLocation::ArenaBattle, true, false);
  host.StepSeconds(8);
  const Engine::WindowPixels shown = window->ReadPixels();
  EXPECT_TRUE(window->WriteScreenshot(std::filesystem::path(testing::TempDir()) / "result_chest_shown.png"));

  Engine::GameObject* panel = widget->containerChestProgress.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->ActiveInHierarchy());
  EXPECT_NE(panel->GetTransform()->Parent(), widget->GetTransform()) << "under the result screen's holder";
  EXPECT_FALSE(widget->isTweeningMain);
  EXPECT_EQ(widget->spriteChest->Alpha(), 1);
  EXPECT_EQ(widget->labelTokensCurrent->Alpha(), 1);
  ASSERT_EQ(shown.width, 1280);
}

}  // namespace
