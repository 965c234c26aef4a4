/*
 * Builds a row of class buttons from a template, decides which one starts selected and spaces them
 * evenly. InstantiateButtons drops the old slots, reads the stored class id, then creates and
 * wires one slot per id and lets the slot's Setup apply the look; positions follow once the count
 * is known. currentlySelectedSlot is shared with the slots: it is cleared here and set by the slot
 * that becomes selected.
 */
#include "screens/inventory/UIMiniCharacterSelectorController.h"

#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "screens/crafting/UIEnchantedItem.h"
#include "screens/crafting/enchanting/UIEnchantedItemsController.h"
#include "screens/crafting/enchanting/UIEnchantmentController.h"
#include "screens/inventory/UIMiniCharacterSelectorSlot.h"
#include "state/SharedManager.h"

namespace Quenthal {

int32_t UIMiniCharacterSelectorController::lastSelectedCharacterClass() {
  return ::Engine::PlayerPrefs::GetInt(LastSelectedKey, -1);
}

void UIMiniCharacterSelectorController::SetlastSelectedCharacterClass(int32_t classId) {
  ::Engine::PlayerPrefs::SetInt(LastSelectedKey, classId);
}

// The result must match a sprite's name exactly, so renaming an enumerator of EnumClass also
// changes which icon the slot asks for.
std::string UIMiniCharacterSelectorController::GetClassIconSpriteName(EnumClass characterClass) {
  return "iconClass" + std::string(EnumName(characterClass));
}

void UIMiniCharacterSelectorController::InstantiateButtons() {
  for (const auto& old : characterSelectorSlots) {
    if (UIMiniCharacterSelectorSlot* slot = old.Get()) {
      // Destroying waits for the frame's end; until then the old slot must neither show nor answer.
      slot->GetGameObject()->SetActive(false);
      ::Engine::Object::Destroy(slot->GetGameObject());
    }
  }
  characterSelectorSlots.clear();
  // Cleared so that the row does not keep pointing at a discarded slot; it stays empty when no new
  // slot is selected.
  currentlySelectedSlot = {};

  const int32_t saved = lastSelectedCharacterClass();
  // With 5 saved, only the slot for id 5 is selected. With nothing saved, id 0 locked and id 1
  // unlocked, slot 0 is passed over, slot 1 is taken and turns followSaved on, and id 2 then fails
  // the test against -1.
  bool followSaved = saved != -1;
  ::Engine::Transform* parent = parentButtons ? parentButtons.Get() : GetTransform();
  for (const int32_t id : availableCharactersIds) {
    const EnumClass characterClass = SharedManager::GetClassEnumFromClassId(id);
    const bool unlocked = CharactersManager::CheckIfClassIsUnlocked(characterClass);
    ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(templateButton, parent);
    if (!copy) return;
    auto* slot = copy->GetComponent<UIMiniCharacterSelectorSlot>();
    if (!slot) {
      ::Engine::Debug::LogError("UIMiniCharacterSelectorController: the slot template \"" + templateButton +
                                "\" has no UIMiniCharacterSelectorSlot");
      ::Engine::Object::Destroy(copy);
      return;
    }
    copy->SetName(SlotName + std::to_string(characterSelectorSlots.size()));
    // Both links must be set before Setup, since a slot that starts selected registers itself in
    // currentlySelectedSlot through this one.
    slot->characterSelectorController = this;
    slot->enchantmentController = enchantmentController;

    bool selected = false;
    if (followSaved) {
      selected = id == saved;
    } else {
      // The first unlocked hero is taken; later slots then compare with the absent choice (-1) and stay unselected.
      selected = unlocked;
      followSaved = unlocked;
    }
    slot->Setup(characterClass, selected, unlocked);
    characterSelectorSlots.emplace_back(slot);
  }
  // Placed after the loop because each position depends on the total number of slots.
  SetButtonsPositions(false);
}

float UIMiniCharacterSelectorController::ButtonX(int32_t index, int32_t count) {
  // Eight slots run from (0 - 3.5) * 45 = -157.5 to 157.5; three sit at -45, 0 and 45. Dividing by
  // 2.0f keeps the half step that an even count needs.
  return (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * SlotSpacing;
}

void UIMiniCharacterSelectorController::SetButtonsPositions(bool refreshPosTweening) {
  const auto count = static_cast<int32_t>(characterSelectorSlots.size());
  for (int32_t k = 0; k < count; ++k) SetButtonPosition(refreshPosTweening, k, ButtonX(k, count));
}

void UIMiniCharacterSelectorController::SetButtonPosition(bool useTween, int32_t index, float finalPosition) {
  // An index out of range or a slot that no longer exists is ignored, so the other slots still get
  // their places.
  if (index < 0 || index >= static_cast<int32_t>(characterSelectorSlots.size())) return;
  UIMiniCharacterSelectorSlot* slot = characterSelectorSlots[static_cast<size_t>(index)].Get();
  if (!slot) return;
  ::Engine::Transform* t = slot->GetTransform();
  if (!useTween) {
    ::Engine::SetLocalX(t, finalPosition);
    return;
  }
  ::Engine::Tweens::LocalMoveX(t, finalPosition, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn);
}

void UIMiniCharacterSelectorController::RefreshItems() {
  if (auto* items = enchantedItemsController.Get()) items->RefreshItems();
}

}  // namespace Quenthal
