// The server reward check: CheckReward lists what waits, its digest is
// checked, AuthReward confirms the grant and its digest is checked too;
// only then do the rewards reach the reward manager. The reward code is
// the client's setting and enters the digests only: it is never sent or
// written to the log.

#include <optional>
#include <string>
#include <vector>

#include "core/logging/Log.h"
#include "engine/core/Handle.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/OPLUXRequests.h"
#include "net/server/RewardManager.h"
#include "net/server/api/AnonymousWWWForm.h"
#include "net/server/api/Configuration.h"

namespace OPLUX {

const std::string& Client::RewardCode() { return Config().rewardCode; }

void Client::GetRewardRequest() {
  // A check whose request the queue dropped reports nothing; once the
  // request is gone the lock must not outlive it.
  if (blockRewardCheck && rewardCheck_.expired()) blockRewardCheck = false;
  if (!Config().checkRewards || blockRewardCheck) return;
  blockRewardCheck = true;
  auto stamp = std::make_shared<std::string>();
  auto request = OPLUXRequests::CheckReward(::Engine::Delegate<void(const CheckRewardArgs&)>(
      [guard = ::Engine::Handle<Client>(this), stamp](const CheckRewardArgs& args) {
        if (Client* self = guard.Get()) self->GetRewardSuccesful(args, *stamp);
      }));
  // The replies may come after the client went.
  const auto release = ::Engine::Delegate<void()>([guard = ::Engine::Handle<Client>(this)] {
    if (Client* self = guard.Get()) self->blockRewardCheck = false;
  });
  // The untyped ends come after the reply handling, whatever the reply.
  Request<>& ends = *request;
  ends.RequestSucceeded += release;
  ends.RequestFailed += release;
  ends.Canceled += release;
  rewardCheck_ = request;
  requestQueue.Add(request);
  *stamp = AnonymousWWWForm::lastHashStamp;
}

void Client::GetRewardSuccesful(const CheckRewardArgs& args, const std::string& hashstamp) {
  RewardReceivedFromServer.Raise(args.bossRewardJson, args.rewardsJson, args.RwdC, hashstamp);
  // Kept until an authorisation pays them, across restarts too.
  std::vector<Reward> rewards = args.GetRewardList();
  MultiplayerState::SetRewards(rewards);
  MultiplayerState::SetHashstampForReward(hashstamp);
  MultiplayerState::SetBossReward(args.bossReward);
  if (rewards.empty() && !args.bossReward) return;
  const std::string& text =
      args.bossRewardJson.empty() || args.bossRewardJson == "{}" ? args.rewardsJson : args.bossRewardJson;
  if (AnonymousWWWForm::GetMd5Hash(text + Configuration::Code() + RewardCode() + hashstamp) != args.RwdC) return;
  AuthRewardRequest(hashstamp);
}

void Client::AuthRewardRequest(const std::string& previousHashstamp) {
  auto stamp = std::make_shared<std::string>();
  auto request = OPLUXRequests::AuthReward(
      ::Engine::Delegate<void(const AuthRewardArgs&)>(
          [guard = ::Engine::Handle<Client>(this), stamp](const AuthRewardArgs& args) {
            if (Client* self = guard.Get()) self->AuthRewardSuccesful(args, *stamp);
          }),
      previousHashstamp);
  requestQueue.Add(request);
  *stamp = AnonymousWWWForm::lastHashStamp;
}

void Client::AuthRewardSuccesful(const AuthRewardArgs& args, const std::string& hashstamp) {
  const std::string digest = AnonymousWWWForm::GetMd5Hash(MultiplayerState::hashstampForReward() +
                                                          Configuration::Code() + hashstamp + RewardCode());
  if (digest != args.C) return;
  ::Orvandel::Log::Info("OPLUX Manager: Auth Reward Successful!");
  OnRewardReceived(MultiplayerState::rewards());
  OnBossRewardReceived(MultiplayerState::bossReward());
  MultiplayerState::SetHashstampForReward("");
  MultiplayerState::SetRewards(std::nullopt);
  MultiplayerState::SetBossReward(std::nullopt);
}

void Client::OnRewardReceived(const std::optional<std::vector<Reward>>& rewards) {
  if (!rewards) return;
  std::vector<Reward> all = RewardManager::Rewards().value_or(std::vector<Reward>{});
  all.insert(all.end(), rewards->begin(), rewards->end());
  RewardManager::SetRewards(all);
  RewardReceived.Raise(*rewards);
}

void Client::OnDayEnded() {
  if (playerDataSet) GetRewardRequest();
}

void Client::OnWeekEnded() {
  if (!playerDataSet) return;
  UpdateUserDataRequest();
  GetRewardRequest();
}

void Client::OnBossRewardReceived(const std::optional<BossReward>& reward) {
  if (!reward) return;
  std::vector<BossReward> all = RewardManager::BossReward().value_or(std::vector<BossReward>{});
  all.push_back(*reward);
  RewardManager::SetBossReward(all);
  BossRewardReceived.Raise(reward->type);
}

}  // namespace OPLUX
