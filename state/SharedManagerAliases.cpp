// The save's data-point alias for the platform game-services account, the
// player's answer to a data conflict, and the expired game-host session.
//
// [SECTION] the core's services
// [SECTION] the game-host session
// [SECTION] the alias
// [SECTION] the data conflict

#include <memory>
#include <string>
#include <utility>

#include "core/Core.h"
#include "core/ICoreService.h"
#include "core/logging/Log.h"
#include "core/services/IPluginsService.h"
#include "data/IDataConflict.h"
#include "data/IDataService.h"
#include "data/consent/IConsentService.h"
#include "data/datapoints/DataPointService.h"
#include "data/gamehost/GameHostClient.h"
#include "engine/core/Application.h"
#include "state/LocalText.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

// One conflict's dialogue, shared by the callbacks of its popups. A fresh
// one is made each time the question starts again.
struct SharedManager::DataConflictAnswer {
  // None in the dialogue without a conflict.
  std::shared_ptr<::Orvandel::Data::IDataConflict> conflict;
  bool fake = false;
  // A choice has been applied to the conflict.
  bool usedContainer = false;
  // The new-game warning follows the conflict popup.
  bool showConfirmationPopup = false;
  // The player went back from the warning: the question starts again.
  bool showDataConflictPopupAgain = false;
  // The player keeps the device progress.
  bool isRefused = true;
  // The warning popup's accept, cancel and hide. They hold the dialogue
  // weakly; the popup's own callbacks keep it.
  std::function<void()> accept, cancel, hide;
};

namespace {

using N = SharedManagerNeighbours;
using ::Orvandel::Privacy::ConsentStatus;
using ::Orvandel::Privacy::ConsentType;

// ---------------------------------------------------------------- [SECTION] the core's services

// Nothing to reach before the core runs or after it stopped.
::Orvandel::GameHost::GameHostClient* GameHost() {
  return ::Orvandel::Core::IsInitialized() ? ::Orvandel::Core::GetService<::Orvandel::GameHost::GameHostClient>()
                                           : nullptr;
}

::Orvandel::Data::IDataService* DataService() {
  return ::Orvandel::Core::IsInitialized() ? ::Orvandel::Core::Data() : nullptr;
}

::Orvandel::DataPoints::DataPointService* DataPoints() {
  return ::Orvandel::Core::IsInitialized() ? ::Orvandel::Core::GetService<::Orvandel::DataPoints::DataPointService>()
                                           : nullptr;
}

::Orvandel::Privacy::IConsentService* Consent() {
  return ::Orvandel::Core::IsInitialized() ? ::Orvandel::Core::GetService<::Orvandel::Privacy::IConsentService>()
                                           : nullptr;
}

PM::CoreModule::IGameServices* GameServices() {
  if (!::Orvandel::Core::IsInitialized()) return nullptr;
  auto* plugins = ::Orvandel::Core::Plugins();
  return plugins ? plugins->GameServices() : nullptr;
}

// The data service's own start, which only an asynchronous service reports.
::Orvandel::IAsyncCoreService* AsyncDataService() { return dynamic_cast<::Orvandel::IAsyncCoreService*>(DataService()); }

// Subscribes once however often it is asked: bound delegates compare equal.
template <class Event, class Handler>
void SubscribeOnce(Event& event, const Handler& handler) {
  event.Remove(handler);
  event.Add(handler);
}

const std::string& AliasName() {
  static const std::string alias{VARNConstants::GameServicesDataPointKey};
  return alias;
}

bool DeactivateTutorialOverlay() {
  if (!N::TutorialOverlayActive || !N::TutorialOverlayActive()) return false;
  N::SetTutorialOverlayActive.IfPresent(false);
  return true;
}

// The game-host connection cannot go on: the player restarts the game.
void ShowRestartPopup() {
  StateInformationPopup popup;
  popup.titleKey = "ID_SESSION_EXPIRED";
  popup.bodyKey = "ID_SESSION_EXPIRED_DESCRIPTION";
  popup.buttonKey = "ID_RESTART";
  popup.wrapAllowed = true;
  popup.forceOrder = true;
  popup.onHidden = [] { SharedManager::ReloadGame(); };
  if (N::ShowInformationPopup)
    N::ShowInformationPopup(popup);
  else
    ::Orvandel::Log::Error("SharedManager: there is no popup manager to ask for a restart");
  DeactivateTutorialOverlay();
}

void QuitApplication() { ::Engine::Application::Quit(); }

// A confirmation popup of the dialogue: forced order, no closing by a tap
// on the overlay, the back key held until it has closed (or is gone).
void ShowDialoguePopup(const char* holder, std::string titleKey, std::string body, std::function<void()> confirmation,
                       std::function<void()> cancel, std::function<void()> hide) {
  if (!N::ShowConfirmationPopup) {
    ::Orvandel::Log::Error(std::string(holder) + ": there is no popup manager to ask the player");
    return;
  }
  auto backKey = std::make_shared<::Engine::LockToken>(N::HoldBackKey ? N::HoldBackKey(holder) : ::Engine::LockToken());
  StateConfirmationPopup popup;
  popup.titleKey = std::move(titleKey);
  popup.body = std::move(body);
  popup.forceOrder = true;
  popup.closeOnOverlayClick = false;
  popup.onConfirm = std::move(confirmation);
  popup.onCancel = std::move(cancel);
  popup.onHidden = [backKey, hide = std::move(hide)] {
    backKey->Release();
    if (hide) hide();
  };
  N::ShowConfirmationPopup(popup);
}

}  // namespace

