#pragma once
// The game server's clock and calendar as the client last heard it: the
// server time, the seconds left in the league week, the server day and the
// highscore resets (counted down from the reply's arrival, nothing ticks
// per frame), the server week, named week queues, highscore-reset timers
// and the event league. Day and week indices are kept in the device
// preference store, so their events fire at the first applied reply after a
// change, also one that happened while the game was closed. Set by the
// client from each application-information reply; read by the game. Main
// thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "net/server/EventLeagueConfig.h"
#include "net/server/HighscoreResetTimer.h"
#include "net/server/models/GetApplicationInfoArgs.h"
#include "net/server/models/RewardArgs.h"
#include "state/Timer.h"
#include "state/WeekQueue.h"

namespace OPLUX {

// A static value read and written like a plain field: reads go through Get,
// writes through Set (which may store the value and raise events).
template <class T, T (*Get)(), void (*Set)(T)>
struct StaticProperty {
  operator T() const { return Get(); }
  const StaticProperty& operator=(T value) const {
    Set(value);
    return *this;
  }
};

class MultiplayerState {
 public:
  using Args = GetApplicationInfoArgs;
  static constexpr const char* EventLeagueConfigName = ::OPLUX::EventLeagueConfig::DefaultName;
  static constexpr int32_t NoPeriodEnd = 2147483647;

  // Set when the game goes to the background; cleared once the next
  // application-information request has ended, applied or not.
  static inline bool refreshingServerTime = false;
  // The player's data has been set since start or the last account change.
  static inline bool isInitialized = false;
  // The client's plug-ins step has run.
  static inline bool pluginsInitialized = false;

  static inline std::vector<std::map<std::string, int32_t>> leagueRewards;
  static inline std::optional<std::vector<int32_t>> skornLowRanges;
  static inline std::optional<std::vector<int32_t>> skornHighRanges;
  static inline std::optional<Args::ClanWarsInfo> clanWarsInfo;
  static inline std::optional<std::vector<Args::ClanLeague>> clanLeagues;
  static inline std::optional<Args::CreateClanRequirements> createClanRequirements;
  static inline std::optional<Args::TwoPhaseClanWarsInfo> twoPhaseClanWarsInfo;
  static inline std::optional<std::vector<Args::VelbrakArenaInfo>> velbrakArenaInfos;
  static inline std::optional<Args::UsersLeagues> usersLeagues;
  static inline int32_t perfectGameBonusPoints = 0;
  static inline std::string weekMode;
  static inline std::string dayMode;
  static inline int32_t highscoreResetThreshold = 0;
  static inline std::optional<std::string> forcedRegion;
  static inline std::optional<std::map<std::string, int32_t>> playersCount;
  // Not set by the client; the betting manager's result report reads it.
  static inline std::optional<std::string> manualEloRankingOpponent;

  static inline Timer leagueTimer;
  static inline Timer dayTimer;
  static inline Timer globalTimer;
  static inline Timer highscoreResetTimer;
  static inline int32_t _currentTime = 0;

  static inline std::vector<HighscoreResetTimer> highscoreResetTimers;
  static inline std::vector<WeekQueue> queues;
  // None until the first reply that carries one.
  static inline std::optional<::OPLUX::EventLeagueConfig> EventLeagueConfig;

  // ---- persisted in the preference store
  static int32_t GetDay();
  // A day unlike the stored "oplux_day" is stored, saved and raises DayEnded.
  static void SetDay(int32_t value);
  static int32_t GetWeek();
  static void SetWeek(int32_t value);
  static int32_t GetHighscoreResetWeek();
  static void SetHighscoreResetWeek(int32_t value);

  static std::string deviceId();
  static void SetDeviceId(const std::string& value);
  static std::string shoppingData();
  static void SetShoppingData(const std::string& value);
  static std::string hashstampForReward();
  static void SetHashstampForReward(const std::string& value);
  // ---- kept in the client's data container, saved with it
  // The results of the last reward check, waiting for its authorisation.
  static std::optional<std::vector<Reward>> rewards();
  static void SetRewards(const std::optional<std::vector<Reward>>& value);
  static std::optional<BossReward> bossReward();
  static void SetBossReward(const std::optional<BossReward>& value);

