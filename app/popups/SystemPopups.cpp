// The system popups' openers and presenting steps: settings, information,
// confirmation, pause, debug menu, connection error, language list and
// cutscenes theater. Parameters travel in the order each opener packs them.

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "app/popups/PopupHideLock.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/OpenerSteps.h"
#include "app/popups/PopupAction.h"
#include "balance/constants/VARNConstants.h"
#include "combat/fight/GameManager.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/utility/TextUtility.h"
#include "engine/core/Time.h"
#include "engine/text/StringFormat.h"
#include "core/logging/Log.h"
#include "engine/scene/SceneManager.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/OptionsController.h"
#include "screens/hub/TopHUDController.h"

namespace Quenthal {
namespace {

using Action = VARNPopupManager::Action;

bool InScene(std::string_view name) {
  const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
  return scene && scene->Name() == name;
}

}  // namespace

std::string VARNPopupManager::Localized(std::string_view key) {
  if (auto* locale = ::Orvandel::Core::Locale()) return locale->GetString(key);
  return std::string(key);
}

std::string VARNPopupManager::LocalizedFormat(std::string_view key, const std::string& argument) {
  const std::string text = Localized(key);
  try {
    return Engine::Format(text, argument);
  } catch (const Engine::FormatError& error) {
    ::Orvandel::Log::Error("The text of " + std::string(key) + " does not format: " + error.what());
    return text;
  }
}

// ---- Shared frame ---------------------------------------------------------------------

void VARNPopupManager::showPlainPopup(EnumPopup kind, Action callback, Action callbackHide) {
  PopupController* popup = instantiatePopup(kind);
  if (!popup) return;
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  popup->DestroyOnHide = true;
  presentPopup(popup, standardOnShown(popup, callback), standardOnHidden(popup, callbackHide),
               standardWhileHide(popup));
}

// ---- Options --------------------------------------------------------------------------

void VARNPopupManager::ShowOptions(Action callback, Action callbackHide) {
  if (PopupOpeners::VisibleOrAnimating(Options)) return;
  addPopupToQueue(EnumPopup::Options, request(&VARNPopupManager::showOptionsPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showOptionsPopup(Action callback, ActionList, ParameterList, Action callbackHide) {
  PopupController* popup = KeepOptionsAlive ? Options.Get() : nullptr;
  if (!popup) {
    popup = instantiatePopup(EnumPopup::Options);
    if (!popup) return;
    if (auto* options = popup->GetComponent<OptionsController>()) options->Setup();
  }
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  presentPopup(popup, standardOnShown(popup, callback), standardOnHidden(popup, callbackHide),
               standardWhileHide(popup));
  if (!KeepOptionsAlive) popup->DestroyOnHide = true;
  Options = popup;
}

// ---- Information ----------------------------------------------------------------------

void VARNPopupManager::ShowInformationPopup(const std::string& title, const std::string& body,
                                            const std::string& confirmationButtonMsg, Action okAction,
                                            Action callback, Action callbackHide, bool wrapAllowed,
                                            bool forceOrder) {
  // The opener's lock stands in for the presentation's and is released at
  // the entrance end; the request carries it, so a Clear can release it too.
  PopupAction made = request(&VARNPopupManager::showInformationPopup, std::move(callback), std::move(callbackHide),
                             {std::move(okAction)}, {title, body, wrapAllowed, confirmationButtonMsg, forceOrder});
  made.Hold(VARNBackButtonManager::Hold("Information request", true));
  addPopupToQueue(EnumPopup::Information, std::move(made), false);
}

void VARNPopupManager::showInformationPopup(Action callback, ActionList actions, ParameterList parameters,
                                            Action callbackHide) {
  const auto title = Param<std::string>(parameters, 0);
  const auto body = Param<std::string>(parameters, 1);
  const auto buttonText = Param<std::string>(parameters, 3);
  const bool forceOrder = Param<bool>(parameters, 4);
  PopupController* popup = instantiatePopup(EnumPopup::Information);
  if (!popup) return;
  float z = newDepth();
  if (forceOrder) z = InScene(VARNConstants::SplashSceneName) ? -275.0f : z - 150.0f;
  popup->GetTransform()->SetLocalPosition({0, 0, z});
  if (auto* label = popup->AdditionalLabel.Get()) label->SetTextDirectly(buttonText);
  const ActionList ok{ActionAt(actions, 0)};
  popup->SetGenericPopup(title, body, &ok);
  popup->DestroyOnHide = true;

  presentPopup(popup, standardOnShown(popup, callback, true),
               PopupHideLock::ReleaseThen(popup, standardOnHidden(popup, callbackHide)),
               PopupHideLock::TakeThen(popup, standardWhileHide(popup)));
}

// ---- Confirmation ---------------------------------------------------------------------

void VARNPopupManager::ShowConfirmationPopup(const std::string& title, const std::string& body,
                                             Action cancelAction, Action confirmationAction, Action callback,
                                             Action callbackHide, const std::string& bodyColor, bool forceOrder,
                                             bool addOverlayClick) {
  addPopupToQueue(EnumPopup::Confirmation,
                  request(&VARNPopupManager::showConfirmationPopup, std::move(callback), std::move(callbackHide),
                          {std::move(cancelAction), std::move(confirmationAction)},
                          {title, body, bodyColor, forceOrder, addOverlayClick}),
                  false);
}

void VARNPopupManager::showConfirmationPopup(Action callback, ActionList actions, ParameterList parameters,
                                             Action callbackHide) {
  PopupController* popup = instantiatePopup(EnumPopup::Confirmation);
  if (!popup) return;
  float z = newDepth();
  if (Param<bool>(parameters, 3)) z -= 150.0f;
  popup->GetTransform()->SetLocalPosition({0, 0, z});
  popup->AddDefaultOverlayClick = Param<bool>(parameters, 4, true);
  const ActionList buttons{ActionAt(actions, 0), ActionAt(actions, 1)};
  popup->SetGenericPopup(Param<std::string>(parameters, 0), Param<std::string>(parameters, 1), &buttons);
  popup->DestroyOnHide = true;
  presentPopup(popup, standardOnShown(popup, callback), standardOnHidden(popup, callbackHide),
               standardWhileHide(popup));
}

// ---- Pause ----------------------------------------------------------------------------

void VARNPopupManager::ShowPause(Action restartAction, Action exitAction, Action optionsAction, Action callback,
                                 Action callbackHide, bool useConfirmation) {
  if (PopupOpeners::VisibleOrAnimating(Pause)) return;

  struct PauseState {
    Engine::Handle<VARNPopupManager> manager;
    Action restartAction;
    Action exitAction;
  };
  auto state = std::make_shared<PauseState>(PauseState{this, restartAction, exitAction});

  // Leaving the pause by restart or exit: the pause's own back action hides
  // it; the game's time comes back before the fight is left, so a restart
  // that reloads the scene at once does not start at time scale 0.
  auto leave = [state](const Action& then) {
    if (auto* back = VARNBackButtonManager::Instance()) back->PerformLastAction();
    if (auto* manager = state->manager.Get()) manager->defaultActionOnResumeGame();
    then.InvokeIfSet();
  };
  auto confirmThenLeave = [state, leave, useConfirmation](const char* titleKey, const char* bodyKey,
                                                           Action then) {
    if (!useConfirmation) {
      leave(then);
      return;
    }
    auto* manager = state->manager.Get();
    if (!manager) return;
    auto confirmed = std::make_shared<bool>(false);
    manager->ShowConfirmationPopup(
        ::Orvandel::Utility::TextUtility::ToUpper(Localized(titleKey)), Localized(bodyKey), {},
        Action([confirmed] { *confirmed = true; }), {}, Action([confirmed, leave, then] {
          if (*confirmed) leave(then);
        }),
        "", false, true);
  };

  Action restart([state, confirmThenLeave] {
    confirmThenLeave("ID_RESTART", "ID_RESTART_BODY", state->restartAction);
  });
  Action options([state, optionsAction] {
    if (optionsAction) {
      optionsAction();
    } else if (auto* manager = state->manager.Get()) {
      manager->ShowOptions();
    }
  });
  Action exit([state, confirmThenLeave] { confirmThenLeave("ID_EXIT", "ID_EXIT_BODY", state->exitAction); });

  const PresentingMethod present =
      restartAction ? &VARNPopupManager::showPausePopup : &VARNPopupManager::showPausePopupNoRestart;
  addPopupToQueue(EnumPopup::Pause,
                  request(present, std::move(callback), std::move(callbackHide), {Action{}, restart, options, exit}),
                  false);
}

void VARNPopupManager::showPausePopup(Action callback, ActionList actions, ParameterList parameters,
                                      Action callbackHide) {
  showPausePopupShared(EnumPopup::Pause, std::move(callback), std::move(actions), std::move(parameters),
                       std::move(callbackHide));
}

void VARNPopupManager::showPausePopupNoRestart(Action callback, ActionList actions, ParameterList parameters,
                                               Action callbackHide) {
  showPausePopupShared(EnumPopup::Pause, std::move(callback), std::move(actions), std::move(parameters),
                       std::move(callbackHide));
}

void VARNPopupManager::showPausePopupShared(EnumPopup templateKind, Action callback, ActionList actions,
                                            ParameterList, Action callbackHide) {
  PopupController* popup = KeepPauseAlive ? Pause.Get() : nullptr;
  if (!popup) {
    popup = instantiatePopup(templateKind);
    if (!popup) return;
  }
  popup->Type = EnumPopup::Pause;
  if (GameManager::CurrentGameMode != GameMode::MultiPlayerRealTime) Engine::Time::SetTimeScale(0);

  if (actions.empty()) actions.resize(1);
  if (!actions[0]) {
    Engine::Handle<VARNPopupManager> self(this);
    PopupHandle handle(popup);
    actions[0] = Action([self, handle] {
      PopupController* pause = handle.Get();
      if (!pause) return;
      Action resume([self] {
        if (self) self->defaultActionOnResumeGame();
      });
      pause->Hide(resume, false, Engine::Ease::InBack, 0.35f, false);
      // Its back action leaves the stack at once.
      if (auto* back = VARNBackButtonManager::Instance(); back && pause->standardBackAction)
        back->RemoveAction(pause->standardBackAction);
    });
  }
  IsPaused = true;
  popup->SetButtonActions(actions);
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  presentPopup(popup, standardOnShown(popup, callback), standardOnHidden(popup, callbackHide),
               standardWhileHide(popup));
  if (!KeepPauseAlive) popup->DestroyOnHide = true;
  Pause = popup;
}

// ---- Debug menu -----------------------------------------------------------------------

void VARNPopupManager::ShowDebugMenu(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::Debug, request(&VARNPopupManager::showDebugMenu, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showDebugMenu(Action callback, ActionList, ParameterList, Action callbackHide) {
  PopupController* popup = instantiatePopup(EnumPopup::Debug);
  if (!popup) return;
  popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  presentPopup(popup, standardOnShown(popup, callback),
               PopupHideLock::ReleaseThen(popup, standardOnHidden(popup, callbackHide)),
               PopupHideLock::TakeThen(popup, standardWhileHide(popup)));
}

// ---- Connection error -----------------------------------------------------------------

void VARNPopupManager::ShowNoInternetInformationPopup(Action okAction, Action callbackHide, bool wrapAllowed) {
  // No on-shown callback: the caller gives none.
  addPopupToQueue(EnumPopup::NoInternet,
                  request(&VARNPopupManager::showNoInternetInformationPopup, {}, std::move(callbackHide),
                          {std::move(okAction)},
                          {std::string("ID_MULTIPLAYER_ERROR_TITLE"), std::string("ID_INTERNET_NOT_REACHABLE"),
                           wrapAllowed}),
                  false);
}

void VARNPopupManager::showNoInternetInformationPopup(Action callback, ActionList actions,
                                                      ParameterList parameters, Action callbackHide) {
  // The key stays off from here until the popup has hidden; the popup holds
  // the lock, so it comes back however the popup ends.
  Engine::LockToken lock = VARNBackButtonManager::Hold("popup NoInternet: presented until hidden");
  PopupController* popup = instantiatePopup(EnumPopup::NoInternet);
  if (!popup) return;
  popup->HoldUntilHidden(std::move(lock));
  const ActionList ok{ActionAt(actions, 0)};
  popup->SetGenericPopup(Localized(Param<std::string>(parameters, 0)), Localized(Param<std::string>(parameters, 1)),
                         &ok);
  // In front of the hub's top bar; by the depth rule where there is none.
  MenuManager* menu = MenuManager::Instance();
  TopHUDController* topBar = menu ? menu->TopHUD.Get() : nullptr;
  if (topBar)
    popup->GetTransform()->SetPosition({0, 0, topBar->GetTransform()->Position().z - 20.0f});
  else
    popup->GetTransform()->SetLocalPosition({0, 0, newDepth()});
  popup->DestroyOnHide = true;
  Action onHidden = standardOnHidden(popup, callbackHide);
  PopupHandle handle(popup);
  presentPopup(popup, standardOnShown(popup, callback), Action([onHidden, handle] {
                 onHidden();
                 if (PopupController* p = handle.Get()) p->ReleaseUntilHidden();
               }),
               standardWhileHide(popup));
}

// ---- Language list and cutscenes theater -----------------------------------------------

void VARNPopupManager::ShowLanguageSelectionPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::LanguageSelection, request(&VARNPopupManager::showLanguageSelectionPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showLanguageSelectionPopup(Action callback, ActionList, ParameterList,
                                                  Action callbackHide) {
  showPlainPopup(EnumPopup::LanguageSelection, std::move(callback), std::move(callbackHide));
}

void VARNPopupManager::ShowCutscenesTheaterPopup(Action callback, Action callbackHide) {
  addPopupToQueue(EnumPopup::CutscenesTheater, request(&VARNPopupManager::showCutscenesTheaterPopup, std::move(callback), std::move(callbackHide)),
                  false);
}

void VARNPopupManager::showCutscenesTheaterPopup(Action callback, ActionList, ParameterList,
                                                 Action callbackHide) {
  showPlainPopup(EnumPopup::CutscenesTheater, std::move(callback), std::move(callbackHide));
}

}  // namespace Quenthal
