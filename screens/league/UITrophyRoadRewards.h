#pragma once
// The trophy road's reward widgets, one per kind of reward: each shows its
// reward (a picture and the amount) and tells its background size. On the
// trophy road a claim (ClaimReward) reports the reward, grants it, records
// whether the fallback was used, marks the section's box Claimed and shows
// the reward-claim popup. Elsewhere (the all-in-one slot) ClaimReward_Base
// records the grant and its source and calls back at once. Main thread.

#include <cstdint>
#include <string>

#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardPopups.h"
#include "balance/types/EnumChestType.h"
#include "balance/types/EnumClass.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "screens/league/UITrophyRoadSectionRewardsSetupData.h"
#include "state/TalismanType.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UITrophyRoadReward : public ::Engine::Behaviour {
 public:
  using Callback = ::Engine::Delegate<void()>;

  using BackgroundType = UITrophyRoadSectionRewardsSetupData::BackgroundType;

  // Grants the reward shown and calls back when its presentation ends.
  void ClaimReward_Base(const std::string& source, Callback callback);
  // The trophy road's claim of the section this view was set up for.
  void ClaimReward();
  // The reached animation: the picture pops.
  void TweenToReached();
  // Dim while the section is not reached, bright once it is.
  void SetLabel();

  BackgroundType currentBackgroundType = BackgroundType::Small;

  int32_t sectionId = 0;
  int32_t quantity = 0;
  bool setFromFallback = false;
  // Grants made, and the source of the last one.
  int32_t grants = 0;
  std::string grantedSource;

  ::Engine::Handle<::Engine::Sprite> spriteReward;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelQuantity;

 protected:
  // The picture (kept when the name is empty) and the amount (hidden below 1).
  void Show(const std::string& spriteName, int32_t amount);
  void Record(int32_t section, int32_t amount, bool fromFallback);
  void OnDestroy() override;

  // The kind's own part of a trophy-road claim; the base class grants nothing.
  virtual void Grant() {}
  virtual RewardClaimPopupRequest ClaimRequest() const;
  virtual std::string KindName() const { return ""; }
  virtual std::string RewardName() const { return ""; }

 private:
  ::Engine::Tween reached_;
};

class UITrophyRoadRewardChest final : public UITrophyRoadReward {
 public:
  void SetupReward(int32_t section, EnumChestType type, int32_t amount, bool fromFallback);
  EnumChestType chestType = EnumChestType::Regular;
 protected:
  void Grant() override;
  RewardClaimPopupRequest ClaimRequest() const override;
  std::string KindName() const override;
  std::string RewardName() const override;
};

class UITrophyRoadRewardCurrency final : public UITrophyRoadReward {
 public:
  void SetupReward(int32_t section, EnumCurrencyType type, int32_t amount, bool fromFallback);
  bool EnableParticles() const { return enableParticles_; }
  // Switches the widget's sparkle on or off.
  void SetEnableParticles(bool value);
  EnumCurrencyType currencyType = EnumCurrencyType::Gold;
  ::Engine::Handle<::Engine::GameObject> particles;

 protected:
  void Grant() override;
  RewardClaimPopupRequest ClaimRequest() const override;
  std::string KindName() const override;
  std::string RewardName() const override;


 private:
  bool enableParticles_ = false;
};

class UITrophyRoadRewardItem final : public UITrophyRoadReward {
 public:
  void SetupReward(int32_t section, EnumItemRarity rarity, int32_t amount, bool fromFallback);
  EnumItemRarity itemRarity = EnumItemRarity::Common;
 protected:
  void Grant() override;
  RewardClaimPopupRequest ClaimRequest() const override;
  std::string KindName() const override;
  std::string RewardName() const override;
};

class UITrophyRoadRewardCharacter final : public UITrophyRoadReward {
 public:
  void SetupReward(int32_t section, EnumClass characterClass, bool fromFallback);
  EnumClass characterClass = EnumClass::WeaponShield;
 protected:
  void Grant() override;
  RewardClaimPopupRequest ClaimRequest() const override;
  std::string KindName() const override;
  std::string RewardName() const override;
};

class UITrophyRoadRewardTalisman final : public UITrophyRoadReward {
 public:
  void SetupReward(int32_t section, int32_t type, bool fromFallback);
  int32_t talismanType = 0;
 protected:
  void Grant() override;
  RewardClaimPopupRequest ClaimRequest() const override;
  std::string KindName() const override;
  std::string RewardName() const override;
};

class UITrophyRoadRewardSkillPoint final : public UITrophyRoadReward {
 public:
  void SetupReward(int32_t section, int32_t amount, bool fromFallback);
 protected:
  void Grant() override;
  RewardClaimPopupRequest ClaimRequest() const override;
  std::string KindName() const override;
  std::string RewardName() const override;
};

class UITrophyRoadRewardResources final : public UITrophyRoadReward {
 public:
  void SetupReward(int32_t section, ItemResourceType type, int32_t amount, bool fromFallback);
  ItemResourceType resourcesType = ItemResourceType::None;
};

class UITrophyRoadRewardVipPoints final : public UITrophyRoadReward {
 public:
  void SetupReward(int32_t section, int32_t amount, bool fromFallback);
};

class UITrophyRoadRewardToms final : public UITrophyRoadReward {
 public:
  void SetupReward(int32_t section, EnchantmentType type, int32_t amount, bool fromFallback);
  EnchantmentType tomsType = EnchantmentType::None;
};

class UITrophyRoadRewardTickets final : public UITrophyRoadReward {
 public:
  void SetupReward(RewardClaimPopupController::RewardType type, int32_t amount);
  RewardClaimPopupController::RewardType ticketType = RewardClaimPopupController::RewardType::SpecialEventTicket;
};

}  // namespace Quenthal
