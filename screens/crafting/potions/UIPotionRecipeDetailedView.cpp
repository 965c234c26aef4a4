/*
 * Shows one recipe in detail, with its current and next level, the progress between them and a
 * working create button. Setup takes a card from the list as its source but prefers the manager's
 * live item. It runs again when a brew ends, this time gliding the progress bar to its new value
 * instead of setting it. The button bindings and the arrow's loop start on enable and stop on
 * disable, which also stops a bar still filling.
 */
#include "screens/crafting/potions/UIPotionRecipeDetailedView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "combat/presentation/HUDController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/crafting/UIPotionsRecipesController.h"
#include "state/ConsumableItemsManager.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

void Show(const ::Engine::Handle<PotionRecipeView::Label>& label, bool shown) {
  if (auto* l = label.Get()) l->GetGameObject()->SetActive(shown);
}

}  // namespace

void UIPotionRecipeDetailedView::BindButtons(bool bind) {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UIPotionRecipeDetailedView::*)()> buttons[] = {
      {&buttonClose, &UIPotionRecipeDetailedView::Close}, {&buttonCreatePotion, &UIPotionRecipeDetailedView::CreatePotion}};
  ::Engine::BindClicks(this, buttons, bind);
}

void UIPotionRecipeDetailedView::OnEnable() {
  BindButtons(true);
  PreparButtoneCreateConfirmationElements();
  TweenUpgradeArrow();
}

void UIPotionRecipeDetailedView::OnDisable() {
  BindButtons(false);
  // The arrow's loop repeats without end and has auto-kill off, so it runs until it is killed by
  // its id.
  Tweens::Kill(TweenUpgradeArrowId);
  barFill_.Kill();
}

void UIPotionRecipeDetailedView::OnDestroy() {
  Tweens::Kill(TweenUpgradeArrowId);
  // The base class releases the locks of a brew still running, so this call must stay.
  PotionRecipeView::OnDestroy();
}

// Fills the whole view from the card's item. Pass true when a recipe is opened and false to update
// it in place, which animates the bar.
void UIPotionRecipeDetailedView::Setup(UIPotionRecipe& shownRecipe, bool isInitialSetup) {
  potionRecipe = &shownRecipe;
  // One view serves many recipes, so the next brew has to apply its own potion's colours.
  particlesColorsSet = false;
  currentConsumableItem = shownRecipe.currentConsumableItem;
  // After a brew the card's copy may still hold the old stock and level, so the manager's item
  // replaces it when there is one.
  if (const ConsumableItemsManager* potions = ConsumableItemsManager::Instance())
    if (const ConsumableItem* live = potions->GetConsumableItem(currentConsumableItem.type))
      currentConsumableItem = *live;
  const ConsumableItem& item = currentConsumableItem;

  if (auto* sprite = spritePotion.Get()) sprite->SetSprite(HUDController::PotionSpriteName(item.type));
  if (auto* label = labelPotionName.Get()) label->SetText(item.nameID);
  if (auto* label = labelPotionEffect.Get()) label->SetText(item.descriptionID, PotionGoldPercentText(item.activeBonus));

  const int32_t level = item.currentPassiveBonusLevel;
  Show(labelLevelCurrent, level != 0);
  Show(labelLevelCurrentBonus, level != 0);
  Show(labelLevelCurrentBonusInactive, level == 0);
  const std::string lvl = VARNPopupManager::Localized("ID_LVL");
  if (auto* label = labelLevelCurrent.Get()) label->SetTextDirectly(lvl + " " + std::to_string(level));
  if (auto* label = labelLevelCurrentBonus.Get())
    label->SetText(item.descriptionID, PotionGoldPercentText(item.currentPassiveBonus));

  const ConsumableItemsManager* potions = ConsumableItemsManager::Instance();
  // The counts run on across levels. With 5 needed for the earlier level, 15 for the next and 8
  // created, the label reads 3/10, the bar stands at 0.3 and 7 potions remain.
  const int32_t earlier = potions ? potions->GetItemsNeededOnEarlierLevel(item.type) : 0;
  const int32_t needed = item.consumableItemsNeededToNextLevel;
  const int32_t created = item.createdConsumableItemCount;
  // No distance left to a next level means the top is reached. This also keeps the division for
  // the bar below away from zero.
  const bool top = needed - earlier < 1;
  if (top) {
    for (const auto* label : {&labelProgress, &labelLevelNext, &labelLevelNextBonus})
      if (auto* l = label->Get()) l->SetText(FullKey);
  } else {
    if (auto* label = labelLevelNext.Get()) label->SetTextDirectly(lvl + " " + std::to_string(level + 1));
    // The next level always reads one percentage point more, with one decimal.
    if (auto* label = labelLevelNextBonus.Get())
      label->SetText(item.descriptionID, "<color=#FFD400FF> +" +
                                             ::Engine::FormatSingle((item.currentPassiveBonus + 0.01f) * 100.0f, "F1") +
                                             "%</color>");
    if (auto* label = labelProgress.Get())
      label->SetTextDirectly(std::to_string(created - earlier) + "/" + std::to_string(needed - earlier));
  }

  // Full at the top level. Below it the bar never drops under MinimumBar, even when a level has
  // just begun and the label reads 0.
  float bar = 1;
  if (!top) bar = std::max(MinimumBar, static_cast<float>(created - earlier) / static_cast<float>(needed - earlier));
  if (auto* progress = progressBarLevel.Get()) {
    // Stops an earlier fill, which would otherwise keep writing its own values to the same bar.
    barFill_.Kill();
    if (isInitialSetup) {
      progress->SetValue(bar);
    } else {
      ::Engine::Handle<::Engine::UIProgressBar> target(progress);
      // Starts from the value the bar shows now, so a fill that was cut short continues without a
      // jump. Both callbacks check the handle in case the bar is gone.
      barFill_ = Tweens::To([target] { return target ? target->Value() : 0.0f; },
                            [target](float v) {
                              if (target) target->SetValue(v);
                            },
                            bar, BarSeconds)
                     .SetEase(Ease::OutQuad)
                     .SetUpdate(true)
                     .SetTarget(this);
    }
  }
  // At the top level no count remains to show.
  Show(labelNumberOfPotionsToLevelUp, !top);
  // Measured from the running total, not from the start of the level: 15 - 8 gives 7.
  if (auto* label = labelNumberOfPotionsToLevelUp.Get(); label && !top)
    label->SetParameter(0, std::to_string(needed - created));

  SetupResources(item.itemRecipe);
  IsPotionCreatable();
  if (auto* label = labelNumberOfCreatedPotions.Get()) label->SetTextDirectly("x" + std::to_string(item.quantity));
}

