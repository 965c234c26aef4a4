#pragma once
// Tells the game server whether the player is there: Active once the
// player data is set (a Waiting player stays Waiting), Offline while the
// application is in the background or quits, and on return the status from
// before, the player data again and a fresh calendar (the application
// information). A component on the client's object; main thread.

#include <string>

#include "engine/core/Behaviour.h"
#include "state/UserStatus.h"

namespace OPLUX {

class Client;

class StatusHandler final : public ::Engine::Behaviour {
 public:

  // The status to restore when the application comes back.
  UserStatus prePauseStatus = UserStatus::Busy;

  // Subscribes to the client's player-data sets.
  void Attach(Client& client);
  void OnPlayerDataSet(const std::string& playerId);
  void BackgroundStep();
  void ReturnStep();

 protected:
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
};

}  // namespace OPLUX
