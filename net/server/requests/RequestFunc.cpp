#include "net/server/requests/RequestFunc.h"

#include <utility>

namespace OPLUX {

void RequestFunc::OnSend(Completion completion) {
  made_ = CreateRequest ? CreateRequest() : nullptr;
  if (!made_) {
    completion(false);
    return;
  }
  // A built request that is cancelled (its watchdog) never reports, so this
  // one must end too, or its queue would wait for ever.
  made_->Canceled += ::Engine::Delegate<void()>(Guard().Wrap([this] { Cancel(); }));
  made_->Send(std::move(completion));
}

}  // namespace OPLUX
