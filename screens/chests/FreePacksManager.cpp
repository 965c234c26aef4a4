/*
 * Runs four countdowns, for the sponsor chest, the champions chest, the token pool's refill and
 * the ads, from moments kept in the save. A load asks for the time, works all four out against it
 * and then tells the listeners; between loads a tick each second takes one off every running
 * timer. A timer's number means something only while its set flag is true. Time requests answer
 * through callbacks that hold a handle to the manager and do nothing to it once it is gone. While
 * the server refreshes its time, both the tick and the recompute stand still.
 */
#include "screens/chests/FreePacksManager.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "core/logging/Log.h"
#include "engine/core/Handle.h"
#include "net/server/MultiplayerState.h"
#include "screens/chests/ChestManager.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Sponsor = EnumTutorialSponsorChest;
using Self = ::Engine::Handle<FreePacksManager>;

// An overdue timer can hold an ordinary negative number, so "no value" needs one that no period
// can give. It also passes a "<= 0" test, so callers of the getters must tell it apart from a
// timer that is due.
constexpr float kNotSet = -std::numeric_limits<float>::infinity();

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// Without a tutorial there is none to follow: the track reads finished.
Sponsor SponsorTrack() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial ? static_cast<Sponsor>(tutorial->currentTutorialSponsorChest) : Sponsor::Finished;
}

float Seconds(const ::Engine::TimeSpan& span) { return static_cast<float>(span.TotalSeconds()); }

// The game server knows the player: its clock can be waited for. Before
// that (always, on a desktop without a game server) a wait would hold the
// loading screen and the taps for its whole timeout.
bool GameServerUp() { return ::OPLUX::MultiplayerState::isInitialized; }

// The server time through the central state, the corrected device clock
// standing in while the game server is not up; without a central state
// there is no time to be had, which is a failure.
void RequestServerTime(::Engine::Delegate<void(const ::Engine::DateTime&)> success, ::Engine::Delegate<void()> failure,
                       bool trueServer) {
  if (SharedManager* shared = SharedManager::Instance()) {
    shared->GetServerTime(std::move(success), std::move(failure), trueServer && GameServerUp());
    return;
  }
  ::Orvandel::Log::Warning("FreePacksManager: no central game state to ask for the server time");
  if (failure) failure();
}

void ScheduleNotifications() {
  if (SharedManager* shared = SharedManager::Instance()) shared->ScheduleLocalNotifications_Manually();
}

// The boost pool's side of the time refill, on the chest-token model.
struct TokenPool {
  // Holds a plain reference, so it is built only after the model was found and is used within that
  // one call.
  ChestManager& chests;
  int32_t StepSeconds() const { return chests.chestTokensData.refillTimeInSeconds; }
  // A pool above the limit counts as full too.
  bool Full() const { return chests.currentChestTokensBoost() >= chests.chestTokensData.refillBaseLimit; }
  // UpdateRefillTimer reads the result as "the pool is now full".
  bool Refill(int32_t steps) { return chests.RefillByTime(steps); }
};

std::string TimerText(bool set, float seconds) {
  return set ? std::to_string(static_cast<int64_t>(seconds)) : std::string("unset");
}

}  // namespace

// The repeating tick is started by name in InitilSetup, so the name must be bound to the method
// before that.
FreePacksManager::FreePacksManager() { RegisterInvocable(TickName, &FreePacksManager::UpdateFreePacksTimer); }

// ---------------------------------------------------------------- loading

void FreePacksManager::InitilSetup() {
  if (_isInitialSetupDone) return;
  // Set before the work starts: a second call would add a second repeating tick, and the timers
  // would run at double speed.
  _isInitialSetupDone = true;
  ::Orvandel::Log::Info("FreePacksManager: loading the chest timers; they tick every second from now");
  LoadLastUpdateTime(false);
  // The countdown takes exactly 1 off per call, so the interval has to stay one second. Ticks that
  // run before the first answer find the timers unset and leave them alone.
  InvokeRepeating(TickName, 0, 1);
}

void FreePacksManager::TryLoadLastUpdateTime() {
  // Without a network there is no server time to load.
  if (InternetReachabilityManager::GetNetworkReachability()) LoadLastUpdateTime(false);
}

