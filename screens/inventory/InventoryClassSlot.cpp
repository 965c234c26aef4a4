/*
 * Fills one slot from the shared hub heroes and switches its look between selected, deselected and
 * covered by a lock. Filling comes first, because selection, the tier colours and the row's badges
 * read the class stored by it. A tap ends at a locked slot, perhaps with a hint, or else marks the
 * slot and passes its class to the inventory screen. The row holds the selected class that a tap
 * is compared with.
 */
#include "screens/inventory/InventoryClassSlot.h"

#include <string>

#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/MenuHero.h"
#include "config/PM_RemoteParameters.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/inventory/InventoryClassSlotsController.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/tutorial/MentorController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Remote = PMBindings::PM_RemoteParameters;

int32_t AvailableHeroes() { return static_cast<int32_t>(CharactersManager::GetAvailableClasses(false).size()); }

// Count means no hero: no shared state, a slot number outside PlayerUI or an empty handle.
EnumClass HubHeroClass(int32_t slot) {
  const SharedManager* shared = SharedManager::Instance();
  if (!shared || slot < 0 || slot >= static_cast<int32_t>(shared->PlayerUI.size())) return EnumClass::Count;
  const IMenuHero* hero = shared->PlayerUI[static_cast<size_t>(slot)].Get();
  return hero ? hero->HeroClass() : EnumClass::Count;
}

void SetActive(const ::Engine::Handle<::Engine::GameObject>& object, bool active) {
  if (::Engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void InventoryClassSlot::OnEnable() {
  if (auto* button = buttonAvatar.Get())
    button->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &InventoryClassSlot::SelectAvatar));
}

void InventoryClassSlot::OnDisable() {
  // The delegate is built from the same object and method as in OnEnable(), which is what lets
  // Remove find it.
  if (auto* button = buttonAvatar.Get())
    button->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &InventoryClassSlot::SelectAvatar));
}

void InventoryClassSlot::SetCharacterInSlot() {
  const SharedManager* shared = SharedManager::Instance();
  // A slot without a hub hero returns before any change, so it keeps the class, portrait and lock
  // it had.
  if (!shared || slotId < 0 || slotId >= static_cast<int32_t>(shared->PlayerUI.size()) ||
      !shared->PlayerUI[static_cast<size_t>(slotId)].Get())
    return;
  currentClassInSlot = HubHeroClass(slotId);
  SetActive(spriteLock, false);
  if (auto* label = labelCharacterClassName.Get()) {
    const char* key = ClassNameKey(currentClassInSlot);
    label->SetText(key ? key : "");
  }
  if (auto* avatar = avatarSetter.Get()) avatar->SetAvatar(currentClassInSlot);

  // The shade goes by class, the lock by slot number. With 2 available, a portrait stays bright if
  // its class is that of hub slot 0 or 1, while slot 2 is locked whatever its hero.
  const int32_t available = AvailableHeroes();
  // Heroes the player cannot pick yet show as a shadow without a name.
  const bool unavailable =
      (available == 2 && currentClassInSlot != HubHeroClass(0) && currentClassInSlot != HubHeroClass(1)) ||
      (available == 1 && currentClassInSlot != HubHeroClass(0));
  if (auto* avatar = avatarSetter.Get())
    if (auto* portrait = avatar->spriteAvatar.Get())
      portrait->SetColor(unavailable ? ::Engine::Color(DarkenedShade, DarkenedShade, DarkenedShade, 1)
                                     : ::Engine::Color(1, 1, 1, 1));
  if (auto* label = labelCharacterClassName.Get()) label->GetGameObject()->SetActive(!unavailable);
  // Has to follow the hiding of the lock above, since this call can only put the lock on.
  SetLockedCharacters(available);
}

void InventoryClassSlot::SetLockedCharacters(int32_t unlockedCharacters) {
  const bool locked = (unlockedCharacters == 2 && slotId == 2) || (unlockedCharacters == 1 && slotId >= 1);
  if (!locked) return;
  currentAvatarState = EnumAvatarState::Locked;
  SetActive(spriteLock, true);
  DeselectAvatar();
}