// ---------------------------------------------------------------- [SECTION] the game-host session

void SharedManager::SetupSessionEvents() {
  auto* client = GameHost();
  if (!client) return;
  SubscribeOnce(client->SessionExpired(),
                ::Engine::Delegate<void(const std::string&)>::Bind(this, &SharedManager::OnSessionExpired));
  SubscribeOnce(client->WebRequestError(),
                ::Engine::Delegate<void(const std::string&)>::Bind(this, &SharedManager::OnWebRequestError));
}

void SharedManager::OnSessionExpired(const std::string& reason) {
  // One restart popup per reload.
  if (isWhileReload || IsOfflineGameMode) return;
  ::Orvandel::Log::Error("SESSION EXPIRED = " + reason);
  isWhileReload = true;
  ShowRestartPopup();
}

// A failed request is retried by the client itself; the game goes on.
void SharedManager::OnWebRequestError(const std::string&) {}

void SharedManager::EndAliasesEvents() {
  if (auto* client = GameHost()) {
    client->SessionExpired().Remove(
        ::Engine::Delegate<void(const std::string&)>::Bind(this, &SharedManager::OnSessionExpired));
    client->WebRequestError().Remove(
        ::Engine::Delegate<void(const std::string&)>::Bind(this, &SharedManager::OnWebRequestError));
  }
  if (auto* data = DataService()) {
    data->DataConflict().Remove(
        ::Engine::Delegate<void(const std::shared_ptr<::Orvandel::Data::IDataConflict>&)>::Bind(
            this, &SharedManager::HandleDataConflict));
    data->ContainerInitializationSucceeded().Remove(::Engine::Delegate<void(const std::string&)>::Bind(
        this, &SharedManager::SetupAliasesOnContainerInitialization));
  }
  if (auto* async = AsyncDataService())
    async->InitializationSucceeded().Remove(
        ::Engine::Delegate<void()>::Bind(this, &SharedManager::SetupAliasesOnCoreDataInitialized));
  if (auto* games = GameServices())
    games->LoginSuccess().Remove(::Engine::Delegate<void()>::Bind(this, &SharedManager::SetupAliases));
  if (auto* consent = Consent())
    consent->ConsentStatusChanged().Remove(
        ::Engine::Delegate<void(ConsentType, ConsentStatus)>::Bind(this, &SharedManager::OnConsentStatusChanged));
}

// ---------------------------------------------------------------- [SECTION] the alias

