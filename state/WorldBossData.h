#pragma once
// The world boss session as this device knows it: the game server's last
// session information (its maps kept as sent, keyed by the decimal EnumClass
// number), the session's end in server time, a one-second timer that asks
// again 30 s after the end (outside the fight scene), the fight reports and
// their refreshes, and at a session change the mail of the damage rewards
// reached but never claimed in the previous one.
//
// Rules it keeps:
//   - before the first reply every query answers 0, free fights included;
//     after it a class missing from a fights map has 1 fight;
//   - fights close 600 s before the session ends;
//   - a failed request or report is sent again after 5 s, the wait doubling
//     up to 60 s while failures come back (the information request and the
//     reports each keep their own wait); a report keeps its damage until
//     one is answered; a reply whose session is already past the time to
//     ask again is paced the same way;
//   - saved through the save facade: "LastBCurrentIndex" (the session whose
//     damage "LastDmg" holds), "LastDmg", "LastBossID"; "CR" is cleared at a
//     session change;
//   - a missed reward the mailbox does not take stays, with that
//     bookkeeping, for the next check; those mailed meanwhile join "CR".
// The requests, the reward table and the mailbox are reached through
// WorldBossNeighbours. The timer and the retries run on the central game
// state's object. Main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "config/NeighbourSlot.h"
#include "engine/core/Event.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/Routine.h"
#include "engine/text/TimeSpan.h"

namespace Engine {
class Behaviour;
}

namespace Quenthal {

// The game server's session information, as sent.
struct WorldBossSessionInfo {
  int32_t bossType = 0;
  int32_t bossRemainingTime = 0;
  std::map<std::string, int32_t> bossFreeFights;
  std::map<std::string, int32_t> bossPaidFights;
  int32_t endOfTimeDaily = 0;
  int32_t bossFightersAmount = 0;
  std::map<std::string, float> bossHeroesDamage;
  int32_t bossCurrentIndex = 0;
};

// What a fight report's reply refreshes.
struct WorldBossReportReply {
  std::map<std::string, int32_t> bossFreeFights;
  std::map<std::string, float> bossHeroesDamage;
  int32_t bossFightersAmount = 0;
};

// A damage reward as the session-change check needs it.
struct WorldBossDamageReward {
  int32_t position = 0;
  float requiredValue = 0;
  // The mail item: "Gold", a chest type's name or "resource_WorldBoss1".
  std::string item;
  int32_t quantity = 0;
};

struct WorldBossNeighbours {
  // Each slot is filled by WorldBossServices (screens/modes/worldboss/)
  // while the game runs; filled by it: the game server is up
  static inline NeighbourSlot<bool()> GameServerInitialized;
  // filled by WorldBossServices: the game server's session request
  static inline NeighbourSlot<void(std::function<void(const WorldBossSessionInfo&)> done,
                                   std::function<void()> failed)>
      GetWorldBossInfo;
  // filled by WorldBossServices: the game server's fight report
  static inline NeighbourSlot<void(float damage, std::function<void(const WorldBossReportReply&)> done,
                                   std::function<void()> failed)>
      ReportWorldBossFightResult;
  // The damage rewards of that boss in position order, gold at today's
  // level gold; filled by WorldBossServices
  static inline NeighbourSlot<std::vector<WorldBossDamageReward>(int32_t bossId)> GetDmgRewards;
  // The mailbox has started and is connected; WaitForMailbox(true) runs
  // the session-change check again once it is, false forgets that.
  // filled by WorldBossServices
  static inline NeighbourSlot<bool()> MailboxReady;
  // filled by WorldBossServices: waits for the mailbox or forgets the wait
  static inline NeighbourSlot<void(bool wait)> WaitForMailbox;
  // filled by WorldBossServices: the mailbox's reward mail
  static inline NeighbourSlot<bool(const std::string& title, const std::string& text,
                                   const std::map<std::string, int32_t>& items, const std::string& type)>
      SendRewardMessage;
};

class WorldBossData {
 public:
  static constexpr const char* LastBCurrentIndexKey = "LastBCurrentIndex";
  static constexpr const char* LastDmgKey = "LastDmg";
  static constexpr const char* LastBossIdKey = "LastBossID";
  static constexpr const char* ClaimedRewardsKey = "CR";
  static constexpr int32_t FightsCloseBeforeEnd = 600;
  static constexpr int32_t AskAgainAfterEnd = 30;
  static constexpr float FirstRetryDelay = 5;
  static constexpr float LongestRetryDelay = 60;