void InventoryClassSlot::SetUpgradesAvailableAmount(int32_t amount) {
  if (amount < 1) {
    SetActive(containerUpgradesAvailableIndicator, false);
    return;
  }
  if (auto* label = labelUpgradesAvailableAmount.Get()) label->SetTextDirectly(std::to_string(amount));
  SetActive(containerUpgradesAvailableIndicator, true);
}

void InventoryClassSlot::DeselectAvatar() {
  currentAvatarState = EnumAvatarState::Deselected;
  // Only tier 1 takes the non-basic colours; any other value takes the basic pair.
  const bool nonBasic = CharactersManager::GetCharacterTier(currentClassInSlot) == 1;
  if (auto* frame = spriteBackgroundFrame.Get())
    frame->SetColor(nonBasic ? UIConstants::colorCircleNonBasicCharacterFrameDeselected
                             : UIConstants::colorCircleBasicCharacterFrameDeselected);
  if (auto* inside = spriteBackgroundInside.Get())
    inside->SetColor(nonBasic ? UIConstants::colorCircleNonBasicCharacterInsideDeselected
                              : UIConstants::colorCircleBasicCharacterInsideDeselected);
  auto* row = inventoryClassSlotsController.Get();
  // The text colours live on the row, so a slot without one leaves its label as it was.
  if (auto* label = labelClassName.Get(); label && row) {
    label->SetColor(row->colorDeselectedInside);
    label->SetOutlineColor(row->colorDeselectedBorder);
  }
}

void InventoryClassSlot::SelectAvatar() {
  InventoryClassSlotsController* row = inventoryClassSlotsController.Get();
  // Also stops a slot that was never filled while nothing is selected, as both sides are then
  // Count.
  if (row && currentClassInSlot == row->currentlySelectedClass) return;
  const int32_t available = AvailableHeroes();
  const bool locked = (available == 1 && (slotId == 1 || slotId == 2)) || (available == 2 && slotId == 2);
  if (locked) {
    // With 1 available hero, slot 1 brings the archer hint and slot 2 the mage hint; with 2
    // available, slot 2 brings the mage hint. In the one-character setup the tap ends silently.
    if (!Remote::USE_ONLY_ONE_CHARACTER())
      if (MentorController* mentor = MentorController::Instance())
        mentor->Show(available == 1 && slotId == 1 ? EnumTutorialStep::TutorialArcherUnlockedOn
                                                   : EnumTutorialStep::TutorialMageUnlockedOn,
                     EnumMentorSide::Left, EnumMentorVisibility::Partial, EnumSpeechBubblePosition::Down, true, true);
    return;
  }
  MarkSelected();
  // This number is static and is written even without a row or screen. It is set before the two
  // screen calls, so they run with the new slot already in place.
  InventoryPopupControllerNew::currentCharacterSlot = slotId;
  if (InventoryPopupControllerNew* screen = row ? row->popupController.Get() : nullptr) {
    screen->SetCurrentClass(currentClassInSlot);
    screen->SetPositionCharacters();
  }
}

// Skips a tap's lock test and same-class test as well as the screen calls.
void InventoryClassSlot::SelectAvatarOnStart() { MarkSelected(); }

void InventoryClassSlot::MarkSelected() {
  InventoryClassSlotsController* row = inventoryClassSlotsController.Get();
  // Must run before this slot becomes Selected, or the sweep over the row would deselect it too.
  if (row) row->DeselectPreviouslySelectedAvatar();
  currentAvatarState = EnumAvatarState::Selected;
  if (row) row->currentlySelectedClass = currentClassInSlot;
  if (auto* frame = spriteBackgroundFrame.Get()) frame->SetColor(UIConstants::colorCircleCharacterFrameSelected);
  if (auto* inside = spriteBackgroundInside.Get()) inside->SetColor(UIConstants::colorCircleCharacterInsideSelected);
  if (auto* label = labelClassName.Get(); label && row) {
    label->SetColor(row->colorSelectedInside);
    label->SetOutlineColor(row->colorSelectedBorder);
  }
}

}  // namespace Quenthal
