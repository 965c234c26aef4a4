#pragma once
// The inventory swap: two simple hero selectors, one a side, and a swap
// button that takes two taps (the first arms a pulsing confirmation, the
// second exchanges the two heroes' whole inventories for diamonds). A switch
// decides whether the items take their enchantments along; its position is
// a device preference, outside the cloud save. After a swap, or on the back
// key, the screen leaves and the hero inventory of the current party slot
// opens again.
//
// Rules it keeps:
//   - The price is read again at every use: the label, the balance test,
//     the analytics event and the exchange.
//   - Any change of either side disarms the confirmation; nothing is paid
//     before the second tap.
//   - A close while the back key is locked does nothing; a close holds one
//     back-key level until the inventory's entrance gives it back.
//   - The confirmation's loops carry this popup's instance id, so two
//     copies never stop each other's.
// Main thread.

#include <string>

#include "balance/types/EnumClass.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class PopupController;
class SwapCharacterInventoryPopupController;
class UIObjectPositionToTextMesh;
class UISimpleCharacterSelectorController;

class SwapCharacterInventoryPopupTweens final : public ScreenTweens {
 public:
  static constexpr float BackgroundAlphaShown = 0.85f;
  static constexpr float ContentScaleHidden = 0.9f;

  // ---- Set by the template ----
  ::Engine::Handle<SwapCharacterInventoryPopupController> popupController;
  ::Engine::Handle<::Engine::Sprite> spriteBackground;
  ::Engine::Handle<::Engine::Transform> containerContentMain;
  float sPosContentMain = 520;
  float ePosContentMain = 0;

  // In: started by the popup manager once the popup is shown; it ends by
  // giving back the request's back-key level. Out: ends with HidePopup.
  void TweenScreen(EnumTweenDirection direction);
  // The content hidden at its start place.
  void PrepareScreen();
  void InPopup();
  void OutPopup();
  // Joined to the sequence when inPopup, appended otherwise.
  void TweenBackgroundAlpha(::Engine::Sequence& sequence, float alpha, bool inPopup);
  void InContainerContentMain(::Engine::Sequence& sequence);
  void OutContainerContentMain(::Engine::Sequence& sequence);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ::Engine::Sequence run_;
};

class SwapCharacterInventoryPopupController final : public ScreenController<SwapCharacterInventoryPopupTweens> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Action = ::Engine::Delegate<void()>;

  static constexpr const char* SwapEnchantsKey = "isSwapEnchantsEnabled";
  static constexpr float MessageSeconds = 2.5f;
  static constexpr float PadRestY = 5, PadArmedY = 32, MaskArmedAlpha = 0.7f, MaskZ = -0.01f;
  static constexpr const char* ConfirmationId = "ButtonSwapConfirmation";
  static constexpr const char* ConfirmationAlphaId = "ButtonSwapConfirmationAlpha";

  // ---- Set by the template ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<UISimpleCharacterSelectorController> characterSelectorControllerLeft;
  ::Engine::Handle<UISimpleCharacterSelectorController> characterSelectorControllerRight;
  ::Engine::Handle<Label> labelInstruction;
  ::Engine::Handle<Label> labelSelectedCharacterLeft, labelSelectedCharacterRight;
  ::Engine::Handle<Label> labelSelectedCharacterPowerLeft, labelSelectedCharacterPowerRight;
  ::Engine::Handle<::Engine::Sprite> spriteClassIconLeft, spriteClassIconRight;
  ::Engine::Handle<::Engine::GameObject> containerArrows;
  ::Engine::Handle<::Engine::UIItem> buttonSwap;
  ::Engine::Handle<::Engine::SlicedSprite> spriteButtonSwapBg;
  ::Engine::Handle<Label> labelButtonSwapText, labelButtonSwapPrice;
  ::Engine::Handle<::Engine::Sprite> spriteButtonSwapCurrencyIcon;
  ::Engine::Handle<UIObjectPositionToTextMesh> labelButtonSwapPricePosToTm;
  ::Engine::Handle<::Engine::Sprite> spriteButtonSwapBgPad;
  ::Engine::Handle<Label> labelTextSwapConfirmation;
  ::Engine::Handle<::Engine::Sprite> spriteButtonSwapMask;
  ::Engine::Handle<::Engine::UIItem> buttonToggleEnchants;
  ::Engine::Handle<Label> labelButtonToggleEnchants;
  // The frame's close button, which closes through the screen's exit.
  ::Engine::Handle<::Engine::UIItem> buttonClose;

  // ---- State ----
  bool isSwapButtonConfirmationActive = false;
  bool isSwapPossible = false;

  static bool isSwapEnchantsEnabled();
  static void SetisSwapEnchantsEnabled(bool enabled);

  void Setup();
  void OnCharacterChangeLeft();
  void OnCharacterChangeRight();
  void TryToSwap();
  void ToggleEnchantsSwap();
  void SwapInventory();
  void SetIsSwapPossible();
  void SetSwapButton();
  void SetSwapButtonAsEnabled();
  void SetSwapButtonAsDisabled();
  void EnableEnchantsSwap();
  void DisableEnchantsSwap();
  void TweenButtonEnchantConfirmationToActive();
  void TweenButtonEnchantConfirmationToNormal();
  void PreparButtonEnchantConfirmationElements();
  void ResetButtonEnchantConfirmationElements();
  void InitiateHidePopup();
  void SetupBack();
  void HidePopup();

  // "iconClass" + the class's enumerator name.
  static std::string ClassIconName(EnumClass characterClass);
  std::string SequenceId(const char* name) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind(bool bind);
  void OnCharacterChange(bool left);
  ::Engine::LockToken closeLock_;
};

}  // namespace Quenthal
