#pragma once
// A unit of game-server traffic: started once, it reports exactly one outcome
// (success or failure) or is cancelled, raising its events on the way.
// Request<> reports without a payload; Request<T> carries one and raises its
// typed events first. One outcome raises, in this order: the typed events,
// the untyped RequestSucceeded or RequestFailed, then the caller's completion.
// Once ignoreResult is set (Cancel, a watchdog, the queue dropping it) every
// later outcome is dropped without a sound. An exception out of a handler is
// caught and logged, and the remaining events and the completion still run.
//
// Requests are held by shared pointers (transports keep theirs alive until
// the exchange ends). Main thread only.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Guarded.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/StdFunction.h"
#include "net/server/OPLUXTypes.h"

namespace OPLUX {

template <class T = void>
class Request;

// The untyped request every kind derives from.
template <>
class Request<void> : public std::enable_shared_from_this<Request<void>> {
 public:
  // The one report a transport makes; on success the error type is Timeout
  // and the error empty, and they mean nothing.
  template <class T>
  using RequestHandler =
      std::function<void(bool isSuccessfull, const T& response, ErrorType errorType, const std::string& error)>;
  using Completion = std::function<void(bool)>;

  explicit Request(::Engine::Delegate<void()> onSucceeded = {}, ::Engine::Delegate<void()> onFailed = {});
  virtual ~Request();
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  // Starts the request, then raises RequestSent; the outcome comes later
  // (from the transport), then the completion.
  void Send(Completion completion = {});
  // Sets done and raises RequestSucceeded or RequestFailed.
  void OnDone(bool ok);
  // Nothing once done; otherwise ignores every later outcome and raises
  // Canceled.
  void Cancel();
  // The request as the queue logs it.
  virtual std::string ToString() const;

  bool done = false;
  bool ignoreResult = false;
  ::Engine::Event<> RequestSent;
  ::Engine::Event<> RequestSucceeded;
  ::Engine::Event<> RequestFailed;
  ::Engine::Event<> Canceled;

 protected:
  virtual void OnSend(Completion completion) = 0;
  // Raises an event; a handler that throws is logged and stops only itself,
  // so the handlers after it (the queue's turn-over among them) still run.
  template <class E, class... A>
  static void RaiseGuarded(const char* where, const E& event, const A&... args) {
    event.RaiseEach([where](const auto& call) { ::Engine::Guarded(where, call); }, args...);
  }
  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 private:
  ::Engine::LifetimeGuard guard_;  // last: ends before the events go
};

// The failure report of a typed request: the error type, the message and the
// request that failed.
using ErrorHandler = ::Engine::Delegate<void(ErrorType, const std::string&, const Request<>&)>;

// A request whose success carries a T.
template <class T>
class Request : public Request<void> {
 public:
  using Handler = RequestHandler<T>;

  explicit Request(::Engine::Delegate<void(const T&)> onSucceeded = {}, ErrorHandler onFailed = {}) {
    RequestSucceeded += std::move(onSucceeded);
    RequestFailed += std::move(onFailed);
  }

  using Request<void>::OnDone;
  // Sets done; on failure tells RequestFailed, on success RequestSucceeded.
  void OnDone(bool isSuccessfull, const T& response, ErrorType errorType, const std::string& error) {
    done = true;
    if (isSuccessfull)
      RaiseGuarded("request success handler", RequestSucceeded, response);
    else
      RaiseFailed(errorType, error);
  }

  // Hide the untyped events of the same names.
  ::Engine::Event<const T&> RequestSucceeded;
  ::Engine::Event<ErrorType, const std::string&, const Request<>&> RequestFailed;

  // Starts the transport, which reports once through the handler.
  virtual void Send(Handler handler) = 0;
  using Request<void>::Send;

 protected:
  // Kinds with their own failure event shape replace this.
  virtual void RaiseFailed(ErrorType errorType, const std::string& error) {
    RaiseGuarded("request failure handler", RequestFailed, errorType, error, static_cast<const Request<>&>(*this));
  }

  void OnSend(Completion completion) override {
    auto reported = std::make_shared<bool>(false);
    Send(Handler(Guard().Wrap([this, reported, completion = std::move(completion)](
                                  bool ok, const T& response, ErrorType type, const std::string& error) {
      // One outcome, whatever the transport does after it.
      if (ignoreResult || *reported) return;
      *reported = true;
      OnDone(ok, response, type, error);
      if (completion) completion(ok);
    })));
  }
};

}  // namespace OPLUX
