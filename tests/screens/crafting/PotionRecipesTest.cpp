// The cauldron's recipe list as the modes map's entry opens it: the shipped
// core with its cloud save, the popup managers and the game state, the
// cauldron opened through the popup manager. The rows' places and names, the scroll's
// length, the resource lines and the thumb's colour by what can be brewed,
// the thumb's opacity after a brew from the list or from the detailed view,
// and the slides between the list and the detailed view with the back key
// and the input held off meanwhile.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "balance/constants/UIConstants.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/crafting/PotionsCreationPopupController.h"
#include "screens/crafting/UIPotionRecipe.h"
#include "screens/crafting/UIPotionsRecipesController.h"
#include "state/ConsumableItemsManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal {
namespace {

using List = UIPotionsRecipesController;
using P = ConsumableItemType;

constexpr const char* kPopupPath = "VARNManagers/UICamera/PopupsParent/VARNPopupPotionsCreation";

class PotionRecipes : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    ASSERT_TRUE(core->Started());
    Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    host.Step();
    resources = ItemResourcesManager::Instance();
    potions = ConsumableItemsManager::Instance();
    ASSERT_NE(resources, nullptr);
    ASSERT_NE(potions, nullptr);
    for (const auto& [type, record] : resources->allResourceItems)
      resources->AddItemResource(type, -static_cast<int64_t>(resources->GetItemResource(type)), "test");
  }
  void TearDown() override {
    Engine::Tweens::KillAll();
    core.reset();
    PopupFixture::TearDown();
  }
  void Step(float seconds) { host.StepSeconds(seconds); }

  // Enough of every resource for `brews` of this potion.
  void Stock(P type, int brews) {
    for (const auto& [resource, amount] : potions->GetConsumableItem(type)->itemRecipe)
      resources->AddItemResource(resource, amount * brews, "test");
  }
  List* Open() {
    VARNPopupManager::Instance()->ShowPotionsCreationPopup();
    List* list = nullptr;
    host.RunUntil(
        [&] {
          Engine::GameObject* popup = Engine::GameObject::Find(kPopupPath);
          auto* screen = popup && popup->ActiveInHierarchy() ? popup->GetComponent<PotionsCreationPopupController>()
                                                             : nullptr;
          list = screen ? screen->recipesController.Get() : nullptr;
          return list && !list->potionRecipes.empty();
        },
        400);
    Step(0.6f);
    return list;
  }
  static UIPotionRecipe* Row(List& list, P type) {
    for (const auto& row : list.potionRecipes)
      if (row && row->potion.type == type) return row.Get();
    return nullptr;
  }
  static Engine::Color Rgb(Engine::Color c) { return c.WithAlpha(1); }
  static float ListX(List& list) { return list.scrollArea->GetTransform()->LocalPosition().x; }
  static float ViewX(List& list) { return list.potionRecipeDetailedView->GetTransform()->LocalPosition().x; }
  static bool BackLocked() { return VARNBackButtonManager::Instance()->isLocked(); }
  static bool InputOn() { return Engine::UIManager::Install(*Engine::Runtime::Current()).InputEnabled(); }

  std::unique_ptr<Testing::ShippedCoreHost> core;
  ItemResourcesManager* resources = nullptr;
  ConsumableItemsManager* potions = nullptr;
};

TEST_F(PotionRecipes, NineRowsInCatalogueOrderNamedAndSpacedWithTheScrollLength) {
  Stock(P::DmgBoost, 1);
  List* list = Open();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->potionRecipes.size(), 9u);
  for (size_t i = 0; i < list->potionRecipes.size(); ++i) {
    const UIPotionRecipe& row = *list->potionRecipes[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(row.potion.type, potions->allConsumableItems[i].type);
    EXPECT_FLOAT_EQ(row.GetTransform()->LocalPosition().y, -154.5f * static_cast<float>(i));
    EXPECT_EQ(row.GetGameObject()->Name(), "Container - Potion Recipe - " + std::string(EnumName(row.potion.type)));
  }
  EXPECT_FLOAT_EQ(list->scrollArea->ContentLength(), 154.5f * 8 + 15);

  // The resource lines: the amount needed, green where the player holds it.
  const UIPotionRecipe* strength = Row(*list, P::DmgBoost);
  const UIPotionRecipe* vitality = Row(*list, P::HPBoost);
  ASSERT_EQ(strength->resources.size(), potions->GetConsumableItem(P::DmgBoost)->itemRecipe.size());
  EXPECT_TRUE(strength->isPotionCreatable);
  EXPECT_FALSE(vitality->isPotionCreatable);
  for (const auto& line : strength->resources) {
    EXPECT_TRUE(line->isEnoughToCreatePotion);
    EXPECT_EQ(line->labelAmountNeeded->TextMesh()->Text(), std::to_string(line->amountNeeded));
    EXPECT_EQ(line->labelAmountNeeded->Color(), UIConstants::colorUIGreen);
  }
  // The strength stock holds the vitality recipe's undead parts but no beast parts.
  for (const auto& line : vitality->resources)
    EXPECT_EQ(line->labelAmountNeeded->Color(),
              line->isEnoughToCreatePotion ? UIConstants::colorUIGreen : UIConstants::colorUIRed);
  EXPECT_FALSE(vitality->resources.front()->isEnoughToCreatePotion) << "no beast fur held";
}

