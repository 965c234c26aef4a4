// The chest widget where the hub shows it, as the game builds both: once the
// hub has come in, the hints under the boost bar ("tap to refill", "tap to
// close") stand clear of the story button's level line below the widget, and
// the open refill panel leaves its "tap to close" hint uncovered.

#include <gtest/gtest.h>

#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/SlicedSprite.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/hub/MainMenuTweens.h"
#include "tests/support/HubScene.h"
#include "tests/support/LayoutBoxes.h"

namespace {

using namespace Quenthal;

using Testing::Apart;
using Testing::LabelBox;

using ChestWidgetHubLayout = Testing::BootedHubTest;

TEST_F(ChestWidgetHubLayout, TheHintsUnderTheBoostBarStandClearOfTheStoryButtonsLevelLine) {
  ASSERT_NO_FATAL_FAILURE(Testing::BootToHub(host));
  host.StepSeconds(3);
  MainMenuTweens* hub = MainMenuTweens::Instance();
  UIChestProgressMini* widget = UIChestProgressMini::Instance();
  ASSERT_TRUE(hub && widget);
  ASSERT_TRUE(hub->isVisible) << "the hub has come in";
  ASSERT_EQ(widget->containerChestProgress->GetTransform()->Parent(), hub->containerChestsProgressParent.Get());

  Engine::Transform* plate = hub->GetTransform()->Find("BottomButtonsAnchor/PlayableButtons/ArenaBattle/Button/InfoPlate");
  ASSERT_NE(plate, nullptr);
  const Engine::Rect line = plate->GetGameObject()->GetComponent<Engine::SlicedSprite>()->WorldBounds();
  for (const auto* hint : {&widget->labelTextTapToRefill, &widget->labelTextTapToClose}) {
    ASSERT_TRUE(*hint);
    SCOPED_TRACE((*hint)->GetGameObject()->Name());
    const Engine::Rect box = LabelBox(*hint->Get());
    EXPECT_TRUE(Apart(box, line)) << "the hint (y " << box.yMin() << " to " << box.yMax()
                                  << ") lies over the story button's level line (y " << line.yMin() << " to "
                                  << line.yMax() << ")";
  }
}

TEST_F(ChestWidgetHubLayout, TheOpenRefillPanelLeavesItsTapToCloseHintUncovered) {
  ASSERT_NO_FATAL_FAILURE(Testing::BootToHub(host));
  host.StepSeconds(3);
  UIChestProgressMini* widget = UIChestProgressMini::Instance();
  ASSERT_TRUE(widget && widget->labelTextTapToClose && widget->spriteRefillInfoBg2);
  widget->ToggleRefillInfo();
  host.StepSeconds(1);
  ASSERT_TRUE(widget->isRefillInfoActive);
  ASSERT_TRUE(widget->labelTextTapToClose->GetGameObject()->ActiveInHierarchy());
  const Engine::Rect hint = LabelBox(*widget->labelTextTapToClose.Get());
  const Engine::Rect panel = widget->spriteRefillInfoBg2->WorldBounds();
  EXPECT_TRUE(Apart(hint, panel)) << "the panel (y " << panel.yMin() << " to " << panel.yMax()
                                  << ") covers the hint (y " << hint.yMin() << " to " << hint.yMax() << ")";
}

}  // namespace
