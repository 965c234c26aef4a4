// The system popups' openers and presenting steps: information,
// confirmation, debug menu, language list and cutscenes theater. The
// settings, the pause and the connection error are the hub's
// (screens/hub/HubPopups.cpp).

#include "app/popups/SystemPopups.h"

#include <string>
#include <utility>

#include "app/popups/PopupController.h"
#include "app/popups/PopupHideLock.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "balance/constants/VARNConstants.h"
#include "core/logging/Log.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;

bool InScene(std::string_view name) {
  const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
  return scene && scene->Name() == name;
}

// An answer given while the question still opens closes it at once: it is
// answered and must not wait to be answered twice, and its presentation
// gives back its locks now (a quit would otherwise end the game holding
// them). A close button alone does nothing during the entrance.
Action ClosingOnAnswer(PopupController& popup, Action answer) {
  if (!answer) return answer;
  Engine::Handle<PopupController> question(&popup);
  return Action([question, answer = std::move(answer)] {
    answer();
    PopupController* p = question.Get();
    if (p && p->IsWhileAnimation() && !p->IsVisible() && !p->IsWhileHiding) p->HideClickInstantForced();
  });
}

}  // namespace

// ---- Shared frame ---------------------------------------------------------------------

void VARNPopupManager::showPlainPopup(EnumPopup kind, Action callback, Action callbackHide) {
  presentFreshPopup({kind, newDepth(), std::move(callback), std::move(callbackHide)}, {});
}

// ---- Information ----------------------------------------------------------------------

void VARNPopupManager::ShowInformationPopup(const std::string& title, const std::string& body,
                                            const std::string& confirmationButtonMsg, Action okAction,
                                            Action callback, Action callbackHide, bool wrapAllowed,
                                            bool forceOrder) {
  // The opener's lock stands in for the presentation's and is released at
  // the entrance end; the request carries it, so a Clear can release it too.
  PopupAction made = request(&VARNPopupManager::showInformationPopup,
                             InformationPopupRequest{title, body, confirmationButtonMsg, std::move(okAction),
                                                     wrapAllowed, forceOrder},
                             std::move(callback), std::move(callbackHide));
  made.Hold(VARNBackButtonManager::Hold("Information request", true));
  addPopupToQueue(EnumPopup::Information, std::move(made), false);
}

void VARNPopupManager::showInformationPopup(const InformationPopupRequest& request, Action callback,
                                            Action callbackHide) {
  float z = newDepth();
  if (request.forceOrder) z = InScene(VARNConstants::SplashSceneName) ? -275.0f : z - 150.0f;
  presentFreshPopup({EnumPopup::Information, z, {}, callbackHide},
                    [&](PopupController& popup, PresentSteps& steps) {
                      if (auto* label = popup.AdditionalLabel.Get())
                        label->SetTextDirectly(request.confirmationButtonMsg);
                      const ActionList ok{request.okAction};
                      popup.SetGenericPopup(request.title, request.body, &ok);
                      steps.onShown = standardOnShown(&popup, callback, true);
                      steps.onHidden = PopupHideLock::ReleaseThen(&popup, std::move(steps.onHidden));
                      steps.whileHide = PopupHideLock::TakeThen(&popup, std::move(steps.whileHide));
                    });
}

// ---- Confirmation ---------------------------------------------------------------------

void VARNPopupManager::ShowConfirmationPopup(const std::string& title, const std::string& body,
                                             Action cancelAction, Action confirmationAction, Action callback,
                                             Action callbackHide, const std::string& bodyColor, bool forceOrder,
                                             bool addOverlayClick) {
  addPopupToQueue(EnumPopup::Confirmation,
                  request(&VARNPopupManager::showConfirmationPopup,
                          ConfirmationPopupRequest{title, body, std::move(cancelAction), std::move(confirmationAction),
                                                   bodyColor, forceOrder, addOverlayClick},
                          std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showConfirmationPopup(const ConfirmationPopupRequest& request, Action callback,
                                             Action callbackHide) {
  float z = newDepth();
  if (request.forceOrder) z -= 150.0f;
  presentFreshPopup({EnumPopup::Confirmation, z, std::move(callback), std::move(callbackHide)},
                    [&](PopupController& popup, PresentSteps&) {
                      popup.AddDefaultOverlayClick = request.addOverlayClick;
                      const ActionList buttons{ClosingOnAnswer(popup, request.cancelAction),
                                               ClosingOnAnswer(popup, request.confirmationAction)};
                      popup.SetGenericPopup(request.title, request.body, &buttons);
                    });
}

// ---- Debug menu -----------------------------------------------------------------------

void VARNPopupManager::ShowDebugMenu(Action callback, Action callbackHide) {
  // Its switches wipe, grant and unlock: no player's build opens it.
  if (!::Engine::Application::IsDeveloperBuild()) {
    ::Orvandel::Log::Error("Debug menu: ShowDebugMenu is refused outside developer builds");
    return;
  }
  addPopupToQueue(EnumPopup::Debug,
                  request(&VARNPopupManager::showDebugMenu, std::move(callback), std::move(callbackHide)), false);
}

void VARNPopupManager::showDebugMenu(Action callback, Action callbackHide) {
  // Not destroyed on hide: the menu's template decides.
  PopupController* popup = instantiatePopup(EnumPopup::Debug);
  if (!popup) return;
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  presentPopup(popup, standardOnShown(popup, callback),
               PopupHideLock::ReleaseThen(popup, standardOnHidden(popup, callbackHide)),
               PopupHideLock::TakeThen(popup, standardWhileHide(popup)));
}

// ---- Language list and cutscenes theater -----------------------------------------------

void VARNPopupManager::ShowLanguageSelectionPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::LanguageSelection,
                  request(&VARNPopupManager::showLanguageSelectionPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showLanguageSelectionPopup(Action callback, Action callbackHide) {
  showPlainPopup(EnumPopup::LanguageSelection, std::move(callback), std::move(callbackHide));
}

void VARNPopupManager::ShowCutscenesTheaterPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::CutscenesTheater,
                  request(&VARNPopupManager::showCutscenesTheaterPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showCutscenesTheaterPopup(Action callback, Action callbackHide) {
  showPlainPopup(EnumPopup::CutscenesTheater, std::move(callback), std::move(callbackHide));
}

}  // namespace Quenthal
