/*
 * Walks the steps by index: the completion of one step advances currentReq and calls SendStep
 * again, until a step fails or the index reaches the end.
 */
#include "net/server/requests/RequestSequence.h"

#include <utility>

namespace OPLUX {

std::string RequestSequence::ToString() const {
  std::string text = "RequestSequence";
  for (const std::shared_ptr<Request<>>& step : sequence) text += "\n" + (step ? step->ToString() : std::string("null"));
  return text;
}

void RequestSequence::OnSend(Completion completion) {
  if (sequence.empty()) {
    completion(false);
    return;
  }
  SendStep(std::move(completion));
}

void RequestSequence::SendStep(Completion completion) {
  const std::shared_ptr<Request<>> step = sequence[static_cast<size_t>(currentReq)];
  if (!step) {
    completion(false);
    return;
  }
  // Cancelled before its turn: it would never report, so it is not sent.
  if (step->ignoreResult) {
    Cancel();
    return;
  }
  step->Canceled += ::Engine::Delegate<void()>(Guard().Wrap([this] { Cancel(); }));
  step->Send(Guard().Wrap([this, completion](bool ok) {
    // A step can still report after the sequence was cancelled; it must then neither start the
    // next step nor complete the sequence.
    if (ignoreResult) return;
    if (!ok) {
      completion(false);
      return;
    }
    // With three steps the index goes 0, 1, 2; success of the last makes it 3, equal to size(),
    // which completes the sequence.
    ++currentReq;
    if (static_cast<size_t>(currentReq) < sequence.size())
      SendStep(completion);
    else
      completion(true);
  }));
}

}  // namespace OPLUX
