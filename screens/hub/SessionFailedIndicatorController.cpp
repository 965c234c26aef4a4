#include "screens/hub/SessionFailedIndicatorController.h"

#include <utility>
#include <vector>

#include "app/save/CloudSaveDamaged.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "balance/utils/VARNExtensions.h"
#include "config/PM_RemoteParameters.h"
#include "core/Core.h"
#include "core/ServiceLink.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "data/gamehost/GameHostClient.h"
#include "engine/core/Delegate.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "state/SetUpAfterLoad.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Orvandel::Data::IDataService;
using Orvandel::GameHost::GameHostClient;
using Orvandel::Localization::TextMeshOutline;
using C = SessionFailedIndicatorController;
using KeyHandler = ::Engine::Delegate<void(const std::string&)>;
using Handler = ::Engine::Delegate<void()>;

// The running services, or null: nothing to listen to before the core runs
// or after it stopped.
template <class T>
T* Running() {
  return Orvandel::Core::IsInitialized() ? Orvandel::Core::GetService<T>() : nullptr;
}

// The subscriptions of one overlay, made and removed in one place so the two
// never drift apart.
void Unsubscribe(C* self, GameHostClient* client, IDataService* data) {
  if (client) {
    client->WillAutoretryRequest().Remove(KeyHandler::Bind(self, &C::SessionStartFailed));
    client->SessionStartFailed().Remove(Handler::Bind(self, &C::TurnOnNoInternetContent));
    client->SessionStartSucceeded().Remove(Handler::Bind(self, &C::TurnOffNoInternetContent));
    client->WebRequestError().Remove(KeyHandler::Bind(self, &C::TurnOnWebRequestError));
  }
  if (data) data->ContainerInitializationFailed().Remove(KeyHandler::Bind(self, &C::ContainerInitializationFailed));
}

void SetActive(const ::Engine::Handle<::Engine::GameObject>& object, bool active) {
  if (::Engine::GameObject* o = object.Get()) o->SetActive(active);
}

// After the restart that emptied the damaged container: the game starts up
// again on the new core's data service. A scene change given up for the
// new game is made again, setting the game up while it loads; otherwise the
// splash, which follows the restarted core, leads on once set-up is done.
void ContinueNewGame(bool cleared, const std::string& container, const std::string& scene) {
  if (!cleared)
    Orvandel::Log::ErrorFormat("SessionFailedIndicator: the damaged cloud save '{0}' could not be emptied; it stays "
                               "as it was",
                               container);
  if (!scene.empty()) {
    if (VARNScenesManager* scenes = VARNScenesManager::Instance()) {
      scenes->LoadLevel(scene, {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false, 0.25f,
                        0.25f, &SetUpAfterLoad);
      return;
    }
  }
  if (SharedManager* shared = SharedManager::Instance()) shared->StartRoutine(shared->WaitForSaveAndSetup());
}

}  // namespace

SessionFailedIndicatorController::SessionFailedIndicatorController() = default;

// Fades still running hold only handles and check their targets.
SessionFailedIndicatorController::~SessionFailedIndicatorController() = default;

void SessionFailedIndicatorController::Awake() {
  SetupSessionEvents();
  // Built with the first scene, before the core has started: the services
  // are subscribed to once it has.
  if (!client_.Get() && !data_.Get())
    Orvandel::Core::InitializationSucceeded().Add(Handler::Bind(this, &C::SetupSessionEvents));
}

void SessionFailedIndicatorController::OnEnable() { coreInitializationTimer = CoreInitializationSeconds; }

void SessionFailedIndicatorController::Start() {
  // The splash may have shown the damaged save's buttons already.
  if (content_ == Content::NoInternet) SetActive(LaunchOfflineButton, true);
}

void SessionFailedIndicatorController::Update() {
  coreInitializationTimer -= ::Engine::Time::DeltaTime();
  if (coreInitializationTimer <= 0 && !Orvandel::Core::IsInitialized()) TurnOnNoInternetContent();
  // A change waits for the save, which a damaged container never gives.
  if (VARNScenesManager::IsWhileChangingScene && !IsShowingDamagedSave() && IsCloudSaveDamaged())
    ShowDamagedSaveContent();
}

void SessionFailedIndicatorController::OnDestroy() {
  Orvandel::Core::InitializationSucceeded().Remove(Handler::Bind(this, &C::SetupSessionEvents));
  Unsubscribe(this, client_.Get(), data_.Get());
  if (auto* monitor = checkedMonitor_.Get())
    monitor->OnConnectionStatusChange.Remove(::Engine::Delegate<void(bool)>::Bind(this, &C::ConnectionStatusChanged));
  // Whatever the show stopped must not stay stopped after the overlay.
  PlayWhatTheShowPaused();
}

void SessionFailedIndicatorController::PlayWhatTheShowPaused() {
  // Taken out first: a tween's play callback may show the overlay again.
  const std::vector<::Engine::Tween> paused = std::exchange(pausedByShow_, {});
  ::Engine::Tweens::Play(paused);
}

