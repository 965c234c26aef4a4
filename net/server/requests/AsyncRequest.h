#pragma once
// A request that wraps an outside asynchronous call (the social network's
// SDK): the action starts the call and reports once through the handler it
// is given. A call that has not reported within WebConnection::timeout
// seconds of real time is cancelled, and a later report is dropped.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/StdFunction.h"
#include "net/server/requests/Request.h"
#include "net/server/requests/WebConnection.h"

namespace OPLUX {

template <class T>
class AsyncRequest : public Request<T> {
 public:
  using Handler = typename Request<T>::Handler;
  using Action = std::function<void(Handler)>;

  explicit AsyncRequest(Action requestAction, ::Engine::Delegate<void(const T&)> onSucceeded = {},
                        ErrorHandler onFailed = {})
      : Request<T>(std::move(onSucceeded), std::move(onFailed)), RequestAction(std::move(requestAction)) {}

  std::string ToString() const override { return "FB Request"; }

  void Send(Handler handler) override {
    if (RequestAction) RequestAction(std::move(handler));
    WebConnection::MonitorRequest(this->shared_from_this());
  }
  using Request<T>::Send;

  Action RequestAction;
};

}  // namespace OPLUX
