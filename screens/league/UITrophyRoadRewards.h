#pragma once
// The trophy road's reward views, one per kind of reward. Each shows its
// reward (picture, name or amount), tells the section's reward holder its
// frame size, plays its reached animation and grants its reward in two ways:
//   - ClaimReward, the trophy road's claim: reported to analytics first,
//     then granted and, with the grant, recorded on the road (the fallback
//     state, then Claimed, saved), then shown;
//   - ClaimReward_Base (source, callback), the mailbox's: granted under the
//     source and shown; the callback runs when the result is dismissed. It
//     touches nothing of the trophy road.
//
// Rules they keep:
//   - a claim runs once per view;
//   - input and the back key, when a claim takes them, are held by the view
//     and given back at the claim's end or when the view goes;
//   - a claim that would wait on a reward-claim popup the popup manager
//     drops, or on a VIP widget with nothing queued, ends at once;
//   - a reward a claim cannot pay (a currency it does not handle, item
//     cards with no item found) grants nothing, logs it and releases what it
//     took; on the road the reward stays Reached, in the mailbox the
//     callback still runs.
// The views share this base for what they do alike; each kind keeps its own
// fields and tables. Main thread.
//
// Files: UITrophyRoadRewards.cpp (set-up, labels, particles, reached look),
// UITrophyRoadRewardClaims.cpp (both claims).

#include <cstdint>
#include <memory>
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
#include "engine/core/OwnedLock.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/particles/MinMaxGradient.h"
#include "engine/tween/Tween.h"
#include "screens/league/UITrophyRoadSectionRewardsSetupData.h"
#include "state/TalismanType.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Sprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ItemIconSkin;
class JsonEntity_Item;
class UIObjectPositionToTextMesh;
class UITrophyRoadSection;

class UITrophyRoadReward : public ::Engine::Behaviour {
 public:
  using Callback = ::Engine::Delegate<void()>;
  using BackgroundType = UITrophyRoadSectionRewardsSetupData::BackgroundType;
  // The source of the trophy road's currency and resource grants, and the
  // location of its hero unlock.
  static constexpr const char* RewardSource = "TrophyRoadReward";
  static constexpr const char* UnlockLocation = "trophy_road";
  // The quantity labels' dark outline.
  static constexpr ::Engine::Color DarkOutline = ::Engine::Color::FromBytes(13, 16, 35, 255);

  BackgroundType currentBackgroundType = BackgroundType::Small;
  ::Engine::Handle<UITrophyRoadSection> trophyRoadSection;
  int32_t sectionId = 0;
  bool isSetFromFallback = false;
  int32_t quantity = 0;

  // The trophy road's claim (see the header).
  void ClaimReward();
  // The mailbox's claim (see the header).
  void ClaimReward_Base(const std::string& source, Callback callback);
  // The picture pops once the reward is reached; the named kinds' labels turn green first.
  void TweenToReached();
  // Hero, chest and talisman: the name label by the section's state.
  virtual void SetLabel() {}

  // Whether the trophy road's claim can pay this kind of reward at all (a
  // currency it does not handle cannot).
  virtual bool Pays() const { return true; }

  // The claim under way holds input and the back key.
  bool ClaimHoldsInput() const { return inputOff_.IsHeld() || backKey_.IsHeld(); }

 protected:
  // Every view's first step: the section looked up (when the road is open), the id and flag kept.
  void SetupCommon(int32_t section, int32_t amount, bool fromFallback);
  // The section's reward holder shows NotReached.
  bool SectionNotReached() const;

