#include "screens/modes/worldboss/WorldBossServices.h"

#include <functional>
#include <utility>

#include "net/server/MultiplayerState.h"
#include "net/server/models/WorldBossArgs.h"
#include "screens/clans/RequestManager.h"
#include "screens/modes/worldboss/WorldBossManager.h"
#include "screens/social/MailboxManager.h"
#include "state/SharedManager.h"
#include "state/WorldBossData.h"

namespace Quenthal {

namespace {

using W = WorldBossNeighbours;

bool GameServerInitialized() { return OPLUX::MultiplayerState::isInitialized; }

WorldBossSessionInfo SessionOf(const OPLUX::GetWorldBossInfoArgs& args) {
  return {args.bossType,           args.bossRemainingTime,  args.bossFreeFights,   args.bossPaidFights,
          args.endOfTimeDaily,     args.bossFightersAmount, args.bossHeroesDamage, args.bossCurrentIndex};
}

void GetWorldBossInfo(std::function<void(const WorldBossSessionInfo&)> done, std::function<void()> failed) {
  RequestManager::GetWorldBossInfo(
      RequestManager::Callback<OPLUX::GetWorldBossInfoArgs>(
          [done = std::move(done)](const OPLUX::GetWorldBossInfoArgs& args) { done(SessionOf(args)); }),
      RequestManager::RequestFailure(
          [failed = std::move(failed)](OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&) { failed(); }));
}

void ReportWorldBossFightResult(float damage, std::function<void(const WorldBossReportReply&)> done,
                                std::function<void()> failed) {
  using Reply = OPLUX::ReportWorldBossFightResultAndGetHighscoresArgs;
  RequestManager::ReportWorldBossFightResult(
      damage,
      RequestManager::Callback<Reply>([done = std::move(done)](const Reply& reply) {
        done({reply.bossFreeFights, reply.bossHeroesDamage, reply.bossFightersAmount});
      }),
      RequestManager::RequestFailure(
          [failed = std::move(failed)](OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&) { failed(); }));
}

std::vector<WorldBossDamageReward> GetDmgRewards(int32_t bossId) {
  std::vector<WorldBossDamageReward> rewards;
  WorldBossManager* manager = WorldBossManager::Instance();
  if (!manager) return rewards;
  for (const auto& [position, reward] : manager->GetDmgRewards(bossId))
    rewards.push_back({position, reward.requiredValue, WorldBossManager::ItemName(reward), reward.quantity});
  return rewards;
}

bool MailboxReady() { return MailboxManager::isInitialized && MailboxManager::isConnectedToServer; }

// A free function: the mailbox's event knows it by itself, so it is added at
// most once and removed by handing it back.
void CheckMissedRewardsOnceReady() {
  if (SharedManager* state = SharedManager::Instance()) state->worldBossData.CheckMissedRewards();
}

void WaitForMailbox(bool wait) {
  const ::Engine::Delegate<void()> check(&CheckMissedRewardsOnceReady);
  MailboxManager::MailboxIsReady.Remove(check);
  if (wait) MailboxManager::MailboxIsReady.Add(check);
}

bool SendRewardMessage(const std::string& title, const std::string& text, const std::map<std::string, int32_t>& items,
                       const std::string& type) {
  MailboxManager* mailbox = MailboxManager::Instance();
  return mailbox && mailbox->SendRewardMessage(title, text, items, type);
}

}  // namespace

void RegisterWorldBossServices() {
  static NeighbourEntry<bool()> initialized{W::GameServerInitialized, &GameServerInitialized};
  static NeighbourEntry<void(std::function<void(const WorldBossSessionInfo&)>, std::function<void()>)> info{
      W::GetWorldBossInfo, &GetWorldBossInfo};
  static NeighbourEntry<void(float, std::function<void(const WorldBossReportReply&)>, std::function<void()>)> report{
      W::ReportWorldBossFightResult, &ReportWorldBossFightResult};
  static NeighbourEntry<std::vector<WorldBossDamageReward>(int32_t)> rewards{W::GetDmgRewards, &GetDmgRewards};
  static NeighbourEntry<bool()> mailboxReady{W::MailboxReady, &MailboxReady};
  static NeighbourEntry<void(bool)> waitForMailbox{W::WaitForMailbox, &WaitForMailbox};
  static NeighbourEntry<bool(const std::string&, const std::string&, const std::map<std::string, int32_t>&,
                             const std::string&)>
      mail{W::SendRewardMessage, &SendRewardMessage};
}

}  // namespace Quenthal
