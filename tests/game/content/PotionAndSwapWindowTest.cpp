// The inventory swap popup and the potion screens as a player sees them in a
// real window: the swap popup with a hero picked on each side (its swap
// button green), the cauldron's list with its yellow thumb when a recipe
// can be brewed, then one recipe's detailed view, and the collected potions
// over a dimmed screen. The pictures are kept in the test temp folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/potions/PotionsCreationPopupController.h"
#include "screens/crafting/potions/UIPotionRecipe.h"
#include "screens/crafting/potions/UIPotionRecipeDetailedView.h"
#include "screens/crafting/UIPotionsRecipesController.h"
#include "screens/heroes/SwapCharacterInventoryPopupController.h"
#include "screens/heroes/UISimpleCharacterSelectorController.h"
#include "screens/heroes/UISimpleCharacterSelectorSlot.h"
#include "state/ConsumableItemsManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "tests/support/PixelBrightness.h"
#include "tests/support/PopupWindowStage.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RosterStates.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::Brightness;
using Quenthal::Testing::Channels;

template <class Controller>
Controller* Front(const char* name) {
  Engine::GameObject* popup = Engine::GameObject::Find(std::string("VARNManagers/UICamera/PopupsParent/") + name);
  return popup && popup->ActiveInHierarchy() ? popup->GetComponent<Controller>() : nullptr;
}

std::filesystem::path Shot(const char* name) { return std::filesystem::path(testing::TempDir()) / name; }

// How many pixels of a band of the window show a label's outline colour.
int OutlinePixels(const Engine::WindowPixels& pixels, const Orvandel::Localization::TextMeshOutline& label, int left,
                  int right, int top, int bottom) {
  const Engine::Color c = label.OutlineColor();
  const int want[] = {static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)};
  int found = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const auto p = Channels(pixels.At(x, y));
      if (std::abs(p.r - want[0]) + std::abs(p.g - want[1]) + std::abs(p.b - want[2]) < 30) ++found;
    }
  return found;
}

// Each screen here opens over the hub scene with the game state made.
class PotionAndSwapWindow : public ::testing::Test {
 protected:
  bool Open(const char* name) {
    if (!stage.Open(name, "Main_Scene")) return false;
    Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    stage.Host().Step();
    return true;
  }
  Testing::RemoteParametersFake remote;
  Testing::PopupWindowStage stage;
};

TEST_F(PotionAndSwapWindow, TheSwapPopupWithTwoHeroesPickedShowsItsGreenButtonAndOutlinedTexts) {
  ASSERT_TRUE(Open("swap"));
  Engine::TestHost& host = stage.Host();
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 2}, {EnumClass::Mage, 1}});

  stage.Popups().ShowSwapCharacterInventoryPopup();
  ASSERT_TRUE(host.RunUntil([] { return Front<SwapCharacterInventoryPopupController>("VARNPopupSwapCharacterInventory"); }, 40));
  host.StepSeconds(1.0);
  auto* swap = Front<SwapCharacterInventoryPopupController>("VARNPopupSwapCharacterInventory");
  for (const auto* side : {&swap->characterSelectorControllerLeft, &swap->characterSelectorControllerRight})
    for (const auto& slot : (*side)->characterSlots)
      if (slot->currentCharacterClassInSlot == (side == &swap->characterSelectorControllerLeft ? EnumClass::Archer
                                                                                                : EnumClass::Mage))
        slot->buttonSlot->OnClick.Raise();
  host.StepSeconds(0.5);
  const Engine::WindowPixels shown = stage.Window().ReadPixels();
  EXPECT_TRUE(stage.Window().WriteScreenshot(Shot("popup_swap_inventory.png")));
  // The swap button stands 215 below the panel's middle; under its texts it is plain green.
  const auto button = Channels(shown.At(640, 360 + 215 + 20));
  EXPECT_GT(button.g, button.r + 40) << "the swap button turned green";
  EXPECT_GT(button.g, button.b + 40);
  // The instruction and the picked hero's name are coloured by tags; their
  // outlines keep the outline colour instead of taking the tag's and
  // smearing the letters. The instruction stands 165 above the middle, the
  // left name 125 above and 235 left of it.
  ASSERT_TRUE(swap->labelInstruction && swap->labelSelectedCharacterLeft);
  EXPECT_GT(OutlinePixels(shown, *swap->labelInstruction, 350, 930, 360 - 165 - 10, 360 - 165 + 10), 200)
      << "instruction";
  EXPECT_GT(OutlinePixels(shown, *swap->labelSelectedCharacterLeft, 640 - 235 - 60, 640 - 235 + 60, 360 - 125 - 12,
                          360 - 125 + 12),
            40)
      << "hero name";
}