  // ---- The claims' shared steps (UITrophyRoadRewardClaims.cpp)
  void HoldInput(const char* holder);
  void ReleaseInput();
  // The fallback state, then Claimed through the section's reward holder.
  void Record();
  // The popup, with onHide as its hide callback; a popup the manager would
  // drop runs onHide at once instead.
  void ShowClaimPopup(const RewardClaimPopupRequest& claim, Callback onHide);
  // The bar brought up at `depth` for the claim (or, already up, only
  // raised there), then whenShown.
  void ShowTopBar(Callback whenShown, float depth, bool forceSocials);
  // Undoes ShowTopBar: the bar it brought up hidden, the one it raised put
  // back where it stood; nothing when it did neither.
  void HideTopBar();
  // The balance raised by `quantity` and saved; false with no wallet. Only
  // the currencies UITrophyRoadRewardCurrency::Pays() names are asked for.
  bool GrantCurrency(EnumCurrencyType type, const std::string& source);
  // The quantity's fly-in into the top bar; `flown` at its end, or at once
  // with no bar to fly into.
  void FlyCurrencyIn(EnumCurrencyType type, ::Engine::Transform* from, Callback flown);

  // ---- What each kind tells and does
  virtual std::string RewardTypeName() const = 0;
  virtual std::string RewardDescription() const = 0;
  // A hero or talisman is one, though its view keeps no quantity.
  virtual int32_t ReportedQuantity() const { return quantity; }
  // What the report needs and must come before it (the item's pick).
  virtual void BeforeReport() {}
  // Empty when the claim can pay; else what it cannot pay, for the log.
  virtual std::string Unpaid() const { return {}; }
  // The same for the mailbox's claim, which pays a few more.
  virtual std::string UnpaidByMailbox() const { return Unpaid(); }
  // The trophy road's claim after the report.
  virtual void Claim() {}
  // A claim that granted nothing may be tried again.
  void ClaimAbandoned() { claimed_ = false; }
  // The mailbox's grant and presentation; `done` ends it.
  virtual void GrantBase(const std::string& source, Callback done) = 0;
  virtual ::Engine::Transform* ReachedPicture() const = 0;
  virtual Orvandel::Localization::TextMeshOutline* ReachedLabel() const { return nullptr; }

  void OnDestroy() override;

  ::Engine::LockToken backKey_;
  ::Engine::LockToken inputOff_;
  // What ShowTopBar did to the bar, for HideTopBar to undo.
  enum class TopBarUse { None, Shown, Raised };
  TopBarUse topBar_ = TopBarUse::None;
  bool topBarSocials_ = false;
  ::Engine::Vector3 topBarAt_;

 private:
  ::Engine::Tween reached_;
  bool claimed_ = false;
};

// The kinds whose sparks play while the reward shows (currency, resources,
// books): the flag starts them when set on an active view, and each
// activation with it set starts them again.
class UITrophyRoadRewardWithParticles : public UITrophyRoadReward {
 public:
  ::Engine::Handle<::Engine::ParticleSystem> psWanderingSparks;
  ::Engine::Handle<::Engine::ParticleSystem> psPointSparks;
  ::Engine::MinMaxGradient colorPsSparks;

  bool EnableParticles() const { return enableParticles; }
  void SetEnableParticles(bool value);

 protected:
  void OnEnable() override;
  void StartParticles();
  void StopParticles();
  // The end of a trophy-road claim of these kinds (recorded at its grant):
  // the top bar away, input and back key given back, the sparks faded out.
  void FinishClaim();
  virtual ::Engine::MinMaxGradient SparksGradient() const = 0;

  bool enableParticles = false;
};

class UITrophyRoadRewardCurrency final : public UITrophyRoadRewardWithParticles {
 public:
  ::Engine::Handle<::Engine::Sprite> spriteRewardMain;
  ::Engine::Handle<::Engine::Sprite> spriteCurrencyIcon;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelQuantity;
  ::Engine::Handle<UIObjectPositionToTextMesh> labelCurrencyQuantityPosToTm;
  EnumCurrencyType currencyType = EnumCurrencyType::Gold;

  void SetupReward(int32_t section, EnumCurrencyType type, int32_t amount, bool fromFallback);
  bool Pays() const override;
  // The top bar is up: the balance and the record, then the fly-in, whose
  // end finishes the claim's look.
  void GiveCurrency();
  void ClaimFinished();