  // The object the timer and the retries run on (the central game state's).
  void SetHost(::Engine::Behaviour* host) { host_ = host; }

  std::optional<WorldBossSessionInfo> getWorldBossInfoArgs;
  int32_t endSessonTime = 0;
  ::Engine::Event<> onInfoUpdate;
  bool isReady = false;

  int32_t GetBossID() const;
  int32_t BCurrentIndex() const;
  // The session's end minus the server time now; negative after it.
  int32_t GetRemainingTimeInSeconds() const;
  int32_t GetRemainingTimeToFightInSeconds() const { return GetRemainingTimeInSeconds() - FightsCloseBeforeEnd; }
  // The same two as time spans, for the screens' countdown texts.
  ::Engine::TimeSpan GetRemainingTime() const { return SecondsSpan(GetRemainingTimeInSeconds()); }
  ::Engine::TimeSpan GetRemainingTimeToFight() const { return SecondsSpan(GetRemainingTimeToFightInSeconds()); }
  int32_t GetBossFreeFights(EnumClass heroClass) const;
  int32_t GetBossPaidFights(EnumClass heroClass) const;
  int32_t GetBossFreeFights_ForAvailableClasses() const;
  float GetBossHeroesDamage() const;
  float GetBossHeroesDamage(EnumClass heroClass) const;
  int32_t GetBossFightersAmount() const;
  int32_t LastBCurrentIndex() const;
  // A reward named "world_boss" or "rwd_wboss" waits on the game server.
  bool IsRewardAvailable() const;

  void SetBossFreeFights(EnumClass heroClass, int32_t count);
  void SetBossHeroesDamage(EnumClass heroClass, float damage);
  void SetLastBCurrentIndex(int32_t index);

  // Asks the game server for the session information; nothing while its
  // client has not started.
  void UpdateWorldBossInfo();
  // The refresh after a fight report.
  void UpdateWorldBossInfo(std::map<std::string, int32_t> freeFights, std::map<std::string, int32_t> paidFights,
                           std::map<std::string, float> heroesDamage, int32_t fightersAmount);
  void ReportWorldBossFightResult(float damageDealt);
  // At a session change mails the previous session's reached, unclaimed
  // damage rewards, then starts the new session's bookkeeping.
  void CheckMissedRewards();

  // The seconds the next retry of a failed information request, or of a
  // failed report, waits.
  float InfoRetryDelay() const { return infoRetryDelay_; }
  float ReportRetryDelay() const { return reportRetryDelay_; }

 private:
  static ::Engine::TimeSpan SecondsSpan(int32_t seconds) {
    return ::Engine::TimeSpan::FromTicks(int64_t{seconds} * ::Engine::TimeSpan::TicksPerSecond);
  }
  void OnInfo(const WorldBossSessionInfo& info);
  void AfterInfo(float timerFirstWait = 0);
  ::Engine::RoutineHandle OnRequestFailed(float& delay, std::function<void()> again);
  ::Engine::Routine UpdateTime(float firstWait);
  // The wait a paced retry takes now; doubles the next one, up to the longest.
  static float NextWait(float& delay);
  // The session information once ready; null before.
  const WorldBossSessionInfo* Session() const;
  WorldBossSessionInfo* Session();
  void StopTimer();

  ::Engine::Behaviour* host_ = nullptr;
  ::Engine::RoutineHandle timer_;
  ::Engine::RoutineHandle retry_;
  float infoRetryDelay_ = FirstRetryDelay;
  float reportRetryDelay_ = FirstRetryDelay;
  bool loggedOffline_ = false;
  // Last: the replies and retries it hands out end with it.
  ::Engine::LifetimeGuard guard_;
};

}  // namespace Quenthal