void FreePacksManager::LoadLastUpdateTime(bool forceFakeTime) {
  // One server wait answers every reload asked meanwhile: each tick of a
  // run-out refill timer asks again, and would otherwise stack a wait a second.
  // The wait holds the token; a wait stopped unanswered drops it too.
  std::shared_ptr<void> wait;
  if (!forceFakeTime) {
    // The token lives as long as a callback holding it does, so "not expired" means a request is
    // still out. A forceFakeTime load neither checks nor takes the token and may run beside one.
    if (!serverLoad_.expired()) return;
    wait = std::make_shared<bool>();
    serverLoad_ = wait;
    // Loaded on the device clock for want of the server's: the first tick
    // with the game server up loads again from it.
    deviceClockLoad_ = !GameServerUp();
  }
  const Self self(this);
  RequestServerTime(
      [self, wait](const ::Engine::DateTime& now) {
        if (!self) return;
        // The running callback still owns the token, so it would not count as expired yet. Letting
        // go of it first allows a listener of the change event to ask for a new load.
        if (wait) self->serverLoad_.reset();
        self->OnTimeLoaded(now);
      },
      [self, wait] {
        if (!self) return;
        if (wait) self->serverLoad_.reset();
        self->IsTimeLoaded = false;
        ::Orvandel::Log::Warning("FreePacksManager: no server time; the chest timers keep their values");
      },
      !forceFakeTime);
}

// The timers are worked out before the event is raised, so listeners read fresh values. During a
// server refresh the recompute returns early, yet the time still counts as loaded and the event is
// still raised.
void FreePacksManager::OnTimeLoaded(const ::Engine::DateTime& now) {
  IsTimeLoaded = true;
  updateTimersWithTime(now);
  OnFreePackTimerChange.Raise();
  // A load while the server refreshes its time leaves the timers as they were.
  if (!timersLogged_ && !::OPLUX::MultiplayerState::refreshingServerTime) {
    timersLogged_ = true;
    LogTimers();
  }
}

void FreePacksManager::LogTimers() const {
  ::Orvandel::Log::Info([&] {
    return "chest timers: sponsor " + TimerText(_timeToNextFreePack_02_set, _timeToNextFreePack_02) + ", champions " +
           TimerText(_timeToNextChampionsChest_set, _timeToNextChampionsChest) + ", refill " +
           TimerText(_timeToTokensRefill_set, _timeToTokensRefill) + ", ads " +
           TimerText(_timeToNextAds_set, _timeToNextAds);
  });
}

void FreePacksManager::OnApplicationPause(bool paused) {
  // The tick takes one second per call however much time really passed, so on return the timers
  // are worked out again from the stored moments.
  if (!paused && !SharedManager::IsOfflineGameMode) LoadLastUpdateTime(false);
}

// ---------------------------------------------------------------- stored moments

::Engine::DateTime FreePacksManager::StoredMoment(const char* key, const ::Engine::DateTime& now) {
  // Counting an unreadable text as now makes its distance to now zero: the sponsor chest comes due
  // at once, while the pool's refill begins a whole step.
  const std::optional<::Engine::DateTime> stored = ::Engine::DateTime::Parse(Save().GetStringFromCore(key, ""));
  if (!stored) ::Orvandel::Log::Warning(std::string("FreePacksManager: \"") + key + "\" holds no date-time; counted as now");
  return stored.value_or(now);
}

void FreePacksManager::SaveMoment(const char* key, const ::Engine::DateTime& time, bool force) {
  const std::string stored = Save().GetStringFromCore(key, "");
  // Without force a stored moment only moves forward: with 12:00 stored, 11:00 is ignored and
  // 13:00 is written. An empty or unreadable text is replaced in either case.
  bool write = force || stored.empty();
  if (!write) {
    const std::optional<::Engine::DateTime> previous = ::Engine::DateTime::Parse(stored);
    write = !previous || time > *previous;
  }
  if (write) Save().SetStringFromCore(key, time.ToString());
  // Runs even when nothing was written above, so values a caller set just before, such as the
  // champions flag, get their save call here.
  Save().Save();
}

void FreePacksManager::SaveLastUpdateTime_ChampionsChest(const ::Engine::DateTime& time, bool force) {
  SaveMoment(ChampionsChestKey, time, force);
}

void FreePacksManager::SaveLastUpdateTime_RefillChest(const ::Engine::DateTime& time, bool force) {
  SaveMoment(RefillChestTimeKey, time, force);
}

void FreePacksManager::SaveLastUpdateTime_Ads(const ::Engine::DateTime& time, bool force) {
  SaveMoment(AdsTimeKey, time, force);
}

// ---------------------------------------------------------------- recomputing

