#pragma once
// A handler tied to an event by the first of several subscribers that may
// each tie it, so it is called once per raise however many tried.

#include <utility>

#include "engine/core/Event.h"

namespace Engine {

// One handler tied to one event at most once, by whichever of several
// subscribers comes first: Tie adds the handler unless the event already
// holds an equal one, and Untie removes it only when this tie added it. The
// event is passed in both times, because the tie cannot see whether its
// publisher still lives; the caller checks that.
template <class... Args>
class EventTie {
 public:
  using Handler = typename Event<Args...>::Handler;

  void Tie(Event<Args...>& event, Handler handler) {
    handler_ = std::move(handler);
    added_ = handler_ && !event.Contains(handler_);
    if (added_) event.Add(handler_);
  }
  void Untie(Event<Args...>& event) {
    if (added_) event.Remove(handler_);
    *this = {};
  }
  // Forgets the handler without touching the event (its publisher is gone).
  void Forget() { *this = {}; }
  bool Added() const { return added_; }

 private:
  Handler handler_;
  bool added_ = false;
};

}  // namespace Engine
