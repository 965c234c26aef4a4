#pragma once
// The leave-clan confirmation, asked before the player leaves his clan
// (the settings form's leave button, or a join of another clan). OK closes
// it and, once it has hidden, runs the action it was shown with; its close
// button and the back key close it and run nothing. Main thread.

#include "screens/clans/ClanFormPopupController.h"

namespace Engine {
class UIItem;
}

namespace Quenthal {

class ClanLeavePopupController final : public ClanFormPopupController {
 public:
  // Run after the hide when OK was pressed.
  Action accept;
  bool okClick = false;
  ::Engine::Handle<::Engine::UIItem> buttonClose, buttonOk;

  // Run by the popup framework as it builds the popup.
  void Show(Action acceptAction);
  void CloseClick() { InitiateHidePopup(); }
  void OKClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Hidden() override;

 private:
  void Bind(bool bind);
};

}  // namespace Quenthal
