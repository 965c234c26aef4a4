#pragma once
// The four countdowns of the chest economy, on server time: the sponsor
// chest, the champions chest period, the boost pool's time refill and the
// base-token videos' restore. Their reference moments live in the save as
// invariant date-time texts ("MM/dd/yyyy HH:mm:ss"); every load recomputes
// the seconds left from the server time, and a tick once a second of game
// time counts them down, applies due refill steps through a reload and
// raises OnFreePackTimerChange.
//
// Rules it keeps:
//  - a timer reads minus infinity until the first load that got a server
//    time has set it, and counts down only while set and above 0;
//  - a stored moment in the future (the clock was set back) clamps its timer
//    to the full length and is rewritten as now; a text that does not parse
//    counts as now, and is rewritten as now so that its period runs out;
//  - nothing is recomputed while the game-server client refreshes its time:
//    the ticks freeze, and the first one after the refresh reloads and lets
//    the central state check for a new day;
//  - every request for the server time answers its caller once, through the
//    central state; until the game server is up (never, on a desktop without
//    one) the corrected device clock stands in for it, so that no wait holds
//    the loading screen for its whole timeout, and the first tick with the
//    game server up loads again from it.
// Instance is set when created and cleared when destroyed. Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "engine/text/DateTime.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

class FreePacksManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<FreePacksManager> {
 public:
  // The stored reference moments.
  static constexpr const char* ChampionsChestKey = "Quenthal_Save_Champions_Chest";
  static constexpr const char* RefillChestTimeKey = "Quenthal_Save_Refill_Chest_Time";
  static constexpr const char* AdsTimeKey = "Quenthal_Save_Ads_Time";
  // Unlike the three above, the moment the next sponsor chest is ready.
  static constexpr const char* NextSponsorChestKey = "NextSponsorChest";
  static constexpr const char* ChampionsChestIsActiveKey = "ChampionsChestIsActive";
  // The name the tick is invoked under.
  static constexpr const char* TickName = "UpdateFreePacksTimer";

  FreePacksManager();

  // Raised when the timers were recomputed by a load and on each counted tick.
  static inline ::Engine::Event<> OnFreePackTimerChange;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{OnFreePackTimerChange};

  // Loads the timers, then ticks at once and every second of game time;
  // once per component.
  void InitilSetup();
  // Reloads from the game server, when the device has a network.
  void TryLoadLastUpdateTime();
  // Asks the central state for the server time (forceFakeTime: the device
  // clock less the last measured offset, answered at once) and recomputes
  // every timer from it. A failure clears IsTimeLoaded and changes nothing
  // else. A server reload asked while another one waits joins it. Virtual,
  // so a test can record the loads.
  virtual void LoadLastUpdateTime(bool forceFakeTime);
  // The last load got a server time.
  bool IsTimeLoaded = false;

  // Seconds left; minus infinity while the timer is not set. The sponsor
  // chest's also while its tutorial track is at None.
  float GetTimeToNextFreePack_02() const;
  float GetTimeToNextChempionsChest() const;
  float GetTimeToTokensRefill() const;
  float GetTimeToNextAds() const;

  bool IsFreePackReady_02() const;
  // A run-out period with no active champions chest starts a new one, so the
  // call that starts it answers false.
  bool IsChampionsChestReady();
  // A run-out period restores the base-token videos and starts a new one.
  bool IsAdsReady();

  // New periods: the timer at its full length, the moment stored once the
  // server time arrives (a failure shows the error popup).
  void SetNewChempionsChest();
  void SetNewRefillChestTime();
  void SetNewAds();

  // Write the timer's moment when forced, when the key is empty or when the
  // moment is later than the stored one; then ask for a container save.
  void SaveLastUpdateTime_ChampionsChest(const ::Engine::DateTime& time, bool force);
  void SaveLastUpdateTime_RefillChest(const ::Engine::DateTime& time, bool force);
  void SaveLastUpdateTime_Ads(const ::Engine::DateTime& time, bool force);

  // Collects the sponsor chest on a fresh server time (the device clock
  // while its tutorial is at the first chest); answers whether it was.
  void CollectFreePack_02(::Engine::Delegate<void(bool)> callback);
  // The information popup "ID_SOMETHING_WENT_WRONG".
  static void DisplaySomethingWentWrong();

  // The tick: counts the set timers down by a second and raises
  // OnFreePackTimerChange; a run-out refill timer reloads from the server.
  void UpdateFreePacksTimer();
  // Recomputes the four timers from the stored moments and now.
  void updateTimersWithTime(const ::Engine::DateTime& now);

  // Timer state: set flag and seconds left.
  bool _timeToNextFreePack_02_set = false;
  float _timeToNextFreePack_02 = 0;
  bool _timeToNextChampionsChest_set = false;
  float _timeToNextChampionsChest = 0;
  bool _timeToTokensRefill_set = false;
  float _timeToTokensRefill = 0;
  bool _timeToNextAds_set = false;
  float _timeToNextAds = 0;
  // The tick counter and its last whole value.
  float updateTime = 0;
  int32_t lastUpdateTime = -1;
  // The game-server client was refreshing its time on an earlier tick.
  bool refreshingServerTime = false;
  bool _isInitialSetupDone = false;

  // Back from the background, outside offline game mode: a server reload.
  void OnApplicationPause(bool paused) override;

 private:
  // A stored moment, or now when the key holds no readable date-time.
  static ::Engine::DateTime StoredMoment(const char* key, const ::Engine::DateTime& now);
  static void SaveMoment(const char* key, const ::Engine::DateTime& time, bool force);
  // A champions or ads timer from its stored moment: the full length less the
  // elapsed seconds, a future moment clamped to the full length.
  float PeriodLeft(const char* key, float length, const ::Engine::DateTime& now,
                   void (FreePacksManager::*save)(const ::Engine::DateTime&, bool));
  void UpdateRefillTimer(const ::Engine::DateTime& now);
  void UpdateSponsorTimer(const ::Engine::DateTime& now);
  void OnTimeLoaded(const ::Engine::DateTime& now);
  void LogTimers() const;

  // Alive while a server reload waits for its answer.
  std::weak_ptr<void> serverLoad_;
  // The last load took the device clock.
  bool deviceClockLoad_ = false;
  bool timersLogged_ = false;
  NeighbourEntry<void()> reloadEntry_{SharedManagerNeighbours::FreePacksTryLoadLastUpdateTime,
                                      [this] { TryLoadLastUpdateTime(); }};
  NeighbourEntry<void()> setupEntry_{SharedManagerNeighbours::FreePacksInitialSetup, [this] { InitilSetup(); }};
};

}  // namespace Quenthal