void SessionFailedIndicatorController::SetupSessionEvents() {
  GameHostClient* client = Running<GameHostClient>();
  IDataService* data = Running<IDataService>();
  // Bound delegates compare equal: removing first keeps one subscription
  // however often the set-up runs; a restarted core's old services let go.
  Unsubscribe(this, client_.Get(), data_.Get());
  Unsubscribe(this, client, data);
  client_ = Orvandel::ServiceLink<GameHostClient>(client);
  data_ = Orvandel::ServiceLink<IDataService>(data);
  if (client) {
    client->WillAutoretryRequest().Add(KeyHandler::Bind(this, &C::SessionStartFailed));
    client->SessionStartFailed().Add(Handler::Bind(this, &C::TurnOnNoInternetContent));
    client->SessionStartSucceeded().Add(Handler::Bind(this, &C::TurnOffNoInternetContent));
    client->WebRequestError().Add(KeyHandler::Bind(this, &C::TurnOnWebRequestError));
  }
  if (data) data->ContainerInitializationFailed().Add(KeyHandler::Bind(this, &C::ContainerInitializationFailed));
}

bool SessionFailedIndicatorController::IsShown() const {
  const TextMeshOutline* label = noInternetLabel.Get();
  return label && label->GetGameObject()->ActiveSelf();
}

void SessionFailedIndicatorController::TurnOnNoInternetContent() {
  if (SharedManager::IsLaunchingOfflineGameMode || SharedManager::IsOfflineGameMode) return;
  // A damaged save is the graver news, and the session cannot mend it.
  if (IsShowingDamagedSave()) return;
  Present(Content::NoInternet);
  if (TextMeshOutline* gold = collectedGoldAmount.Get())
    gold->SetText(GoldCollectedKey,
                  VARNExtensions::KiloFormat(VARNSaveLoadManager::Instance().GetInt(SharedManager::OfflineGoldKey, 0)));
  if (PMBindings::PM_RemoteParameters::FORCE_REPLACE_NO_INTERNET()) {
    ShowMaintenanceMessage();
  } else {
    if (reportedOnline_)
      ShowMaintenanceMessage();
    else if (TextMeshOutline* label = noInternetLabel.Get())
      label->SetText(NoInternetKey);
    if (InternetReachabilityManager* monitor = InternetReachabilityManager::Instance()) {
      ::Engine::Delegate<void(bool)> handler;
      if (checkedMonitor_.Get() != monitor) {
        handler = ::Engine::Delegate<void(bool)>::Bind(this, &C::ConnectionStatusChanged);
        checkedMonitor_ = monitor;
      }
      monitor->CheckNow(handler);
    }
  }
  ShowInformationContent();
  if (VARNScenesManager* scenes = VARNScenesManager::Instance()) scenes->SetAlphaOnBackgroundElements(1);
}

void SessionFailedIndicatorController::ShowNoInternetContent() {
  if (IsShowingDamagedSave()) return;
  Present(Content::NoInternet);
  ShowInformationContent();
}

void SessionFailedIndicatorController::ShowInformationContent() {
  TextMeshOutline* label = noInternetLabel.Get();
  if (!label || label->GetGameObject()->ActiveSelf()) return;
  label->GetGameObject()->SetActive(true);
  // Stopped before the fades start, so the fades themselves keep running;
  // another overlay's fades (the splash has its own) go on too.
  for (::Engine::Tween& tween : ::Engine::Tweens::PausePlaying()) pausedByShow_.push_back(std::move(tween));
  ::Engine::Tweens::Play(::Engine::TweenId(FadeTweenId));
  label->SetAlpha(0);
  if (auto* dim = dimmer.Get()) dim->SetAlpha(0);
  PlayFades(1, DimmerAlpha, ShowSeconds, false);
}

void SessionFailedIndicatorController::TurnOffNoInternetContent() {
  // A session that starts does not mend a damaged save.
  if (IsShowingDamagedSave()) return;
  Hide();
}

void SessionFailedIndicatorController::Hide() {
  if (!IsShown()) return;
  // The fades out take over from where the fades in stand.
  labelFade_.Kill();
  dimmerFade_.Kill();
  PlayWhatTheShowPaused();
  PlayFades(0, 0, HideSeconds, true);
}

void SessionFailedIndicatorController::PlayFades(float labelAlpha, float dimmerAlpha, float seconds, bool hideAtEnd) {
  labelFade_.Kill();
  dimmerFade_.Kill();
  if (TextMeshOutline* label = noInternetLabel.Get()) {
    ::Engine::Handle<TextMeshOutline> target(label);
    labelFade_ = ::Engine::Tweens::To([target] { return target ? target->Alpha() : 0.0f; },
                                      [target](float a) {
                                        if (target) target->SetAlpha(a);
                                      },
                                      labelAlpha, seconds)
                     .SetTarget(label->GetGameObject())
                     .SetId(::Engine::TweenId(FadeTweenId));
    if (hideAtEnd)
      labelFade_.OnComplete([target] {
        if (target) target->GetGameObject()->SetActive(false);
      });
  }
  if (auto* dim = dimmer.Get()) {
    ::Engine::Handle<::Engine::Sprite> target(dim);
    dimmerFade_ = ::Engine::Tweens::To([target] { return target ? target->Alpha() : 0.0f; },
                                       [target](float a) {
                                         if (target) target->SetAlpha(a);
                                       },
                                       dimmerAlpha, seconds)
                      .SetTarget(dim->GetGameObject())
                      .SetId(::Engine::TweenId(FadeTweenId));
  }
}