 protected:
  std::string RewardTypeName() const override { return "Currency"; }
  std::string RewardDescription() const override;
  std::string Unpaid() const override;
  std::string UnpaidByMailbox() const override;
  void Claim() override;
  void GrantBase(const std::string& source, Callback done) override;
  ::Engine::Transform* ReachedPicture() const override;
  ::Engine::MinMaxGradient SparksGradient() const override;

 private:
  void StartGrantBase(const std::string& source, Callback done);
};

class UITrophyRoadRewardChest final : public UITrophyRoadReward {
 public:
  ::Engine::Handle<::Engine::Sprite> spriteChest;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelQuantity;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelName;
  EnumChestType chestType = EnumChestType::Regular;

  void SetupReward(int32_t section, EnumChestType type, int32_t amount, bool fromFallback);
  void SetLabel() override;

 protected:
  std::string RewardTypeName() const override { return "Chest"; }
  std::string RewardDescription() const override;
  void Claim() override;
  void GrantBase(const std::string& source, Callback done) override;
  ::Engine::Transform* ReachedPicture() const override;
  Orvandel::Localization::TextMeshOutline* ReachedLabel() const override { return labelName.Get(); }
};

class UITrophyRoadRewardItem final : public UITrophyRoadReward {
 public:
  ::Engine::Handle<::Engine::Sprite> spriteMainReward;
  ::Engine::Handle<::Engine::Sprite> spriteItemCardIcon;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelQuantity;
  ::Engine::Handle<UIObjectPositionToTextMesh> labelQuantityPosToTm;
  EnumItemRarity itemRarity = EnumItemRarity::Common;

  void SetupReward(int32_t section, EnumItemRarity rarity, int32_t amount, bool fromFallback);
  void ClaimFinished();

 protected:
  std::string RewardTypeName() const override { return "ItemRarity"; }
  std::string RewardDescription() const override;
  void BeforeReport() override;
  void Claim() override;
  void GrantBase(const std::string& source, Callback done) override;
  ::Engine::Transform* ReachedPicture() const override;

 private:
  // The popup of the picked item's cards.
  RewardClaimPopupRequest PopupRequest() const;
  std::string Unpaid() const override;
  // The picked item's inventory entry; null when the shop found none.
  std::shared_ptr<JsonEntity_Item> PickedEntry() const;
  // The picked item's cards added to its inventory entry, saved.
  void GrantCards();
  // The shop's pick of an owned item of the view's rarity.
  std::shared_ptr<JsonEntity_Item> picked_;
};

class UITrophyRoadRewardCharacter final : public UITrophyRoadReward {
 public:
  ::Engine::Handle<ItemIconSkin> containerCharacter;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelCharacterName;
  std::string characterName;
  EnumClass characterClass = EnumClass::WeaponShield;

  void SetupReward(int32_t section, EnumClass type, bool fromFallback);
  void SetLabel() override;
  void ClaimFinished();

 protected:
  std::string RewardTypeName() const override { return "Character"; }
  int32_t ReportedQuantity() const override { return 1; }
  std::string RewardDescription() const override;
  void Claim() override;
  void GrantBase(const std::string& source, Callback done) override;
  ::Engine::Transform* ReachedPicture() const override;
  Orvandel::Localization::TextMeshOutline* ReachedLabel() const override { return labelCharacterName.Get(); }
};

class UITrophyRoadRewardTalisman final : public UITrophyRoadReward {
 public:
  ::Engine::Handle<::Engine::GameObject> containerTalisman;
  ::Engine::Handle<::Engine::Sprite> spriteTalismanBackground;
  ::Engine::Handle<::Engine::Sprite> spriteTalisman;
  ::Engine::Handle<::Engine::Sprite> spriteTalismanFrame;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelTalismanName;
  std::string talismanName;
  TalismanType talismanType = TalismanType::Ice;

