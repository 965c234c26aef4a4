#pragma once
// The holiday decorations and offers of the calendar's holidays. For now its
// set-up without a holiday, the reward button's mark, the timer's count and
// events, and the way to the holiday scene; the holidays themselves and
// their timer come with the events. Instance is set when created and cleared
// when destroyed; null outside its scenes. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class HolidaysManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<HolidaysManager> {
 public:
  static constexpr const char* CurrentHolidaysDayKey = "CurrentHolidaysDay";
  static constexpr const char* HolidayButtonActiveKey = "holidayButtonActiveInt";
  static constexpr const char* HolidayScene = "ChristmasEventScene";

  static HolidaysManager* instance() { return Instance(); }

  // Without a holiday (the remote "_GAME_HOLIDAYS_TYPE" none) clears the
  // holiday day; with one, works out which day of it runs. Debt: the
  // holidays and the server time they wait for come with the events.
  void Init();
  // A holiday reward can be taken now (the cloud int "holidayButtonActiveInt" is 1).
  static bool holidayButtonIsActive();
  // Seconds to the next holiday day, lowered by each tick of the timer.
  int32_t timeToNextDayInSeconds = 0;
  // Raised on each tick of the holiday timer, after the lowering.
  static inline ::Engine::Event<> OnTimeToNextDayChange;
  // Raised when the holiday's day changes.
  static inline ::Engine::Event<> actionDayChanged;
  // Loads the holiday scene with the background transitions.
  static void GoToChristmasScene();

 private:
  NeighbourEntry<void()> initEntry_{SharedManagerNeighbours::HolidaysInit, [this] { Init(); }};
  static inline ::Engine::RunWide runWide_{OnTimeToNextDayChange, actionDayChanged};
};

}  // namespace Quenthal
