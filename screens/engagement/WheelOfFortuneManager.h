#pragma once
// The wheel of fortune's state. For now its loading and the free spins left;
// the slots, spins and day change come with the wheel. Instance is set when created and
// cleared when destroyed. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class WheelOfFortuneManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<WheelOfFortuneManager> {
 public:
  static constexpr const char* FreeDiamondSpinKey = "freeDiamondSpin";

  static WheelOfFortuneManager* instance() { return Instance(); }

  // Free spins left, the cloud int "freeDiamondSpin" (1 while missing).
  int32_t freeDiamondSpin() const;
  void SetfreeDiamondSpin(int32_t spins);
  // Reads the wheel's slots and spins from the save.
  void LoadWheelOfFortune();
  // The wheel's daily spins. Debt: they come with the wheel.
  void OnDayChange() {}

 private:
  NeighbourEntry<void()> loadWheelOfFortuneEntry_{SharedManagerNeighbours::LoadWheelOfFortune,
                                                  [this] { LoadWheelOfFortune(); }};
  NeighbourEntry<void()> dayChangeEntry_{SharedManagerNeighbours::WheelOfFortuneOnDayChange,
                                         [this] { OnDayChange(); }};
};

}  // namespace Quenthal
