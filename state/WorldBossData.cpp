/*
 * Follows the world boss session from reply to reply. Session information and fight report replies
 * both end in AfterInfo, which records the damage dealt, runs the missed-reward check, tells
 * listeners and restarts the timer. That timer closes the circle by requesting new session
 * information once the session is over. The queries read the stored information through Session(),
 * which stays null until isReady is set. The damage record must keep belonging to the saved
 * session index until CheckMissedRewards has settled it, so the order of steps in AfterInfo
 * matters.
 */
#include "state/WorldBossData.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/VARNUtils.h"
#include "core/logging/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Mathf.h"
#include "state/LocalText.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {

namespace {

using N = SharedManagerNeighbours;
using W = WorldBossNeighbours;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

std::string ClassKey(EnumClass heroClass) { return std::to_string(static_cast<int32_t>(heroClass)); }

// The class's entry in one of the session's maps; null when it has none.
template <class Value>
Value* Lookup(std::map<std::string, Value>& map, EnumClass heroClass) {
  const auto found = map.find(ClassKey(heroClass));
  return found == map.end() ? nullptr : &found->second;
}
template <class Value>
const Value* Lookup(const std::map<std::string, Value>& map, EnumClass heroClass) {
  // The cast only lets this overload share the search above, which leaves the map unchanged; the
  // result is const again.
  return Lookup(const_cast<std::map<std::string, Value>&>(map), heroClass);
}

// The fights rule: 0 while not ready, 1 for a class the map leaves out.
int32_t FightsOf(const std::map<std::string, int32_t>& fights, EnumClass heroClass) {
  // An entry of 0 stays 0; only a missing entry becomes 1.
  const int32_t* found = Lookup(fights, heroClass);
  return found ? *found : 1;
}

}  // namespace

// ---------------------------------------------------------------- queries

const WorldBossSessionInfo* WorldBossData::Session() const {
  // A report's reply can create getWorldBossInfoArgs before any session information, so its
  // presence alone does not mean there is a session.
  return isReady && getWorldBossInfoArgs ? &*getWorldBossInfoArgs : nullptr;
}

WorldBossSessionInfo* WorldBossData::Session() {
  return const_cast<WorldBossSessionInfo*>(static_cast<const WorldBossData&>(*this).Session());
}

int32_t WorldBossData::GetBossID() const { return Session() ? Session()->bossType : 0; }

int32_t WorldBossData::BCurrentIndex() const { return Session() ? Session()->bossCurrentIndex : 0; }

int32_t WorldBossData::GetRemainingTimeInSeconds() const {
  const int64_t now = N::ServerTimeNow ? N::ServerTimeNow() : 0;
  // The subtraction is done in 64 bits and then narrowed. Until OnInfo sets endSessonTime it is 0,
  // so a timer started by an early report reply sees an end long past and asks for the session
  // information at once.
  return ::Engine::Mathf::SaturateToInt(int64_t{endSessonTime} - now);
}

int32_t WorldBossData::GetBossFreeFights(EnumClass heroClass) const {
  return Session() ? FightsOf(Session()->bossFreeFights, heroClass) : 0;
}

int32_t WorldBossData::GetBossPaidFights(EnumClass heroClass) const {
  return Session() ? FightsOf(Session()->bossPaidFights, heroClass) : 0;
}

int32_t WorldBossData::GetBossFreeFights_ForAvailableClasses() const {
  const WorldBossSessionInfo* session = Session();
  if (!session) return 0;
  int64_t sum = 0;
  // Only classes with an entry add to the sum; the 1 that GetBossFreeFights gives for a missing
  // class is not counted here. With one available class at 2 and another left out, the result is
  // 2.
  for (EnumClass heroClass : CharactersManager::GetAvailableClasses(false))
    if (const int32_t* fights = Lookup(session->bossFreeFights, heroClass)) sum += *fights;
  return ::Engine::Mathf::SaturateToInt(sum);
}

