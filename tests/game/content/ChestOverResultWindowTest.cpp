// The first chest on the result screen of a won story fight, drawn in the
// window as the game builds both:
//   - a full chest: the chest, the token bar and the boost bar stand clear of
//     the banner's stars, the buttons' row and the won tokens' plates, which
//     stand clear of the reward icons; the bobbing "tap to open" call-out
//     stands clear of all of them, frame after frame of the bob, and the
//     boost bar's refill panel opens above the buttons' row;
//   - the chest opening popup over it: its backdrop covers the whole window
//     in front of every part of the result screen, which comes back when the
//     chest has been emptied; its tap label stands on screen under the closed
//     chest and leaves it once the chest opens.
// The pictures are kept in the test temp folder for a look.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/woven/UIWovenBackgroundController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "game/content/BackdropPrefabs.h"
#include "game/content/ChestProgressWidgetContent.h"
#include "screens/chests/ChestManager.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/chests/UIChestTokensReward.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/fight_entry/GameResultPopupTweens.h"
#include "tests/support/LayoutBoxes.h"
#include "tests/support/PopupWindowStage.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/StoryVictoryResult.h"

namespace {

using namespace Quenthal;
using Engine::Rect;
using State = ChestOpenPopupController::PopupState;

using Testing::Apart;
using Testing::LabelBox;

std::string Describe(const Rect& r) {
  return "(x " + std::to_string(r.xMin()) + " to " + std::to_string(r.xMax()) + ", y " + std::to_string(r.yMin()) +
         " to " + std::to_string(r.yMax()) + ")";
}

struct Part {
  const char* name;
  Rect box;
};

PopupController* Front(VARNPopupManager& popups) { return popups.GetCurrentPopup(); }

bool FrontIs(VARNPopupManager& popups, EnumPopup kind) {
  const PopupController* front = Front(popups);
  return front && front->Type == kind;
}

// A won story fight's result screen with its chest widget, the chest holding
// `tokens` of the 100 it needs; the banner's details and the widget's
// entrance are over when it returns.
class ChestOverResultWindow : public ::testing::Test {
 protected:
  void ShowResult(int32_t tokens) {
    ASSERT_TRUE(stage.Open("chest over result", "FightScene"));
    // The game registers the backdrop with its templates; the stage has the popups' only.
    RegisterBackdropTemplates();
    managers = Testing::MakeResultScreenManagers();
    chests = Engine::GameObject::Create("ChestManager")->AddComponent<ChestManager>();
    widget = BuildChestProgressWidget();
    Testing::WinBestStoryLevel(stage, managers);
    chests->SetcurrentChestTokens(tokens);
    chests->SetcurrentChestTokensBoost(150);
    stage.Popups().ShowGameResultsPopup(EnumGameResultLocation::ArenaBattle, true, false);
    stage.Host().StepSeconds(8);
    result = stage.Popups().GetCurrentPopup();
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->Type, EnumPopup::GameResults);
    tweens = result->GetComponent<GameResultPopupTweens>();
    ASSERT_NE(tweens, nullptr);
    ASSERT_FALSE(widget->isTweeningMain) << "the widget's entrance is over";
  }

  Testing::RemoteParametersFake remote;
  Testing::PopupWindowStage stage;
  Testing::ResultScreenManagers managers;
  ChestManager* chests = nullptr;
  UIChestProgressMini* widget = nullptr;
  PopupController* result = nullptr;
  GameResultPopupTweens* tweens = nullptr;
};

