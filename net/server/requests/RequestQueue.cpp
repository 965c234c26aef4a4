/*
 * Sends queued requests one at a time. Enqueue starts the head if the queue was empty; after that,
 * each TurnOver removes the head and sends the next. exitBlocked_ marks both a request in flight
 * and a blocked queue, and turn_ tells the current head's outcome from a stale one.
 */
#include "net/server/requests/RequestQueue.h"

#include <string>

#include "core/logging/Log.h"
#include "net/server/requests/LoggedRequestText.h"
#include "net/server/requests/RequestFunc.h"

namespace OPLUX {

void RequestQueue::Add(std::shared_ptr<Request<>> request) {
  if (!request) {
    ::Orvandel::Log::Error("RequestQueue.Add: the request is null.");
    return;
  }
  Enqueue(std::move(request), true);
}

void RequestQueue::Add(std::function<std::shared_ptr<Request<>>()> factory) {
  // The text is left out because the wrapper's ToString is just "RequestFunc" until the real
  // request exists.
  Enqueue(std::make_shared<RequestFunc>(std::move(factory)), false);
}

void RequestQueue::Enqueue(std::shared_ptr<Request<>> request, bool withText) {
  queue_.push_back(request);
  ::Orvandel::Log::Info([&] {
    std::string line = "request count: " + std::to_string(queue_.size()) + "\naddded request";
    if (withText) line += ":\n" + LoggedRequestText(request->ToString());
    return line;
  });
  if (queue_.size() == 1) MakeRequestFromQueue();
}

void RequestQueue::MakeRequestFromQueue() {
  if (!queue_.empty()) SendRequest(queue_.front());
}

void RequestQueue::SendRequest(const std::shared_ptr<Request<>>& request) {
  // Also stops a double send: if a QueueEmptyEvent handler adds a request, Enqueue sends it at
  // once, and the MakeRequestFromQueue call that follows in TurnOver must do nothing.
  if (exitBlocked_) return;
  ::Orvandel::Log::Info([&] { return "sending request:\n" + LoggedRequestText(request->ToString()); });
  exitBlocked_ = true;
  const uint64_t turn = ++turn_;
  if (request->ignoreResult) {
    // Cancelled while it waited: skipped unsent.
    TurnOver(turn);
    return;
  }
  // The parameter may refer to the queue's front slot, which is popped if the outcome arrives
  // during Send; this copy keeps the request alive for the next line.
  const std::shared_ptr<Request<>> held = request;
  auto turnOver = guard_.Wrap([this, turn] { TurnOver(turn); });
  held->Send([turnOver](bool) { turnOver(); });
  held->Canceled += ::Engine::Delegate<void()>(turnOver);
}

void RequestQueue::TurnOver(uint64_t turn) {
  // Only the turn it was given for; a dropped head's late word changes nothing.
  if (turn != turn_ || !exitBlocked_) return;
  exitBlocked_ = false;
  // Makes a second report of the same turn stale. Turn 5 ending moves the counter to 6, and the
  // next send takes 7.
  ++turn_;
  RemoveHead();
  MakeRequestFromQueue();
}

void RequestQueue::RemoveHead() {
  if (!queue_.empty()) {
    ::Orvandel::Log::Info([&] {
      return "request count: " + std::to_string(queue_.size() - 1) + "\nremoved request:\n" +
             LoggedRequestText(queue_.front()->ToString());
    });
    queue_.pop_front();
  }
  if (queue_.empty()) OnQueueEmpty();
}

void RequestQueue::CancelAll() {
  // Only the head can be in flight, so it alone is told to drop its outcome; the others are simply
  // released by the queue.
  if (!queue_.empty()) queue_.front()->ignoreResult = true;
  queue_.clear();
  exitBlocked_ = false;
  ++turn_;
  OnQueueEmpty();
}

void RequestQueue::Block() {
  CancelAll();
  // Must follow CancelAll, which clears the flag. Requests added from now on stay in the queue
  // unsent.
  exitBlocked_ = true;
}

}  // namespace OPLUX
