#pragma once
// A reward slot that can hold one reward of any kind: each set-up places the
// trophy road's widget of that kind inside the slot, and a claim asks the
// widget to grant it. A slot grants at most once: any claim after the first
// calls back at once and grants nothing. A claim of a kind the slot was
// never set up as does nothing and never calls back; only the dispatching
// ClaimReward calls back at once for a slot that holds nothing.
// Main thread.

#include <cstdint>
#include <string>

#include "app/popups/generic/RewardClaimPopupController.h"
#include "balance/types/EnumChestType.h"
#include "balance/types/EnumClass.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quenthal {

class UITrophyRoadRewardChest;
class UITrophyRoadRewardCurrency;
class UITrophyRoadRewardItem;
class UITrophyRoadRewardCharacter;
class UITrophyRoadRewardTalisman;
class UITrophyRoadRewardSkillPoint;
class UITrophyRoadRewardResources;
class UITrophyRoadRewardVipPoints;
class UITrophyRoadRewardToms;
class UITrophyRoadRewardTickets;

class ItemIconAllInOne : public ::Engine::Behaviour {
 public:
  using Callback = ::Engine::Delegate<void()>;

  void SetupChest(EnumChestType chestType, int32_t quantity, const std::string& source, float scale, bool setActive);
  void SetupCurrency(EnumCurrencyType currencyType, int32_t quantity, const std::string& source, float scale,
                     bool setActive);
  void SetupSkillPoint(int32_t quantity, const std::string& source, float scale, bool setActive);
  void SetupCharacter(EnumClass characterClass, const std::string& source, float scale, bool setActive);
  void SetupItem(EnumItemRarity itemRarity, int32_t quantity, const std::string& source, float scale,
                 bool setActive);
  void SetupTalisman(int32_t talismanType, const std::string& source, float scale, bool setActive);
  void SetupResourses(ItemResourceType resourceType, int32_t quantity, const std::string& source, float scale,
                      bool setActive);
  void SetupVipPoints(int32_t quantity, const std::string& source, float scale, bool setActive);
  void SetupToms(EnchantmentType type, int32_t quantity, const std::string& source, float scale, bool setActive);
  void SetupTickets(RewardClaimPopupController::RewardType type, int32_t quantity, const std::string& source,
                    float scale, bool setActive);

  void ClaimReward_Chest(Callback callback);
  void ClaimReward_Currency(Callback callback);
  void ClaimReward_SkillPoint(Callback callback);
  void ClaimReward_Character(Callback callback);
  void ClaimReward_Item(Callback callback);
  void ClaimReward_Talisman(Callback callback);
  void ClaimReward_Resources(Callback callback);
  void ClaimReward_VipPoints(Callback callback);
  void ClaimReward_Toms(Callback callback);
  void ClaimReward_Tickets(Callback callback);
  // Claims the first kind set up, in the order chest, currency, item, hero,
  // talisman, skill points, resources, VIP points, books, tickets.
  void ClaimReward(Callback callback);

  bool IsClaimed() const { return claimed_; }

  ::Engine::Handle<::Engine::Transform> itemContainer;
  ::Engine::Handle<::Engine::GameObject> containerReward;
  // The widget templates by path, one per kind.
  std::string prefabCharacter, prefabChest, prefabCurrency, prefabItem, prefabSkillPoint, prefabTalisman,
      prefabResources, prefabVipPoints, prefabToms, prefabTickets;
  ::Engine::Handle<UITrophyRoadRewardChest> rewardControllerChest;
  ::Engine::Handle<UITrophyRoadRewardCurrency> rewardControllerCurrency;
  ::Engine::Handle<UITrophyRoadRewardItem> rewardControllerItem;
  ::Engine::Handle<UITrophyRoadRewardCharacter> rewardControllerCharacter;
  ::Engine::Handle<UITrophyRoadRewardTalisman> rewardControllerTalisman;
  ::Engine::Handle<UITrophyRoadRewardSkillPoint> rewardControllerSkillPoint;
  ::Engine::Handle<UITrophyRoadRewardResources> rewardControllerResources;
  ::Engine::Handle<UITrophyRoadRewardVipPoints> rewardControllerVipPoints;
  ::Engine::Handle<UITrophyRoadRewardToms> rewardControllerToms;
  ::Engine::Handle<UITrophyRoadRewardTickets> rewardControllerTickets;
  std::string source;

 private:
  // Source, activity, scale, then a copy of the template under the
  // container; its widget of kind W, or null when either is missing.
  template <class W>
  W* Place(const std::string& prefab, const std::string& rewardSource, float scale, bool setActive);
  template <class W>
  void Claim(const ::Engine::Handle<W>& widget, Callback callback);

  bool claimed_ = false;
};

}  // namespace Quenthal
