#pragma once
// The potion cauldron screen: the recipe cards and their detailed view on
// the right, the boiling cauldron on the left, the collected-resources
// panel with its toggle button and the close button. The set-up fills the
// cards; closing (the close button or the back key) is refused while the
// back key is held (the entrance, a brew, the detailed view's slide or a
// close already under way), plays the exit and hides the popup, stopping
// the cauldron's bubbles.
// Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "screens/ScreenStandIn.h"
#include "screens/crafting/potions/PotionsCreationPopupTweens.h"

namespace Engine {
class UIItem;
}

namespace Quenthal {

class PopupController;
class UICollectedResources;
class UIPotionsRecipesController;

class PotionsCreationPopupController final : public ScreenController<PotionsCreationPopupTweens> {
 public:
  using Action = ::Engine::Delegate<void()>;
  static constexpr float HideSeconds = 0.35f;

  // ---- Set by the template ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<UIPotionsRecipesController> potionsRecipesController;
  ::Engine::Handle<UICollectedResources> collectedResources;
  ::Engine::Handle<::Engine::UIItem> buttonClose, buttonCollectedResources;

  void Setup();
  void SetupBack();
  void InitiateHidePopup();
  void HidePopup();
  // Whether a close is under way (from the accepted tap to the hide).
  bool IsClosing() const { return closeLock_.IsHeld(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BindButtons(bool bind);
  void ToggleResources();
  Action backAction_;
  ::Engine::LockToken closeLock_;
};

}  // namespace Quenthal
