/*
 * Runs the untyped life of a request: Send starts the derived class's OnSend, whose report goes
 * through OnDone and then to the caller's completion. Cancel sets ignoreResult, which the report
 * checks first.
 */
#include "net/server/requests/Request.h"

namespace OPLUX {

Request<void>::Request(::Engine::Delegate<void()> onSucceeded, ::Engine::Delegate<void()> onFailed) {
  RequestSucceeded += std::move(onSucceeded);
  RequestFailed += std::move(onFailed);
}

Request<void>::~Request() = default;

void Request<void>::Send(Completion completion) {
  OnSend(guard_.Wrap([this, completion = std::move(completion)](bool ok) {
    if (ignoreResult) return;
    OnDone(ok);
    if (completion) ::Engine::Guarded("request completion", [&] { completion(ok); });
  }));
  // Raised after OnSend returns, so a request that reports within OnSend raises its outcome before
  // RequestSent.
  RaiseGuarded("request sent handler", RequestSent);
}

void Request<void>::OnDone(bool ok) {
  done = true;
  RaiseGuarded(ok ? "request success handler" : "request failure handler", ok ? RequestSucceeded : RequestFailed);
}

void Request<void>::Cancel() {
  if (done) return;
  ignoreResult = true;
  RaiseGuarded("request cancel handler", Canceled);
}

std::string Request<void>::ToString() const { return "Request"; }

}  // namespace OPLUX
