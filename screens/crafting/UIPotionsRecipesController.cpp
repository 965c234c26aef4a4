#include "screens/crafting/UIPotionsRecipesController.h"

#include <string>
#include <utility>

#include "combat/presentation/HUDController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/UICollectedResources.h"
#include "screens/crafting/UIPotionRecipe.h"
#include "state/ConsumableItemsManager.h"

namespace Quenthal {

// ---- The detailed view --------------------------------------------------------------------

void UIPotionRecipeDetailedView::BindButtons(bool bind) {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UIPotionRecipeDetailedView::*)()> buttons[] = {
      {&buttonCreate, &UIPotionRecipeDetailedView::TryToCreate}, {&buttonClose, &UIPotionRecipeDetailedView::Close}};
  ::Engine::BindClicks(this, buttons, bind);
}

void UIPotionRecipeDetailedView::OnEnable() { BindButtons(true); }

void UIPotionRecipeDetailedView::OnDisable() { BindButtons(false); }

void UIPotionRecipeDetailedView::OnDestroy() { ::Engine::Tweens::Kill(TweenUpgradeArrowId); }

void UIPotionRecipeDetailedView::Setup(UIPotionRecipe& shownRow, bool isInitialSetup) {
  row = &shownRow;
  const ConsumableItem& potion = shownRow.potion;
  if (auto* sprite = spritePotion.Get()) sprite->SetSprite(HUDController::PotionSpriteName(potion.type));
  if (auto* label = labelName.Get()) label->SetText(potion.nameID);
  if (auto* label = labelDescription.Get()) label->SetText(potion.descriptionID);
  if (auto* label = labelHeld.Get()) label->SetTextDirectly(std::to_string(potion.quantity));
  if (auto* label = labelPermanentBonus.Get())
    label->SetTextDirectly("+" + ::Engine::FormatSingle(potion.currentPassiveBonus * 100.0f, "0.#") + "%");
  TweenButtonCreateConfirmationToNormal();
  if (!isInitialSetup) return;
  GetGameObject()->SetActive(true);
  TweenUpgradeArrow();
}

void UIPotionRecipeDetailedView::TweenButtonCreateConfirmationToNormal() {
  isCreateButtonConfirmationActive = false;
  if (auto* pad = containerCreateConfirmation.Get()) pad->SetActive(false);
}

void UIPotionRecipeDetailedView::TryToCreate() {
  UIPotionRecipe* shown = row.Get();
  if (!shown || !shown->isPotionCreatable) return;
  if (!isCreateButtonConfirmationActive) {
    if (auto* list = recipesController.Get()) list->LowerConfirmations(this);
    isCreateButtonConfirmationActive = true;
    if (auto* pad = containerCreateConfirmation.Get()) pad->SetActive(true);
    return;
  }
  TweenButtonCreateConfirmationToNormal();
  ConsumableItemsManager* potions = ConsumableItemsManager::Instance();
  if (!potions || !potions->TryCreateConsumableItem(shown->potion.type)) return;
  const ConsumableItem brewed = shown->potion;
  if (auto* list = recipesController.Get()) list->RefreshRecipes(brewed);
}

void UIPotionRecipeDetailedView::Close() {
  if (auto* list = recipesController.Get())
    list->DetailedViewHide();
  else
    GetGameObject()->SetActive(false);
}

void UIPotionRecipeDetailedView::TweenUpgradeArrow() {
  ::Engine::Tweens::Kill(TweenUpgradeArrowId);
  ::Engine::GameObject* arrow = upgradeArrow.Get();
  if (!arrow) return;
  ::Engine::Transform* t = arrow->GetTransform();
  const float y = t->LocalPosition().y;
  ::Engine::Tweens::LocalMoveY(t, y + 6, 0.5f)
      .SetEase(::Engine::Ease::InOutSine)
      .SetLoops(-1, ::Engine::LoopType::Yoyo)
      .SetUpdate(true)
      .SetId(TweenUpgradeArrowId)
      .SetTarget(this);
}

// ---- The list --------------------------------------------------------------------------------

void UIPotionsRecipesController::PopulateScroll() {
  for (const auto& old : recipes)
    if (UIPotionRecipe* row = old.Get()) {
      row->GetGameObject()->SetActive(false);
      ::Engine::Object::Destroy(row->GetGameObject());
    }
  recipes.clear();
  currentPotionRecipeConfirmation = {};
  const ConsumableItemsManager* potions = ConsumableItemsManager::Instance();
  if (!potions || templateRecipe.empty()) return;
  ::Engine::Transform* parent = container ? container.Get() : GetTransform();
  float y = 0;
  for (const ConsumableItem& potion : potions->allConsumableItems) {
    ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(templateRecipe, parent);
    auto* row = copy ? copy->GetComponent<UIPotionRecipe>() : nullptr;
    if (!row) {
      ::Engine::Debug::LogError("UIPotionsRecipesController: the recipe template \"" + templateRecipe +
                                "\" has no UIPotionRecipe");
      if (copy) ::Engine::Object::Destroy(copy);
      return;
    }
    copy->GetTransform()->SetLocalPosition({0, y, 0});
    y -= spacingY;
    row->recipesController = this;
    row->Setup(potion);
    recipes.emplace_back(row);
  }
}

void UIPotionsRecipesController::RefreshRecipes(const ConsumableItem& brewed) {
  for (const auto& handle : recipes)
    if (UIPotionRecipe* row = handle.Get()) row->RefreshRecipeAfterCreation();
  UIPotionRecipeDetailedView* view = detailedView.Get();
  if (view && view->GetGameObject()->ActiveSelf())
    if (UIPotionRecipe* row = view->row.Get()) view->Setup(*row, false);
  if (UICollectedResources* panel = collectedResources.Get()) panel->SetData(brewed.itemRecipe);
}

void UIPotionsRecipesController::DetailedViewShow(UIPotionRecipe& row) {
  LowerConfirmations(nullptr);
  if (UIPotionRecipeDetailedView* view = detailedView.Get()) {
    view->recipesController = this;
    view->Setup(row, true);
  }
}

void UIPotionsRecipesController::DetailedViewHide() {
  ::Engine::Tweens::Kill(UIPotionRecipeDetailedView::TweenUpgradeArrowId);
  if (UIPotionRecipeDetailedView* view = detailedView.Get()) {
    view->TweenButtonCreateConfirmationToNormal();
    view->GetGameObject()->SetActive(false);
  }
}

void UIPotionsRecipesController::LowerConfirmations(const ::Engine::Behaviour* keep) {
  if (UIPotionRecipe* waiting = currentPotionRecipeConfirmation.Get(); waiting && waiting != keep)
    waiting->TweenButtonCreateConfirmationToNormal();
  if (UIPotionRecipeDetailedView* view = detailedView.Get();
      view && view != keep && view->isCreateButtonConfirmationActive)
    view->TweenButtonCreateConfirmationToNormal();
}

}  // namespace Quenthal
