/*
 * Turns application events into status changes on the client. Pausing leads to BackgroundStep,
 * which remembers the status and goes Offline; resuming or gaining focus leads to ReturnStep,
 * which undoes that and asks for fresh data. The two share prePauseStatus.
 */
#include "net/server/StatusHandler.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfile.h"

namespace OPLUX {

void StatusHandler::Attach(Client& client) {
  const auto handler = ::Engine::Delegate<void(const std::string&)>::Bind(this, &StatusHandler::OnPlayerDataSet);
  // Removing the handler before adding it keeps a single subscription when Attach runs again for
  // the same client.
  client.PlayerDataSet -= handler;
  client.PlayerDataSet += handler;
}

void StatusHandler::OnPlayerDataSet(const std::string&) {
  if (Client::Status() != UserStatus::Waiting) Client::SetStatus(UserStatus::Active);
}

void StatusHandler::OnApplicationPause(bool paused) {
  if (paused)
    BackgroundStep();
  else
    ReturnStep();
}

void StatusHandler::OnApplicationFocus(bool focused) {
  // Losing focus changes nothing; only a pause counts as going to the background.
  if (focused) ReturnStep();
}

void StatusHandler::OnApplicationQuit() {
  if (Client::Instance()) Client::SetStatus(UserStatus::Offline);
}

void StatusHandler::BackgroundStep() {
  MultiplayerState::refreshingServerTime = true;
  if (!MultiplayerState::isInitialized) return;
  // Must be read before the status is set to Offline, or ReturnStep would restore Offline.
  prePauseStatus = Client::Status();
  Client::SetStatus(UserStatus::Offline);
}

void StatusHandler::ReturnStep() {
  Client* client = Client::Instance();
  if (!MultiplayerState::isInitialized || !client) return;
  // Resuming can bring both a pause and a focus event. Once the first has restored another status,
  // the second skips this block and only asks for the application information again.
  if (Client::Status() == UserStatus::Offline) {
    // Built when its turn comes, with the nickname as it stands then.
    using Deferred = std::function<std::shared_ptr<Request<>>()>;
    client->requestQueue.Add(Deferred([guard = ::Engine::Handle<Client>(client)]() -> std::shared_ptr<Request<>> {
      // The client may be gone by the time the queue runs this, so the handle is checked and null
      // returned.
      Client* owner = guard.Get();
      if (!owner) return nullptr;
      return owner->BuildPlayerData(PlayerProfile::myNickname(), std::nullopt, std::nullopt);
    }));
    Client::SetStatus(prePauseStatus);
  }
  client->GetApplicationInfoRequest();
}

}  // namespace OPLUX
