#include "net/server/requests/RequestFunc.h"

#include <utility>

namespace OPLUX {

void RequestFunc::OnSend(Completion completion) {
  made_ = CreateRequest ? CreateRequest() : nullptr;
  if (!made_) {
    completion(false);
    return;
  }
  made_->Send(std::move(completion));
}

}  // namespace OPLUX