TEST_F(ChestOverResultWindow, AFullChestsCallOutBarsAndRefillPanelStandClearOfTheStarsTheButtonsAndTheRewards) {
  ASSERT_NO_FATAL_FAILURE(ShowResult(100));
  ASSERT_TRUE(widget->containerTapToOpen && widget->containerTapToOpen->ActiveInHierarchy())
      << "a full chest calls for a tap";
  EXPECT_TRUE(stage.Window().WriteScreenshot(std::filesystem::path(testing::TempDir()) / "result_chest_full.png"));

  std::vector<Part> fixed = {
      {"token bar", widget->spriteProgressTokensBg->WorldBounds()},
      {"boost bar", widget->spriteProgressBoostsBg->WorldBounds()},
      {"boost count", LabelBox(*widget->labelBoostsCurrent)},
      {"chest", widget->spriteChest->WorldBounds()},
  };
  for (size_t i = 0; i < 3; ++i)
    if (Engine::Sprite* star = tweens->spriteStarsFull[i].Get())
      fixed.push_back({"star", star->WorldBounds()});
  Engine::Transform* buttons = result->GetTransform()->Find("Content/ContainerButtons");
  ASSERT_NE(buttons, nullptr);
  for (Engine::UIItem* button : buttons->GetGameObject()->GetComponentsInChildren<Engine::UIItem>())
    if (auto* picture = button->GetGameObject()->GetComponent<Engine::Sprite>())
      fixed.push_back({"button", picture->WorldBounds()});

  // The token reward's plates, the bonus slid out, and the reward icons' column.
  UIChestTokensReward* reward = tweens->chestTokensReward.Get();
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(reward->containerChestTokensTotal->ActiveInHierarchy()) << "the won tokens are shown";
  std::vector<Part> plates = {{"token reward", reward->spriteTotalBg1->WorldBounds()}};
  if (reward->containerChestTokensBonus->ActiveInHierarchy())
    plates.push_back({"token bonus", reward->spriteBonusBg1->WorldBounds()});
  auto* controller = result->GetComponent<GameResultPopupController>();
  ASSERT_NE(controller, nullptr);
  ASSERT_FALSE(controller->usedItemIcons.empty()) << "a new best level pays its rewards";
  for (const auto& icon : controller->usedItemIcons) {
    if (!icon || !icon->GetGameObject()->ActiveInHierarchy()) continue;
    for (Engine::Sprite* picture : icon->GetGameObject()->GetComponentsInChildren<Engine::Sprite>())
      for (const Part& plate : plates)
        EXPECT_TRUE(Apart(plate.box, picture->WorldBounds()))
            << plate.name << " " << Describe(plate.box) << " lies under a reward icon "
            << Describe(picture->WorldBounds());
  }
  for (const Part& plate : plates)
    for (const Part& part : fixed)
      EXPECT_TRUE(Apart(plate.box, part.box))
          << plate.name << " " << Describe(plate.box) << " lies over a " << part.name << " " << Describe(part.box);
  fixed.insert(fixed.end(), plates.begin(), plates.end());

  // The widget's own parts, against the result screen's.
  const std::vector<Part> widgetParts(fixed.begin(), fixed.begin() + 4);
  for (const Part& part : widgetParts)
    for (size_t j = 4; j < fixed.size(); ++j)
      EXPECT_TRUE(Apart(part.box, fixed[j].box))
          << part.name << " " << Describe(part.box) << " lies over a " << fixed[j].name << " " << Describe(fixed[j].box);

  // The call-out, through one whole bob and a little more.
  for (int frame = 0; frame < 26; ++frame) {
    stage.Host().Step();
    const Rect callout = widget->spriteTapToOpenBg->WorldBounds();
    for (const Part& part : fixed) {
      SCOPED_TRACE(frame);
      EXPECT_TRUE(Apart(callout, part.box))
          << "the call-out " << Describe(callout) << " lies over the " << part.name << " " << Describe(part.box);
    }
  }

  // The boost bar's refill panel, opened, stays above the buttons' row.
  widget->ToggleRefillInfo();
  stage.Host().StepSeconds(1);
  ASSERT_TRUE(widget->isRefillInfoActive);
  const Rect panel = widget->spriteRefillInfoBg2->WorldBounds();
  for (const Part& part : fixed) {
    if (std::string(part.name) != "button") continue;
    EXPECT_TRUE(Apart(panel, part.box)) << "the refill panel " << Describe(panel) << " lies over a button "
                                        << Describe(part.box);
  }
}

