#pragma once
// The mythic forge: the list of unforged mythic entries, the anvil with the
// selected entry's price and requirement, the forge button, the collected
// resources panel and the bubbling background. Its set-up puts the top bar's
// currency counters to the right and fills the list; closing (the close
// button or the back key) plays the exit, and HidePopup stops the bubbles,
// gives the borrowed icons back to their pool and puts the top bar back.
//
// Rules it keeps:
//   - Closing does nothing while the back key is locked; a close holds one
//     back-key level until HidePopup, or until the screen goes.
//   - The icons and the top bar are given back also when the screen goes
//     mid-entrance or mid-exit.
// Main thread; `instance` names the newest forge.

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Vector3.h"
#include "screens/ScreenStandIn.h"
#include "screens/crafting/MythicForgePopupTweens.h"
#include "screens/crafting/UIMythicItemsController.h"

namespace Engine {
class UIItem;
}  // namespace Engine

namespace Quenthal {

class PopupController;
class UICollectedResources;

class MythicForgePopupController final : public ScreenController<MythicForgePopupTweens>,
                                         public ::Engine::SceneSingleton<MythicForgePopupController> {
 public:
  using Action = ::Engine::Delegate<void()>;

  static MythicForgePopupController* instance() { return Instance(); }

  // ---- Set by the template ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<UIMythicItemsController> mythicItemsController;
  ::Engine::Handle<UICollectedResources> collectedResources;
  ::Engine::Handle<::Engine::UIItem> buttonClose, buttonCollectedResources;

  ::Engine::Vector3 originalCurrenciesPos{0, 0, 0};

  void Setup();
  void SetupBack();
  void InitiateHidePopup();
  void HidePopup();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BindButtons(bool bind);
  void ToggleResources();
  // Bubbles stopped, icons given back, top bar restored: once.
  void GiveBack();
  bool holdsTopBar_ = false;
  ::Engine::LockToken closeLock_;
  Action backAction_;
};

}  // namespace Quenthal
