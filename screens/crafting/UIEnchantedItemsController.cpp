/*
 * Rebuilds the list of enchantable items for the class picked in the mini character selector.
 * PopulateScroll discards the old rows, makes one from the template for each item, moves the owned
 * ones to the front and lays them out in a centred grid. isScrollPopulated is false meanwhile and
 * turns true at the end, at once without a cover or when the cover has faded.
 */
#include "screens/crafting/UIEnchantedItemsController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/inventory/UIMiniCharacterSelectorController.h"
#include "screens/inventory/UIMiniCharacterSelectorSlot.h"
#include "state/SharedManager.h"

namespace Quenthal {

// The selection is dropped directly and not through SetAsDeselected, so the platform and the panel
// are not told here.
void UIEnchantedItemsController::ClearRows() {
  for (const auto& old : items)
    if (UIEnchantedItem* row = old.Get()) {
      // Destroying waits for the frame's end; until then the old row must neither show nor answer.
      row->GetGameObject()->SetActive(false);
      ::Engine::Object::Destroy(row->GetGameObject());
    }
  items.clear();
  currentlySelectedItem = {};
}

void UIEnchantedItemsController::PopulateScroll(bool useDimmer) {
  ++rebuilds_;
  isScrollPopulated = false;
  // An earlier fade has to stop first, or its completion could mark the new list as populated too
  // soon.
  fade_.Kill();
  ClearRows();

  const UIMiniCharacterSelectorController* picker = miniCharacterSelectorController.Get();
  const UIMiniCharacterSelectorSlot* slot = picker ? picker->currentlySelectedSlot.Get() : nullptr;
  const SharedManager* state = SharedManager::Instance();
  // Without a picked slot, a manager or a template name the list stays empty but still ends up
  // marked as populated.
  if (slot && state && !templateItem.empty()) {
    ::Engine::Transform* parent = container ? container.Get() : GetTransform();
    for (const auto& entry : state->GetItemsForEnchanting(slot->currentClassInSlot)) {
      if (!entry) continue;
      ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(templateItem, parent);
      // The remaining entries use the same template, so one failed copy ends the loop; rows made
      // so far are kept.
      if (!copy) break;
      auto* row = copy->GetComponent<UIEnchantedItem>();
      if (!row) {
        ::Engine::Debug::LogError("UIEnchantedItemsController: the row template \"" + templateItem +
                                  "\" has no UIEnchantedItem");
        ::Engine::Object::Destroy(copy);
        break;
      }
      row->enchantedItemsController = this;
      row->enchantmentController = enchantmentController;
      row->Setup(*entry, false);
      items.emplace_back(row);
    }
    // Owned first; the inventory's order kept within each group.
    std::stable_partition(items.begin(), items.end(),
                          [](const ::Engine::Handle<UIEnchantedItem>& row) { return row && row->isOwned; });
    const int32_t perColumn = columns > 0 ? columns : 1;
    for (size_t k = 0; k < items.size(); ++k) {
      const auto column = static_cast<float>(static_cast<int32_t>(k) % perColumn);
      const auto line = static_cast<float>(static_cast<int32_t>(k) / perColumn);
      const float x = (column - static_cast<float>(perColumn - 1) / 2.0f) * spacingX;
      items[k]->GetTransform()->SetLocalPosition({x, -line * spacingY, 0});
    }
  }

  ::Engine::Sprite* cover = useDimmer ? dimmer.Get() : nullptr;
  if (!cover) {
    isScrollPopulated = true;
    return;
  }
  cover->GetGameObject()->SetActive(true);
  cover->SetAlpha(1);
  ::Engine::Handle<UIEnchantedItemsController> self(this);
  ::Engine::Handle<::Engine::Sprite> coverHandle(cover);
  fade_ = ::Engine::Tweens::To([coverHandle] { return coverHandle ? coverHandle->GetColor().a : 0.0f; },
                               [coverHandle](float a) {
                                 if (coverHandle) coverHandle->SetAlpha(a);
                               },
                               0.0f, DimmerFadeSeconds)
              .SetEase(::Engine::Ease::InOutSine)
              .SetUpdate(true)
              .SetTarget(this)
              .OnComplete([self, coverHandle] {
                // The cover or the list may be gone when the fade ends, so each handle is tested
                // separately.
                if (coverHandle) coverHandle->GetGameObject()->SetActive(false);
                if (self) self->isScrollPopulated = true;
              });
}

}  // namespace Quenthal
