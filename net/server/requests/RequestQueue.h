#pragma once
// The client's one queue: requests go out strictly one after another, in
// the order they were added, one in flight at a time. Any outcome of the
// head (success, failure or Canceled) ends its turn and the next goes out
// at once; a failed request is never sent again. CancelAll drops the lot
// (the head in flight finishes its exchange but reports nothing); Block
// does that and then sends nothing until the next CancelAll. Queued, sent
// and removed requests are logged with their secrets hidden. Main thread.

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/StdFunction.h"
#include "net/server/requests/Request.h"

namespace OPLUX {

class RequestQueue {
 public:
  RequestQueue() = default;
  RequestQueue(const RequestQueue&) = delete;
  RequestQueue& operator=(const RequestQueue&) = delete;

  void Add(std::shared_ptr<Request<>> request);
  // The request is made by the factory when its turn comes; none counts as
  // a failed request.
  void Add(std::function<std::shared_ptr<Request<>>()> factory);

  int32_t Count() const { return static_cast<int32_t>(queue_.size()); }
  // The requests waiting, the one in flight first.
  const std::deque<std::shared_ptr<Request<>>>& Requests() const { return queue_; }
  bool IsEmpty() const { return queue_.empty(); }
  void CancelAll();
  void Block();
  void OnQueueEmpty() { QueueEmptyEvent.Raise(); }
  // Sends the head unless one is in flight or the queue is blocked.
  void MakeRequestFromQueue();

  ::Engine::Event<> QueueEmptyEvent;

 private:
  void Enqueue(std::shared_ptr<Request<>> request, bool withText);
  void SendRequest(const std::shared_ptr<Request<>>& request);
  void TurnOver(uint64_t turn);
  void RemoveHead();

  std::deque<std::shared_ptr<Request<>>> queue_;
  bool exitBlocked_ = false;
  // Which turn of the head is current: an outcome or Canceled of an earlier
  // head (one CancelAll dropped) never ends a later head's turn.
  uint64_t turn_ = 0;
  ::Engine::LifetimeGuard guard_;  // last
};

}  // namespace OPLUX
