// The server reward check: CheckReward lists what waits, its digest is
// checked, AuthReward confirms the grant and its digest is checked too;
// only then do the rewards reach the reward manager. The reward code is
// the client's setting and enters the digests only: it is never sent or
// written to the log.

#include <optional>
#include <string>
#include <vector>

#include "core/logging/Log.h"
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
      [this, stamp](const CheckRewardArgs& args) {
        GetRewardSuccesful(args, *stamp);
        blockRewardCheck = false;
      }));
  const auto release = ::Engine::Delegate<void()>([this] { blockRewardCheck = false; });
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
  std::vector<Reward> rewards = args.GetRewardList();
  pendingRewards_ = rewards;
  pendingBossReward_ = args.bossReward;
  MultiplayerState::SetHashstampForReward(hashstamp);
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
          [this, stamp](const AuthRewardArgs& args) { AuthRewardSuccesful(args, *stamp); }),
      previousHashstamp);
  requestQueue.Add(request);
  *stamp = AnonymousWWWForm::lastHashStamp;
}

void Client::AuthRewardSuccesful(const AuthRewardArgs& args, const std::string& hashstamp) {
  const std::string digest = AnonymousWWWForm::GetMd5Hash(MultiplayerState::hashstampForReward() +
                                                          Configuration::Code() + hashstamp + RewardCode());
  if (digest != args.C) return;
  ::Orvandel::Log::Info("OPLUX Manager: Auth Reward Successful!");
  OnRewardReceived(pendingRewards_);
  OnBossRewardReceived(pendingBossReward_);
  MultiplayerState::SetHashstampForReward("");
  pendingRewards_.reset();
  pendingBossReward_.reset();
}

void Client::OnRewardReceived(const std::optional<std::vector<Reward>>& rewards) {
  if (!rewards) return;
  std::vector<Reward> all = RewardManager::Rewards().value_or(std::vector<Reward>{});
  all.insert(all.end(), rewards->begin(), rewards->end());
  RewardManager::SetRewards(all);
  RewardReceived.Raise();
}

void Client::OnBossRewardReceived(const std::optional<BossReward>& reward) {
  if (!reward) return;
  std::vector<BossReward> all = RewardManager::BossReward().value_or(std::vector<BossReward>{});
  all.push_back(*reward);
  RewardManager::SetBossReward(all);
  BossRewardReceived.Raise(reward->type);
}

}  // namespace OPLUX
