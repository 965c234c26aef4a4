#include "screens/hub/SessionFailedIndicatorController.h"

#include "core/Core.h"
#include "data/gamehost/GameHostClient.h"

namespace Quenthal {
namespace {

using Orvandel::GameHost::GameHostClient;
using C = SessionFailedIndicatorController;

// Nothing to listen to before the core runs or after it stopped.
GameHostClient* Client() {
  return Orvandel::Core::IsInitialized() ? Orvandel::Core::GetService<GameHostClient>() : nullptr;
}

}  // namespace

SessionFailedIndicatorController::SessionFailedIndicatorController() = default;

SessionFailedIndicatorController::~SessionFailedIndicatorController() = default;

void SessionFailedIndicatorController::SetupSessionEvents() {
  auto* client = Client();
  if (!client) return;
  // Bound delegates compare equal, so a second set-up replaces the first
  // subscription instead of doubling it.
  const auto failed = ::Engine::Delegate<void()>::Bind(this, &C::HandleSessionFailed);
  const auto started = ::Engine::Delegate<void()>::Bind(this, &C::HandleSessionStarted);
  const auto error = ::Engine::Delegate<void(const std::string&)>::Bind(this, &C::HandleRequestError);
  client->SessionStartFailed().Remove(failed);
  client->SessionStartSucceeded().Remove(started);
  client->WebRequestError().Remove(error);
  client->SessionStartFailed().Add(failed);
  client->SessionStartSucceeded().Add(started);
  client->WebRequestError().Add(error);
}

void SessionFailedIndicatorController::OnDestroy() {
  auto* client = Client();
  if (!client) return;
  client->SessionStartFailed().Remove(::Engine::Delegate<void()>::Bind(this, &C::HandleSessionFailed));
  client->SessionStartSucceeded().Remove(::Engine::Delegate<void()>::Bind(this, &C::HandleSessionStarted));
  client->WebRequestError().Remove(::Engine::Delegate<void(const std::string&)>::Bind(this, &C::HandleRequestError));
}

void SessionFailedIndicatorController::ShowNoInternetContent() { SetShown(true); }

void SessionFailedIndicatorController::HandleSessionFailed() { SetShown(true); }
void SessionFailedIndicatorController::HandleSessionStarted() { SetShown(false); }
void SessionFailedIndicatorController::HandleRequestError(const std::string& /*error*/) { SetShown(true); }

void SessionFailedIndicatorController::SetShown(bool shown) {
  isShown_ = shown;
  if (auto* mark = indicator.Get()) mark->SetActive(shown);
}

}  // namespace Quenthal