void SessionFailedIndicatorController::SessionStartFailed(const std::string& requestName) {
  if (requestName == StartSessionRequest) TurnOnNoInternetContent();
}

void SessionFailedIndicatorController::ContainerInitializationFailed(const std::string& containerKey) {
  // Raised by the data service itself, which may still be starting.
  IDataService* data = Orvandel::Core::GetService<IDataService>();
  if (data && containerKey == data->DefaultCloudContainerKey()) data->InitializeDataContainer(containerKey);
}

// Web-request errors show nothing here.
void SessionFailedIndicatorController::TurnOnWebRequestError(const std::string& /*error*/) {}

void SessionFailedIndicatorController::TurnOffWebRequestError() { TurnOffNoInternetContent(); }

void SessionFailedIndicatorController::LaunchOfflineMode() {
  SharedManager::LaunchOfflineMode(false, false, EnumClass::Count);
  Hide();
}

// ---- a damaged cloud save ----

void SessionFailedIndicatorController::Present(Content content) {
  const bool wasDamaged = content_ != Content::NoInternet;
  content_ = content;
  if (TextMeshOutline* label = noInternetLabel.Get()) {
    if (content == Content::DamagedSave) label->SetText(DamagedSaveKey);
    else if (content == Content::NewGameQuestion) label->SetText(NewGameQuestionKey);
    // The no-internet callers set their own text; this only clears what a damaged save left.
    else if (wasDamaged) label->SetText(NoInternetKey);
  }
  const bool damaged = content != Content::NoInternet;
  // The offline gold belongs to the no-internet message only.
  if (TextMeshOutline* gold = collectedGoldAmount.Get()) gold->GetGameObject()->SetActive(!damaged);
  SetActive(LaunchOfflineButton, !damaged);
  SetActive(DamagedSaveButtons, content == Content::DamagedSave);
  SetActive(NewGameQuestionButtons, content == Content::NewGameQuestion);
}

void SessionFailedIndicatorController::ShowDamagedSaveContent() {
  if (SharedManager::IsLaunchingOfflineGameMode || SharedManager::IsOfflineGameMode) return;
  // An open question stays until the player answers it.
  if (IsAskingNewGame()) return;
  Present(Content::DamagedSave);
  // The start-up's waiting note: nothing is waited for now but the player.
  if (VARNScenesManager* scenes = VARNScenesManager::Instance())
    if (::Engine::GameObject* note = scenes->LoadingContainer.Get()) note->SetActive(false);
  ShowInformationContent();
}

void SessionFailedIndicatorController::AskNewGame() {
  if (!IsShowingDamagedSave()) return;
  Present(Content::NewGameQuestion);
}

void SessionFailedIndicatorController::CancelNewGame() {
  if (!IsAskingNewGame()) return;
  Present(Content::DamagedSave);
}

void SessionFailedIndicatorController::StartNewGame() {
  // Once per question: a second tap while it fades out starts nothing more.
  if (!IsAskingNewGame()) return;
  IDataService* data = Running<IDataService>();
  if (!data) {
    Orvandel::Log::Error("SessionFailedIndicator: no data service runs to empty the damaged cloud save; nothing changed");
    return;
  }
  const std::string container = data->DefaultCloudContainerKey();
  Orvandel::Log::WarningFormat("SessionFailedIndicator: the player confirmed a new game; the damaged cloud save '{0}' "
                               "is emptied (the data service's dump of it stays) and the module core restarts",
                               container);
  // A change waiting for the damaged save is given up; it is made again
  // once the new game's save is ready.
  std::string scene;
  if (VARNScenesManager* scenes = VARNScenesManager::Instance(); scenes && VARNScenesManager::IsWhileChangingScene) {
    scene = VARNScenesManager::newScene;
    scenes->StopChangingScenes();
  }
  // Answered: the question's buttons do nothing more while it fades out.
  content_ = Content::DamagedSave;
  Hide();
  data->ClearAndReinitialize(container, [container, scene](bool cleared) { ContinueNewGame(cleared, container, scene); });
}

void SessionFailedIndicatorController::ConnectionStatusChanged(bool connected) {
  reportedOnline_ = connected;
  if (connected) {
    ShowMaintenanceMessage();
  } else if (!PMBindings::PM_RemoteParameters::FORCE_REPLACE_NO_INTERNET()) {
    // Offline after all: the maintenance text an earlier answer left goes.
    if (TextMeshOutline* label = noInternetLabel.Get()) label->SetText(NoInternetKey);
  }
}

void SessionFailedIndicatorController::ShowMaintenanceMessage() {
  if (TextMeshOutline* label = noInternetLabel.Get())
    label->SetTextDirectly(PMBindings::PM_RemoteParameters::MAINTEANANCE_MESSAGE());
}

}  // namespace Quenthal