void FreePacksManager::updateTimersWithTime(const ::Engine::DateTime& now) {
  if (::OPLUX::MultiplayerState::refreshingServerTime) return;

  _timeToNextChampionsChest_set = true;
  // On first use the current time is written straight away, so a reload that comes before the
  // requested time arrives, or after that request failed, finds a moment to count from and does
  // not begin the period anew. The ads below work alike.
  if (Save().GetStringFromCore(ChampionsChestKey, "").empty()) {
    // The new period saves once its server time arrives.
    Save().SetStringFromCore(ChampionsChestKey, now.ToString());
    SetNewChempionsChest();
  } else {
    _timeToNextChampionsChest = PeriodLeft(ChampionsChestKey, VARNConstants::TimeToRefillChampionsChest(), now,
                                           &FreePacksManager::SaveLastUpdateTime_ChampionsChest);
  }

  UpdateRefillTimer(now);

  _timeToNextAds_set = true;
  if (Save().GetStringFromCore(AdsTimeKey, "").empty()) {
    Save().SetStringFromCore(AdsTimeKey, now.ToString());
    SetNewAds();
  } else {
    _timeToNextAds =
        PeriodLeft(AdsTimeKey, VARNConstants::TimeToRefillAds(), now, &FreePacksManager::SaveLastUpdateTime_Ads);
  }

  UpdateSponsorTimer(now);
}

// The saver comes in as a member pointer so that a restarted period is written under the same key
// it was read from; key and saver must belong together.
float FreePacksManager::PeriodLeft(const char* key, float length, const ::Engine::DateTime& now,
                                   void (FreePacksManager::*save)(const ::Engine::DateTime&, bool)) {
  const std::optional<::Engine::DateTime> stored = ::Engine::DateTime::Parse(Save().GetStringFromCore(key, ""));
  if (!stored) {
    // Counted as now at every load, the period would never run out: it starts from this one.
    ::Orvandel::Log::Warning(std::string("FreePacksManager: \"") + key + "\" holds no date-time; its period starts now");
    (this->*save)(now, true);
    return length;
  }
  // With a length of 100 s, a start 30 s ago leaves 70 and one 130 s ago leaves -30, which is due.
  // A start 20 s in the future would leave 120, more than a whole period, so the period restarts
  // from now at 100.
  const float left = length - Seconds(now - *stored);
  if (left <= length) return left;
  (this->*save)(now, true);
  return length;
}

void FreePacksManager::UpdateRefillTimer(const ::Engine::DateTime& now) {
  ChestManager* chests = ChestManager::Instance();
  if (!chests) {
    ::Orvandel::Log::Warning("FreePacksManager: no chest-token model; the pool's refill timer waits for one");
    return;
  }
  TokenPool pool{*chests};
  const int32_t stepSeconds = pool.StepSeconds();
  if (stepSeconds < 1) {
    // A step of no length would be due without end: no refill by time.
    ::Orvandel::Log::Warning("FreePacksManager: the chest data give the pool's refill step no length; no refill by time");
    return;
  }
  _timeToTokensRefill_set = true;
  if (Save().GetStringFromCore(RefillChestTimeKey, "").empty()) {
    Save().SetStringFromCore(RefillChestTimeKey, now.ToString());
    SetNewRefillChestTime();
    return;
  }
  const double step = stepSeconds;
  double elapsed = (now - StoredMoment(RefillChestTimeKey, now)).TotalSeconds();
  bool full = pool.Full();
  if (!full && elapsed >= step) {
    // Only whole steps are paid out. With a 600 s step and 1500 s gone, 2 steps go to the pool and
    // 300 s remain; the timer then shows 300 and the stored moment becomes now minus 300 s, so the
    // next load counts on from the same point.
    const double steps = std::trunc(elapsed / step);
    // Years of steps fill any pool: the count needs no more than an int holds.
    full = pool.Refill(steps >= std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                                     : static_cast<int32_t>(steps));
    if (!full) elapsed -= steps * step;
  }
  ::Engine::DateTime stored = now;
  // A full pool gathers no time: its moment moves to now at each load, so once tokens are spent
  // the wait is counted from the last load and not from when the pool filled up.
  if (full) {
    _timeToTokensRefill = static_cast<float>(step);
  } else {
    // The part of a step already gone carries over.
    _timeToTokensRefill = static_cast<float>(step - elapsed);
    stored = now.AddSeconds(-elapsed);
  }
  SaveLastUpdateTime_RefillChest(stored, true);
  // Reached when the stored moment lies in the future: 50 s ahead gives an elapsed time of -50 and
  // a timer of 650 for a 600 s step. The timer is cut to one step, and this second save replaces
  // the future moment written just above.
  if (_timeToTokensRefill > static_cast<float>(step)) {
    _timeToTokensRefill = static_cast<float>(step);
    SaveLastUpdateTime_RefillChest(now, true);
  }
}

