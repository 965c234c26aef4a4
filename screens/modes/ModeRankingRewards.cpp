/*
 * Moves finished rankings' rewards from the pending list to the player in two calls.
 * TakePendingRankingRewards splits the list with the caller's test and turns what it takes into
 * rewards with the caller's lookup. GrantRankingRewards must then receive that result, because the
 * shortened list is not yet saved when something was earned. It hands everything out, saves, and
 * leaves only the showing to a routine, which goes from popup to popup by waiting on a shared
 * flag.
 */
#include "screens/modes/ModeRankingRewards.h"

#include <memory>
#include <optional>
#include <utility>

#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardPopups.h"
#include "app/save/VARNSaveLoadManager.h"
#include "config/analytics/ExponeaManager.h"
#include "core/logging/Log.h"
#include "engine/core/Behaviour.h"
#include "net/server/RewardManager.h"
#include "screens/hub/MenuManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// The popups of granted rewards, one after the other: each claim waits for
// the one before to hide, and the chests' opening, which opens every pending
// bought chest in turn, comes last.
::Engine::Routine ShowGranted(std::vector<RewardClaimPopupRequest> claims, bool chests) {
  // Shared rather than a plain local: the popup's callback holds its own reference, so it can
  // still write the flag after this routine has ended.
  auto hidden = std::make_shared<bool>(false);
  // Named first: g++ 12 destroys a lambda written inside a co_await twice.
  const auto wasHidden = [hidden] { return *hidden; };
  // A missing manager counts as not busy. The wait then ends, and the null check after it stops
  // the routine instead of leaving it waiting for ever.
  const auto busy = [] {
    VARNPopupManager* popups = VARNPopupManager::Instance();
    return popups && popups->RewardClaimWouldBeDropped();
  };
  for (const RewardClaimPopupRequest& claim : claims) {
    co_await ::Engine::WaitWhile{busy};
    // Looked up afresh after the wait, because frames may have passed and the manager may be gone.
    VARNPopupManager* popups = VARNPopupManager::Instance();
    if (!popups) co_return;
    *hidden = false;
    // The flag is lowered before the popup shows. It is still true from the claim before, and the
    // wait below would otherwise end at once.
    popups->ShowRewardClaimPopup(claim, ::Engine::Delegate<void()>([hidden] { *hidden = true; }));
    co_await ::Engine::WaitUntil{wasHidden};
    SharedManager::EnableUiInput();
    if (MenuManager* menu = MenuManager::Instance()) menu->UpdateTopHUD(false);
  }
  if (!chests) co_return;
  // Read only now, after the last claim has hidden, so it reflects the chests pending at this
  // moment, not those at the time of the grant.
  const std::vector<int32_t> pending = SharedManager::specialOffertChestSave();
  if (VARNPopupManager* popups = VARNPopupManager::Instance(); popups && !pending.empty())
    popups->ShowChestOpen(static_cast<EnumChestType>(pending.back()), {}, {}, true);
}

}  // namespace

std::vector<ModeReward> TakePendingRankingRewards(
    const std::function<bool(const OPLUX::Reward&)>& mine,
    const std::function<std::vector<ModeReward>(const OPLUX::RewardInfo&)>& earned) {
  std::optional<OPLUX::RewardManager::RewardList> pending = OPLUX::RewardManager::Rewards();
  if (!pending || pending->empty()) return {};
  std::vector<ModeReward> result;
  OPLUX::RewardManager::RewardList kept;
  for (const OPLUX::Reward& reward : *pending) {
    // A reward without its information cannot be matched to a tier, so it stays pending with those
    // of other modes.
    if (!mine(reward) || !reward.info) {
      kept.push_back(reward);
      continue;
    }
    // Taken also when its place earns no tier.
    const std::vector<ModeReward> tier = earned(*reward.info);
    result.insert(result.end(), tier.begin(), tier.end());
  }
  // Another mode's rewards waiting alone change nothing to save.
  if (kept.size() == pending->size()) return result;
  // Stored before the caller grants anything, so the save that carries the grant carries the
  // shorter list too and the same reward does not come up again.
  OPLUX::RewardManager::SetRewards(kept);
  // What earned something is saved with its grant, in one save.
  if (result.empty()) VARNSaveLoadManager::Instance().Save();
  return result;
}

::Engine::RoutineHandle GrantRankingRewards(::Engine::Behaviour& owner, const std::vector<ModeReward>& rewards,
                                            const std::string& source, const std::string& logPrefix) {
  using Kind = ModeReward::Kind;
  // An empty handle tells the caller that no popups follow. Nothing was changed, so nothing is
  // saved.
  if (rewards.empty()) return {};
  SharedManager* shared = SharedManager::Instance();
  ExponeaManager* analytics = ExponeaManager::Instance();
  std::vector<RewardClaimPopupRequest> claims;
  std::vector<int32_t> chests;
  for (const ModeReward& reward : rewards) {
    // A currency other than these two fails both tests and ends in the warning branch.
    const bool gold = reward.kind == Kind::Currency && reward.currencyType == EnumCurrencyType::Gold;
    const bool diamonds = reward.kind == Kind::Currency && reward.currencyType == EnumCurrencyType::Diamonds;
    if (gold || diamonds) {
      // The wallet saves its own change.
      if (shared && diamonds) shared->SetDiamonds(int64_t{shared->Diamonds()} + reward.quantity, source);
      // Gold is added as a float, while the diamonds above are added in 64 bits so that the sum
      // does not overflow an int.
      if (shared && gold) shared->SetGold(shared->Gold() + static_cast<float>(reward.quantity), source);
      auto claim = RewardClaimPopupRequest::Neutral(diamonds ? EnumRewardType::Diamond : EnumRewardType::Gold,
                                                    reward.quantity);
      claim.rewardCurrencyType = reward.currencyType;
      claims.push_back(claim);
    } else if (reward.kind == Kind::Resource) {
      if (ItemResourcesManager* resources = ItemResourcesManager::Instance())
        resources->AddItemResource(reward.resourceType, reward.quantity, source);
      auto claim = RewardClaimPopupRequest::Neutral(EnumRewardType::Resource, reward.quantity);
      claim.rewardResourceType = reward.resourceType;
      claims.push_back(claim);
    } else if (reward.kind == Kind::Chest) {
      // A chest reward with a quantity of 0 or less still gives one chest; a quantity of 3 adds
      // three entries.
      const int32_t count = std::max(reward.quantity, 1);
      for (int32_t i = 0; i < count; ++i) {
        if (analytics) analytics->OnChestInteraction(source, reward.KindName(), false, 0, 0, 0, 0, 0);
        chests.push_back(static_cast<int32_t>(reward.chestType));
      }
    } else {
      ::Orvandel::Log::Warning(logPrefix + " of a kind this screen does not grant (" + reward.KindName() +
                               "); skipped");
      // Passes over the log line below, which is for granted rewards.
      continue;
    }
    ::Orvandel::Log::Info(logPrefix + " " + reward.KindName() + " " + std::to_string(reward.quantity));
  }
  if (!chests.empty()) SharedManager::AddSpecialOfferChest(chests);
  VARNSaveLoadManager::Instance().Save();
  // True when every reward was of a skipped kind.
  if (claims.empty() && chests.empty()) return {};
  // The routine takes the claims over, since it outlives this call. The chests go in as a mere
  // flag because it reads the saved list itself.
  return owner.StartRoutine(ShowGranted(std::move(claims), !chests.empty()));
}

}  // namespace Quenthal
