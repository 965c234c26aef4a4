/*
 * Runs a loop around the server's date. Init asks for the time, OnTimeSuccess compares the day
 * with the saved one and starts the countdown, and the tick that reaches zero calls Init again.
 * The day, the button mark and the count live in the save, so the static accessors work without an
 * instance, while the seconds left live in the object.
 */
#include "screens/events/HolidaysManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/logging/Log.h"
#include "engine/core/Delegate.h"
#include "net/server/MultiplayerState.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Remote = PMBindings::PM_RemoteParameters;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// Read afresh at each call, so the holiday may have ended between a request and its reply;
// OnTimeSuccess has a branch for that.
bool HolidayRuns() { return Remote::HOLIDAYS_TYPE() != Remote::HolidaysType::none; }

}  // namespace

bool HolidaysManager::holidayButtonIsActive() { return Save().GetIntFromCoreOP(HolidayButtonActiveKey, 0) == 1; }

void HolidaysManager::SetholidayButtonIsActive(bool active) {
  Save().SetIntFromCoreOP(HolidayButtonActiveKey, active ? 1 : 0);
}

int32_t HolidaysManager::lastHolidayDay() { return Save().GetIntFromCoreOP(LastHolidayDayKey, 0); }

void HolidaysManager::SetlastHolidayDay(int32_t day) { Save().SetIntFromCoreOP(LastHolidayDayKey, day); }

// A day of the year runs from 1 to 366, so the stored 0 matches none: the first reply once a
// holiday begins counts as a new day.
void HolidaysManager::Init() {
  if (!HolidayRuns()) {
    SetlastHolidayDay(0);
    Save().SetIntFromCore(CurrentHolidaysDayKey, 0);
    return;
  }
  SharedManager* shared = SharedManager::Instance();
  if (!shared) {
    ::Orvandel::Log::Error("HolidaysManager.Init: there is no game state to ask the server time of");
    return;
  }
  using Success = ::Engine::Delegate<void(const ::Engine::DateTime&)>;
  using Failure = ::Engine::Delegate<void()>;
  shared->GetServerTime(Success::Bind(this, &HolidaysManager::OnTimeSuccess),
                        Failure::Bind(this, &HolidaysManager::OnTimeFailed), true);
}

void HolidaysManager::OnTimeSuccess(const ::Engine::DateTime& serverDate) {
  const ::Engine::DateTime utc =
      serverDate.Kind() == ::Engine::DateTimeKind::Local ? serverDate.ToUniversalTime() : serverDate;
  const int32_t day = utc.DayOfYear();
  // Tests for a difference, not for a later day, so 365 followed by 1 at New Year counts. Days
  // missed in between add nothing: a stored 10 and a reply of 13 raise the count by one.
  if (day != lastHolidayDay()) {
    // Stored before the event, so listeners already read the new day; the button mark and the
    // count still hold their old values then.
    SetlastHolidayDay(day);
    actionDayChanged.Raise();
    if (HolidayRuns()) {
      SetholidayButtonIsActive(true);
      Save().SetIntFromCore(CurrentHolidaysDayKey, Save().GetIntFromCore(CurrentHolidaysDayKey, 0) + 1);
    } else {
      SetholidayButtonIsActive(false);
      Save().SetIntFromCore(CurrentHolidaysDayKey, 0);
    }
  }
  // The game server's remaining day time is 0 when it never sent one
  // (offline) and at the day's very end until its next configuration: a
  // countdown from 0 would ask again at once, and every question shows the
  // loading indicator. The end of the UTC day this reply falls on serves then.
  const int32_t serverLeft = ::OPLUX::MultiplayerState::remainingDayTime;
  // At 23:59:30 this is 86400 - 86370 = 30.
  const auto dayLeft = static_cast<int32_t>(::Engine::TimeSpan::TicksPerDay / ::Engine::TimeSpan::TicksPerSecond -
                                            utc.TimeOfDay().Ticks() / ::Engine::TimeSpan::TicksPerSecond);
  timeToNextDayInSeconds = serverLeft > 0 ? serverLeft : std::max(1, dayLeft);
  ::Orvandel::Log::Info(fmt::format("Holiday: day {}, button {}", Save().GetIntFromCore(CurrentHolidaysDayKey, 0),
                                    holidayButtonIsActive() ? "active" : "inactive"));
  StartCountdown();
}

void HolidaysManager::OnTimeFailed() {
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  using Success = ::Engine::Delegate<void(const ::Engine::DateTime&)>;
  using Failure = ::Engine::Delegate<void()>;
  // Binds the same two replies again, so a later success still starts the countdown.
  shared->GetServerTime(Success::Bind(this, &HolidaysManager::OnTimeSuccess),
                        Failure::Bind(this, &HolidaysManager::OnTimeFailed), false);
}

void HolidaysManager::ReduceTime() {
  --timeToNextDayInSeconds;
  OnTimeToNextDayChange.Raise();
  // Listeners have already been told of the 0. The stop must precede Init, since a reply that came
  // at once would start a new countdown for it to end.
  if (timeToNextDayInSeconds < 1) {
    StopCountdown();
    Init();
  }
}

void HolidaysManager::StartCountdown() {
  StopCountdown();
  counting_ = true;
  StartRoutine(Countdown(countdownGeneration_));
}

void HolidaysManager::StopCountdown() {
  ++countdownGeneration_;
  counting_ = false;
}

::Engine::Routine HolidaysManager::Countdown(uint64_t generation) {
  // The first tick comes at once, then one a second.
  while (generation == countdownGeneration_) {
    ReduceTime();
    // The tick may have stopped or replaced this countdown, so it leaves without another wait.
    if (generation != countdownGeneration_) co_return;
    co_await ::Engine::WaitForSeconds{1};
  }
}

void HolidaysManager::GoToChristmasScene() {
  VARNScenesManager* scenes = VARNScenesManager::Instance();
  if (!scenes) {
    ::Orvandel::Log::Error("HolidaysManager.GoToChristmasScene: there is no scene manager to load the holiday with");
    return;
  }
  scenes->LoadLevel(HolidayScene, {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false, 0.25f,
                    0.25f);
}

}  // namespace Quenthal