// The sponsor key holds the moment the chest comes due, not the start of a period as the other
// keys do, so the time left is stored minus now. Due in 30 s reads 30; a past moment reads
// negative and stays ready until collected.
void FreePacksManager::UpdateSponsorTimer(const ::Engine::DateTime& now) {
  const Sponsor track = SponsorTrack();
  if (track != Sponsor::None) {
    if (Save().GetStringFromCore(NextSponsorChestKey, "").empty()) {
      Save().SetStringFromCore(NextSponsorChestKey, now.ToString());
      Save().Save();
      _timeToNextFreePack_02 = 0;
    } else {
      _timeToNextFreePack_02 = Seconds(StoredMoment(NextSponsorChestKey, now) - now);
    }
  }
  // The first tutorial chest is ready whatever moment is stored.
  if (track == Sponsor::FirstChest) _timeToNextFreePack_02 = 0;
  _timeToNextFreePack_02_set = track != Sponsor::None;
}

// ---------------------------------------------------------------- new periods

void FreePacksManager::SetNewChempionsChest() {
  // IsChampionsChestReady starts a new period only while this flag is false, so setting it lets
  // the period begun here run out and then read as ready.
  Save().SetBoolFromCore(ChampionsChestIsActiveKey, true);
  _timeToNextChampionsChest_set = true;
  // The timer restarts at once on the local value; the start of the period is saved only when the
  // time arrives. If the request fails, the player sees the error popup and the timer runs on over
  // the older stored moment.
  _timeToNextChampionsChest = VARNConstants::TimeToRefillChampionsChest();
  const Self self(this);
  RequestServerTime(
      [self](const ::Engine::DateTime& time) {
        if (!self) return;
        self->SaveLastUpdateTime_ChampionsChest(time, true);
        ScheduleNotifications();
      },
      [] { DisplaySomethingWentWrong(); }, true);
}

void FreePacksManager::SetNewRefillChestTime() {
  _timeToTokensRefill_set = true;
  // Without a model the timer keeps its former number, though it is already marked as set.
  if (ChestManager* chests = ChestManager::Instance())
    _timeToTokensRefill = static_cast<float>(TokenPool{*chests}.StepSeconds());
  const Self self(this);
  RequestServerTime(
      [self](const ::Engine::DateTime& time) {
        if (!self) return;
        self->SaveLastUpdateTime_RefillChest(time, true);
        ScheduleNotifications();
      },
      [] { DisplaySomethingWentWrong(); }, true);
}

// Restores the ads limit together with the new period. Unlike the two periods above, it does not
// insist on the game server's clock and schedules no notifications.
void FreePacksManager::SetNewAds() {
  if (ChestManager* chests = ChestManager::Instance()) chests->RefreshAdsLimit();
  _timeToNextAds_set = true;
  _timeToNextAds = VARNConstants::TimeToRefillAds();
  const Self self(this);
  RequestServerTime(
      [self](const ::Engine::DateTime& time) {
        if (self) self->SaveLastUpdateTime_Ads(time, true);
      },
      [] { DisplaySomethingWentWrong(); }, false);
}

// ---------------------------------------------------------------- the tick

void FreePacksManager::UpdateFreePacksTimer() {
  if (::OPLUX::MultiplayerState::refreshingServerTime) {
    // Remembers the refresh, so that the first tick after it reloads the timers and runs the day
    // change once.
    refreshingServerTime = true;
    return;
  }
  if (refreshingServerTime) {
    refreshingServerTime = false;
    LoadLastUpdateTime(false);
    if (SharedManager* shared = SharedManager::Instance()) shared->OnDayChange(false);
  } else if (deviceClockLoad_ && GameServerUp()) {
    LoadLastUpdateTime(false);
  }
  auto countDown = [](bool set, float& seconds) {
    // A timer stops at its first value of zero or less: 0.4 becomes -0.6 and stays there until a
    // load or a new period sets it.
    if (set && seconds > 0) seconds -= 1;
  };
  countDown(_timeToNextFreePack_02_set, _timeToNextFreePack_02);
  countDown(_timeToNextChampionsChest_set, _timeToNextChampionsChest);
  countDown(_timeToTokensRefill_set, _timeToTokensRefill);
  countDown(_timeToNextAds_set, _timeToNextAds);
  // With no refill timer the others have still counted down above, but this tick raises no change
  // event.
  if (!_timeToTokensRefill_set) return;
  updateTime -= 1;
  // The first counted tick after creation only takes the counter's second.
  if (static_cast<int32_t>(updateTime) == lastUpdateTime) return;
  // The reload applies the due step.
  if (_timeToTokensRefill <= 0) LoadLastUpdateTime(false);
  OnFreePackTimerChange.Raise();
  lastUpdateTime = static_cast<int32_t>(updateTime);
}

