#pragma once
// One hero button of the party formation row: the hero's portrait, power (or
// class name in events), class attribute, order number, lock and greyed
// overlay, what a tap does in the row's modes, and every animation of the
// button: the pick of SelectHero and the pick-then-swap of ArrangeOrder,
// whose midpoint asks the row to store the new order.
//
// Rules it keeps:
//   - A button is Swappable or Swapping only while the row has a picked
//     button; every path that clears the pick returns the others to idle or
//     ends the swap.
//   - Handlers of the shared events (slotSelected, cancelSwap) are bound to
//     the button and removed when it goes inactive.
// Main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "balance/types/EnumClass.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/RunWide.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "screens/fight_entry/UIPartyFormationEnums.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class LocalizedTextMesh;
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class UIClassAvatarSetter;
class UIPartyFormationController;

class UIPartyFormationMember final : public ::Engine::Behaviour {
 public:
  using SlotState = EnumPartySlotState;
  using Label = ::Orvandel::Localization::TextMeshOutline;

  // Raised after a button was picked; the other buttons answer it.
  static inline ::Engine::Event<> slotSelected;
  // Raised to put picked and swappable buttons back to idle.
  static inline ::Engine::Event<> cancelSwap;
  // Put back to empty by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{slotSelected, cancelSwap};

  SlotState currentSlotState = SlotState::Idle;
  // The number shown on the button (1 = party slot 1).
  int32_t orderInParty = 0;
  // The hero's save class id, and the same hero as a class.
  int32_t currentClassId = 0;
  EnumClass currentMemberClass = EnumClass::WeaponShield;
  // The button's resting local x (its layout slot).
  float posX = 0;
  // Lets SetAsNotSelected act on a Selected button once.
  bool forceDeselection = false;

  // Set on the template.
  ::Engine::Handle<UIPartyFormationController> partyFormationController;
  ::Engine::Color colorBackgroundOriginal = ::Engine::Color::white();
  ::Engine::Color colorBackgroundSelected = ::Engine::Color::white();
  ::Engine::Color colorBackgroundSwappable = ::Engine::Color::white();
  ::Engine::Color colorBackgroundHeroNotSelected = ::Engine::Color::white();
  ::Engine::Color colorAvatarHeroNotSelected = ::Engine::Color::white();
  ::Engine::Color colorFlagHeroNotSelected = ::Engine::Color::white();
  ::Engine::Color colorFlagIconHeroNotSelected = ::Engine::Color::white();
  ::Engine::Handle<Label> labelOrderIndex;
  ::Engine::Handle<::Engine::GameObject> containerFormationNumber;
  ::Engine::Handle<::Engine::SlicedSprite> spriteMainBackground;
  ::Engine::Handle<::Engine::Sprite> spriteAvatarBackground;
  ::Engine::Handle<::Engine::Sprite> spriteAvatar;
  ::Engine::Handle<UIClassAvatarSetter> avatarSetter;
  ::Engine::Handle<::Engine::SlicedSprite> spriteDataBackground;
  ::Engine::Handle<::Engine::Sprite> spriteStatFlag;
  ::Engine::Handle<::Engine::Sprite> spriteStatIcon;
  ::Engine::Handle<Label> labelPower;
  // Optional.
  ::Engine::Handle<::Orvandel::Localization::LocalizedTextMesh> labelClassName;
  ::Engine::Handle<Label> labelClassAttribute;
  ::Engine::Handle<Label> labelTextDmgDealt;
  ::Engine::Handle<Label> labelDmgDealt;
  ::Engine::Handle<Label> labelTextGladiatorLocked;
  ::Engine::Handle<::Engine::Sprite> spriteLockIcon;
  ::Engine::Handle<::Engine::GameObject> containerCharacterInactive;
  ::Engine::Handle<::Engine::Transform> containerTweenContent;
  ::Engine::Handle<::Engine::UIItem> buttonSelect;
  ::Engine::Handle<::Engine::ParticleSystem> particleCharacterSelected;

  // Called by the row for each button it keeps.
  void Setup(int32_t order, int32_t classId, bool isSelectedOnStart);
  void SetInformations(int32_t classId);
  // Tap handler of buttonSelect.
  void OnClick();

  void Select();
  void SetAsNotSelected();
  void PrepareHeroSelected();
  void PrepareHeroNotSelected();
  void PrepareForSwap();
  void LoopedScale();
  void ReturnToIdle();
  // Raises cancelSwap.
  void CancelSwap();
  void SwapPlaces();
  void SwapSlotPlacement();
  void ChangeOrder();
  void FinishSwap();
  void StopSelectedParticles();

  // The index of the hub's menu hero of this button's class; 0 when none.
  int32_t GetSelectedClassIdCharacterSlot() const;

  // The id of the endless scale loop of a Swappable button.
  std::string LoopedScaleId() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The row's picked button, the other half of a swap.
  UIPartyFormationMember* Partner() const;
  // The hero may be tapped in the row's picker mode.
  bool MayPick() const;
  void BindSlotSelected(bool selectHero);
  void UnbindSlotSelected();
  void KillTweens();
  // Colour runs of one step replace the previous step's.
  void PlayColours(::Engine::Sequence colours);
  void PlayScale(float to, float duration, ::Engine::Ease ease, std::function<void()> done = {});

  // Which handler Setup put on slotSelected, so going inactive removes it.
  enum class SlotHandler : int32_t { None, SetAsNotSelected, PrepareForSwap };
  SlotHandler slotHandler_ = SlotHandler::None;
  // Running animations that a later step must stop.
  ::Engine::Tween scale_;
  ::Engine::Tween move_;
  ::Engine::Tween labels_;
  ::Engine::Tween colours_;
  // The selected button this one swaps with, from SwapPlaces to FinishSwap.
  ::Engine::Handle<UIPartyFormationMember> swapPartner_;
};

}  // namespace Quenthal
