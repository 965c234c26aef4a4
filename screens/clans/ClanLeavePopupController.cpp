#include "screens/clans/ClanLeavePopupController.h"

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "engine/ui/ClickBindings.h"

namespace Quenthal {

void ClanLeavePopupController::Show(Action acceptAction) {
  accept = std::move(acceptAction);
  HookSetupBack();
  okClick = false;
}

void ClanLeavePopupController::OKClick() {
  // Counted only when the close really starts: one refused (the popup still
  // entering, or already closing after Close) must not leave the clan.
  if (VARNBackButtonManager::IsLockedNow()) return;
  okClick = true;
  InitiateHidePopup();
}

void ClanLeavePopupController::Hidden() {
  if (!okClick || !accept) return;
  // Once only: the popup goes at the end of this frame.
  const Action run = std::exchange(accept, Action{});
  run();
}

void ClanLeavePopupController::OnEnable() { Bind(true); }

void ClanLeavePopupController::OnDisable() { Bind(false); }

void ClanLeavePopupController::Bind(bool bind) {
  using Method = void (ClanLeavePopupController::*)();
  const std::pair<::Engine::Handle<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonClose, &ClanLeavePopupController::CloseClick}, {&buttonOk, &ClanLeavePopupController::OKClick}};
  ::Engine::BindClicks(this, buttons, bind);
}

}  // namespace Quenthal
