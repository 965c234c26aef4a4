#pragma once
// The arguments of the popups that tell the player what was gained (their
// openers are in RewardPopups.cpp).

#include <cstdint>
#include <string>

#include "app/popups/PopupAction.h"
#include "app/popups/PopupAnimationEnums.h"
#include "app/popups/generic/RewardAmounts.h"
#include "app/popups/generic/RewardClaimPopupController.h"

namespace Quenthal {

struct RewardClaimPopupRequest {
  // A claim of `type` with every field it does not name neutral, its VIP
  // points counted from the fallback source.
  static RewardClaimPopupRequest Neutral(EnumRewardType type, int64_t quantity = 0) {
    RewardClaimPopupRequest claim;
    claim.rewardType = type;
    claim.rewardQuantity = quantity;
    claim.rewardItemClass = EnumClass::Archer;
    claim.rewardItemType = EnumItemType::Armor;
    claim.rewardItemRarity = EnumItemRarity::Common;
    claim.rewardSkinClass = EnumClass::Archer;
    claim.rewardSkinType = EnumSkeleton::BeastFemale;
    claim.rewardCurrencyType = EnumCurrencyType::Gold;
    claim.rewardTalismanType = TalismanType::Count;
    claim.rewardCharacterClass = EnumClass::Count;
    claim.rewardResourceType = ItemResourceType::Beast;
    claim.rewardTomsType = EnchantmentType::None;
    claim.rewardVipPointsSource = EnumVipCurrencySource::Fallback;
    return claim;
  }

  EnumRewardType rewardType = EnumRewardType::Gold;
  int64_t rewardQuantity = 0;
  EnumClass rewardItemClass{};
  EnumItemType rewardItemType{};
  EnumItemRarity rewardItemRarity{};
  EnumClass rewardSkinClass{};
  EnumSkeleton rewardSkinType{};
  EnumCurrencyType rewardCurrencyType{};
  TalismanType rewardTalismanType{};
  EnumClass rewardCharacterClass{};
  ItemResourceType rewardResourceType{};
  EnchantmentType rewardTomsType{};
  EnumVipCurrencySource rewardVipPointsSource{};
  bool isRedeemCode = false;
  bool isWheelOfFortune = false;
};

struct RewardsPopupRequest {
  CurrencyAmounts currency;
  ResourceAmounts resources;
  PopupAction::Action buttonAction;
  // Empty keeps the template's.
  std::string title;
};

struct InfoPopupRequest {
  std::string titleText;
  std::string bodyText;
  std::string buttonText;
  PopupAction::Action buttonAction;
};

// The four received popups (diamonds, rubies, gold, skill points).
struct ReceivedPopupRequest {
  // Text keys; a param fills the body's placeholder (diamonds and rubies only).
  std::string title;
  std::string body;
  int32_t value = 0;
  std::string param;
  PopupAction::Action okAction;
  // The skill points' only.
  EnumEnterAnimation enterAnimation = EnumEnterAnimation::SlideFromUp;
};

}  // namespace Quenthal
