#pragma once
// A request decided only when its turn comes: the factory builds the real
// request then, which is sent and whose outcome is this one's; when it is
// cancelled, so is this one. A factory that builds none fails at once.

#include <memory>
#include <string>

#include "engine/core/StdFunction.h"
#include "net/server/requests/Request.h"

namespace OPLUX {

class RequestFunc : public Request<> {
 public:
  using Factory = std::function<std::shared_ptr<Request<>>()>;
  explicit RequestFunc(Factory createRequest) : CreateRequest(std::move(createRequest)) {}

  std::string ToString() const override { return "RequestFunc"; }

  Factory CreateRequest;

 protected:
  void OnSend(Completion completion) override;

 private:
  // The request the factory built, kept while it runs.
  std::shared_ptr<Request<>> made_;
};

}  // namespace OPLUX