// ---------------------------------------------------------------- readiness

float FreePacksManager::GetTimeToNextFreePack_02() const {
  // The track is read again here, so a track at None hides the timer even before the next
  // recompute clears its flag.
  return _timeToNextFreePack_02_set && SponsorTrack() != Sponsor::None ? _timeToNextFreePack_02 : kNotSet;
}

float FreePacksManager::GetTimeToNextChempionsChest() const {
  return _timeToNextChampionsChest_set ? _timeToNextChampionsChest : kNotSet;
}

float FreePacksManager::GetTimeToTokensRefill() const { return _timeToTokensRefill_set ? _timeToTokensRefill : kNotSet; }

float FreePacksManager::GetTimeToNextAds() const { return _timeToNextAds_set ? _timeToNextAds : kNotSet; }

bool FreePacksManager::IsFreePackReady_02() const {
  return _timeToNextFreePack_02_set && _timeToNextFreePack_02 <= 0;
}

// Not a pure query: a run-out timer with the active flag off starts a new period and reads as not
// ready, while one with the flag on is ready and is left alone.
bool FreePacksManager::IsChampionsChestReady() {
  if (!_timeToNextChampionsChest_set) return false;
  if (_timeToNextChampionsChest <= 0 && !Save().GetBoolFromCore(ChampionsChestIsActiveKey, false))
    SetNewChempionsChest();
  return _timeToNextChampionsChest <= 0;
}

bool FreePacksManager::IsAdsReady() {
  if (!_timeToNextAds_set) return false;
  // Asking has an effect: a run-out timer renews the ads limit and begins the next period.
  if (_timeToNextAds <= 0) SetNewAds();
  return _timeToNextAds <= 0;
}

// ---------------------------------------------------------------- the sponsor chest

void FreePacksManager::CollectFreePack_02(::Engine::Delegate<void(bool)> callback) {
  const Self self(this);
  // Copies of a Once delegate share its one call: the request answers once.
  const ::Engine::Delegate<void(bool)> reply = callback.Once();
  RequestServerTime(
      [self, reply](const ::Engine::DateTime& now) {
        if (!self) return reply.InvokeIfSet(false);
        // The ticked value may have drifted from the clock, so the decision rests on a recompute
        // with the time just received.
        self->updateTimersWithTime(now);
        if (!self->_timeToNextFreePack_02_set || self->_timeToNextFreePack_02 > 0) return reply.InvokeIfSet(false);
        if (SponsorTrack() == Sponsor::FirstChest) {
          if (UITutorialElementsManager* elements = UITutorialElementsManager::Instance())
            if (UITutorialElement* chest = elements->buttonSponsorChest.Get()) chest->Deactivate();
          if (MentorController* mentor = MentorController::Instance()) mentor->Hide();
        }
        const double wait = VARNConstants::TimeToRefillFreePack_02();
        // The next due moment is stored before the reply, so a callback that triggers a load
        // already finds the chest taken.
        Save().SetStringFromCore(NextSponsorChestKey, now.AddSeconds(wait).ToString());
        ScheduleNotifications();
        reply.InvokeIfSet(true);
        // The callback may have destroyed the manager, hence the second test. Recomputing after it
        // also picks up a tutorial track the callback moved on; while the track is still
        // FirstChest the timer would go back to 0.
        if (self) self->updateTimersWithTime(now);
      },
      [reply] {
        DisplaySomethingWentWrong();
        reply.InvokeIfSet(false);
      },
      SponsorTrack() != Sponsor::FirstChest);
}

// Shared by collecting and by the new periods; a failed timer load only writes to the log.
void FreePacksManager::DisplaySomethingWentWrong() {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) {
    ::Orvandel::Log::Warning("FreePacksManager: something went wrong, and no popup manager can say so");
    return;
  }
  popups->ShowInformationPopup(VARNPopupManager::Localized("ID_ERROR"),
                               VARNPopupManager::Localized("ID_SOMETHING_WENT_WRONG"),
                               VARNPopupManager::Localized("ID_OK"), {}, {}, {}, true);
}

}  // namespace Quenthal