float WorldBossData::GetBossHeroesDamage() const {
  const WorldBossSessionInfo* session = Session();
  if (!session) return 0;
  float sum = 0;
  for (const auto& [heroClass, damage] : session->bossHeroesDamage) sum += damage;
  return sum;
}

float WorldBossData::GetBossHeroesDamage(EnumClass heroClass) const {
  const float* damage = Session() ? Lookup(Session()->bossHeroesDamage, heroClass) : nullptr;
  return damage ? *damage : 0.0f;
}

int32_t WorldBossData::GetBossFightersAmount() const {
  return Session() ? Session()->bossFightersAmount : 0;
}

// With nothing saved the current index stands in for the last one, so a device without a record
// sees no session change.
int32_t WorldBossData::LastBCurrentIndex() const { return Save().GetIntFromCore(LastBCurrentIndexKey, BCurrentIndex()); }

bool WorldBossData::IsRewardAvailable() const {
  if (!N::ServerRewardWaiting) return false;
  return N::ServerRewardWaiting("world_boss") || N::ServerRewardWaiting("rwd_wboss");
}

// ---------------------------------------------------------------- changes

void WorldBossData::SetBossFreeFights(EnumClass heroClass, int32_t count) {
  // Only an existing entry is overwritten. A class the map leaves out is not added and keeps
  // reading as 1 fight.
  if (int32_t* fights = Session() ? Lookup(Session()->bossFreeFights, heroClass) : nullptr) *fights = count;
}

void WorldBossData::SetBossHeroesDamage(EnumClass heroClass, float damage) {
  if (float* dealt = Session() ? Lookup(Session()->bossHeroesDamage, heroClass) : nullptr) *dealt = damage;
}

void WorldBossData::SetLastBCurrentIndex(int32_t index) { Save().SetIntFromCore(LastBCurrentIndexKey, index); }

// ---------------------------------------------------------------- requests

void WorldBossData::UpdateWorldBossInfo() {
  if (!W::GameServerInitialized || !W::GameServerInitialized()) {
    if (!loggedOffline_) ::Orvandel::Log::Info("World boss: offline, no session from the game server");
    loggedOffline_ = true;
    return;
  }
  // The timer and any waiting retry are dropped before asking, so a call made in between replaces
  // the pending request instead of adding a second chain of them.
  StopTimer();
  if (host_ && retry_.IsRunning()) host_->StopRoutine(retry_);
  retry_ = {};
  if (!W::GetWorldBossInfo) return;
  W::GetWorldBossInfo(guard_.Wrap([this](const WorldBossSessionInfo& info) { OnInfo(info); }),
                      guard_.Wrap([this] { retry_ = OnRequestFailed(infoRetryDelay_, [this] { UpdateWorldBossInfo(); }); }));
}

void WorldBossData::OnInfo(const WorldBossSessionInfo& info) {
  // A session already past the time to ask again would have the timer ask
  // at once, and again at every such reply: it waits as after a failure.
  float timerFirstWait = 0;
  // For example, with -45 s the end is past the 30 s mark, so the timer first waits 5 s, then 10 s
  // at the next such reply. With -20 s the normal branch runs and the timer asks about 10 s later.
  if (info.bossRemainingTime <= -AskAgainAfterEnd) {
    timerFirstWait = NextWait(infoRetryDelay_);
    ::Orvandel::Log::Warning(fmt::format("World boss: the session sent ended {}s ago; asked again in {}s",
                                         -int64_t{info.bossRemainingTime}, timerFirstWait));
  } else {
    // Only a session not yet past that mark resets the wait; a stale one lets it go on growing.
    infoRetryDelay_ = FirstRetryDelay;
  }
  getWorldBossInfoArgs = info;
  // Must be set before AfterInfo, whose queries and reward check do nothing useful while Session()
  // is null.
  isReady = true;
  const int64_t now = N::ServerTimeNow ? N::ServerTimeNow() : 0;
  // The end is kept as a point in server time, so nothing has to be counted down: at time 1000
  // with 600 s left it is 1600, and each query subtracts the time then current.
  endSessonTime = ::Engine::Mathf::SaturateToInt(now + info.bossRemainingTime);
  ::Orvandel::Log::Info(fmt::format("World boss: session boss {}, index {}, {}s left", info.bossType,
                                    info.bossCurrentIndex, info.bossRemainingTime));
  AfterInfo(timerFirstWait);
}

