#pragma once
// A small grid of hero-class slots from which at most one hero is picked:
// owned heroes first, locked ones after them with a lock. The slots are
// made once, when the selector is created, from the slot template, in rows
// of charactersPerRowMax centred on 0 and slotsVerticalOffset apart; the
// roster is read only then. Every change of the selection raises
// OnCharacterChange without arguments and the listener reads the selection
// from here; moving from one hero to another passes through nothing
// selected, so listeners hear two events.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quenthal {

class UISimpleCharacterSelectorSlot;

class UISimpleCharacterSelectorController final : public ::Engine::Behaviour {
 public:
  enum class SlotState : int32_t { Locked = 0, Unlocked = 1 };
  using CharacterChange = ::Engine::Delegate<void()>;
  static constexpr const char* SlotName = "Slot - ";

  ::Engine::Event<> OnCharacterChange;

  // ---- Set by the template ----
  ::Engine::Handle<::Engine::Transform> containerSlotsParent;
  // The placed template gives the first row's y and z and is hidden once the
  // copies are made; the copies come from slotTemplatePath.
  ::Engine::Handle<::Engine::GameObject> containerSlotTemplate;
  std::string slotTemplatePath;
  int32_t charactersPerRowMax = 3;
  float slotsHorizontalOffset = 83;
  float slotsVerticalOffset = 80;

  // ---- State ----
  ::Engine::Handle<UISimpleCharacterSelectorSlot> currentlySelectedSlot;
  bool isCharacterSlotSelected = false;
  std::vector<EnumClass> characterClassesUnlocked, characterClassesLocked, characterClassesAll;
  std::vector<::Engine::Handle<UISimpleCharacterSelectorSlot>> characterSlots;
  std::vector<std::vector<::Engine::Handle<UISimpleCharacterSelectorSlot>>> characterSlotsRows;

  // The class lists read from the roster and the slots built; once.
  void PreapreSelector();
  void InstantiateSlots();
  void SetupSlotsHorizontalOffset();
  void SetButtonsPositions(const std::vector<::Engine::Handle<UISimpleCharacterSelectorSlot>>& row, bool animated);
  void SetSlotPosition(bool animated, UISimpleCharacterSelectorSlot& slot, float x);
  // Raises OnCharacterChange.
  void CharacterChanged();

  // The picked class, Count when none.
  EnumClass SelectedClass() const;

  // Slot k of a row of n: (k - (n - 1) / 2) * offset.
  static float SlotX(int32_t index, int32_t count, float offset);

 protected:
  void Awake() override;

 private:
  bool prepared_ = false;
};

}  // namespace Quenthal
