/*
 * Lists the items the selected hero class can enchant, one row each, and rebuilds the list behind
 * a dimmer. RefreshItems fades the dimmer in; its completion calls PopulateScroll, which swaps the
 * rows while they are covered and then fades it out. isScrollPopulated stays false from the start
 * of a refresh until the dimmer has gone.
 */
#include "screens/crafting/enchanting/UIEnchantedItemsController.h"

#include <memory>
#include <string>

#include "app/widgets/SpriteTweens.h"
#include "config/EnumNames.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/crafting/UIEnchantedItem.h"
#include "screens/inventory/UIMiniCharacterSelectorController.h"
#include "screens/inventory/UIMiniCharacterSelectorSlot.h"
#include "state/SharedManager.h"

namespace Quenthal {

void UIEnchantedItemsController::Start() {
  scrollElementsInitialVerticalPosition = -0.5f * scrollElementVerticalLength;
  if (auto* dimmer = spriteDimmer.Get()) {
    dimmer->GetGameObject()->SetActive(false);
    dimmer->SetAlpha(0);
  }
}

void UIEnchantedItemsController::RefreshItems() {
  isScrollPopulated = false;
  // Without a dimmer the swap happens at once; true is still passed, since that argument is also
  // what clears the old rows.
  if (!spriteDimmer) return PopulateScroll(true);
  spriteDimmer->GetGameObject()->SetActive(true);
  ::Engine::Handle<UIEnchantedItemsController> self(this);
  SpriteAlphaTween(spriteDimmer, 1, DimmerFadeSeconds)
      .SetEase(::Engine::Ease::InOutSine)
      .SetTarget(this)
      .OnComplete([self] {
        if (self) self->PopulateScroll(true);
      });
}

void UIEnchantedItemsController::PopulateScroll(bool useDimmer) {
  // The first build may come before Start, from the screen's set-up.
  scrollElementsInitialVerticalPosition = -0.5f * scrollElementVerticalLength;
  ::Engine::Transform* parent = containerEnchantedItemsParent ? containerEnchantedItemsParent.Get() : GetTransform();
  // A call with false adds rows without removing any, so it suits only an empty list. With true,
  // every child of the parent is destroyed, not just the rows.
  if (useDimmer) {
    const std::vector<::Engine::Transform*> children = parent->Children();
    for (::Engine::Transform* child : children) {
      // Destroying waits for the frame's end; until then the old row must neither show nor answer.
      child->GetGameObject()->SetActive(false);
      ::Engine::Object::Destroy(child->GetGameObject());
    }
    enchantedItemsSlots.clear();
    currentlySelectedItem = {};
    if (auto* area = scrollArea.Get()) area->SetValueWithoutEvent(0);
  }

  const UIMiniCharacterSelectorController* picker = miniCharacterSelectorController.Get();
  // No picker, slot or shared state gives a list without rows, not an error.
  const UIMiniCharacterSelectorSlot* slot = picker ? picker->currentlySelectedSlot.Get() : nullptr;
  const SharedManager* state = SharedManager::Instance();
  std::vector<std::shared_ptr<JsonEntity_Item>> owned, unfound;
  if (slot && state)
    for (const auto& entry : state->GetItemsForEnchanting(slot->currentClassInSlot)) {
      // Items held or already levelled come first: quantity 0 at level 3 counts as owned, quantity
      // 0 at level 0 goes to the end. The order within each group is kept.
      if (!entry) continue;
      (entry->ItemQuantity >= 1 || entry->ItemLevel != 0 ? owned : unfound).push_back(entry);
    }
  owned.insert(owned.end(), unfound.begin(), unfound.end());

  const float step = scrollElementVerticalLength + scrollElementSeparator;
  // Rows are placed half a length down, then one step apart: a length of 100 and a separator of 10
  // give -50, -160, -270.
  float y = scrollElementsInitialVerticalPosition;
  size_t n = 0;
  for (const auto& entry : owned) {
    ::Engine::GameObject* copy =
        containerEnchantedItemTemplate.empty() ? nullptr
                                               : ::Engine::Templates::Instantiate(containerEnchantedItemTemplate, parent);
    auto* row = copy ? copy->GetComponent<UIEnchantedItem>() : nullptr;
    if (!row) {
      ::Engine::Debug::LogError("UIEnchantedItemsController: the row template \"" + containerEnchantedItemTemplate +
                                "\" gives no UIEnchantedItem");
      if (copy) ::Engine::Object::Destroy(copy);
      // One template serves all rows, so going on would only fail again.
      break;
    }
    copy->SetName("Container - Enchanted Item - " + std::string(EnumName(entry->ItemClass)) + " - " +
                  std::to_string(n));
    copy->GetTransform()->SetLocalPosition({0, y, 0});
    copy->SetActive(true);
    row->enchantedItemsController = this;
    row->enchantmentController = enchantmentController;
    enchantedItemsSlots.emplace_back(row);
    row->Setup(*entry, false);
    y -= step;
    ++n;
  }
  const auto count = static_cast<float>(n);
  // Reaches as far down as the last row's position: three rows with the lengths above give 300 +
  // 20 - 50 = 270.
  if (auto* area = scrollArea.Get())
    area->SetContentLength(count * scrollElementVerticalLength + (count - 1) * scrollElementSeparator -
                           0.5f * scrollElementVerticalLength);

  // With no fade to wait for, the list is ready now.
  if (!useDimmer || !spriteDimmer) {
    isScrollPopulated = true;
    return;
  }
  ::Engine::Handle<UIEnchantedItemsController> self(this);
  SpriteAlphaTween(spriteDimmer, 0, DimmerFadeSeconds)
      .SetEase(::Engine::Ease::InOutSine)
      .SetTarget(this)
      .OnComplete([self] {
        if (!self) return;
        self->isScrollPopulated = true;
        if (self->spriteDimmer) self->spriteDimmer->GetGameObject()->SetActive(false);
      });
}

}  // namespace Quenthal
