#pragma once
// The kinds of reward the reward-claim popup shows. Rewards and offers name
// a kind by number, so the values never change. The popup itself comes with
// its own screen; for now only its kinds exist.

namespace Quenthal {

class RewardClaimPopupController {
 public:
  enum class RewardType : int {
    Diamond = 0,
    Gold = 1,
    Skin = 2,
    SkillPoint = 3,
    Item = 4,
    SpecialEventTicket = 5,
    Talisman = 6,
    Character = 7,
    Ingot = 8,
    Rubies = 9,
    Resource = 10,
    VipPoints = 11,
    EnchantmentBook = 12,
    SurvivalTicket = 13,
    SpinTokenStandard = 14,
    SpinTokenPremium = 15,
    ColosseumTicket = 16,
    SkipTokens = 17,
    ChestTokens = 18,
    SharedCurrency = 19,
  };
};

}  // namespace Quenthal