void UIPotionRecipeDetailedView::Close() {
  if (auto* list = potionsRecipesController.Get()) list->DetailedViewHide();
}

// FinishBrew runs even when the card is gone, because it gives the input back.
void UIPotionRecipeDetailedView::CreatePotionFinished() {
  if (UIPotionRecipe* card = potionRecipe.Get()) Setup(*card, false);
  FinishBrew();
}

void UIPotionRecipeDetailedView::TweenUpgradeArrow() {
  // Enabling the view again must not stack a second loop on the arrow. Killing the old one also
  // returns the arrow to its resting place through OnKill.
  Tweens::Kill(TweenUpgradeArrowId);
  ::Engine::Sprite* arrow = spriteUpgradeArrow.Get();
  if (!arrow) return;
  ::Engine::Transform* t = arrow->GetTransform();
  const float x = t->LocalPosition().x;
  t->SetLocalPosition({0, ArrowHomeY, ArrowHomeZ});
  t->SetLocalScale({1, 1, 1});
  arrow->SetColor(::Engine::Color::white());
  ::Engine::Handle<::Engine::Sprite> kept(arrow);
  // One round lasts 2 seconds: 1 moving 5 units sideways while shrinking to 0.95 width and 0.85
  // height, 0.7 returning to full size, and 0.3 at rest.
  Tweens::NewSequence()
      .Append(Tweens::LocalMoveX(t, x + 5, 1).SetEase(Ease::OutCubic))
      .Join(Tweens::ScaleY(t, 0.85f, 1).SetEase(Ease::OutCubic))
      .Join(Tweens::ScaleX(t, 0.95f, 1).SetEase(Ease::OutCubic))
      .Append(Tweens::LocalMoveX(t, x, 0.7f).SetEase(Ease::OutQuint))
      .Join(Tweens::Scale(t, 1.0f, 0.7f).SetEase(Ease::OutQuint))
      .AppendInterval(0.3f)
      .SetLoops(-1)
      .SetAutoKill(false)
      .SetId(TweenUpgradeArrowId)
      .SetUpdate(true)
      .SetTarget(this)
      .OnKill([kept] {
        // The loop may be killed while the view is being destroyed, when the sprite may already be
        // gone.
        if (!kept) return;
        kept->GetTransform()->SetLocalPosition({0, ArrowHomeY, ArrowHomeZ});
        kept->GetTransform()->SetLocalScale({1, 1, 1});
      });
}

}  // namespace Quenthal