void WorldBossData::UpdateWorldBossInfo(std::map<std::string, int32_t> freeFights,
                                        std::map<std::string, int32_t> paidFights,
                                        std::map<std::string, float> heroesDamage, int32_t fightersAmount) {
  // A report answered before any session information starts an empty one.
  if (!getWorldBossInfoArgs) getWorldBossInfoArgs.emplace();
  // Boss, index and endSessonTime are left as the last session information set them.
  getWorldBossInfoArgs->bossFreeFights = std::move(freeFights);
  getWorldBossInfoArgs->bossPaidFights = std::move(paidFights);
  getWorldBossInfoArgs->bossHeroesDamage = std::move(heroesDamage);
  getWorldBossInfoArgs->bossFightersAmount = fightersAmount;
  AfterInfo();
}

void WorldBossData::AfterInfo(float timerFirstWait) {
  // Before any session information a read would record index 0 as the
  // saved session, and the first real one would look like a new session.
  if (isReady && LastBCurrentIndex() == BCurrentIndex()) {
    // The damage is recorded only while the saved index is the current one. Once the server moves
    // on, say from 7 to 8, LastDmg must keep the damage of 7, because CheckMissedRewards measures
    // the rewards against it.
    Save().SetFloatFromCore(LastDmgKey, GetBossHeroesDamage());
    Save().SetIntFromCore(LastBossIdKey, GetBossID());
  }
  CheckMissedRewards();
  // Listeners are told after the check, so they see its bookkeeping already done.
  onInfoUpdate.Raise();
  StopTimer();
  if (host_) timer_ = host_->StartRoutine(UpdateTime(timerFirstWait));
}

void WorldBossData::ReportWorldBossFightResult(float damageDealt) {
  if (!W::ReportWorldBossFightResult) return;
  W::ReportWorldBossFightResult(
      damageDealt,
      guard_.Wrap([this, damageDealt](const WorldBossReportReply& reply) {
        reportRetryDelay_ = FirstRetryDelay;
        ::Orvandel::Log::Info(fmt::format("World boss: damage {} reported", damageDealt));
        UpdateWorldBossInfo(reply.bossFreeFights, {}, reply.bossHeroesDamage, reply.bossFightersAmount);
      }),
      guard_.Wrap([this, damageDealt] {
        // The handle is not kept, so UpdateWorldBossInfo does not cancel a waiting report. Several
        // reports can wait at once, each with its own damage, while sharing one growing delay.
        OnRequestFailed(reportRetryDelay_, [this, damageDealt] { ReportWorldBossFightResult(damageDealt); });
      }));
}

// A server that errs answers at once: waiting before each new try, longer
// after every failure, keeps the game from hammering it.
::Engine::RoutineHandle WorldBossData::OnRequestFailed(float& delay, std::function<void()> again) {
  const float wait = NextWait(delay);
  if (!host_) {
    ::Orvandel::Log::Warning("World boss: a request failed and nothing can wait to send it again");
    return {};
  }
  ::Orvandel::Log::Info(fmt::format("World boss: a request failed; sent again in {}s", wait));
  return host_->StartRoutine(
      VARNUtils::WaitForSecondsMethod(wait, VARNUtils::Action(guard_.Wrap(std::move(again)))));
}

float WorldBossData::NextWait(float& delay) {
  const float wait = delay;
  // Starting from 5, the waits are 5, 10, 20, 40, 60 and then 60 each time.
  delay = std::min(delay * 2, LongestRetryDelay);
  return wait;
}

