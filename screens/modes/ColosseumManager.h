#pragma once
// The colosseum's state between runs: its entries left today, free and
// paid, kept in the save under "freeEntriesLeft" and "payEntriesLeft", and
// its day change. Instance is set when created and cleared when destroyed.
// Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class ColosseumManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<ColosseumManager> {
 public:
  // Debt: the colosseum's daily tickets come with the game modes; nothing
  // resets yet.
  void OnDayChange() {}

  static constexpr const char* FreeEntriesKey = "freeEntriesLeft";
  static constexpr const char* PayEntriesKey = "payEntriesLeft";
  // Read from the save at every call. Debt: their daily amounts come with
  // the colosseum's document; until then none is left before one is given.
  int32_t freeEntriesLeft() const;
  int32_t payEntriesLeft() const;
  void SetfreeEntriesLeft(int32_t entries);
  // Free entries a day: the colosseum's own (debt: none until its document
  // comes) and the subscription's extra ones.
  int32_t maxFreeEntries() const;
  // Spends a free entry when one is left, else a paid one, else nothing;
  // the paid entry's diamonds were taken before the run started.
  void ReduceEntries();

 private:
  NeighbourEntry<void()> dayChangeEntry_{SharedManagerNeighbours::ColosseumOnDayChange, [this] { OnDayChange(); }};
};

}  // namespace Quenthal
