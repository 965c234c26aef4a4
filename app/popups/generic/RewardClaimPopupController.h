#pragma once
// The popup that shows one reward the player has just received, with its
// banner, particles and claim sequence. It only shows: the caller applied the
// reward before opening it. Setting up an item or skin reward reports the
// reward to analytics; claiming VIP points lets the mini VIP badge play them
// first when it has a level to show.
//
// Rules it keeps:
//   - Setup fills everything from its fifteen values and checks nothing: an
//     unknown reward kind shows no display and keeps the template's banner.
//   - From the start of the exit until the popup has hidden the back key is
//     locked, so a second claim or back press does nothing.
//   - It never switches the UI input back on when it closes; a caller that
//     wants it back does so in its hide callback.
// The template's root carries the popup base, this controller and its
// animation component (RewardClaimPopupTweens). Main thread.

#include <cstdint>
#include <string>

#include "app/popups/EnumVipCurrencySource.h"
#include "balance/types/EnumClass.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "state/TalismanType.h"

namespace Quenthal {

class ItemIcon;
class ItemIconBook;
class ItemIconCurrency;
class ItemIconResource;
class ItemIconSkin;
class PopupController;
class RewardClaimPopupTweens;

// Rewards and offers name a kind by number, so the values never change.
// The popup manager declares it opaquely.
enum class EnumRewardType : int {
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

class RewardClaimPopupController : public Engine::Behaviour {
 public:
  using Label = Orvandel::Localization::LocalizedTextMesh;
  template <class T>
  using Ref = Engine::Handle<T>;

  using RewardType = ::Quenthal::EnumRewardType;

  // ---- Template parts (set by the template's builder) -------------------------------
  Ref<PopupController> popupController;
  Ref<RewardClaimPopupTweens> tweensController;
  Ref<ItemIcon> containerRewardItem;
  Ref<ItemIconSkin> containerRewardSkin;
  Ref<ItemIconCurrency> containerRewardCurrency;
  Ref<Engine::Sprite> spriteIconSpecialEventTicket;
  Ref<ItemIconResource> containerRewardResource;
  Ref<Engine::GameObject> containerRewardTalisman;
  Ref<Engine::Sprite> spriteTalismanBackground;
  Ref<Engine::Sprite> spriteTalisman;
  Ref<Engine::SlicedSprite> spriteTalismanFrame;
  Ref<ItemIconBook> containerRewardToms;
  Ref<Engine::GameObject> containerRewardVipPoints;
  Ref<Engine::UIItem> buttonClaim;
  Ref<Label> labelRewardName;
  Ref<Label> labelQuantity;
  // Its text key is the template's; parameter 0 takes tomorrow's bonus.
  Ref<Label> labelVipDailyLogin;

  // ---- State written by Setup ----------------------------------------------------------
  RewardType currentRewardType = RewardType::Diamond;
  EnumClass itemClass = EnumClass::WeaponShield;
  EnumItemType itemType = EnumItemType::Weapon;
  EnumItemRarity itemRarity = EnumItemRarity::Common;
  EnumClass skinClass = EnumClass::WeaponShield;
  EnumSkeleton skinType = EnumSkeleton::HumanMale;
  // Stored only: the display takes its currency from the reward kind.
  EnumCurrencyType currencyType = EnumCurrencyType::Gold;
  TalismanType talismanType = TalismanType::Ice;
  EnumClass characterClass = EnumClass::WeaponShield;
  ItemResourceType resourceType = ItemResourceType::Beast;
  EnchantmentType tomsType = EnchantmentType::None;
  EnumVipCurrencySource vipPointsSource = EnumVipCurrencySource::None;
  bool isRedeemCode = false;
  bool isWheelOfFortune = false;
  int64_t currentRewardQuantity = 0;

  void Setup(RewardType rewardType, int64_t rewardQuantity, EnumClass rewardItemClass, EnumItemType rewardItemType,
             EnumItemRarity rewardItemRarity, EnumClass rewardSkinClass, EnumSkeleton rewardSkinType,
             EnumCurrencyType rewardCurrencyType, TalismanType rewardTalismanType, EnumClass rewardCharacterClass,
             ItemResourceType rewardResourceType, EnchantmentType rewardTomsType,
             EnumVipCurrencySource rewardVipPointsSource, bool isRedeemCode, bool isWheelOfFortune);

  // The claim button's click.
  void ClaimReward();
  // Starts the exit unless the back key is locked.
  void InitiateHidePopup();
  // Pushes InitiateHidePopup on the back-action stack, above the base's own.
  void SetupBack();
  // The end of the exit: hides the base and releases the back key.
  void HidePopup();

  // The hero body shown for a new hero of the class.
  static EnumSkeleton CharacterSkeleton(EnumClass heroClass);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetItemReward();
  void SetSkinReward();
  void SetCurrencyReward(EnumCurrencyType currency);
  void SetTicketReward(const char* spriteName);
  void SetTalismanReward();
  void SetCharacterReward();
  void SetResourceReward();
  void SetVipPointsReward();
  void SetEnchantmentBookReward();
  void SetBanner();
  void SetBannerKey(const char* key);
  // Steps 2 to 5 of InitiateHidePopup: the exit without the lock test.
  void StartExit();

  // What the popup asks of the analytics and the VIP screens above it;
  // their whole job is theirs, so each is defined beside them.
  // The reward's report; nothing without analytics.
  static void ReportReward(const std::string& type, const std::string& name, const std::string& rarity,
                           int64_t amount, const std::string& source, bool bought);
  // Tomorrow's VIP login bonus (the VIP manager is there whenever VIP
  // points are shown).
  static int32_t VipDailyBonusTomorrow();
  // With VIP tiers queued and the mini badge there, the badge plays them
  // and the exit follows its end: true then, else false and nothing done.
  bool PlayVipBadge();

  Engine::Delegate<void()> claimClick_;
  // Held from the start of the exit to its end.
  Engine::LockToken exitLock_;
};

}  // namespace Quenthal
