/*
 * Takes a damage row from its first fill to its claim. Setup copies the reward and picks the
 * button state from the claimed flag and the session's damage. OnClick then grants the reward by
 * its type, records the claim, saves, and opens a popup whose end asks the screen to fill its rows
 * again. Popup callbacks hold a handle to the row instead of a bare pointer, since a row can be
 * destroyed while its popup is open.
 */
#include "screens/modes/worldboss/WorldBoss_DmgRewardController.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardPopups.h"
#include "app/save/VARNSaveLoadManager.h"
#include "config/EnumNames.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/LocalizedTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/hub/MenuManager.h"
#include "screens/league/RankingEntry.h"
#include "screens/modes/ModeRewardSlots.h"
#include "screens/modes/worldboss/WorldBossPopupController.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

std::string WorldBoss_DmgRewardController::KiloFormat(int32_t n) { return RankingEntry::KiloFormat(n); }

void WorldBoss_DmgRewardController::SetSprite(const std::string& chestTypeName, ::Engine::Sprite* sprite) {
  RankingEntry::SetSprite(chestTypeName, sprite);
}

// Binding and unbinding share this one table, so what OnEnable attaches is exactly what OnDisable
// detaches. A further button needs only another pair here.
void WorldBoss_DmgRewardController::Bind(bool bind) {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (WorldBoss_DmgRewardController::*)()> buttons[] = {
      {&claimButton, &WorldBoss_DmgRewardController::OnClick}};
  ::Engine::BindClicks(this, buttons, bind);
}

void WorldBoss_DmgRewardController::OnEnable() { Bind(true); }
void WorldBoss_DmgRewardController::OnDisable() { Bind(false); }

void WorldBoss_DmgRewardController::Setup(int32_t position, const WorldBossManager::Reward& r, bool claimed,
                                          WorldBossPopupController* screen) {
  // Kept because the claim is later recorded under this position, not under the reward itself.
  id = position;
  reward = r;
  worldBossPopupController = ::Engine::Handle<WorldBossPopupController>(screen);
  if (OutlinedLabel* label = name.Get()) label->SetParameter(0, ModeRewardThreshold(ModeReward::From(r)));
  SetRewards(r);
  // Without the shared state the damage counts as 0, so an unclaimed row with a positive threshold
  // is shown locked.
  float damage = 0;
  if (SharedManager* shared = SharedManager::Instance()) damage = shared->worldBossData.GetBossHeroesDamage();
  // The claimed flag wins over the damage. For a threshold of 5000, unclaimed, a damage of 5000
  // gives Claimable and 4999 gives Locked.
  SetButtonState(claimed ? Collected : r.requiredValue <= damage ? Claimable : Locked);
}

// The three objects are switched together, so one of them shows for each ButtonState value. A
// number outside the enum would hide all three.
void WorldBoss_DmgRewardController::SetButtonState(int32_t state) {
  buttonState = state;
  ::Engine::SetActive(claimButton, state == Claimable);
  ::Engine::SetActive(collectedObject, state == Collected);
  ::Engine::SetActive(disabledObject, state == Locked);
}

// The slot holds pointers to this row's own handles, listed in the order ModeRewardSlot declares
// them; it is built for this call and not kept.
void WorldBoss_DmgRewardController::SetRewards(const WorldBossManager::Reward& r) {
  const ModeRewardSlot slot{&gold_reward,     &gold_value,  &diamonds_reward,  &diamonds_value,
                            &chest_reward,    &chestSprite, &chest_value,      &resources_reward,
                            &resourcesSprite, &resources_value};
  // A damage row shows one reward: every other group goes.
  slot.HideAll();
  slot.Show(ModeReward::From(r));
}

::Engine::Color WorldBoss_DmgRewardController::SetAlpha(::Engine::Color color, float alpha) {
  // Alpha is given on a 0 to 255 scale and stored as a fraction: 51 becomes 0.2. It is not
  // clamped.
  color.a = alpha / 255.0f;
  return color;
}

void WorldBoss_DmgRewardController::ClaimFinished() { SharedManager::EnableUiInput(); }

void WorldBoss_DmgRewardController::RefillRows() {
  if (WorldBossPopupController* screen = worldBossPopupController.Get()) screen->SetDamageRewards();
}

void WorldBoss_DmgRewardController::AfterClaimPopup(bool refreshTopHud) {
  // Input comes back first, whether or not a menu or a screen is there for the steps after it.
  SharedManager::EnableUiInput();
  if (refreshTopHud)
    if (MenuManager* menu = MenuManager::Instance()) menu->UpdateTopHUD(false);
  RefillRows();
}

