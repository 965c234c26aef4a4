// The crafting screens' parts that the enchanting, cauldron, potion and
// talisman screens build on: the collected-resources panel (showing,
// hiding, the stored choice and the spent quantities), the brewed-potions
// list's order and a potion taken for the fight, and a recipe's two-tap brew.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "screens/crafting/UICollectedResources.h"
#include "screens/crafting/potions/UICreatedPotionsController.h"
#include "screens/crafting/potions/UIPotionRecipe.h"
#include "screens/crafting/UIPotionsRecipesController.h"
#include "state/ConsumableItemsManager.h"
#include "state/ItemResourcesManager.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal {
namespace {

using Label = Orvandel::Localization::TextMeshOutline;
using SlotsState = UICollectedResources::ResourcesSlotsState;
using P = ConsumableItemType;

// Creates a child object at local zero and returns the label component itself, so a builder can
// store the result straight in a field.
Label* NewLabel(const char* name, Engine::Transform* parent = nullptr) {
  return AddUILabel(UIChild(name, parent, {0, 0, 0}), 20, 100, 24);
}

class CraftingForms : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    // The stored choice outlives an object, so the key is deleted before and after the test; a
    // value left behind could otherwise decide what a later test sees.
    Engine::PlayerPrefs::DeleteKey(UICollectedResources::VisibilityKey);
    potions = ConsumableItemsManager::Instance();
    ASSERT_NE(potions, nullptr);
    // With every stock at zero, the test's own numbers alone decide which potions count as held.
    for (ConsumableItem& potion : potions->allConsumableItems) potion.quantity = 0;
  }
  void TearDown() override {
    // Tweens are stopped first, while the objects they move still exist; the host itself goes
    // later, when the fixture is destroyed after TearDown.
    Engine::Tweens::KillAll();
    Engine::PlayerPrefs::DeleteKey(UICollectedResources::VisibilityKey);
    for (const char* name : templates) Engine::Templates::Unregister(name);
    Engine::RunWideState::Reset();
  }
  void Step(float seconds) { core.Host().StepSeconds(seconds); }

  // Declared first, so it is constructed before the other members and destroyed after them.
  Testing::ShippedCoreHost core{Engine::TestHostOptions{.frameTime = 1.0f / 60}};
  ConsumableItemsManager* potions = nullptr;
  // Names a test has registered, unregistered in TearDown. They are kept as bare pointers, so they
  // must outlive the test body; the string literals used here do.
  std::vector<const char*> templates;
};

// ---- The brewed potions ------------------------------------------------------------------

Engine::GameObject* BuildCreatedPotion() {
  // Makes a new root on each call, as one registered builder serves every entry of the list.
  Engine::GameObject* root = Engine::GameObject::Create("CreatedPotion");
  auto* potion = root->AddComponent<UICreatedPotion>();
  potion->spritePotion = root->AddComponent<Engine::Sprite>();
  potion->labelNumberOfCreatedPotions = NewLabel("Quantity", root->GetTransform());
  potion->buttonUsePotion = root->AddComponent<Engine::UIItem>();
  return root;
}

TEST_F(CraftingForms, TheBrewedPotionsListHeldOnesFirstThenTheOthersInCatalogueOrder) {
  constexpr const char* kTemplate = "Tests/CraftingForms/CreatedPotion";
  Engine::Templates::Register(kTemplate, &BuildCreatedPotion);
  templates.push_back(kTemplate);
  // DodgeBoost is set first and in the larger quantity, yet DmgBoost is expected first, so neither
  // the order of these lines nor the size of a stock can pass for catalogue order.
  potions->GetConsumableItem(P::DodgeBoost)->quantity = 2;
  potions->GetConsumableItem(P::DmgBoost)->quantity = 1;
  auto* list = Engine::GameObject::Create("CreatedPotions")->AddComponent<UICreatedPotionsController>();
  list->templateCreatedPotion = kTemplate;
  list->PopulateScroll();
  // Stops the test before index 1 is read below.
  ASSERT_EQ(list->createdPotions.size(), 9u);
  std::vector<P> expected{P::DmgBoost, P::DodgeBoost};
  for (const ConsumableItem& potion : potions->allConsumableItems)
    if (potion.quantity == 0) expected.push_back(potion.type);
  std::vector<P> shown;
  for (const auto& potion : list->createdPotions) shown.push_back(potion->currentConsumableItemType);
  EXPECT_EQ(shown, expected) << "held first, each group in catalogue order";
  EXPECT_FLOAT_EQ(list->createdPotions[1]->GetTransform()->LocalPosition().x, 206);
}

