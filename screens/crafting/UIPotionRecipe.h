#pragma once
// One potion recipe row of the cauldron screen, with its resource lines:
// the potion's picture, name and effect, the potions held, the permanent
// bonus reached by brewing and the next level's count, one line per
// resource the recipe takes (the amount needed, green when enough), and
// the create button. Create takes two taps: the first shows its
// confirmation (and lowers any other row's), the second brews; a brew
// refreshes every recipe through the list.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "state/ConsumableItem.h"

namespace Engine {
class GameObject;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIPotionsRecipesController;

class UIPotionRecipeResource final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  ::Engine::Handle<::Engine::Sprite> spriteResource;
  ::Engine::Handle<Label> labelAmountNeeded;

  ItemResourceType resourceType = ItemResourceType::Beast;
  int32_t amountNeeded = 0;
  bool isEnoughToCreatePotion = false;

  // The amount needed, in green when the player holds that much, red otherwise.
  void Setup(ItemResourceType type, int32_t neededAmount);
};

class UIPotionRecipe final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  // ---- Set by the template ----
  ::Engine::Handle<::Engine::Sprite> spritePotion;
  ::Engine::Handle<Label> labelName, labelEffect, labelHeld, labelPermanentBonus, labelNextLevel;
  // Resource lines are made from templateResource under containerResources.
  std::string templateResource;
  ::Engine::Handle<::Engine::Transform> containerResources;
  float resourceSpacing = 60;
  ::Engine::Handle<::Engine::UIItem> buttonCreate, buttonDetails;
  // Shown behind the create button while it waits for its second tap.
  ::Engine::Handle<::Engine::GameObject> containerCreateConfirmation;
  ::Engine::Handle<UIPotionsRecipesController> recipesController;

  // ---- State ----
  ConsumableItem potion;
  std::vector<::Engine::Handle<UIPotionRecipeResource>> resources;
  bool isPotionCreatable = false;
  bool isCreateButtonConfirmationActive = false;

  void Setup(const ConsumableItem& shown);
  // The resource lines and the brewable state again, from the held counts.
  void RefreshRecipeAfterCreation();
  void TweenButtonCreateConfirmationToNormal();
  // The create button's taps.
  void TryToCreate();
  void ShowDetails();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindButtons(bool bind);
  void SetCreatableState();
};

}  // namespace Quenthal
