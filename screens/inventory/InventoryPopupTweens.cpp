#include "screens/inventory/InventoryPopupTweens.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIItem.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "state/SharedManager.h"

namespace Quenthal {

void InventoryPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  if (direction == EnumTweenDirection::In) {
    Play(direction, [this] { entranceLock_ = VARNBackButtonManager::Hold("inventory entrance"); },
         [this] { EndEntrance(); }, std::move(callback));
    return;
  }
  if (!callback) {
    // The close's own exit ends in the screen's hide.
    ::Engine::Handle<InventoryPopupTweens> self(this);
    callback = Callback([self] {
      if (auto* screen = self ? self->GetComponent<InventoryPopupControllerNew>() : nullptr) screen->HidePopup();
    });
  }
  Play(direction, {}, {}, std::move(callback));
}

void InventoryPopupTweens::EndEntrance() {
  ReleaseEntranceLocks();
  entranceLock_.Release();
  auto* screen = GetComponent<InventoryPopupControllerNew>();
  const SharedManager* shared = SharedManager::Instance();
  if (auto* button = screen ? screen->buttonEvolveAll.Get() : nullptr)
    button->GetGameObject()->SetActive(shared && shared->IsAnyItemRedyToEvolve());
}

void InventoryPopupTweens::OutButtonEvolveAll() {
  auto* screen = GetComponent<InventoryPopupControllerNew>();
  if (auto* button = screen ? screen->buttonEvolveAll.Get() : nullptr) button->GetGameObject()->SetActive(false);
}

}  // namespace Quenthal