// The cauldron hides its title bar, so the frame's close button sits in the
// corner over the recipe list's top: the first card's buttons and the scroll
// bar start below it, where a tap meant for them cannot close the screen.
TEST_F(PotionAndSwapWindow, TheCauldronsCloseButtonCoversNoRecipeButtonNorTheScrollBar) {
  ASSERT_TRUE(Open("potions"));
  Engine::TestHost& host = stage.Host();
  stage.Popups().ShowPotionsCreationPopup();
  ASSERT_TRUE(host.RunUntil([] { return Front<PotionsCreationPopupController>("VARNPopupPotionsCreation"); }, 40));
  host.StepSeconds(1.5);
  auto* screen = Front<PotionsCreationPopupController>("VARNPopupPotionsCreation");
  auto* popup = Front<PopupController>("VARNPopupPotionsCreation");
  ASSERT_TRUE(screen && popup);
  Engine::GameObject* close = popup->CloseButton.Get();
  ASSERT_TRUE(close && close->ActiveInHierarchy());
  const Engine::Rect x = close->GetComponent<Engine::UIHitArea>()->WorldBounds();
  auto apart = [&x](const Engine::Rect& r) {
    return r.xMax() <= x.xMin() || x.xMax() <= r.xMin() || r.yMax() <= x.yMin() || x.yMax() <= r.yMin();
  };
  UIPotionsRecipesController* recipes = screen->potionsRecipesController.Get();
  ASSERT_TRUE(recipes && !recipes->potionRecipes.empty());
  EXPECT_TRUE(apart(recipes->spriteScrollbarBg->WorldBounds())) << "the scroll bar";
  for (const auto& recipe : recipes->potionRecipes)
    for (const Engine::UIItem* button : {recipe->buttonDetailedPotionInfo.Get(), recipe->buttonCreatePotion.Get()}) {
      ASSERT_NE(button, nullptr);
      EXPECT_TRUE(apart(button->GetGameObject()->GetComponent<Engine::UIHitArea>()->WorldBounds()))
          << recipe->GetGameObject()->Name() << "/" << button->GetGameObject()->Name();
    }
}

TEST_F(PotionAndSwapWindow, TheCauldronListsRecipesUnderAYellowThumbAndSlidesToARecipesView) {
  ASSERT_TRUE(Open("potions"));
  Engine::TestHost& host = stage.Host();
  ItemResourcesManager* resources = ItemResourcesManager::Instance();
  for (const auto& [type, amount] : ConsumableItemsManager::Instance()->allConsumableItems[1].itemRecipe)
    resources->AddItemResource(type, amount * 2, "test");

  stage.Popups().ShowPotionsCreationPopup();
  ASSERT_TRUE(host.RunUntil([] { return Front<PotionsCreationPopupController>("VARNPopupPotionsCreation"); }, 40));
  host.StepSeconds(1.5);
  const Engine::WindowPixels list = stage.Window().ReadPixels();
  EXPECT_TRUE(stage.Window().WriteScreenshot(Shot("popup_potions_recipes.png")));
  // The thumb stands at the scroll bar's top, right of the cards.
  const auto thumb = Channels(list.At(640 + 494, 360 - 225));
  EXPECT_GT(thumb.r, 200) << "yellow: a recipe can be brewed";
  EXPECT_GT(thumb.g, 150);
  EXPECT_LT(thumb.b, 140);

  UIPotionsRecipesController* recipes =
      Front<PotionsCreationPopupController>("VARNPopupPotionsCreation")->potionsRecipesController.Get();
  recipes->potionRecipes[1]->buttonDetailedPotionInfo->OnClick.Raise();
  host.StepSeconds(0.6);
  const Engine::WindowPixels view = stage.Window().ReadPixels();
  EXPECT_TRUE(stage.Window().WriteScreenshot(Shot("popup_potions_recipe_view.png")));
  EXPECT_LT(Brightness(view.At(640 + 494, 360 - 225)), Brightness(list.At(640 + 494, 360 - 225)))
      << "the thumb faded out with the list";

  recipes->potionRecipeDetailedView->buttonClose->OnClick.Raise();
  host.StepSeconds(0.6);
  VARNBackButtonManager::Instance()->PerformBack();
  host.StepSeconds(1.0);
  stage.Popups().ShowPotionsCollectedPopup();
  host.StepSeconds(1.5);
  const Engine::WindowPixels collected = stage.Window().ReadPixels();
  EXPECT_TRUE(stage.Window().WriteScreenshot(Shot("popup_potions_collected.png")));
  EXPECT_LT(Brightness(collected.At(4, 4)), Brightness(list.At(4, 4)) + 1) << "the screen dims further behind";
}

}  // namespace
