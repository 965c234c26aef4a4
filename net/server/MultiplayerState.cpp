/*
 * Holds what the game server last said about days, weeks, resets and events, and announces
 * changes. Period numbers and flags live in the device preferences, while remaining times run on
 * timers in memory. Setters for periods compare with the stored number and raise an event only on
 * a change, so repeating a reply stays quiet. Queues, reset timers and the event league are
 * created from the first records that name them, and their own events are passed on to the static
 * events here.
 */
#include "net/server/MultiplayerState.h"

#include <algorithm>
#include <limits>

#include "engine/device/PlayerPrefs.h"
#include "net/server/PlayerProfileStore.h"
#include "net/server/RewardManager.h"
#include "state/StoredIndex.h"

namespace OPLUX {
namespace {

using Prefs = ::Engine::PlayerPrefs;

// These keys name values already stored on players' devices. Changing one makes the old value
// unreachable, so the getter falls back to its default.
constexpr const char* DayKey = "oplux_day";
constexpr const char* WeekKey = "oplux_week";
constexpr const char* ResetWeekKey = "oplux_reset_week";
constexpr const char* RewardsKey = "oplux_rewards";
constexpr const char* BossRewardKey = "oplux_boss_reward";

// Every preference setter saves the store at once.
void StoreInt(const char* key, int32_t value) {
  Prefs::SetInt(key, value);
  Prefs::Save();
}
void StoreString(const char* key, const std::string& value) {
  Prefs::SetString(key, value);
  Prefs::Save();
}

// Fractions are cut off: 59.9 seconds left reads as 59.
int32_t Seconds(const Timer& timer) { return static_cast<int32_t>(timer.RemainingTime()); }

// Free functions that pass an instance's event on to the shared one. They hold no pointer to a
// queue or timer, so they stay valid when the lists move their elements.
void RelayQueue(const WeekQueue& queue) { MultiplayerState::QueuedWeekEnded.Raise(queue); }
void RelayReset(const HighscoreResetTimer& timer) { MultiplayerState::HighscoreResetMulti.Raise(timer); }
// The shared event-league events carry no argument, so handlers read the league from
// MultiplayerState.
void RelayEventDay(const EventLeagueConfig&) { MultiplayerState::EventLeagueDayEnded.Raise(); }
void RelayEventWeek(const EventLeagueConfig&) { MultiplayerState::EventLeagueWeekEnded.Raise(); }

}  // namespace

int32_t MultiplayerState::GetDay() { return Prefs::GetInt(DayKey, 0); }
void MultiplayerState::SetDay(int32_t value) {
  if (!StoreChangedIndex(DayKey, value)) return;
  // The daily count is cleared before the event, so handlers of DayEnded already see 0. An
  // unchanged day returned above and keeps its count.
  RewardManager::SetDailyInvitedFriends(0);
  DayEnded.Raise();
}

int32_t MultiplayerState::GetWeek() { return Prefs::GetInt(WeekKey, 0); }
void MultiplayerState::SetWeek(int32_t value) {
  if (StoreChangedIndex(WeekKey, value)) WeekEnded.Raise();
}

int32_t MultiplayerState::GetHighscoreResetWeek() { return Prefs::GetInt(ResetWeekKey, 0); }
void MultiplayerState::SetHighscoreResetWeek(int32_t value) {
  if (StoreChangedIndex(ResetWeekKey, value)) HighscoreReset.Raise();
}

std::string MultiplayerState::deviceId() { return Prefs::GetString("PushNotificationsDeviceId", ""); }
void MultiplayerState::SetDeviceId(const std::string& value) { StoreString("PushNotificationsDeviceId", value); }
std::string MultiplayerState::shoppingData() { return Prefs::GetString("jbvlwrigh", ""); }
void MultiplayerState::SetShoppingData(const std::string& value) { StoreString("jbvlwrigh", value); }
std::string MultiplayerState::hashstampForReward() { return Prefs::GetString("hashstampForReward", ""); }
void MultiplayerState::SetHashstampForReward(const std::string& value) { StoreString("hashstampForReward", value); }
std::optional<std::vector<Reward>> MultiplayerState::rewards() {
  // The getter and setter must pass the same key and the same memory member, or a stored value
  // would not be the one read back.
  return PlayerProfileStore::GetJson(RewardsKey, memoryRewards_);
}
void MultiplayerState::SetRewards(const std::optional<std::vector<Reward>>& value) {
  PlayerProfileStore::SetJson(RewardsKey, value, memoryRewards_);
}
std::optional<BossReward> MultiplayerState::bossReward() {
  return PlayerProfileStore::GetJson(BossRewardKey, memoryBossReward_);
}
void MultiplayerState::SetBossReward(const std::optional<BossReward>& value) {
  PlayerProfileStore::SetJson(BossRewardKey, value, memoryBossReward_);
}
// Only a stored 1 counts as consent; a missing value or any other number reads as no.
bool MultiplayerState::IsConsent() { return Prefs::GetInt("oplux_consent", 0) == 1; }
void MultiplayerState::SetIsConsent(bool value) { StoreInt("oplux_consent", value ? 1 : 0); }
bool MultiplayerState::wasFBExclusiveGiftUnlocked() { return Prefs::GetInt("WasFBExclusiveGiftUnlocked", 0) != 0; }
void MultiplayerState::SetWasFBExclusiveGiftUnlocked(bool value) {
  StoreInt("WasFBExclusiveGiftUnlocked", value ? 1 : 0);
}
int32_t MultiplayerState::FBPromptCounter() { return Prefs::GetInt("FBPromptCounter", 0); }
void MultiplayerState::SetFBPromptCounter(int32_t value) { StoreInt("FBPromptCounter", value); }

int32_t MultiplayerState::GetRemainingLeagueTime() { return Seconds(leagueTimer); }
void MultiplayerState::SetRemainingLeagueTime(int32_t seconds) { leagueTimer.CountDown(static_cast<float>(seconds)); }
int32_t MultiplayerState::GetRemainingDayTime() { return Seconds(dayTimer); }
void MultiplayerState::SetRemainingDayTime(int32_t seconds) { dayTimer.CountDown(static_cast<float>(seconds)); }
int32_t MultiplayerState::GetHighscoreResetRemainingTime() { return Seconds(highscoreResetTimer); }
void MultiplayerState::SetHighscoreResetRemainingTime(int32_t seconds) {
  highscoreResetTimer.CountDown(static_cast<float>(seconds));
}

int32_t MultiplayerState::GetCurrentTime() {
  // The server's time plus the whole seconds counted by globalTimer since then, so the device
  // clock's own date plays no part in this sum.
  return _currentTime + static_cast<int32_t>(globalTimer.ElapsedTime());
}
void MultiplayerState::SetCurrentTime(int32_t seconds) {
  // The timer is started before the day is worked out, because GetCurrentTime adds its elapsed
  // time to the new base.
  globalTimer.Start();
  _currentTime = seconds;
  // 86400 seconds make a day, so 200000 gives day 2. The stored day moves on when a time is set
  // here, not as the timer runs.
  SetDay(GetCurrentTime() / 86400);
}

void MultiplayerState::SetQueues(const std::optional<std::vector<Args::Queue>>& records) {
  // No list means no news, so the queues stay as they are. A queue absent from a given list is
  // kept too.
  if (!records) return;
  for (const Args::Queue& record : *records) {
    auto found = std::find_if(queues.begin(), queues.end(), [&](const WeekQueue& q) { return q.Name == record.name; });
    if (found == queues.end()) {
      WeekQueue made(record.name);
      // The relay is attached once, when the queue is made. Attaching it for every record would
      // raise QueuedWeekEnded several times for one change.
      made.WeekEnded += ::Engine::Delegate<void(const WeekQueue&)>(&RelayQueue);
      queues.push_back(std::move(made));
      // push_back may move the whole list, which makes the earlier iterator invalid, so it is
      // taken again.
      found = std::prev(queues.end());
    }
    // Mode and time are set before the week, so handlers of the week's event see the new values.
    found->weekMode = record.weekMode;
    found->SetRemainingTime(record.timeLeft);
    // Last: its event's handlers may add queues, which moves the list.
    found->SetWeek(record.week);
  }
}

void MultiplayerState::SetHighscoreResetTimers(const std::optional<std::vector<Args::HighscoreResetMulti>>& records) {
  if (!records) return;
  for (size_t i = 0; i < records->size(); ++i) {
    const Args::HighscoreResetMulti& record = (*records)[i];
    // Records are matched by position, not by name: the third record updates the third timer. A
    // shorter list leaves the surplus timers untouched.
    if (i >= highscoreResetTimers.size()) {
      HighscoreResetTimer made(static_cast<int32_t>(i));
      made.WeekEnded += ::Engine::Delegate<void(const HighscoreResetTimer&)>(&RelayReset);
      highscoreResetTimers.push_back(std::move(made));
    }
    HighscoreResetTimer& timer = highscoreResetTimers[i];
    timer.Threshold = record.threshold;
    timer.SetRemainingTime(record.timeLeft);
    // The name is part of the key under which the week is stored, so it must be in place before
    // SetWeek. Otherwise the new week would be compared with, and saved under, the old name's
    // entry.
    timer.Name = record.name;
    timer.SetWeek(record.week);
  }
}

void MultiplayerState::SetEventLeagueConfig(const std::optional<Args::EventLeagueConfig>& record) {
  if (!record) return;
  // Created on the first record and reused afterwards, so the two relays are attached once per
  // league.
  if (!EventLeagueConfig) {
    EventLeagueConfig.emplace(EventLeagueConfigName);
    EventLeagueConfig->DayEnded += ::Engine::Delegate<void(const ::OPLUX::EventLeagueConfig&)>(&RelayEventDay);
    EventLeagueConfig->WeekEnded += ::Engine::Delegate<void(const ::OPLUX::EventLeagueConfig&)>(&RelayEventWeek);
  }
  ::OPLUX::EventLeagueConfig& league = *EventLeagueConfig;
  // Event, category and time come before the day and week, whose handlers may read them.
  league.CurrentEvent = record->currentEvent;
  league.EventCategory = record->eventCategory;
  league.SetRemainingTime(record->timeToChangeState);
  league.SetDay(record->currentEventDay);
  // The day's handlers may have dropped the league.
  if (EventLeagueConfig) EventLeagueConfig->SetWeek(record->currentEventWeek);
}

int32_t MultiplayerState::GetRemainingTime() {
  // Finds the nearest end among the league, the queues, the listed resets and the event league. An
  // empty list or a missing event league counts as NoPeriodEnd. The day timer and the single
  // highscoreResetTimer take no part.
  int32_t nearest = GetRemainingLeagueTime();
  int32_t queue = NoPeriodEnd;
  for (const WeekQueue& q : queues) queue = std::min(queue, q.RemainingTime());
  int32_t reset = NoPeriodEnd;
  for (const HighscoreResetTimer& t : highscoreResetTimers) reset = std::min(reset, t.RemainingTime());
  const int32_t eventLeague = EventLeagueConfig ? EventLeagueConfig->RemainingTime() : NoPeriodEnd;
  return std::min({nearest, queue, reset, eventLeague});
}

int32_t MultiplayerState::GetPlayersCount(const std::string& category) {
  // 0 stands for no counts received, for an unknown category and for a real count of zero; callers
  // cannot tell them apart.
  if (!playersCount) return 0;
  auto found = playersCount->find(category);
  return found == playersCount->end() ? 0 : found->second;
}

}  // namespace OPLUX