// Called after the grant and before Save in each branch that grants, so a single save holds both
// the reward and its claim.
void WorldBoss_DmgRewardController::Claimed() {
  WorldBossManager::AddClaimRewards(id);
  // Collected now, not when its popup ends: a popup dropped behind another
  // would leave the row to be claimed again.
  SetButtonState(Collected);
}

void WorldBoss_DmgRewardController::OnClick() {
  using Type = WorldBossManager::WorldBossRewardType;
  if (VARNBackButtonManager::IsLockedNow()) return;
  SharedManager* shared = SharedManager::Instance();
  VARNPopupManager* popups = VARNPopupManager::Instance();
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  const ::Engine::Handle<WorldBoss_DmgRewardController> self(this);
  // Builds the popup's closing callback. The flag asks for the top bar's counters to be refreshed,
  // which only the currency branch does.
  const auto after = [self](bool topHud) {
    return ::Engine::Delegate<void()>([self, topHud] {
      if (auto* row = self.Get()) row->AfterClaimPopup(topHud);
    });
  };
  const std::string chestName(EnumName(reward.chestType));
  switch (reward.rewardType) {
    case Type::Resource: {
      if (ItemResourcesManager* resources = ItemResourcesManager::Instance())
        resources->AddItemResource(reward.resourceType, reward.quantity, RewardSource);
      Claimed();
      save.Save();
      auto claim = RewardClaimPopupRequest::Neutral(EnumRewardType::Resource, reward.quantity);
      claim.rewardResourceType = reward.resourceType;
      if (popups) popups->ShowRewardClaimPopup(claim, after(false));
      break;
    }
    case Type::Chest: {
      ExponeaManager* analytics = ExponeaManager::Instance();
      // A quantity of 0 or less still gives one chest. A quantity of 3 sends three analytics
      // events and puts three entries of the same type in the list.
      const int32_t chests = std::max(reward.quantity, 1);
      for (int32_t i = 0; i < chests; ++i)
        if (analytics) analytics->OnChestInteraction("FreeReward", chestName, false, 0, 0, 0, 0, 0);
      // Even one chest waits among the pending bought chests until its
      // opening takes it: an opening refused (maintenance, a ban) or dropped
      // as a duplicate leaves it there for the hub to open, not lost.
      SharedManager::AddSpecialOfferChest(
          std::vector<int32_t>(static_cast<size_t>(chests), static_cast<int32_t>(reward.chestType)));
      Claimed();
      save.Save();
      // Unlike the other two rewards, a chest's end only refills the rows; it does not go through
      // AfterClaimPopup.
      const ::Engine::Delegate<void()> refill([self] {
        if (auto* row = self.Get()) row->RefillRows();
      });
      // Read after the chests were added: the type to open is taken from the end of the pending
      // list, not from the reward.
      const std::vector<int32_t> pending = SharedManager::specialOffertChestSave();
      if (popups && !pending.empty())
        popups->ShowChestOpen(static_cast<EnumChestType>(pending.back()), {}, refill, true);
      break;
    }
    case Type::Currency: {
      const bool diamonds = reward.currencyType == EnumCurrencyType::Diamonds;
      // A currency other than gold or diamonds leaves before anything is granted, claimed or
      // saved, so the row stays as it was.
      if (reward.currencyType != EnumCurrencyType::Gold && !diamonds) return;
      if (shared) {
        // The diamond balance is widened to 64 bits before the addition, so the sum can't overflow
        // a 32-bit integer.
        if (diamonds)
          shared->SetDiamonds(int64_t{shared->Diamonds()} + reward.quantity, RewardSource);
        else
          shared->SetGold(shared->Gold() + static_cast<float>(reward.quantity), RewardSource);
      }
      Claimed();
      save.Save();
      auto claim = RewardClaimPopupRequest::Neutral(diamonds ? EnumRewardType::Diamond : EnumRewardType::Gold,
                                                    reward.quantity);
      claim.rewardCurrencyType = reward.currencyType;
      if (popups) popups->ShowRewardClaimPopup(claim, after(true));
      break;
    }
    // An unhandled reward type ends here with no claim, no save and no log line.
    default: return;
  }
  ::Orvandel::Log::Info("World boss screen: damage reward " + std::to_string(id) + " claimed");
}

}  // namespace Quenthal