TEST_F(PotionRecipes, TheThumbIsYellowWhenAnyRecipeCanBeBrewedAndLightBlueOtherwise) {
  const struct {
    const char* name;
    bool stocked;
    Engine::Color thumb;
  } cases[] = {
      {"nothing brewable", false, Engine::Color::FromBytes(130, 196, 246)},
      {"one recipe brewable", true, Engine::Color::FromBytes(255, 208, 83)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stocked) Stock(P::DodgeBoost, 1);
    List* list = Open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->spriteScrollbarThumb->GetColor(), c.thumb);
    PressBack();
    Step(1.5f);
  }
}

TEST_F(PotionRecipes, ABrewFromTheListKeepsTheThumbsOpacityAndFromTheViewLeavesItHiddenUntilTheViewCloses) {
  Stock(P::HPBoost, 1);
  Stock(P::DmgBoost, 2);
  List* list = Open();
  ASSERT_NE(list, nullptr);
  Engine::SlicedSprite* thumb = list->spriteScrollbarThumb.Get();
  ASSERT_EQ(Rgb(thumb->GetColor()), UIPotionsRecipesController::ThumbCreatable);
  thumb->SetAlpha(0.5f);

  // Two taps brew a vitality potion; strength keeps enough for two more.
  UIPotionRecipe* vitality = Row(*list, P::HPBoost);
  vitality->buttonCreate->OnClick.Raise();
  vitality->buttonCreate->OnClick.Raise();
  EXPECT_EQ(potions->GetConsumableItem(P::HPBoost)->quantity, 1);
  EXPECT_FLOAT_EQ(thumb->GetColor().a, 0.5f) << "only the colour may change";

  // Strength's confirmation is up when its details open: it comes down.
  UIPotionRecipe* strength = Row(*list, P::DmgBoost);
  strength->buttonCreate->OnClick.Raise();
  ASSERT_TRUE(strength->isCreateButtonConfirmationActive);
  ASSERT_EQ(list->currentPotionRecipeConfirmation.Get(), strength);
  strength->buttonDetails->OnClick.Raise();
  EXPECT_FALSE(strength->isCreateButtonConfirmationActive);
  EXPECT_EQ(list->currentPotionRecipeConfirmation.Get(), nullptr);
  EXPECT_TRUE(BackLocked()) << "while the list slides aside";
  EXPECT_FALSE(InputOn());
  Step(0.4f);
  EXPECT_FLOAT_EQ(ListX(*list), UIPotionsRecipesController::ListAsideX);
  EXPECT_FLOAT_EQ(ViewX(*list), UIPotionsRecipesController::ViewShownX);
  EXPECT_FALSE(list->scrollArea->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(thumb->GetColor().a, 0);
  EXPECT_FALSE(BackLocked());
  EXPECT_TRUE(InputOn());

  // A brew from the view: the thumb stays hidden whatever its colour.
  UIPotionRecipeDetailedView* view = list->potionRecipeDetailedView.Get();
  view->buttonCreate->OnClick.Raise();
  view->buttonCreate->OnClick.Raise();
  EXPECT_EQ(potions->GetConsumableItem(P::DmgBoost)->quantity, 1);
  EXPECT_FLOAT_EQ(thumb->GetColor().a, 0);

  view->buttonClose->OnClick.Raise();
  EXPECT_TRUE(BackLocked());
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(list->scrollArea->GetGameObject()->ActiveSelf()) << "the list is back at once";
  Step(0.4f);
  EXPECT_FLOAT_EQ(ViewX(*list), 353.5f);
  EXPECT_FLOAT_EQ(ListX(*list), -400);
  EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(thumb->GetColor().a, 1) << "faded back to full";
  EXPECT_FLOAT_EQ(list->spriteScrollbarBg->GetColor().a, UIPotionsRecipesController::ScrollbarBgAlpha);
  EXPECT_FALSE(BackLocked());
  EXPECT_TRUE(InputOn());
}

}  // namespace
}  // namespace Quenthal
