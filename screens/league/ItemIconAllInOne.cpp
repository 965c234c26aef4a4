/*
 * Builds a reward widget inside the slot and later passes the claim on to it. Each set-up goes
 * through Place, which remembers the reward source and copies the template, then keeps the widget
 * in the handle of its kind and fills it in. That handle is what a claim looks at: ClaimReward
 * finds the kind by testing the handles in turn, and Claim hands the widget the stored source. A
 * set-up therefore has to come before the claim, and the claimed_ flag is shared by all kinds.
 */
#include "screens/league/ItemIconAllInOne.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "screens/league/UITrophyRoadRewards.h"

namespace Quenthal {

// Shared first half of every set-up; W selects which widget component is looked up on the copy.
// The caller must store the result in the handle of its kind even when it is null, because the
// claims test that handle.
template <class W>
W* ItemIconAllInOne::Place(const std::string& prefab, const std::string& rewardSource, float scale,
                           bool setActive) {
  // The source is kept here because the claim comes later and takes no source of its own.
  source = rewardSource;
  GetGameObject()->SetActive(setActive);
  // A flat depth, so the widget's own layers stay close together.
  GetTransform()->SetLocalScale({scale, scale, 0.1f});
  ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(prefab, itemContainer.Get());
  // Without a copy the slot still has its new source, activity and scale, but containerReward
  // keeps its earlier value and the caller gets null.
  if (!copy) return nullptr;
  containerReward = copy;
  // This may also be null, when the copied template carries no component of kind W; the copy then
  // stays under the container without a widget to claim.
  return copy->GetComponent<W>();
}

// The pattern of all the set-ups: place the widget, store it, and fill it in only if it exists. A
// failed placement leaves the handle empty, so a later ClaimReward passes over this kind.
void ItemIconAllInOne::SetupChest(EnumChestType chestType, int32_t quantity, const std::string& rewardSource,
                                  float scale, bool setActive) {
  auto* w = Place<UITrophyRoadRewardChest>(prefabChest, rewardSource, scale, setActive);
  rewardControllerChest = w;
  if (w) w->SetupReward(0, chestType, quantity, false);
}

void ItemIconAllInOne::SetupCurrency(EnumCurrencyType currencyType, int32_t quantity,
                                     const std::string& rewardSource, float scale, bool setActive) {
  auto* w = Place<UITrophyRoadRewardCurrency>(prefabCurrency, rewardSource, scale, setActive);
  rewardControllerCurrency = w;
  if (!w) return;
  w->SetupReward(0, currencyType, quantity, false);
  // Of all the kinds, only currency has its particles switched on explicitly, after the reward has
  // been filled in.
  w->SetEnableParticles(true);
}

void ItemIconAllInOne::SetupSkillPoint(int32_t quantity, const std::string& rewardSource, float scale,
                                       bool setActive) {
  auto* w = Place<UITrophyRoadRewardSkillPoint>(prefabSkillPoint, rewardSource, scale, setActive);
  rewardControllerSkillPoint = w;
  if (w) w->SetupReward(0, quantity, false);
}

// A character takes no quantity, and neither does a talisman; the other kinds pass theirs to the
// widget.
void ItemIconAllInOne::SetupCharacter(EnumClass characterClass, const std::string& rewardSource, float scale,
                                      bool setActive) {
  auto* w = Place<UITrophyRoadRewardCharacter>(prefabCharacter, rewardSource, scale, setActive);
  rewardControllerCharacter = w;
  if (w) w->SetupReward(0, characterClass, false);
}

void ItemIconAllInOne::SetupItem(EnumItemRarity itemRarity, int32_t quantity, const std::string& rewardSource,
                                 float scale, bool setActive) {
  auto* w = Place<UITrophyRoadRewardItem>(prefabItem, rewardSource, scale, setActive);
  rewardControllerItem = w;
  if (w) w->SetupReward(0, itemRarity, quantity, false);
}

void ItemIconAllInOne::SetupTalisman(int32_t talismanType, const std::string& rewardSource, float scale,
                                     bool setActive) {
  // The talisman type arrives as a plain number and becomes the enum only when handed to the
  // widget, so callers must pass a valid TalismanType value.
  auto* w = Place<UITrophyRoadRewardTalisman>(prefabTalisman, rewardSource, scale, setActive);
  rewardControllerTalisman = w;
  if (w) w->SetupReward(0, static_cast<TalismanType>(talismanType), false);
}

void ItemIconAllInOne::SetupResourses(ItemResourceType resourceType, int32_t quantity,
                                      const std::string& rewardSource, float scale, bool setActive) {
  auto* w = Place<UITrophyRoadRewardResources>(prefabResources, rewardSource, scale, setActive);
  rewardControllerResources = w;
  if (w) w->SetupReward(0, resourceType, quantity, false);
}

void ItemIconAllInOne::SetupVipPoints(int32_t quantity, const std::string& rewardSource, float scale,
                                      bool setActive) {
  auto* w = Place<UITrophyRoadRewardVipPoints>(prefabVipPoints, rewardSource, scale, setActive);
  rewardControllerVipPoints = w;
  if (w) w->SetupReward(0, quantity, false);
}

void ItemIconAllInOne::SetupToms(EnchantmentType type, int32_t quantity, const std::string& rewardSource,
                                 float scale, bool setActive) {
  auto* w = Place<UITrophyRoadRewardToms>(prefabToms, rewardSource, scale, setActive);
  rewardControllerToms = w;
  if (w) w->SetupReward(0, type, quantity, false);
}

void ItemIconAllInOne::SetupTickets(RewardClaimPopupController::RewardType type, int32_t quantity,
                                    const std::string& rewardSource, float scale, bool setActive) {
  auto* w = Place<UITrophyRoadRewardTickets>(prefabTickets, rewardSource, scale, setActive);
  rewardControllerTickets = w;
  // The ticket widget takes the reward type itself as its first argument, where the other widgets
  // are given 0.
  if (w) w->SetupReward(type, quantity);
}

// Common end of all the claims. The order of the tests matters: a missing widget is checked first
// and leaves claimed_ untouched, so a claim of the wrong kind does not use up the slot's one
// grant.
template <class W>
void ItemIconAllInOne::Claim(const ::Engine::Handle<W>& widget, Callback callback) {
  if (!widget) return;
  // A second claim (the mailbox collecting again) must not grant again.
  if (claimed_) {
    // The caller still gets its callback, so a sequence that waits for each slot can go on.
    if (callback) callback();
    return;
  }
  // The flag is set before the widget is called, so a claim made again from within the grant or
  // its callback already takes the branch above.
  claimed_ = true;
  widget->ClaimReward_Base(source, std::move(callback));
}

// Each of these claims only picks the handle of its kind; the single-grant rule lives in Claim.
void ItemIconAllInOne::ClaimReward_Chest(Callback callback) { Claim(rewardControllerChest, std::move(callback)); }
void ItemIconAllInOne::ClaimReward_Currency(Callback callback) {
  Claim(rewardControllerCurrency, std::move(callback));
}
void ItemIconAllInOne::ClaimReward_SkillPoint(Callback callback) {
  Claim(rewardControllerSkillPoint, std::move(callback));
}
void ItemIconAllInOne::ClaimReward_Character(Callback callback) {
  Claim(rewardControllerCharacter, std::move(callback));
}
void ItemIconAllInOne::ClaimReward_Item(Callback callback) { Claim(rewardControllerItem, std::move(callback)); }
void ItemIconAllInOne::ClaimReward_Talisman(Callback callback) {
  Claim(rewardControllerTalisman, std::move(callback));
}
void ItemIconAllInOne::ClaimReward_Resources(Callback callback) {
  Claim(rewardControllerResources, std::move(callback));
}
void ItemIconAllInOne::ClaimReward_VipPoints(Callback callback) {
  Claim(rewardControllerVipPoints, std::move(callback));
}
void ItemIconAllInOne::ClaimReward_Toms(Callback callback) { Claim(rewardControllerToms, std::move(callback)); }
void ItemIconAllInOne::ClaimReward_Tickets(Callback callback) {
  Claim(rewardControllerTickets, std::move(callback));
}

// Only the first filled handle is claimed, since each branch returns. After a grant the handle is
// still tested the same way, so a repeated call reaches Claim again and is answered there without
// a second grant.
void ItemIconAllInOne::ClaimReward(Callback callback) {
  if (rewardControllerChest) return ClaimReward_Chest(std::move(callback));
  if (rewardControllerCurrency) return ClaimReward_Currency(std::move(callback));
  if (rewardControllerItem) return ClaimReward_Item(std::move(callback));
  if (rewardControllerCharacter) return ClaimReward_Character(std::move(callback));
  if (rewardControllerTalisman) return ClaimReward_Talisman(std::move(callback));
  if (rewardControllerSkillPoint) return ClaimReward_SkillPoint(std::move(callback));
  if (rewardControllerResources) return ClaimReward_Resources(std::move(callback));
  if (rewardControllerVipPoints) return ClaimReward_VipPoints(std::move(callback));
  if (rewardControllerToms) return ClaimReward_Toms(std::move(callback));
  if (rewardControllerTickets) return ClaimReward_Tickets(std::move(callback));
  // Nothing was placed, so there is nothing to grant; claimed_ stays false and a reward set up
  // later can still be claimed.
  if (callback) callback();
}

}  // namespace Quenthal
