/*
 * Shows one hero class and turns taps into selection changes on the shared selector. The selector
 * calls Setup with a class, which fixes the locked or unlocked state and paints the slot as
 * deselected. Taps then go through TryToSelect, which refuses locked heroes or passes on to Select
 * or Deselect. Those two update the selector's record first, repaint next and raise the change
 * event last.
 */
#include "screens/heroes/UISimpleCharacterSelectorSlot.h"

#include <utility>

#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "state/LocalText.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

void Paint(const ::Engine::Handle<::Engine::Sprite>& sprite, ::Engine::Color color) {
  if (auto* s = sprite.Get()) s->SetColor(color);
}

}  // namespace

void UISimpleCharacterSelectorSlot::BindButtons(bool bind) {
  // One table serves both binding and unbinding, so a button added here is also released on
  // disable.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UISimpleCharacterSelectorSlot::*)()> buttons[] = {
      {&buttonSlot, &UISimpleCharacterSelectorSlot::TryToSelect}};
  ::Engine::BindClicks(this, buttons, bind);
}

void UISimpleCharacterSelectorSlot::OnEnable() { BindButtons(true); }

void UISimpleCharacterSelectorSlot::OnDisable() { BindButtons(false); }

void UISimpleCharacterSelectorSlot::Setup(EnumClass characterClass) {
  currentCharacterClassInSlot = characterClass;
  // Any non-zero roster state counts as unlocked, so party members are not told apart. The state
  // is read only here; a hero unlocked later needs another Setup.
  currentSlotState =
      CharactersManager::GetCharacterState(characterClass) != 0 ? SlotState::Unlocked : SlotState::Locked;
  if (auto* avatar = avatarSetter.Get()) avatar->SetAvatar(characterClass);
  if (auto* label = labelCharacterClass.Get())
    label->SetTextDirectly(CharactersManager::GetCharacterClassName(characterClass));
  SetupCharacterState();
}

void UISimpleCharacterSelectorSlot::SetupCharacterState() {
  MarkBackgroundAsDeselected();
  if (currentSlotState == SlotState::Locked)
    SetAsLocked();
  else
    SetAsUnlocked();
}

void UISimpleCharacterSelectorSlot::SetAsLocked() {
  if (auto* lock = spriteLock.Get()) lock->GetGameObject()->SetActive(true);
}

void UISimpleCharacterSelectorSlot::SetAsUnlocked() {
  if (auto* lock = spriteLock.Get()) lock->GetGameObject()->SetActive(false);
}

void UISimpleCharacterSelectorSlot::MarkBackgroundAsSelected() {
  if (auto* label = labelCharacterClass.Get()) {
    label->SetColor(UIConstants::colorSkillNameLabelSelected);
    label->SetOutlineColor(UIConstants::colorSkillNameLabelOutlineSelected);
  }
  Paint(spriteBackgroundFrame, UIConstants::colorCircleCharacterFrameSelected);
  Paint(spriteBackgroundInside, UIConstants::colorCircleCharacterInsideSelected);
}

void UISimpleCharacterSelectorSlot::MarkBackgroundAsDeselected() {
  if (auto* label = labelCharacterClass.Get()) {
    label->SetColor(UIConstants::colorSkillNameLabelDeselected);
    label->SetOutlineColor(UIConstants::colorSkillNameLabelOutlineDeselected);
  }
  const bool nonBasic = CharactersManager::GetCharacterTier(currentCharacterClassInSlot) == 1;
  Paint(spriteBackgroundFrame, nonBasic ? UIConstants::colorCircleNonBasicCharacterFrameDeselected
                                        : UIConstants::colorCircleBasicCharacterFrameDeselected);
  Paint(spriteBackgroundInside, nonBasic ? UIConstants::colorCircleNonBasicCharacterInsideDeselected
                                         : UIConstants::colorCircleBasicCharacterInsideDeselected);
}

void UISimpleCharacterSelectorSlot::TryToSelect() {
  if (currentSlotState == SlotState::Locked) {
    SharedManager::ShowMessage(LocalText(LockedMessageKey), LockedMessageSeconds);
    return;
  }
  const UISimpleCharacterSelectorController* selector = simpleCharacterSelectorController.Get();
  // Asks the selector rather than the slot's own isSelected flag. Without a selector, a tap on an
  // unlocked hero goes to Select each time.
  if (selector && selector->SelectedClass() == currentCharacterClassInSlot)
    Deselect();
  else
    Select();
}

void UISimpleCharacterSelectorSlot::Select() {
  isSelected = true;
  UISimpleCharacterSelectorController* selector = simpleCharacterSelectorController.Get();
  if (selector) {
    UISimpleCharacterSelectorSlot* previous = selector->currentlySelectedSlot.Get();
    // The old slot must be cleared before this one is recorded, because its Deselect empties both
    // selector fields. Moving from A to B, A's event finds SelectedClass at Count, and the event
    // at the end finds B. Selecting the same slot again skips this step and raises one event.
    if (selector->isCharacterSlotSelected && previous && previous != this) previous->Deselect();
    selector->isCharacterSlotSelected = true;
    selector->currentlySelectedSlot = this;
  }
  // Painted before the event, so listeners find the slot's look and the selector's record already
  // in agreement.
  MarkBackgroundAsSelected();
  if (selector) selector->CharacterChanged();
}

void UISimpleCharacterSelectorSlot::Deselect() {
  isSelected = false;
  UISimpleCharacterSelectorController* selector = simpleCharacterSelectorController.Get();
  if (selector) {
    // Cleared without checking which slot is recorded, so Deselect is meant for the selected slot;
    // called on another, it would drop that slot's selection from the record.
    selector->isCharacterSlotSelected = false;
    selector->currentlySelectedSlot = {};
  }
  MarkBackgroundAsDeselected();
  if (selector) selector->CharacterChanged();
}

}  // namespace Quenthal
