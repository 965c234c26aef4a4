#pragma once
// The hub's mark of failed game-host connections: shown when a session
// could not start or a game-host request failed, taken away when a session
// starts. SetupSessionEvents subscribes it to the game-host client once;
// it unsubscribes when destroyed.
// Main thread; Instance is set when created and cleared when destroyed.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class SessionFailedIndicatorController : public ::Engine::Behaviour,
                                         public ::Engine::SceneSingleton<SessionFailedIndicatorController> {
 public:
  SessionFailedIndicatorController();
  ~SessionFailedIndicatorController() override;

  // Content: the mark itself.
  ::Engine::Handle<::Engine::GameObject> indicator;

  void SetupSessionEvents();
  // The splash's report that the cloud save could not be opened.
  void ShowNoInternetContent();

  bool IsShown() const { return isShown_; }

 protected:
  void OnDestroy() override;

 private:
  void HandleSessionFailed();
  void HandleSessionStarted();
  void HandleRequestError(const std::string& error);
  void SetShown(bool shown);

  bool isShown_ = false;
};

}  // namespace Quenthal
