#pragma once
// One class button of the enchanting screen's mini hero selector: a plate,
// the class icon and, while selected, the class name above it. A tap on an
// unlocked hero selects it (the old selection fades out), clears the
// screen's book platforms, rebuilds the item list for the hero and saves the
// choice on the device; a tap on a locked hero shows a short toast.
//
// Rules it keeps:
//   - A tap does nothing while the list is being rebuilt, while a platform
//     of the screen still animates, or on the selected slot.
//   - A new look replaces one still animating; the replaced one's end never runs.
//   - It listens to taps only while active.
// Main thread.

#include <cstdint>

#include "balance/types/EnumClass.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "screens/inventory/UIMiniCharacterSelectorController.h"

namespace Engine {
class SlicedSprite;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class UIEnchantmentController;

class UIMiniCharacterSelectorSlot final : public ::Engine::Behaviour {
 public:
  using SlotState = UIMiniCharacterSelectorController::SlotState;

  static constexpr const char* LockedMessage = "GLADIATOR IS LOCKED";
  static constexpr float LockedMessageSeconds = 2.5f;
  static constexpr float FadeSeconds = 0.2f;
  static constexpr float NameRiseSeconds = 0.3f;
  // The class name's place while shown, and where it rises to as it fades out.
  static constexpr float NameY = 24, NameZ = -3, NameRiseY = 44;

  SlotState currentSlotState = SlotState::Unselected;
  EnumClass currentClassInSlot = EnumClass::WeaponShield;
  ::Engine::Handle<UIMiniCharacterSelectorController> characterSelectorController;
  ::Engine::Handle<UIEnchantmentController> enchantmentController;
  ::Engine::Handle<::Engine::UIItem> buttonSelect;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelClassName;
  // The plain plate is never changed by the slot.
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackgroundUnselected;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackgroundSelected;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackgroundLocked;
  ::Engine::Handle<::Engine::Sprite> spriteClassIcon;

  void Setup(EnumClass characterClass, bool isSelectedOnStart, bool isCharacterUnlocked);
  // The tap.
  void TryToSelect();
  // Instant looks.
  void SetAsSelected();
  void SetAsUnselected();
  // Animated looks; the unselected state is reached when the fade ends.
  void TweenAsSelected();
  void TweenAsUnselected();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindButtons(bool bind);
  bool IsSelectedSlot() const;
  void PlaceName(float alpha);
  ::Engine::Sequence look_;
};

}  // namespace Quenthal
