/*
 * Pays out one event tier and queues the popups that show it. A caller passes the tier to the
 * grant first and hands the claim it answers to the claim popup; when no claim comes back for a
 * chest, it asks for the chest instead. The grants change the wallet, skins or inventory at once,
 * before any popup is queued.
 */
#include "screens/events/SpecialEventRewardGrants.h"

#include <memory>
#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/records/JsonEntity_Item.h"
#include "engine/math/Mathf.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"

namespace Quenthal {

std::optional<RewardClaimPopupRequest> GrantSpecialEventReward(SpecialEventsManager::Reward& reward) {
  using RewardType = SpecialEventsManager::RewardType;
  SharedManager* shared = SharedManager::Instance();
  RewardClaimPopupRequest claim;
  switch (reward.rewardType) {
    case RewardType::Diamond:
      // The sum is made in 64 bits, so a large balance plus the reward can't overflow before the
      // setter gets it.
      if (shared) shared->SetDiamonds(int64_t{shared->Diamonds()} + reward.amount, kSpecialEventsRewardSource);
      claim = RewardClaimPopupRequest::Neutral(EnumRewardType::Diamond, reward.amount);
      claim.rewardCurrencyType = EnumCurrencyType::Diamonds;
      return claim;
    case RewardType::Gold:
      if (shared) shared->SetGold(shared->Gold() + static_cast<float>(reward.amount), kSpecialEventsRewardSource);
      claim = RewardClaimPopupRequest::Neutral(EnumRewardType::Gold, reward.amount);
      claim.rewardCurrencyType = EnumCurrencyType::Gold;
      return claim;
    case RewardType::SkillPoint:
      SharedManager::SetskillPoints(::Engine::Mathf::SaturateToInt(int64_t{SharedManager::skillPoints()} + reward.amount));
      claim = RewardClaimPopupRequest::Neutral(EnumRewardType::SkillPoint, reward.amount);
      claim.rewardCurrencyType = EnumCurrencyType::SkillPoints;
      return claim;
    case RewardType::Skin:
      if (SkinsManager* skins = SkinsManager::Instance()) skins->AddCollectedSkin(reward.skinType, reward.amount);
      claim = RewardClaimPopupRequest::Neutral(EnumRewardType::Skin, reward.amount);
      claim.rewardSkinClass = reward.skinClass;
      claim.rewardSkinType = reward.skinType;
      return claim;
    case RewardType::Item: {
      // The class is settled on first use and kept in the reward, so the inventory entry and the
      // popup name the same one.
      const EnumClass itemClass = reward.itemClass();
      if (shared) {
        if (const std::shared_ptr<JsonEntity_Item> entry =
                shared->GetEntityFromInventory(reward.itemRarity, reward.itemType, itemClass)) {
          // The third kind of state, the item's count, is written first and then stored, so the
          // save includes the new quantity.
          shared->SetQuantityInInventoryItems(*entry, entry->ItemQuantity + reward.amount, false);
          shared->SaveInventoryObjects();
        }
      }
      claim = RewardClaimPopupRequest::Neutral(EnumRewardType::Item, reward.amount);
      claim.rewardItemClass = itemClass;
      claim.rewardItemType = reward.itemType;
      claim.rewardItemRarity = reward.itemRarity;
      return claim;
    }
    // The kind is cast unchecked from the document, so the default also catches numbers outside
    // the enumeration.
    case RewardType::Chest:
    default: return std::nullopt;
  }
}

SpecialEventChestAsk AskSpecialEventChest(EnumChestType chest, ::Engine::Delegate<void()> granted,
                                          ::Engine::Delegate<void()> hidden) {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  // This test comes before the access check, so a chest already on its way answers Busy without
  // that check showing its own message.
  if (!popups || popups->IsDroppedAsDuplicate(EnumPopup::OpenChest, false)) return SpecialEventChestAsk::Busy;
  // The chest opening answers a refusal as if its chest were done.
  if (!SharedManager::CheckIfCanEnterPvPAndClans(true, true)) return SpecialEventChestAsk::Refused;
  popups->ShowChestOpen(chest, std::move(granted), std::move(hidden), true, false, false, 0, false);
  return SpecialEventChestAsk::Asked;
}

void ShowSpecialEventClaim(const RewardClaimPopupRequest& claim, ::Engine::Delegate<void()> callbackHide,
                           const std::string& holder) {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) return;
  ::Engine::LockToken inputOff = SharedManager::HoldUiInputOff(holder);
  // Both lambdas capture locals by reference and the inner one moves the lock and the callback
  // out, so they must run before this function returns, and once at most.
  popups->QueueHolding(VARNBackButtonManager::Hold(holder, true), [&] {
    popups->QueueHolding(std::move(inputOff), [&] { popups->ShowRewardClaimPopup(claim, std::move(callbackHide)); });
  });
}

}  // namespace Quenthal
