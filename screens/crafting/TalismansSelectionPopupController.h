#pragma once
// The talisman selection: the collection of the eight talismans over a
// woven background, each button opening its talisman's details. Closing
// redraws the open inventory's talisman view at once and, when a talisman
// was upgraded or changed hands in the details, rebuilds the heroes' skills
// and saves the hero records.
//
// Rules it keeps:
//   - Closing does nothing while the back key is locked; a close holds one
//     level until HidePopup, or until the screen goes.
//   - On a screen wider than 1.75 : 1 the buttons fit, so the scroll area
//     stands centred and switched off.
// Main thread.

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "screens/ScreenStandIn.h"
#include "screens/crafting/TalismansSelectionPopupTweens.h"

namespace Engine {
class UIItem;
class UIScrollArea;
}  // namespace Engine

namespace Quenthal {

class PopupController;
class UITalismanButton;

class TalismansSelectionPopupController final : public ScreenController<TalismansSelectionPopupTweens> {
 public:
  using Action = ::Engine::Delegate<void()>;
  static constexpr float WideAspect = 1.75f;

  // ---- Set by the template ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<::Engine::UIItem> buttonClose;
  std::vector<::Engine::Handle<UITalismanButton>> talismanButtons;
  ::Engine::Handle<::Engine::UIScrollArea> scrollArea;

  void Setup();
  void SetScroll();
  void SetupBack();
  void InitiateHidePopup();
  void HidePopup();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindButtons(bool bind);
  ::Engine::LockToken closeLock_;
  Action backAction_;
};

}  // namespace Quenthal