void SharedManager::SetupAliasesEvents() {
  if (IsOfflineGameMode || isSetupAliases) return;
  if (auto* data = DataService())
    SubscribeOnce(data->DataConflict(),
                  ::Engine::Delegate<void(const std::shared_ptr<::Orvandel::Data::IDataConflict>&)>::Bind(
                      this, &SharedManager::HandleDataConflict));
  if (auto* games = GameServices()) {
    if (games->IsLoggedIn()) {
      SetupAliases();
    } else {
      SubscribeOnce(games->LoginSuccess(), ::Engine::Delegate<void()>::Bind(this, &SharedManager::SetupAliases));
      // The sign-in waits for the privacy policy to be accepted.
      auto* consent = Consent();
      if (consent && consent->GetConsentStatus(ConsentType::PrivacyPolicy) == ConsentStatus::Granted)
        games->LogIn();
      else if (consent)
        SubscribeOnce(consent->ConsentStatusChanged(), ::Engine::Delegate<void(ConsentType, ConsentStatus)>::Bind(
                                                           this, &SharedManager::OnConsentStatusChanged));
    }
  }
  isSetupAliases = true;
}

void SharedManager::OnConsentStatusChanged(ConsentType consentType, ConsentStatus consentStatus) {
  if (consentType != ConsentType::PrivacyPolicy || consentStatus != ConsentStatus::Granted) return;
  if (auto* games = GameServices()) games->LogIn();
}

void SharedManager::SetupAliases() {
  auto* data = DataService();
  if (!data) return;
  if (!data->IsInitialized()) {
    if (auto* async = AsyncDataService())
      SubscribeOnce(async->InitializationSucceeded(),
                    ::Engine::Delegate<void()>::Bind(this, &SharedManager::SetupAliasesOnCoreDataInitialized));
    else
      ::Orvandel::Log::Error("SharedManager.SetupAliases: the data service is not initialised and tells no start");
    return;
  }
  const std::string cloud = data->DefaultCloudContainerKey();
  if (!data->IsContainerInitialized(cloud) || !data->IsContainerAvailable(cloud) || !data->IsDataFormatCorrect(cloud)) {
    SubscribeOnce(data->ContainerInitializationSucceeded(),
                  ::Engine::Delegate<void(const std::string&)>::Bind(
                      this, &SharedManager::SetupAliasesOnContainerInitialization));
    return;
  }
  auto* dataPoints = DataPoints();
  if (!dataPoints) {
    ::Orvandel::Log::Error("SharedManager.SetupAliases: there is no data-point service to link the save with");
    return;
  }
  if (dataPoints->HasAlias(cloud, AliasName())) return;
  dataPoints->AssignAlias(cloud, AliasName(),
                          [self = ::Engine::Handle<SharedManager>(this)](bool isSuccessful, bool requiresCoreRestart) {
                            if (self) self->OnAliasAssigned(isSuccessful, requiresCoreRestart);
                          });
}

void SharedManager::SetupAliasesOnCoreDataInitialized() {
  if (auto* async = AsyncDataService())
    async->InitializationSucceeded().Remove(
        ::Engine::Delegate<void()>::Bind(this, &SharedManager::SetupAliasesOnCoreDataInitialized));
  SetupAliases();
}

void SharedManager::SetupAliasesOnContainerInitialization(const std::string& containerKey) {
  auto* data = DataService();
  if (!data || containerKey != data->DefaultCloudContainerKey()) return;
  data->ContainerInitializationSucceeded().Remove(::Engine::Delegate<void(const std::string&)>::Bind(
      this, &SharedManager::SetupAliasesOnContainerInitialization));
  SetupAliases();
}

void SharedManager::OnAliasAssigned(bool isSuccessful, bool requiresCoreRestart) {
  if (!isSuccessful) {
    if (!IsOfflineGameMode) ShowRestartPopup();
    return;
  }
  if (!requiresCoreRestart) return;
  // The account's data point holds other progress: the core loads it anew.
  N::DestroyTutorialOverlay.IfPresent();
  isWhileReload = true;
  ReloadGame();
}

// ---------------------------------------------------------------- [SECTION] the data conflict

void SharedManager::HandleDataConflict(const std::shared_ptr<::Orvandel::Data::IDataConflict>& conflict) {
  StartDataConflictDialogue(conflict, false);
}

void SharedManager::HandleDataConflictFake() { StartDataConflictDialogue(nullptr, true); }

