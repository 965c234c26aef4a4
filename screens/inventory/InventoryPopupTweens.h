#pragma once
// The inventory screen's motion: its parts slide in from and out to the
// screen's edges, the ingot counter fades in and out, the evolve-all button
// rises from behind its place once the entrance is over, and the inventory
// tutorials hold the back key through the entrance and put up their hints
// at its end.
//
// Rules it keeps:
//   - Each opening starts from the outer poses PrepareScreen sets as the
//     screen is shown (the object becomes active).
//   - A new In or Out replaces the run still going; the replaced run's end
//     steps and callback never run.
//   - The tutorial's back-key levels are tokens: each goes back in its hint
//     step, or at an Out, or when this object goes; never twice.
//   - Every part may be missing from the template; what is missing is skipped.
// Durations and eases are the shared entrance and exit ones. On unscaled
// time, like every screen animation. Main thread.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class InventoryPopupControllerNew;
class SpriteGrayscale;

class InventoryPopupTweens : public ScreenTweens {
 public:
  using Anchor = ::Engine::Handle<::Engine::Transform>;
  using Object = ::Engine::Handle<::Engine::GameObject>;
  using Label = ::Orvandel::Localization::TextMeshOutline;

  static constexpr const char* ShowCurrencyIngotsId = "ShowCurrencyIngots";
  // The in sequence's parts that wait: the class slots, then the statistics.
  static constexpr float DelayContainerHeroAvatars = 0.05f;
  static constexpr float DelayContainerHeroStatistics = 0.1f;
  static constexpr float CurrencyIngotsSeconds = 0.25f;
  static constexpr float CurrencyIngotsIconInsertAt = 0.1f;
  static constexpr float CurrencyIngotsIconHideSeconds = 0.2f;
  // The evolve-all button's inner and outer places (local y), and the depth
  // that keeps it behind its neighbours while out.
  static constexpr float PosButtonEvolveAllIn = -100;
  static constexpr float PosButtonEvolveAllOut = -56;
  static constexpr float DepthButtonEvolveAllOut = 6;
  static constexpr float ScaleOut = 0.7f;

  // ---- Set by the template ----
  ::Engine::Handle<InventoryPopupControllerNew> inventoryPopupController;
  Anchor buttonClose;
  Anchor containerHeroAvatars;
  Anchor containerHeroAvatar1;
  Anchor containerHeroAvatar2;
  Anchor containerHeroAvatar3;
  Anchor containerHeroStatistics;
  Anchor buttonEvolveAll;
  Anchor buttonSelectCharacters;
  ::Engine::Handle<::Engine::Sprite> spriteSelectCharactersBackground;
  ::Engine::Handle<::Engine::Sprite> spriteSelectCharactersIcon;
  ::Engine::Handle<Label> labelSelectCharacters;
  Anchor containerEquipmentSlots;
  Object containerEquipmentSlotHelmet;
  Object containerEquipmentSlotArmor;
  Object containerEquipmentSlotWeapon;
  Object containerEquipmentSlotAdditionalGear;
  Anchor containerScrollItems;
  ::Engine::Handle<::Engine::SlicedSprite> spriteBackgroundCurrencyIngots;
  ::Engine::Handle<::Engine::Sprite> spriteIconCurrencyIngots;
  ::Engine::Handle<Label> labelCurrencyIngots;
  // Found on the icon when this object is created.
  ::Engine::Handle<SpriteGrayscale> grayscaleSelectCharactersIcon;

  // Outer (s) and inner (e) places: local y of the close button, the class
  // slots and the list; local x of the statistics and the equipment.
  float sPosButtonClose = 40;
  float ePosButtonClose = -39;
  float sPosContainerHeroAvatars = 65;
  float ePosContainerHeroAvatars = -55;
  float sPosContainerHeroStatistics = -390;
  float ePosContainerHeroStatistics = 165;
  float sPosContainerEquipmentSlots = 340;
  float ePosContainerEquipmentSlots = -215;
  float sPosContainerScrollItems = -200;
  float ePosContainerScrollItems = 155;

  // The outer poses, the hero-selection button's look, the ingots hidden.
  void PrepareScreen();
  // In: the ingots (with more than one hero class), the in sequence, then
  // evolve-all when an item can evolve and the request's back-key levels
  // back; the callback is not used. Out: evolve-all out when shown, then the
  // out sequence and the callback, or the screen's HidePopup without one.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
  void InPopup(Callback callback);
  void OutPopup(Callback callback);
  void ShowCurrencyIngots();
  void HideCurrencyIngots();
  void InButtonEvolveAll();
  // Also the central state's, once nothing is left to evolve.
  void OutButtonEvolveAll();
  // One back-key level for each inventory tutorial that is on.
  void SetLockIfTutorial();
  // The hints of the tutorial that is on; each gives its level back.
  void SetTutorialElements();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  InventoryPopupControllerNew* Screen() const;
  void SetEquipmentSlotsActive(bool active) const;
  void SetPartsActive(bool active) const;
  void ReleaseTutorialLocks();

  ::Engine::Sequence run_;
  ::Engine::Sequence showIngots_;
  ::Engine::Sequence hideIngots_;
  ::Engine::Sequence evolveAll_;
  ::Engine::LockToken upgradeTutorialLock_;
  ::Engine::LockToken newItemTutorialLock_;
};

}  // namespace Quenthal
