#pragma once
// The enchanting screen's row of small class buttons, one per hero class:
// the selected hero's items fill the screen's list. The row makes its slots
// from the slot template, picks the hero to start with (the one chosen on
// this device before, else the first unlocked one in slot order) and lays
// the slots out 45 apart around the middle. The slots own taps and looks.
//
// Rules it keeps:
//   - The device choice is written on every accepted tap, never at set-up.
//   - A saved hero is selected even when it is locked now; a saved id that
//     no slot holds selects none.
//   - Making the row again replaces the slots it made before.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quenthal {

class UIEnchantedItemsController;
class UIEnchantmentController;
class UIMiniCharacterSelectorSlot;

class UIMiniCharacterSelectorController final : public ::Engine::Behaviour {
 public:
  enum class SlotState : int32_t { Selected = 0, Unselected = 1, Locked = 2 };

  // The device preference that remembers the chosen class id (not cloud-saved).
  static constexpr const char* LastSelectedKey = "lastSelectedCharacterClassEnchantments";
  static constexpr float SlotSpacing = 45;
  static constexpr const char* SlotName = "Button - Class - ";

  ::Engine::Handle<UIEnchantedItemsController> enchantedItemsController;
  // The template path of one slot; copies are made under parentButtons (the
  // row itself when unset).
  std::string templateButton;
  ::Engine::Handle<::Engine::Transform> parentButtons;
  ::Engine::Handle<UIMiniCharacterSelectorSlot> currentlySelectedSlot;
  // The slots in creation order, which is the order of availableCharactersIds.
  std::vector<::Engine::Handle<UIMiniCharacterSelectorSlot>> characterSelectorSlots;
  // Class ids (saved form), left to right.
  std::vector<int32_t> availableCharactersIds{0, 1, 2, 3, 5, 4, 6, 7};
  // The screen's controller, handed to every slot the row makes: the
  // template path carries no wiring of its own.
  ::Engine::Handle<UIEnchantmentController> enchantmentController;

  // The saved class id, -1 when none was saved.
  static int32_t lastSelectedCharacterClass();
  static void SetlastSelectedCharacterClass(int32_t classId);

  // Makes, sets up and lays out one slot per id; run by the screen's set-up
  // before its list is filled.
  void InstantiateButtons();
  // "iconClass" + the class's enumerator name.
  static std::string GetClassIconSpriteName(EnumClass characterClass);
  void SetButtonsPositions(bool refreshPosTweening);
  void SetButtonPosition(bool useTween, int32_t index, float finalPosition);
  void RefreshItems();

  // Slot k of n: (k - (n - 1) / 2) * 45.
  static float ButtonX(int32_t index, int32_t count);
};

}  // namespace Quenthal
