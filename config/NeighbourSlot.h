#pragma once
// A call a lower layer makes of a manager above it, which that manager fills
// while it lives (a NeighbourEntry member). An empty slot is a manager that
// is not there; the caller skips the call or answers its own default.
//
// Rules it keeps:
//   - The latest living entry of a slot wins; an older one that ends leaves
//     the newer one in place (as a singleton's Instance does).
//   - An entry that ends hands the slot back to the newest entry still
//     living (a test's stand-in over the game's own filler gives the game's
//     back), or empties it, so no call reaches a manager that is gone.
// Main thread.

#include <utility>
#include <vector>

#include "engine/core/StdFunction.h"

namespace Quenthal {

template <class Signature>
class NeighbourEntry;

template <class Signature>
class NeighbourSlot {
 public:
  explicit operator bool() const { return static_cast<bool>(call_); }
  template <class... Args>
  decltype(auto) operator()(Args&&... args) const {
    return call_(std::forward<Args>(args)...);
  }
  // Calls the neighbour when it is there; an absent one is skipped.
  template <class... Args>
  void IfPresent(Args&&... args) const {
    if (call_) call_(std::forward<Args>(args)...);
  }

 private:
  friend class NeighbourEntry<Signature>;
  std::function<Signature> call_;
  const void* owner_ = nullptr;
  // The entries still living, oldest first; the last one fills the slot.
  std::vector<std::pair<const void*, std::function<Signature>>> living_;
};

// Fills the slot for as long as it lives.
template <class Signature>
class NeighbourEntry {
 public:
  NeighbourEntry(NeighbourSlot<Signature>& slot, std::function<Signature> call) : slot_(slot) {
    slot_.living_.emplace_back(this, call);
    slot_.call_ = std::move(call);
    slot_.owner_ = this;
  }
  ~NeighbourEntry() {
    auto& living = slot_.living_;
    for (auto it = living.begin(); it != living.end(); ++it) {
      if (it->first == this) {
        living.erase(it);
        break;
      }
    }
    if (slot_.owner_ != this) return;
    slot_.call_ = living.empty() ? std::function<Signature>() : living.back().second;
    slot_.owner_ = living.empty() ? nullptr : living.back().first;
  }
  NeighbourEntry(const NeighbourEntry&) = delete;
  NeighbourEntry& operator=(const NeighbourEntry&) = delete;

 private:
  NeighbourSlot<Signature>& slot_;
};

}  // namespace Quenthal
