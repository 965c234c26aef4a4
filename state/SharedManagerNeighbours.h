#pragma once
// What the central game state asks of the managers above it: the scene
// manager, the purchase manager, the back key, the sound, the hub's screens,
// the tutorial, analytics and the game's popups. Each manager fills its own
// entry while it lives (an `Entry` member, or the game's start-up for the
// popups); an empty entry is a manager that is not there, and the state skips
// that step, as it did when it looked the manager up itself.
//
// Rules it keeps:
//   - The latest entry of a slot wins; an older one that ends leaves the
//     newer one in place (as a singleton's Instance does).
//   - An entry empties its slot when it ends, so no call reaches a manager
//     that is gone.
// Main thread.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Routine.h"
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

 private:
  friend class NeighbourEntry<Signature>;
  std::function<Signature> call_;
  const void* owner_ = nullptr;
};

// Fills the slot for as long as it lives.
template <class Signature>
class NeighbourEntry {
 public:
  NeighbourEntry(NeighbourSlot<Signature>& slot, std::function<Signature> call) : slot_(slot) {
    slot_.call_ = std::move(call);
    slot_.owner_ = this;
  }
  ~NeighbourEntry() {
    if (slot_.owner_ != this) return;
    slot_.call_ = nullptr;
    slot_.owner_ = nullptr;
  }
  NeighbourEntry(const NeighbourEntry&) = delete;
  NeighbourEntry& operator=(const NeighbourEntry&) = delete;

 private:
  NeighbourSlot<Signature>& slot_;
};

struct SharedManagerNeighbours {
  // The scene manager: loads the hub again with a restart of the module
  // core, running the job before the hub's scene loads.
  static inline NeighbourSlot<void(std::function<::Engine::Routine()> job)> ReloadIntoHub;
  // The hub's pooled item icons: hides them all.
  static inline NeighbourSlot<void()> DisableAllIcons;
  // The hub's hero figures: shown or hidden.
  static inline NeighbourSlot<void(bool shown)> ShowHubHeroes;
  // The hub's loading indicator: shown or hidden.
  static inline NeighbourSlot<void(bool shown)> ShowLoadingIndicator;
  // The purchase manager: the product list goes to the store again, and the
  // restore of purchases is to be tried again.
  static inline NeighbourSlot<void()> ResetPurchaseSetup;
  // The back key: locked while the loading indicator shows, unlocked as it
  // hides.
  static inline NeighbourSlot<void(bool locked)> LockBackKey;
  // The sound: pauses the music.
  static inline NeighbourSlot<void()> PauseMusic;
  // The tutorial's fight-and-inventory step.
  static inline NeighbourSlot<int32_t()> TutorialFightAndInventoryStep;
  // Analytics: a gain (a wallet currency, a resource) reported as a reward
  // from its source, with no rarity and not bought.
  static inline NeighbourSlot<void(const std::string& type, const std::string& name, int64_t amount,
                                   const std::string& source)>
      ReportReward;
  // The game's popups: the announced maintenance window (its end as the
  // remote text gives it), and the unreachable internet with the offer of
  // the offline training.
  static inline NeighbourSlot<void(const std::string& maintenanceEnd)> ShowMaintenancePopup;
  static inline NeighbourSlot<void()> ShowNoInternetPopup;
};

}  // namespace Quenthal
