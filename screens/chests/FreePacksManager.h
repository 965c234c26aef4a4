#pragma once
// The free packs: the sponsor chest and the champions chest that refill on
// timers. For now their loading and the timers' answers while nothing is
// known: a time to the next pack of minus infinity and no pack ready; the
// timers themselves come with the chests. Instance is set when created and
// cleared when destroyed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class FreePacksManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<FreePacksManager> {
 public:
  // Reloads the server time, when the device has a network.
  void TryLoadLastUpdateTime();
  // Asks for the server time (or a fake one) and recomputes the packs'
  // timers from their saved times. Debt: the server time and the timers
  // come with the chests; for now the time counts as loaded at once.
  // Virtual, so a test can record the loads.
  virtual void LoadLastUpdateTime(bool forceFakeTime);
  // The packs' timers have their server time.
  bool IsTimeLoaded = false;
  // The last load was asked for a fake time.
  bool fakeTimeAsked = false;
  // Starts the packs' timers from what was read.
  void InitilSetup();

  // Seconds to the sponsor chest; minus infinity while unknown.
  double GetTimeToNextFreePack_02() const;
  bool IsFreePackReady_02() const { return false; }
  // Seconds to the champions chest; minus infinity while unknown.
  double GetTimeToNextChempionsChest() const;

 private:
  NeighbourEntry<void()> reloadEntry_{SharedManagerNeighbours::FreePacksTryLoadLastUpdateTime,
                                      [this] { TryLoadLastUpdateTime(); }};
  NeighbourEntry<void()> setupEntry_{SharedManagerNeighbours::FreePacksInitialSetup, [this] { InitilSetup(); }};
};

}  // namespace Quenthal