TEST_F(ChestOverResultWindow, TheChestPopupsBackdropCoversTheResultScreenInFrontOfItAndItsTapLabelLeavesAsTheChestOpens) {
  ASSERT_NO_FATAL_FAILURE(ShowResult(100));
  float resultNearest = 1e9f;
  for (Engine::Sprite* sprite : result->GetGameObject()->GetComponentsInChildren<Engine::Sprite>())
    resultNearest = std::min(resultNearest, sprite->Depth());

  stage.Popups().ShowChestOpen(EnumChestType::Regular);
  Engine::TestHost& host = stage.Host();
  ASSERT_TRUE(host.RunUntil([&] { return FrontIs(stage.Popups(), EnumPopup::OpenChest); }, 40));
  PopupController* popup = Front(stage.Popups());
  auto* chest = popup->GetComponent<ChestOpenPopupController>();
  ASSERT_NE(chest, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return chest->currentPopupState == State::ReadyToOpen; }, 60));
  host.StepSeconds(1);
  EXPECT_TRUE(stage.Window().WriteScreenshot(std::filesystem::path(testing::TempDir()) / "result_chest_popup.png"));

  ChestOpenPopupTweens* chestTweens = chest->tweensController.Get();
  ASSERT_NE(chestTweens, nullptr);
  UIWovenBackgroundController* backdrop = chestTweens->wovenBackgroundController.Get();
  ASSERT_NE(backdrop, nullptr) << "the chest opens on a backdrop of its own";
  Engine::SlicedSprite* sheet = backdrop->spriteBackground.Get();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->Alpha(), 1) << "the backdrop hides, not tints, the screen behind";
  const Rect window{-640, -360, 1280, 720};
  const Rect covered = sheet->WorldBounds();
  EXPECT_TRUE(covered.xMin() <= window.xMin() && covered.yMin() <= window.yMin() &&
              covered.xMax() >= window.xMax() && covered.yMax() >= window.yMax())
      << "the backdrop " << Describe(covered) << " leaves part of the window uncovered";
  float backdropFarthest = -1e9f;
  for (Engine::Sprite* sprite : backdrop->GetGameObject()->GetComponentsInChildren<Engine::Sprite>())
    backdropFarthest = std::max(backdropFarthest, sprite->Depth());
  EXPECT_LT(backdropFarthest, resultNearest) << "every part of the backdrop stands in front of the result screen";

  Engine::Transform* tapLabel = chestTweens->transformLabelTapToOpen.Get();
  ASSERT_NE(tapLabel, nullptr);
  auto* tapText = tapLabel->GetGameObject()->GetComponent<UIChestProgressMini::Label>();
  ASSERT_NE(tapText, nullptr);
  const Rect asked = LabelBox(*tapText);
  EXPECT_TRUE(asked.yMin() >= window.yMin() && asked.yMax() <= window.yMax())
      << "the closed chest's tap label " << Describe(asked) << " is on screen";

  // Open it and tap through its contents: the result screen shows again.
  chest->buttonProceedPopupState->SimulateClick();
  ASSERT_TRUE(host.RunUntil([&] { return chest->currentPopupState != State::ReadyToOpen; }, 40));
  host.StepSeconds(0.5);
  EXPECT_LE(LabelBox(*tapText).yMax(), window.yMin()) << "an opened chest asks for no tap: its label has left";
  for (int tap = 0; tap < 12 && Front(stage.Popups()) == popup; ++tap) {
    chest->buttonProceedPopupState->SimulateClick();
    host.StepSeconds(2.5);
  }
  ASSERT_TRUE(host.RunUntil([&] { return Front(stage.Popups()) == result; }, 100)) << "the chest popup has gone";
  host.StepSeconds(1);
  EXPECT_TRUE(
      stage.Window().WriteScreenshot(std::filesystem::path(testing::TempDir()) / "result_after_chest.png"));
}

}  // namespace
