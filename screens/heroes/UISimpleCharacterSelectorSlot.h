#pragma once
// One hero-class slot of the simple hero selector: the class portrait in a
// circular frame, the class name, and a lock while the hero is not owned.
// A tap selects the hero, a tap on the selected one clears the selection,
// and a tap on a locked hero only shows a short toast.
//
// Rules it keeps:
//   - Select clears another selected slot first, so each step raises its own event.
//   - It listens to taps only while active.
// Main thread.

#include "balance/types/EnumClass.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "screens/heroes/UISimpleCharacterSelectorController.h"

namespace Engine {
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class UIClassAvatarSetter;

class UISimpleCharacterSelectorSlot final : public ::Engine::Behaviour {
 public:
  using SlotState = UISimpleCharacterSelectorController::SlotState;
  static constexpr const char* LockedMessageKey = "ID_GLADIATOR_LOCKED";
  static constexpr float LockedMessageSeconds = 2.5f;

  SlotState currentSlotState = SlotState::Locked;
  EnumClass currentCharacterClassInSlot = EnumClass::WeaponShield;
  bool isSelected = false;

  // ---- Set by the template (the selector sets its own on each copy) ----
  ::Engine::Handle<UISimpleCharacterSelectorController> simpleCharacterSelectorController;
  ::Engine::Handle<::Engine::UIItem> buttonSlot;
  ::Engine::Handle<UIClassAvatarSetter> avatarSetter;
  ::Engine::Handle<::Engine::Sprite> spriteLock;
  ::Engine::Handle<::Engine::Sprite> spriteBackgroundFrame;
  ::Engine::Handle<::Engine::Sprite> spriteBackgroundInside;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelCharacterClass;

  void Setup(EnumClass characterClass);
  // The tap.
  void TryToSelect();
  void Select();
  void Deselect();

  void MarkBackgroundAsSelected();
  void MarkBackgroundAsDeselected();
  void SetupCharacterState();
  void SetAsLocked();
  void SetAsUnlocked();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindButtons(bool bind);
};

}  // namespace Quenthal
