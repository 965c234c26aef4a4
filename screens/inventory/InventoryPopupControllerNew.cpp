#include "screens/inventory/InventoryPopupControllerNew.h"

#include <string>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/icons/ItemIcon.h"
#include "balance/constants/UIConstants.h"
#include "combat/fighters/CharacterBase.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "screens/inventory/InventoryItemScrollManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "balance/utils/CharactersManager.h"
#include "state/SharedManager.h"
#include "screens/hub/UIBackgroundLight.h"

namespace Quenthal {

void InventoryPopupControllerNew::Awake() {
  // The hub's screen stands in for the template: the opener shows this one.
  if (auto* popup = GetComponent<PopupController>()) {
    popup->Type = EnumPopup::Inventory;
    if (auto* manager = VARNPopupManager::Instance()) manager->Inventory = popup;
  }
  GetGameObject()->SetActive(false);
}

void InventoryPopupControllerNew::Setup(PlayerUIController* characterToShow, int32_t slotId) {
  characterToShow_ = ::Engine::Handle<PlayerUIController>(characterToShow);
  slotId_ = slotId;
  GetGameObject()->SetActive(true);
  HookBackButton();
  if (auto* popup = GetComponent<PopupController>())
    popup->SubscribeToOnHideOnce(::Engine::Delegate<void()>::Bind(this, &InventoryPopupControllerNew::OnPopupHide));
  if (auto* popup = GetComponent<PopupController>()) UIBackgroundLight::LightInventoryWhileShown(*popup);
  if (const auto* shared = SharedManager::Instance()) ingotsShown_ = shared->ingots();
  const auto* tutorial = TutorialManager::Instance();
  const bool heroTutorialDone =
      tutorial && tutorial->currentTutorialNewCharacters == EnumTutorialNewCharacters::Finished;
  swapButtonShown_ = heroTutorialDone && CharactersManager::GetAvailableClasses(false).size() > 1;
  StopRoutine(selecting_);
  selecting_ = StartRoutine(selectCharacter(slotId));
}

::Engine::Routine InventoryPopupControllerNew::selectCharacter(int32_t slotId) {
  // The hero views are laid out during the first shown frame.
  co_await ::Engine::NextFrame{};
  selectedSlotId_ = slotId;
}

int32_t InventoryPopupControllerNew::GetNewItemCountClass(EnumClass characterClass) const {
  const auto* scroll = scrollManager.Get();
  return scroll ? scroll->NewItemsCount(characterClass) : 0;
}

void InventoryPopupControllerNew::Hide(::Engine::Delegate<void()> actionOnComplete) {
  auto* popup = GetComponent<PopupController>();
  if (!popup || popup->IsWhileHiding) {
    actionOnComplete.InvokeIfSet();
    return;
  }
  // Asked mid-entrance (or never shown through the queue) it still closes:
  // a caller waits for this hide with the back key locked.
  const bool forced = popup->IsWhileAnimation() || !popup->IsVisible();
  popup->Hide(std::move(actionOnComplete), true, ::Engine::Ease::InBack, UIConstants::tweenTimeOut, forced);
}

void InventoryPopupControllerNew::OnPopupHide() { ::Engine::Tweens::Kill("FloatingStatistics"); }

void InventoryPopupControllerNew::SetHeroStatistics() { ++heroStatisticsRefreshes_; }

void InventoryPopupControllerNew::SpawnFloatingText(PlayerUIController* hero, float statBefore, EnumItemStat stat,
                                                    float delay) {
  floatingTexts_.push_back({::Engine::Handle<PlayerUIController>(hero), statBefore, stat, delay});
}

PlayerUIController* InventoryPopupControllerNew::PartyHero(int32_t heroSlot) {
  const auto* shared = SharedManager::Instance();
  if (!shared || heroSlot < 0 || heroSlot >= static_cast<int32_t>(shared->PlayerUI.size())) return nullptr;
  auto* figure = shared->PlayerUI[static_cast<size_t>(heroSlot)].Get();
  return dynamic_cast<PlayerUIController*>(figure);
}

bool ItemIcon::InventoryOpen() {
  auto* inventory = InventoryPopupControllerNew::Instance();
  return inventory && inventory->GetGameObject()->ActiveInHierarchy();
}

}  // namespace Quenthal
