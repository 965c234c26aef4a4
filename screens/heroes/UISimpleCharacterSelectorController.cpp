/*
 * Builds the selector's slots once, lays them out and then holds the shared record of what is
 * picked. Copies are made row by row with their y and z, and x follows in a second pass because
 * centring needs the finished row's length. Afterwards the slots themselves write the selected
 * slot and its flag here, then call back to raise the change event.
 */
#include "screens/heroes/UISimpleCharacterSelectorController.h"

#include <string>

#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "config/EnumNames.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "screens/heroes/UISimpleCharacterSelectorSlot.h"

namespace Quenthal {

void UISimpleCharacterSelectorController::Awake() { PreapreSelector(); }

void UISimpleCharacterSelectorController::PreapreSelector() {
  if (prepared_) return;
  prepared_ = true;
  characterClassesUnlocked = CharactersManager::GetAvailableClasses(false);
  characterClassesLocked = CharactersManager::GetClassesLocked();
  // Position i in this joined list is the class given to slot i, so the order here is the order on
  // screen.
  characterClassesAll = characterClassesUnlocked;
  characterClassesAll.insert(characterClassesAll.end(), characterClassesLocked.begin(), characterClassesLocked.end());
  InstantiateSlots();
  SetupSlotsHorizontalOffset();
}

void UISimpleCharacterSelectorController::InstantiateSlots() {
  float y = 0, z = 0;
  if (::Engine::GameObject* placed = containerSlotTemplate.Get()) {
    y = placed->GetTransform()->LocalPosition().y;
    z = placed->GetTransform()->LocalPosition().z;
    // Hidden before the path check, so the placed template disappears even when no copies can be
    // made.
    placed->SetActive(false);
  }
  if (slotTemplatePath.empty()) {
    ::Engine::Debug::LogError("UISimpleCharacterSelectorController: no slot template; the selector stays empty.");
    return;
  }
  ::Engine::Transform* parent = containerSlotsParent ? containerSlotsParent.Get() : GetTransform();
  // Keeps the remainder below from dividing by zero; a limit of 0 or less gives one slot per row.
  const int32_t perRow = charactersPerRowMax > 0 ? charactersPerRowMax : 1;
  std::vector<::Engine::Handle<UISimpleCharacterSelectorSlot>> row;
  for (size_t i = 0; i < characterClassesAll.size(); ++i) {
    ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(slotTemplatePath, parent);
    auto* slot = copy ? copy->GetComponent<UISimpleCharacterSelectorSlot>() : nullptr;
    if (!slot) {
      ::Engine::Debug::LogError("UISimpleCharacterSelectorController: the slot template \"" + slotTemplatePath +
                                "\" has no UISimpleCharacterSelectorSlot");
      if (copy) ::Engine::Object::Destroy(copy);
      // Every copy comes from the same template, so the loop stops at the first failure. Slots
      // already made stay and their last row is still stored below.
      break;
    }
    // With 7 classes and 3 per row, new rows start at i = 3 and i = 6, giving rows of 3, 3 and 1,
    // the last one 160 below the first at the default offset.
    if (i > 0 && static_cast<int32_t>(i) % perRow == 0) {
      characterSlotsRows.push_back(std::move(row));
      // A moved-from vector has no guaranteed contents, so it is emptied before reuse.
      row.clear();
      y -= slotsVerticalOffset;
    }
    row.emplace_back(slot);
    // Named by class, so a script or a test can tap a given hero.
    copy->SetName(SlotName + std::string(EnumName(characterClassesAll[i])));
    copy->GetTransform()->SetLocalPosition({0, y, z});
    slot->simpleCharacterSelectorController = this;
    slot->Setup(characterClassesAll[i]);
    characterSlots.emplace_back(slot);
    copy->SetActive(true);
  }
  if (!row.empty()) characterSlotsRows.push_back(std::move(row));
}

void UISimpleCharacterSelectorController::SetupSlotsHorizontalOffset() {
  for (const auto& row : characterSlotsRows) SetButtonsPositions(row, false);
}

float UISimpleCharacterSelectorController::SlotX(int32_t index, int32_t count, float offset) {
  // With the default offset of 83, three slots land at -83, 0 and 83, two at -41.5 and 41.5, and a
  // single one at 0.
  return (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * offset;
}

void UISimpleCharacterSelectorController::SetButtonsPositions(
    const std::vector<::Engine::Handle<UISimpleCharacterSelectorSlot>>& row, bool animated) {
  // An empty handle still counts, so its place stays as a gap and the others do not shift.
  const auto count = static_cast<int32_t>(row.size());
  for (int32_t k = 0; k < count; ++k)
    if (UISimpleCharacterSelectorSlot* slot = row[static_cast<size_t>(k)].Get())
      SetSlotPosition(animated, *slot, SlotX(k, count, slotsHorizontalOffset));
}

void UISimpleCharacterSelectorController::SetSlotPosition(bool animated, UISimpleCharacterSelectorSlot& slot, float x) {
  ::Engine::Transform* t = slot.GetTransform();
  if (!animated) {
    ::Engine::SetLocalX(t, x);
    return;
  }
  ::Engine::Tweens::LocalMoveX(t, x, UIConstants::tweenTimeIn)
      .SetEase(UIConstants::tweenEaseIn)
      .SetUpdate(true)
      .SetTarget(&slot);
}

void UISimpleCharacterSelectorController::CharacterChanged() {
  if (!OnCharacterChange.Empty()) OnCharacterChange.Raise();
}

EnumClass UISimpleCharacterSelectorController::SelectedClass() const {
  const UISimpleCharacterSelectorSlot* slot = currentlySelectedSlot.Get();
  // Needs both the flag and a slot that still resolves; otherwise the answer is Count, which is
  // what listeners read between two picks.
  return isCharacterSlotSelected && slot ? slot->currentCharacterClassInSlot : EnumClass::Count;
}

}  // namespace Quenthal
