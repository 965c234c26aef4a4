/*
 * Lays out one entry per consumable and passes a tapped one on to the boosts screen and the fight.
 * PopulateScroll rebuilds the row from the manager's stock and gives each entry its own copy of
 * the item plus a handle back to the list. A tap goes from the entry's OnTap to the list's
 * PotionUsed. Entries don't follow the stock by themselves, so PopulateScroll has to run again
 * after a change.
 */
#include "screens/crafting/UICreatedPotionsController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "combat/fight/GameManager.h"
#include "combat/presentation/HUDController.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/PotionsCollectedPopupController.h"
#include "screens/fight_entry/BoostsPopupController.h"
#include "state/ConsumableItemsManager.h"

namespace Quenthal {

// ---- One potion ------------------------------------------------------------------------------

void UICreatedPotion::OnEnable() {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UICreatedPotion::*)()> buttons[] = {
      {&button, &UICreatedPotion::OnTap}};
  ::Engine::BindClicks(this, buttons, true);
}

void UICreatedPotion::OnDisable() {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UICreatedPotion::*)()> buttons[] = {
      {&button, &UICreatedPotion::OnTap}};
  ::Engine::BindClicks(this, buttons, false);
}

void UICreatedPotion::Setup(const ConsumableItem& shown) {
  // This copy is what OnTap checks and passes on, so a tap works with the quantity held when the
  // row was built.
  potion = shown;
  if (auto* sprite = spritePotion.Get()) {
    sprite->SetSprite(HUDController::PotionSpriteName(shown.type));
    // A potion that isn't held stays in the row but is dimmed to 0.4; OnTap turns its taps away.
    sprite->SetAlpha(shown.quantity > 0 ? 1.0f : 0.4f);
  }
  if (auto* label = labelQuantity.Get()) label->SetTextDirectly(std::to_string(shown.quantity));
}

void UICreatedPotion::OnTap() {
  if (potion.quantity <= 0) return;
  if (auto* owner = list.Get()) owner->PotionUsed(potion);
}

// ---- The list --------------------------------------------------------------------------------

void UICreatedPotionsController::PopulateScroll() {
  for (const auto& old : potions)
    if (UICreatedPotion* shown = old.Get()) {
      // Switched off before Destroy, so the old entry is out of sight at once even if its removal
      // comes later.
      shown->GetGameObject()->SetActive(false);
      ::Engine::Object::Destroy(shown->GetGameObject());
    }
  // Emptied before the checks below, so without a manager or template the row ends up empty rather
  // than full of dead handles.
  potions.clear();
  const ConsumableItemsManager* manager = ConsumableItemsManager::Instance();
  if (!manager || templatePotion.empty()) return;
  // Sorting works on a copy, which leaves the manager's own order untouched.
  std::vector<ConsumableItem> ordered = manager->allConsumableItems;
  // The stable form keeps the order within both groups: quantities 0, 2, 0, 1 for A, B, C, D give
  // B, D, A, C.
  std::stable_partition(ordered.begin(), ordered.end(), [](const ConsumableItem& p) { return p.quantity > 0; });
  ::Engine::Transform* parent = container ? container.Get() : GetTransform();
  float x = 0;
  for (const ConsumableItem& potion : ordered) {
    ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(templatePotion, parent);
    auto* shown = copy ? copy->GetComponent<UICreatedPotion>() : nullptr;
    // One failure ends the build, and the entries placed so far remain.
    if (!shown) {
      ::Engine::Debug::LogError("UICreatedPotionsController: the potion template \"" + templatePotion +
                                "\" has no UICreatedPotion");
      if (copy) ::Engine::Object::Destroy(copy);
      return;
    }
    // Positions grow by spacingX from 0; at 110 the third entry sits at 220 and a ninth at 880.
    copy->GetTransform()->SetLocalPosition({x, 0, 0});
    x += spacingX;
    shown->list = this;
    shown->Setup(potion);
    potions.emplace_back(shown);
  }
}

// Each receiver is optional and is skipped when absent. The boosts screen gets the whole item, the
// fight just its type, and no stock is taken here.
void UICreatedPotionsController::PotionUsed(const ConsumableItem& potion) {
  ::Engine::Debug::Log("Potion chosen: " + std::string(EnumName(potion.type)));
  if (BoostsPopupController* boosts = BoostsPopupController::Instance()) boosts->potionUsed = potion;
  if (auto* screen = GetComponentInParent<PotionsCollectedPopupController>()) screen->InitiateHidePopup();
  if (GameManager* fight = GameManager::Instance()) fight->currentConsumableItemUsed = potion.type;
}

}  // namespace Quenthal
