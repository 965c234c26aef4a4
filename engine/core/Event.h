#pragma once
// A multicast event: a list of delegates with add and remove by delegate
// equality. Raising walks a snapshot, so handlers may add or remove handlers
// while it runs: a handler added during a raise is first called by the next
// raise, and one removed during a raise is not called later in it.

#include <memory>
#include <vector>

#include "engine/core/Delegate.h"

namespace Engine {

template <class... Args>
class Event {
 public:
  using Handler = Delegate<void(Args...)>;

  void Add(Handler handler) {
    if (!handler) return;
    entries_.push_back(std::make_shared<Entry>(Entry{std::move(handler), false}));
  }

  // Removes the most recently added handler equal to the given one, as the
  // design's events do.
  void Remove(const Handler& handler) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if ((*it)->handler == handler) {
        (*it)->removed = true;
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }

  Event& operator+=(Handler handler) { Add(std::move(handler)); return *this; }
  Event& operator-=(const Handler& handler) { Remove(handler); return *this; }

  void Clear() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
  }

  bool Contains(const Handler& handler) const {
    for (const auto& e : entries_) {
      if (e->handler == handler) return true;
    }
    return false;
  }
  bool Empty() const { return entries_.empty(); }
  size_t Count() const { return entries_.size(); }

  void Raise(Args... args) const {
    if (entries_.empty()) return;
    auto snapshot = entries_;
    for (const auto& e : snapshot) {
      if (!e->removed) e->handler(args...);
    }
  }
  void operator()(Args... args) const { Raise(args...); }
  // Raises through `guard`, called once per handler with that handler's
  // call: a guard that catches what one handler throws (Engine::Guarded)
  // still lets the later handlers run.
  template <class Guard>
  void RaiseEach(Guard&& guard, Args... args) const {
    if (entries_.empty()) return;
    auto snapshot = entries_;
    for (const auto& e : snapshot) {
      if (!e->removed) guard([&] { e->handler(args...); });
    }
  }

 private:
  struct Entry {
    Handler handler;
    bool removed;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace Engine