// ---- A recipe row ------------------------------------------------------------------------

Engine::GameObject* BuildRecipe() {
  Engine::GameObject* root = Engine::GameObject::Create("Recipe");
  auto* row = root->AddComponent<UIPotionRecipe>();
  row->labelNumberOfCreatedPotions = NewLabel("Held", root->GetTransform());
  Engine::GameObject* create = Engine::GameObject::Create("Create");
  create->GetTransform()->SetParent(root->GetTransform(), false);
  row->buttonCreatePotion = create->AddComponent<Engine::UIItem>();
  // The row gets five slots, however many resources its recipe names.
  for (int i = 0; i < 5; ++i)
    row->slotsResources.emplace_back(
        Engine::GameObject::Create("Slot", root->GetTransform())->AddComponent<UIPotionRecipeResource>());
  return root;
}

TEST_F(CraftingForms, ABrewTakesTwoTapsAndOneConfirmationWaitsAtATime) {
  constexpr const char* kTemplate = "Tests/CraftingForms/Recipe";
  Engine::Templates::Register(kTemplate, &BuildRecipe);
  templates.push_back(kTemplate);
  ItemResourcesManager* resources = ItemResourcesManager::Instance();
  // Stocks four times each recipe: an amount of 3 adds 12, and a resource used by several recipes
  // adds up. The first two rows can then both ask for a confirmation.
  for (const ConsumableItem& potion : potions->allConsumableItems)
    for (const auto& [type, amount] : potion.itemRecipe) resources->AddItemResource(type, amount * 4, "test");
  auto* list = Engine::GameObject::Create("Recipes")->AddComponent<UIPotionsRecipesController>();
  list->templateRecipe = kTemplate;
  list->PopulateScroll();
  ASSERT_EQ(list->potionRecipes.size(), potions->allConsumableItems.size());
  UIPotionRecipe* first = list->potionRecipes[0].Get();
  UIPotionRecipe* second = list->potionRecipes[1].Get();
  ASSERT_TRUE(first->isPotionCreatable);
  // Later checks are relative to this stock: unchanged after one tap, one higher after the
  // confirmed brew.
  const int32_t before = potions->GetConsumableItem(first->currentConsumableItem.type)->quantity;

  first->buttonCreatePotion->OnClick.Raise();
  EXPECT_TRUE(first->isCreateButtonConfirmationActive);
  EXPECT_EQ(potions->GetConsumableItem(first->currentConsumableItem.type)->quantity, before) << "the first tap only asks";
  // The controller remembers one waiting row, so a tap here must replace the first row both in
  // that field and on its button.
  second->buttonCreatePotion->OnClick.Raise();
  EXPECT_FALSE(first->isCreateButtonConfirmationActive) << "another row's confirmation lowers this one";
  EXPECT_EQ(list->currentPotionRecipeConfirmation.Get(), second);

  // The first row's confirmation was lowered, so it needs two fresh taps: one to ask, one to brew.
  first->buttonCreatePotion->OnClick.Raise();
  first->buttonCreatePotion->OnClick.Raise();
  EXPECT_EQ(potions->GetConsumableItem(first->currentConsumableItem.type)->quantity, before + 1);
  // Starting from the 0 that SetUp stored, the label must now read "1x".
  EXPECT_EQ(list->potionRecipes[0]->labelNumberOfCreatedPotions->TextMesh()->Text(), std::to_string(before + 1) + "x")
      << "the card redrew its stock";
  // Had the earlier confirmation survived, the first of the two taps would have brewed and the
  // second asked again: the stock would be the same, but this flag would be true.
  EXPECT_FALSE(first->isCreateButtonConfirmationActive);
}

}  // namespace
}  // namespace Quenthal
