#pragma once
// One class slot of the inventory screen's row: the round portrait of the
// hero in a hub slot, its class name, the badge of its worn items ready for
// an upgrade and, beyond the number of available heroes, a lock. A tap
// selects the slot's hero on the screen; a locked slot may show the mentor's
// unlock hint instead. Its colours follow the selection and the hero's tier.
// It listens to taps while active. Main thread.

#include <cstdint>

#include "balance/types/EnumClass.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class InventoryClassSlotsController;
class UIClassAvatarSetter;

class InventoryClassSlot final : public ::Engine::Behaviour {
 public:
  enum class EnumAvatarState : int32_t { Locked = 0, Selected = 1, Deselected = 2 };

  // The portrait's colour while its hero is not one the player may pick yet.
  static constexpr float DarkenedShade = 0.1f;

  EnumAvatarState currentAvatarState = EnumAvatarState::Deselected;
  EnumClass currentClassInSlot = EnumClass::Count;
  // Set in the template: hub slot 0, 1 or 2.
  int32_t slotId = 0;
  ::Engine::Handle<InventoryClassSlotsController> inventoryClassSlotsController;
  ::Engine::Handle<::Engine::UIItem> buttonAvatar;
  ::Engine::Handle<::Engine::Sprite> spriteBackgroundFrame;
  ::Engine::Handle<::Engine::Sprite> spriteBackgroundInside;
  ::Engine::Handle<UIClassAvatarSetter> avatarSetter;
  ::Engine::Handle<::Engine::GameObject> spriteLock;
  ::Engine::Handle<::Orvandel::Localization::LocalizedTextMesh> labelCharacterClassName;
  ::Engine::Handle<::Engine::GameObject> containerUpgradesAvailableIndicator;
  ::Engine::Handle<::Orvandel::Localization::LocalizedTextMesh> labelUpgradesAvailableAmount;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelClassName;

  // Reads the hub hero of slotId: class, name, portrait, shade and lock.
  void SetCharacterInSlot();
  // u available heroes: 2 locks slot 2, 1 locks slots 1 and 2.
  void SetLockedCharacters(int32_t unlockedCharacters);
  // Below 1 hides the badge.
  void SetUpgradesAvailableAmount(int32_t amount);
  // The tap: selects the slot's hero on the inventory screen.
  void SelectAvatar();
  // Selected at opening, the screen left as it is.
  void SelectAvatarOnStart();
  void DeselectAvatar();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The row's side of a selection: others deselected, this one selected.
  void MarkSelected();
};

}  // namespace Quenthal
