#pragma once
// The cauldron screen's recipe list and its detailed view. The list makes
// one row per potion kind in catalogue order from the row template; a brew
// refreshes every row, the open detailed view and the collected-resources
// panel (with the spent quantities). At most one create button, in a row or
// in the detailed view, waits for its second tap.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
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

class UICollectedResources;
class UIPotionRecipe;
class UIPotionsRecipesController;

class UIPotionRecipeDetailedView final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* TweenUpgradeArrowId = "TweenUpgradeArrow";

  // ---- Set by the template ----
  ::Engine::Handle<::Engine::Sprite> spritePotion;
  ::Engine::Handle<Label> labelName, labelDescription, labelHeld, labelPermanentBonus;
  ::Engine::Handle<::Engine::GameObject> upgradeArrow;
  ::Engine::Handle<::Engine::UIItem> buttonCreate, buttonClose;
  // Shown behind the create button while it waits for its second tap.
  ::Engine::Handle<::Engine::GameObject> containerCreateConfirmation;
  ::Engine::Handle<UIPotionsRecipesController> recipesController;

  ::Engine::Handle<UIPotionRecipe> row;
  bool isCreateButtonConfirmationActive = false;

  // Filled for a row; an initial set-up also shows the view.
  void Setup(UIPotionRecipe& shownRow, bool isInitialSetup);
  void TweenButtonCreateConfirmationToNormal();
  void TryToCreate();
  void Close();
  // The upgrade arrow's endless bob while the view is open.
  void TweenUpgradeArrow();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BindButtons(bool bind);
};

class UIPotionsRecipesController final : public ::Engine::Behaviour {
 public:
  // ---- Set by the template ----
  std::string templateRecipe;
  ::Engine::Handle<::Engine::Transform> container;
  float spacingY = 110;
  ::Engine::Handle<UIPotionRecipeDetailedView> detailedView;
  ::Engine::Handle<UICollectedResources> collectedResources;

  // ---- State ----
  std::vector<::Engine::Handle<UIPotionRecipe>> recipes;
  // The row whose create button waits for its second tap.
  ::Engine::Handle<UIPotionRecipe> currentPotionRecipeConfirmation;

  void PopulateScroll();
  // After a brew of `brewed`: every row, the open view and the resources panel.
  void RefreshRecipes(const ConsumableItem& brewed);
  void DetailedViewShow(UIPotionRecipe& row);
  void DetailedViewHide();
  // Lowers every waiting confirmation but `keep`'s.
  void LowerConfirmations(const ::Engine::Behaviour* keep);
};

}  // namespace Quenthal
