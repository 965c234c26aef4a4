#pragma once
// The full-screen overlay that tells the player the game cannot reach its
// services and offers offline play instead. It turns on when the module core
// has not started 8 s after the overlay was enabled, when the game-host
// session fails to start (or "StartSession" is about to be retried), and
// when the splash reports a failed cloud save; it turns off when a session
// starts or offline play is launched. A failed default cloud container is
// also asked to initialise again.
//
// A default cloud container marked damaged (its stored data could not be
// read) never becomes ready, so the overlay tells that instead: shown by the
// splash, or by itself while a scene change waits for that save. The damaged
// save stays as the data service keeps it; the way on is offline play, or a
// new game once the player has confirmed a question that names what is lost.
//
// Shown means the label's object is active; the dimmer and the rest of the
// content sit under it. Showing stops every tween of the game that is
// playing, so nothing moves under the overlay, and hiding plays exactly
// those again. Main thread. There may be more than one (the scene manager's
// and the splash's); each subscribes on creation and unsubscribes, monitor
// included, when destroyed.

#include <string>
#include <vector>

#include "core/ServiceLink.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"

namespace Orvandel::Localization {
class TextMeshOutline;
}
namespace Orvandel::GameHost {
class GameHostClient;
}
namespace Orvandel::Data {
class IDataService;
}

namespace Quenthal {

class InternetReachabilityManager;

class SessionFailedIndicatorController : public ::Engine::Behaviour {
 public:
  static constexpr float CoreInitializationSeconds = 8;
  static constexpr float ShowSeconds = 0.3f;
  static constexpr float HideSeconds = 0.2f;
  static constexpr float DimmerAlpha = 0.75f;
  // Every overlay's fades: one overlay's show leaves another's running.
  static constexpr const char* FadeTweenId = "SessionFailedIndicatorFade";
  static constexpr const char* NoInternetKey = "ID_INTERNET_NOT_REACHABLE";
  static constexpr const char* GoldCollectedKey = "ID_GOLD_COLLECTED_OFFLINE";
  static constexpr const char* DamagedSaveKey = "ID_CLOUD_SAVE_DAMAGED";
  static constexpr const char* NewGameQuestionKey = "ID_CLOUD_SAVE_NEW_GAME_QUESTION";
  // The one retried request that means the session cannot start.
  static constexpr const char* StartSessionRequest = "StartSession";

  SessionFailedIndicatorController();
  ~SessionFailedIndicatorController() override;

  // Content, set by the overlay's builder.
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> noInternetLabel;
  ::Engine::Handle<::Engine::Sprite> dimmer;
  ::Engine::Handle<::Engine::GameObject> RestartGameInfo;
  ::Engine::Handle<::Engine::GameObject> LaunchOfflineButton;
  ::Engine::Handle<::Engine::GameObject> Container;
  // Seconds left before a core still starting counts as failed.
  float coreInitializationTimer = CoreInitializationSeconds;
  // Optional.
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> collectedGoldAmount;
  // The damaged save's buttons (play offline, new game) and the new-game
  // question's (start it, back); optional, shown in place of
  // LaunchOfflineButton while their content shows.
  ::Engine::Handle<::Engine::GameObject> DamagedSaveButtons;
  ::Engine::Handle<::Engine::GameObject> NewGameQuestionButtons;

  // Subscribes to the running game-host client and data service; a second
  // call (after a core restart) replaces the first instead of doubling it.
  void SetupSessionEvents();
  void TurnOnNoInternetContent();
  void TurnOffNoInternetContent();
  // The splash's report that the cloud save could not be opened.
  void ShowNoInternetContent();
  void ShowInformationContent();
  void SessionStartFailed(const std::string& requestName);
  void ContainerInitializationFailed(const std::string& containerKey);
  void TurnOnWebRequestError(const std::string& error);
  void TurnOffWebRequestError();
  void LaunchOfflineMode();

  // The default cloud container is marked damaged: its message and buttons.
  // Nothing while offline play launches or runs.
  void ShowDamagedSaveContent();
  // The damaged save's new-game button: the question that names what is lost.
  void AskNewGame();
  // The question's back button.
  void CancelNewGame();
  // The question's confirmation: the damaged container is emptied (the data
  // service's dump of it stays), the module core restarts, and the game
  // starts again from an empty save; a scene change that waited for the
  // damaged save is made again.
  void StartNewGame();

  bool IsShown() const;
  // Shown with the damaged save's message or the new-game question.
  bool IsShowingDamagedSave() const { return IsShown() && content_ != Content::NoInternet; }
  bool IsAskingNewGame() const { return IsShown() && content_ == Content::NewGameQuestion; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ConnectionStatusChanged(bool connected);
  void PlayWhatTheShowPaused();
  void ShowMaintenanceMessage();
  void PlayFades(float labelAlpha, float dimmerAlpha, float seconds, bool hideAtEnd);
  void Hide();
  enum class Content { NoInternet, DamagedSave, NewGameQuestion };
  // The message and the buttons of that content.
  void Present(Content content);

  // The services subscribed to: the overlay may outlive the core that ran them.
  Orvandel::ServiceLink<Orvandel::GameHost::GameHostClient> client_;
  Orvandel::ServiceLink<Orvandel::Data::IDataService> data_;
  ::Engine::Tween labelFade_, dimmerFade_;
  // What the show stopped, for the hide to play again.
  std::vector<::Engine::Tween> pausedByShow_;
  // The monitor that has the connection handler: it is added once per monitor.
  ::Engine::Handle<InternetReachabilityManager> checkedMonitor_;
  // The last connection report; the refreshes of a core that keeps failing
  // keep the maintenance message once the device is known to be online.
  bool reportedOnline_ = false;
  Content content_ = Content::NoInternet;
};

}  // namespace Quenthal
