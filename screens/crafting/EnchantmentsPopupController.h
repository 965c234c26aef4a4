#pragma once
// The enchanting screen: the four tome balances, the mini hero selector, the
// picked hero's enchantable items and the enchanting panel. Its set-up puts
// the top bar's currency counters to the right, fills the tome counts, makes
// the hero row and fills the list; closing (the close button or the back
// key) plays the exit and HidePopup puts the top bar back as it was.
//
// Rules it keeps:
//   - Closing does nothing while the back key is locked; a close holds one
//     back-key level until HidePopup, or until the screen goes.
//   - The currency counters get back the local place they had at set-up,
//     and the top bar its buttons and full look, also when the screen goes
//     mid-entrance or mid-exit.
// Main thread; Instance is set when created and cleared when destroyed.

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector3.h"
#include "screens/ScreenStandIn.h"
#include "screens/crafting/EnchantmentsPopupTweens.h"
#include "screens/crafting/enchanting/UIEnchantedItemsController.h"

namespace Engine {
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class PopupController;
class UIMiniCharacterSelectorController;

class EnchantmentsPopupController final : public ScreenController<EnchantmentsPopupTweens>,
                                          public ::Engine::SceneSingleton<EnchantmentsPopupController> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Action = ::Engine::Delegate<void()>;

  // ---- Set by the template ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<UIEnchantedItemsController> enchantedItemsController;
  ::Engine::Handle<UIEnchantmentController> enchantmentController;
  ::Engine::Handle<UIMiniCharacterSelectorController> miniCharacterSelectorController;
  ::Engine::Handle<::Engine::UIItem> buttonClose;
  ::Engine::Handle<Label> labelIceTomCount, labelElectricityTomCount, labelPoisonTomCount, labelFireTomCount;

  // The currency counters' local place before the set-up moved them.
  ::Engine::Vector3 originalCurrenciesPos{0, 0, 0};

  // The popup manager's set-up of the screen.
  void Setup();
  // The four balances into their labels.
  void SetBooksAmount();
  // Run by the popup once its own back action is pushed.
  void SetupBack();
  // The close button's and the back key's action.
  void InitiateHidePopup();
  // The end of the exit.
  void HidePopup();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BindButtons(bool bind);
  // The counters to their place, the currency buttons on, the full bar
  // shown: once, by HidePopup or by the screen going before it.
  void GiveTopBarBack();
  // From the set-up that moved the bar until it is given back.
  bool holdsTopBar_ = false;
  ::Engine::LockToken closeLock_;
  Action backAction_;
};

}  // namespace Quenthal