// ---------------------------------------------------------------- timer

void WorldBossData::StopTimer() {
  if (host_ && timer_.IsRunning()) host_->StopRoutine(timer_);
  timer_ = {};
}

::Engine::Routine WorldBossData::UpdateTime(float firstWait) {
  if (firstWait > 0) co_await ::Engine::WaitForSeconds{firstWait};
  while (true) {
    // A fight in progress puts the request off; as the loop looks every second, it goes out soon
    // after the scene is left.
    const bool inFight = N::CurrentSceneName && N::CurrentSceneName() == "FightScene";
    if (GetRemainingTimeInSeconds() <= -AskAgainAfterEnd && !inFight) {
      // This routine ends here; the request's answer starts a new one.
      timer_ = {};
      // This calls StopTimer, which would stop the very routine it is called from if timer_ still
      // held its handle.
      UpdateWorldBossInfo();
      co_return;
    }
    co_await ::Engine::WaitForSeconds{1.0f};
  }
}

// ---------------------------------------------------------------- session change

void WorldBossData::CheckMissedRewards() {
  // Any earlier wait is forgotten first, so one remains only if this run asks for it again below.
  W::WaitForMailbox.IfPresent(false);
  if (!isReady) return;
  const int32_t current = BCurrentIndex();
  // Only a higher index counts as a new session; an equal or lower one changes nothing.
  if (current <= LastBCurrentIndex()) return;
  const std::vector<int32_t> claimed = VARNUtils::ClaimedPositions(ClaimedRewardsKey);
  const float damage = Save().GetFloatFromCore(LastDmgKey, 0);
  const std::vector<WorldBossDamageReward> rewards =
      W::GetDmgRewards ? W::GetDmgRewards(Save().GetIntFromCore(LastBossIdKey, 1)) : std::vector<WorldBossDamageReward>{};
  for (const WorldBossDamageReward& reward : rewards) {
    if (std::find(claimed.begin(), claimed.end(), reward.position) != claimed.end()) continue;
    // With 500 damage and rewards at 100, 400 and 1000, the first already claimed, only the one at
    // 400 is mailed. Reaching the value exactly is enough.
    if (reward.requiredValue > damage) continue;
    // Tested only for a reward that is due, so a session that leaves nothing to mail is closed
    // without a mailbox.
    if (!W::MailboxReady || !W::MailboxReady()) {
      // Nothing is reset: the check runs again once the mailbox is there.
      W::WaitForMailbox.IfPresent(true);
      return;
    }
    const std::map<std::string, int32_t> items{{reward.item, reward.quantity}};
    const bool sent = W::SendRewardMessage && W::SendRewardMessage(LocalText("ID_MISSED_REWARD_TITLE"),
                                                                   LocalText("ID_MISSED_REWARD_MESSAGE"), items,
                                                                   "world_boss_dmg");
    if (!sent) {
      // The reward and the bookkeeping stay for the next check (the next
      // session information); those mailed already count as claimed.
      ::Orvandel::Log::Warning(fmt::format("World boss: the missed reward of {} {} could not be mailed; kept for later",
                                           reward.item, reward.quantity));
      Save().Save();
      return;
    }
    // Marked right after its mail, so a later reward that fails does not cause this one to be
    // mailed again at the next check.
    VARNUtils::AddClaimedPosition(ClaimedRewardsKey, reward.position);
    ::Orvandel::Log::Info(fmt::format("World boss: mailed a missed reward of {} {}", reward.item, reward.quantity));
  }
  // Reached only when no due reward is left. Moving the index makes further checks return early
  // and lets AfterInfo record the new session's damage; the claimed positions are emptied because
  // they would otherwise block the same positions in the new session.
  Save().SetFloatFromCore(LastDmgKey, 0);
  SetLastBCurrentIndex(current);
  Save().SetStringFromCore(ClaimedRewardsKey, "");
  Save().Save();
}

}  // namespace Quenthal
