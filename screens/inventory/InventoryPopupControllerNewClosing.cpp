// InventoryPopupControllerNew: the buttons that leave the screen, and its
// closing (see the header's file list).

#include <utility>

#include <fmt/format.h>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "balance/constants/UIConstants.h"
#include "combat/records/SoundEffects.h"
#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "screens/clans/ClanManager.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/MenuManager.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Action = ::Engine::Delegate<void()>;

// The hero records are saved once per close, when they changed.
void SaveHeroRecords() {
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  const bool dirty = shared->saveCharacterIsDirty;
  shared->TryExecuteCharacterSave();
  ::Engine::Debug::Log(fmt::format("Inventory: closed, hero records {}", dirty ? "saved" : "unchanged"));
}

}  // namespace

void InventoryPopupControllerNew::SetupBack() {
  // Kept by the popup, which takes it off the stack as it hides or goes.
  PopupController::AddBackActionOf(popupController.Get(),
                                    Action::Bind(this, &InventoryPopupControllerNew::InitiateHidePopup));
}

// ---- Buttons ---------------------------------------------------------------------------------

void InventoryPopupControllerNew::ShowSelectTalisman() {
  if (auto* popups = VARNPopupManager::Instance()) popups->ShowTalismansSelectionPopup();
}

void InventoryPopupControllerNew::ShowSelectCharacters() {
  if (!HeroChoiceTutorialOver()) return;
  goToCharactersSelection = true;
  // The key stays off until the hero selection has come in.
  ::Engine::LockToken lock = VARNBackButtonManager::Hold("inventory: to the hero selection", true);
  const EnumClass selected = currentlySelectedClass;
  ::Engine::Handle<InventoryPopupControllerNew> self(this);
  auto carried = std::make_shared<::Engine::LockToken>(std::move(lock));
  Hide(Action([self, selected, carried] {
    if (auto* popups = VARNPopupManager::Instance())
      popups->QueueHolding(std::move(*carried), [&] { popups->ShowCharactersSelectionPopup(selected); });
    if (self) self->goToCharactersSelection = false;
  }));
}

void InventoryPopupControllerNew::ShowSwapInventory() {
  if (VARNBackButtonManager::IsLockedNow()) return;
  goToCharactersSelection = true;
  ::Engine::LockToken lock = VARNBackButtonManager::Hold("inventory: to the inventory swap", true);
  ::Engine::Handle<InventoryPopupControllerNew> self(this);
  auto carried = std::make_shared<::Engine::LockToken>(std::move(lock));
  Hide(Action([self, carried] {
    if (auto* popups = VARNPopupManager::Instance())
      popups->QueueHolding(std::move(*carried), [&] { popups->ShowSwapCharacterInventoryPopup(); });
    if (self) self->goToCharactersSelection = false;
  }));
}

// ---- Closing ---------------------------------------------------------------------------------

void InventoryPopupControllerNew::InitiateHidePopup() {
  if (VARNBackButtonManager::IsLockedNow()) return;
  closingLock_ = VARNBackButtonManager::Hold("inventory: closing");
  ::Engine::Tweens::Kill("FloatingStatistics");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  if (auto* tweens = tweensController.Get())
    tweens->TweenPopup(InventoryPopupTweens::EnumTweenDirection::Out);
  else
    HidePopup();
  SaveHeroRecords();
  // The hub's clan button shows the party's power with what was put on here.
  if (const ClanManager* clans = ClanManager::Instance())
    if (ClanButtonManager* clanButton = clans->clanButtonManager.Get()) clanButton->SetTeamPower();
}

void InventoryPopupControllerNew::HideFrame(Action callback) {
  auto* popup = popupController.Get();
  if (!popup || popup->IsWhileHiding) {
    callback.InvokeIfSet();
    return;
  }
  // Asked mid-entrance (or never shown through the queue) it still closes:
  // a caller waits for this hide with the back key locked.
  const bool forced = popup->IsWhileAnimation() || !popup->IsVisible();
  popup->Hide(std::move(callback), true, ::Engine::Ease::InBack, 0.35f, forced);
}

void InventoryPopupControllerNew::HidePopup() {
  HideFrame({});
  if (MenuManager* menu = MenuManager::Instance()) menu->ToggleTopHUD(EnumTopHudState::VisibleFull);
  // The key comes back once the hub is in again.
  auto lock = std::make_shared<::Engine::LockToken>(std::move(closingLock_));
  if (MainMenuTweens* hub = MainMenuTweens::Instance())
    hub->TweenScreen(MainMenuTweens::EnumTweenDirection::In, MainMenuTweens::Callback([lock] { lock->Release(); }));
}

void InventoryPopupControllerNew::Hide(Action actionOnComplete) {
  ::Engine::Handle<InventoryPopupControllerNew> self(this);
  // The popup runs its on-hide list as it starts hiding; the list is then
  // cleared, so the next showing starts with the set-up's own.
  Action end([self, actionOnComplete] {
    if (self) {
      self->HideFrame({});
      if (PopupController* popup = self->popupController.Get()) popup->ClearOnHide();
    }
    actionOnComplete.InvokeIfSet();
  });
  if (auto* tweens = tweensController.Get())
    tweens->TweenPopup(InventoryPopupTweens::EnumTweenDirection::Out, std::move(end));
  else
    end();
  SaveHeroRecords();
}

void InventoryPopupControllerNew::OnHide() {
  if (goToCharactersSelection) return;
  if (SharedManager* shared = SharedManager::Instance()) shared->ShowCharacters(true);
  if (MainMenuCharactersTweens* figures = MainMenuCharactersTweens::Instance())
    figures->TweenCharacters(false, currentCharacterSlot);
}

}  // namespace Quenthal