void SharedManager::StartDataConflictDialogue(const std::shared_ptr<::Orvandel::Data::IDataConflict>& conflict,
                                              bool fake) {
  if (DeactivateTutorialOverlay()) isTutorialTurnedOff = true;
  N::HideClansViewIfOpen.IfPresent();
  if (auto* data = DataService(); data && !data->IsDataFormatCorrect(data->DefaultCloudContainerKey())) {
    if (N::ShowNoInternetInformationPopup)
      N::ShowNoInternetInformationPopup(&QuitApplication, &QuitApplication, true);
    else
      ::Orvandel::Log::Error("SharedManager.HandleDataConflict: there is no popup manager to tell of the connection");
    return;
  }
  auto answer = std::make_shared<DataConflictAnswer>();
  answer->conflict = conflict;
  answer->fake = fake;
  AskDataConflict(answer);
}

void SharedManager::AskDataConflict(const std::shared_ptr<DataConflictAnswer>& answer) {
  const ::Engine::Handle<SharedManager> self(this);
  ShowDataConflictPopup(
      // Load the cloud progress.
      [self, answer] {
        if (answer->usedContainer) return;
        if (answer->fake) {
          N::DestroyTutorialOverlay.IfPresent();
          isWhileReload = true;
          ReloadGame();
          return;
        }
        if (answer->conflict) answer->conflict->UseAlternativeData();
        answer->usedContainer = true;
        answer->isRefused = false;
      },
      // Keep the device progress, after the warning.
      [answer] { answer->showConfirmationPopup = true; },
      [self, answer] {
        if (!self) return;
        if (answer->showConfirmationPopup)
          self->AskNewGameWarning(answer);
        else
          self->isTutorialTurnedOff = false;  // the cloud progress loads; the overlay stays hidden
      });
}

void SharedManager::AskNewGameWarning(const std::shared_ptr<DataConflictAnswer>& answer) {
  const ::Engine::Handle<SharedManager> self(this);
  const std::weak_ptr<DataConflictAnswer> weak = answer;
  answer->accept = [weak] {
    auto dialogue = weak.lock();
    if (!dialogue) return;
    dialogue->isRefused = true;
    if (dialogue->fake || dialogue->usedContainer) return;
    if (dialogue->conflict) dialogue->conflict->UseCurrentData();
    dialogue->usedContainer = true;
  };
  answer->cancel = [weak] {
    if (auto dialogue = weak.lock()) dialogue->showDataConflictPopupAgain = true;
  };
  answer->hide = [weak, self] {
    auto dialogue = weak.lock();
    if (dialogue && self) self->EndDataConflictDialogue(dialogue);
  };
  ShowConfirmationPopup([answer] { answer->accept(); }, [answer] { answer->cancel(); }, [answer] { answer->hide(); });
}

void SharedManager::EndDataConflictDialogue(const std::shared_ptr<DataConflictAnswer>& answer) {
  if (answer->showDataConflictPopupAgain) {
    StartDataConflictDialogue(answer->conflict, answer->fake);
    return;
  }
  // The warning closed without a choice: the device progress stays.
  if (!answer->fake && !answer->usedContainer) {
    if (answer->conflict) answer->conflict->UseCurrentData();
    answer->usedContainer = true;
  }
  if (answer->isRefused && isTutorialTurnedOff) {
    N::SetTutorialOverlayActive.IfPresent(true);
    N::EnableTutorialOverlayNextStep.IfPresent();
    isTutorialTurnedOff = false;
  }
}

void SharedManager::ShowDataConflictPopup(std::function<void()> confirmation, std::function<void()> cancel,
                                          std::function<void()> hide) {
  ShowDialoguePopup("SharedManager.ShowDataConflictPopup", "ID_CLOUD_GOOGLE_ACCOUNT_ALERT",
                    LocalText("ID_CLOUD_LOAD_PROGRESS_BUTTON_ALERT"), std::move(confirmation), std::move(cancel),
                    std::move(hide));
}

void SharedManager::ShowConfirmationPopup(std::function<void()> confirmation, std::function<void()> cancel,
                                          std::function<void()> hide) {
  // A red headline, an empty line, then the warning.
  ShowDialoguePopup("SharedManager.ShowConfirmationPopup", "ID_NEW_GAME_BTN",
                    "<color=#FF3128FF>" + LocalText("ID_CHEATS_DETECTED_TITLE") + "</color>\n\n" + LocalText("ID_NEW_GAME_ALERT"),
                    std::move(confirmation), std::move(cancel), std::move(hide));
}

}  // namespace Quenthal
