#pragma once
// The holiday day counter. While the remote "_GAME_HOLIDAYS_TYPE" names a
// holiday, each Init asks the central game state for the server time; the
// reply on a server day not seen yet stores that day of the year, raises
// actionDayChanged, turns the hub's holiday button active and counts the
// holiday's days. Each reply (re)starts the one countdown to the end of the
// server day, which runs Init again when it ends. Without a holiday it
// clears the day and asks nothing.
//
// Stored: "holidayButtonActiveInt" and "lastHolidayDay" through the save's
// "OP" accessors, "CurrentHolidaysDay" plain. Instance is set when created
// and cleared when destroyed. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/text/DateTime.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class HolidaysManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<HolidaysManager> {
 public:
  static constexpr const char* CurrentHolidaysDayKey = "CurrentHolidaysDay";
  static constexpr const char* HolidayButtonActiveKey = "holidayButtonActiveInt";
  static constexpr const char* LastHolidayDayKey = "lastHolidayDay";
  static constexpr const char* HolidayScene = "ChristmasEventScene";
  // Before the first server reply.
  static constexpr int32_t UnknownTimeToNextDay = 10000;

  static HolidaysManager* instance() { return Instance(); }

  // Re-reads the holiday type and starts a day check.
  void Init();
  // The hub's holiday button may be used (the stored mark is 1).
  static bool holidayButtonIsActive();
  static void SetholidayButtonIsActive(bool active);
  // Day of the year of the server date of the last day change; 0 without a holiday.
  static int32_t lastHolidayDay();
  static void SetlastHolidayDay(int32_t day);

  // Seconds left in the server day.
  int32_t timeToNextDayInSeconds = UnknownTimeToNextDay;
  // Raised on each tick of the countdown, after the lowering.
  static inline ::Engine::Event<> OnTimeToNextDayChange;
  // Raised when a new server day is detected.
  static inline ::Engine::Event<> actionDayChanged;
  // Loads the holiday scene with the background transitions.
  static void GoToChristmasScene();

  // The server-time request's replies.
  void OnTimeSuccess(const ::Engine::DateTime& serverDate);
  void OnTimeFailed();
  // The countdown's tick, once a second.
  void ReduceTime();
  // A countdown is ticking.
  bool IsCountingDown() const { return counting_; }

 private:
  void StartCountdown();
  void StopCountdown();
  ::Engine::Routine Countdown(uint64_t generation);

  // Each start or stop moves it on: a countdown of an older one ends at its
  // next wake without ticking, so only one ever ticks.
  uint64_t countdownGeneration_ = 0;
  bool counting_ = false;
  NeighbourEntry<void()> initEntry_{SharedManagerNeighbours::HolidaysInit, [this] { Init(); }};
  static inline ::Engine::RunWide runWide_{OnTimeToNextDayChange, actionDayChanged};
};

}  // namespace Quenthal