  static bool IsConsent();
  static void SetIsConsent(bool value);
  static bool wasFBExclusiveGiftUnlocked();
  static void SetWasFBExclusiveGiftUnlocked(bool value);
  static int32_t FBPromptCounter();
  static void SetFBPromptCounter(int32_t value);

  // ---- countdowns and the clock (whole seconds)
  static int32_t GetRemainingLeagueTime();
  static void SetRemainingLeagueTime(int32_t seconds);
  static int32_t GetRemainingDayTime();
  static void SetRemainingDayTime(int32_t seconds);
  static int32_t GetHighscoreResetRemainingTime();
  static void SetHighscoreResetRemainingTime(int32_t seconds);
  // The reply's server time plus the whole seconds since it arrived.
  static int32_t GetCurrentTime();
  // Restarts the global timer and sets the day from the new time.
  static void SetCurrentTime(int32_t seconds);

  static inline const StaticProperty<int32_t, &GetDay, &SetDay> day{};
  static inline const StaticProperty<int32_t, &GetWeek, &SetWeek> week{};
  static inline const StaticProperty<int32_t, &GetHighscoreResetWeek, &SetHighscoreResetWeek> highscoreResetWeek{};
  static inline const StaticProperty<int32_t, &GetRemainingLeagueTime, &SetRemainingLeagueTime> remainingLeagueTime{};
  static inline const StaticProperty<int32_t, &GetRemainingDayTime, &SetRemainingDayTime> remainingDayTime{};
  static inline const StaticProperty<int32_t, &GetHighscoreResetRemainingTime, &SetHighscoreResetRemainingTime>
      highscoreResetRemainingTime{};
  static inline const StaticProperty<int32_t, &GetCurrentTime, &SetCurrentTime> currentTime{};

  // ---- applying reply parts; each does nothing for an absent part
  static void SetQueues(const std::optional<std::vector<Args::Queue>>& records);
  static void SetHighscoreResetTimers(const std::optional<std::vector<Args::HighscoreResetMulti>>& records);
  static void SetEventLeagueConfig(const std::optional<Args::EventLeagueConfig>& record);

  // Seconds to the nearest end of the league week, a queue, a highscore
  // reset or the event league's state (the day does not count).
  static int32_t GetRemainingTime();
  // The category's player count; 0 without one.
  static int32_t GetPlayersCount(const std::string& category);
  static std::vector<HighscoreResetTimer>& HighscoreResetTimers() { return highscoreResetTimers; }
  static std::vector<WeekQueue>& Queues() { return queues; }

  static inline ::Engine::Event<> DayEnded;
  static inline ::Engine::Event<> WeekEnded;
  static inline ::Engine::Event<const WeekQueue&> QueuedWeekEnded;
  static inline ::Engine::Event<> EventLeagueWeekEnded;
  static inline ::Engine::Event<> EventLeagueDayEnded;
  static inline ::Engine::Event<> HighscoreReset;
  static inline ::Engine::Event<const HighscoreResetTimer&> HighscoreResetMulti;

  // The pending check results when no data service runs.
  static inline std::optional<std::vector<Reward>> memoryRewards_;
  static inline std::optional<BossReward> memoryBossReward_;

  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{
      refreshingServerTime, isInitialized,        pluginsInitialized,    leagueRewards,
      skornLowRanges,       skornHighRanges,      clanWarsInfo,          clanLeagues,
      createClanRequirements, twoPhaseClanWarsInfo, velbrakArenaInfos,   usersLeagues,
      perfectGameBonusPoints, weekMode,           dayMode,               highscoreResetThreshold,
      forcedRegion,         playersCount,         manualEloRankingOpponent, leagueTimer,
      dayTimer,             globalTimer,          highscoreResetTimer,   _currentTime,
      highscoreResetTimers, queues,               EventLeagueConfig,     DayEnded,
      WeekEnded,            QueuedWeekEnded,      EventLeagueWeekEnded,  EventLeagueDayEnded,
      HighscoreReset,       HighscoreResetMulti,  memoryRewards_,        memoryBossReward_};
};

}  // namespace OPLUX