  void SetupReward(int32_t section, TalismanType type, bool fromFallback);
  void SetLabel() override;
  void ClaimFinished();

 protected:
  std::string RewardTypeName() const override { return "Talisman"; }
  int32_t ReportedQuantity() const override { return 1; }
  std::string RewardDescription() const override;
  void Claim() override;
  void GrantBase(const std::string& source, Callback done) override;
  ::Engine::Transform* ReachedPicture() const override;
  Orvandel::Localization::TextMeshOutline* ReachedLabel() const override { return labelTalismanName.Get(); }
};

class UITrophyRoadRewardSkillPoint final : public UITrophyRoadReward {
 public:
  ::Engine::Handle<::Engine::Sprite> spriteMainReward;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelQuantity;

  void SetupReward(int32_t section, int32_t amount, bool fromFallback);
  void ClaimFinished();

 protected:
  std::string RewardTypeName() const override { return "SkillPoint"; }
  std::string RewardDescription() const override { return "SkillPoint"; }
  void Claim() override;
  void GrantBase(const std::string& source, Callback done) override;
  ::Engine::Transform* ReachedPicture() const override;
};

class UITrophyRoadRewardResources final : public UITrophyRoadRewardWithParticles {
 public:
  ::Engine::Handle<::Engine::Sprite> spriteRewardMain;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelQuantity;
  ItemResourceType resourcesType = ItemResourceType::None;

  void SetupReward(int32_t section, ItemResourceType type, int32_t amount, bool fromFallback);
  // The popup is gone: the resources added and saved, then the end.
  void GiveResources();
  void ClaimFinished();

 protected:
  std::string RewardTypeName() const override { return "Resources"; }
  std::string RewardDescription() const override;
  void Claim() override;
  void GrantBase(const std::string& source, Callback done) override;
  ::Engine::Transform* ReachedPicture() const override;
  ::Engine::MinMaxGradient SparksGradient() const override;
};

class UITrophyRoadRewardToms final : public UITrophyRoadRewardWithParticles {
 public:
  ::Engine::Handle<::Engine::Sprite> spriteRewardMain;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelQuantity;
  EnchantmentType type = EnchantmentType::None;

  void SetupReward(int32_t section, EnchantmentType element, int32_t amount, bool fromFallback);
  void GiveResources();
  void ClaimFinished();

 protected:
  std::string RewardTypeName() const override { return "Resources"; }
  std::string RewardDescription() const override;
  void Claim() override;
  void GrantBase(const std::string& source, Callback done) override;
  ::Engine::Transform* ReachedPicture() const override;
  ::Engine::MinMaxGradient SparksGradient() const override;
};

class UITrophyRoadRewardVipPoints final : public UITrophyRoadReward {
 public:
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelQuantity;
  ::Engine::Handle<UIObjectPositionToTextMesh> labelVipPointsQuantityPosToTm;

  void SetupReward(int32_t section, int32_t amount, bool fromFallback);
  void GiveCurrency();
  void ClaimFinished();

 protected:
  std::string RewardTypeName() const override { return "VipPoints"; }
  std::string RewardDescription() const override { return "VipPoints"; }
  void Claim() override;
  void GrantBase(const std::string& source, Callback done) override;
  ::Engine::Transform* ReachedPicture() const override { return nullptr; }
};

class UITrophyRoadRewardTickets final : public UITrophyRoadReward {
 public:
  using RewardType = RewardClaimPopupController::RewardType;
  ::Engine::Handle<::Engine::Sprite> spriteRewardMain;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelQuantity;
  RewardType type = RewardType::SpecialEventTicket;

  void SetupReward(RewardType ticketType, int32_t amount);

 protected:
  std::string RewardTypeName() const override { return "Tickets"; }
  std::string RewardDescription() const override;
  void GrantBase(const std::string& source, Callback done) override;
  ::Engine::Transform* ReachedPicture() const override { return nullptr; }
};

}  // namespace Quenthal
