#pragma once
// Several requests sent one after another, each once the one before it
// succeeded: the first failure fails the sequence and the rest are never
// sent, a cancelled step cancels the sequence (one cancelled before its
// turn is not sent), and it succeeds when the last step does. The last
// step is often a RequestFunc built from the results of the earlier ones.
// A sequence without steps fails at once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/server/requests/Request.h"

namespace OPLUX {

class RequestSequence : public Request<> {
 public:
  explicit RequestSequence(std::vector<std::shared_ptr<Request<>>> steps) : sequence(std::move(steps)) {}

  std::string ToString() const override;

  std::vector<std::shared_ptr<Request<>>> sequence;
  int32_t currentReq = 0;

 protected:
  void OnSend(Completion completion) override;

 private:
  void SendStep(Completion completion);
};

}  // namespace OPLUX
