#pragma once
// Where the player stands in the free-rewards cycle: four rewards collected
// one video each, then the next cycle waits for the next server day. The
// position is static, shared by the whole game, and saved as the core text
// "FreeRewards" ("cycle,step,unlock day").
//
// Rules it keeps:
//   - the cycle waits while the server day is below currentDay; only the
//     rollover sets currentDay ahead, and it sets the step to 0 with it, so
//     a waiting cycle is always at step 0;
//   - a day change never resets a step: an unfinished cycle stays where it
//     is, a waiting one becomes available by the day alone;
//   - a stored text of fewer than three numbers leaves the position as it is;
//   - a stored position outside the ranges below (a damaged or hand-edited
//     save) starts the cycle anew today, keeping a cycle count in range,
//     with one warning; the stored text is left as it is.
// Instance is set when created and cleared when destroyed; the day change is
// followed while the component is enabled. Main thread.

#include <cstdint>
#include <string>

#include "app/save/SavedRange.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal::IncentiveRewards {

class FreeRewardsManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<FreeRewardsManager> {
 public:
  static constexpr const char* SaveKey = "FreeRewards";
  static constexpr SavedRange<int32_t> CycleRange = SavedCountRange;
  static constexpr SavedRange<int32_t> StepRange{0, 3};
  // A day is also no later than tomorrow, and a day still to come has step 0.
  static constexpr SavedRange<int32_t> DayRange = SavedCountRange;

  // Cycles completed so far, the next step to collect (0 to 3) and the
  // server day from which the current cycle can be collected.
  static inline int32_t currentCycle = 0;
  static inline int32_t currentStep = 0;
  static inline int32_t currentDay = 0;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{currentCycle, currentStep, currentDay};

  // The slots must be drawn again.
  ::Engine::Event<> Refresh;
  // The hub's sponsor chest must draw its state again.
  ::Engine::Event<> RefreshSponsorChest;

  // The server day has not yet reached the unlock day.
  static bool IsWaiting();

  // Loads the position and applies the rollover.
  void Setup();
  // The current step was collected: advances and saves.
  void NextStep();
  // The game server's day change.
  void DayEnded();
  // A finished cycle rolls over to the next, waiting for tomorrow.
  void UpdateStatus();

  // "cycle,step,day".
  static std::string PositionText();

 protected:
  void Awake() override { Setup(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void SavePosition();
};

}  // namespace Quenthal::IncentiveRewards
