#pragma once
// One thing a special offer holds, on its card: a currency pack, chests,
// item or skin parts, a crafting resource, or the hero picture of a welcome
// or help offer. The card calls one set-up per slot (then, for currency and
// chests, the amount operations); each set-up picks the picture and labels,
// sizes the picture, colours its shine, lights one particle container and
// starts the slot's motion.
//
// Rules it keeps:
//   - Diamonds are shown with the VIP bonus, the same amount the purchase
//     grants; the quantity without it is kept, so a VIP level change
//     recomputes from it and never from the amount shown.
//   - Only chest counts 2 to 5 show a badge.
// Created inactive by the card; the set-up activates it. Main thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "balance/types/EnumChestType.h"
#include "balance/types/EnumClass.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "screens/shop/ShopOfferRecords.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class ItemIcon;
class ItemIconSkin;
class ItemIconResource;
class SpriteBlink;
class UITooltipChestContent;
class UIShopItemSpecialOffer;
class UISpecialOfferRewardSlot;

// The particle containers, one per pack, chest, rarity, skin class and the resource.
enum class RewardSlotParticles : int32_t {
  DiamondSmall, DiamondMedium, DiamondLarge, DiamondMonstrous, DiamondInfinite, DiamondWhale, DiamondBiggerWhale,
  GoldSmall, GoldMedium, GoldLarge,
  ChestSmallItems, ChestMediumItems, ChestBigItems, ChestClassWarrior, ChestClassArcher, ChestClassMage,
  ItemCommon, ItemRare, ItemEpic, ItemLegendary,
  SkinArcher, SkinWarrior, SkinMage,
  RubySmall, RubyMedium, RubyLarge, RubyMonstrous,
  Resource,
  Count
};
inline constexpr size_t kRewardSlotParticleCount = static_cast<size_t>(RewardSlotParticles::Count);

// The slot's endless motion; each operation replaces its own earlier run.
class UISpecialOfferRewardSlotTweens final : public ::Engine::Behaviour {
 public:
  void BumpMaxGuaranteedRarityIcon();
  void BumpCurrencyIcon();
  void BumpQuantityBadge();
  void LoopedScaleRewardIcon();
  // Ends the breath and gives its picture back the size it breathed from, so
  // a slot set up again mid-breath starts from its true size.
  void StopLoopedScale();
  void RotateLightRays();

  ::Engine::Handle<UISpecialOfferRewardSlot> rewardSlot;
  ::Engine::Handle<::Engine::Transform> rewardIcon, itemIcon, skinIcon, resourceIcon, quantityBadge, currencyIcon,
      rarityIcon, lightRaysBig, lightRaysSmall;

  // For tests: the runs started.
  ::Engine::Sequence bumpRarity, bumpCurrency, bumpBadge;
  ::Engine::Tween loopedScale, raysBig, raysSmall;

 protected:
  void OnDestroy() override;

 private:
  ::Engine::Sequence Bump(::Engine::Transform* t, float y1, float s1, float d1, float y2, float d2);

  ::Engine::Handle<::Engine::Transform> loopedScaleTarget_;
  ::Engine::Vector3 loopedScaleRest_{1, 1, 1};
};

class UISpecialOfferRewardSlot final : public ::Engine::Behaviour {
 public:
  // Table A: a picture's scale and local y; none for pictures it leaves as they are.
  struct PictureFit {
    float scale, y;
  };
  static std::optional<PictureFit> FitOf(std::string_view spriteName);
  // Table B: a picture's shine (alpha 80 of 255); none keeps the template's.
  static std::optional<::Engine::Color> ShineOf(std::string_view spriteName);
  // The pack or chest container lit by a currency or chest picture.
  static std::optional<RewardSlotParticles> ParticlesOfPicture(std::string_view spriteName);
  static std::optional<RewardSlotParticles> ParticlesOfSkin(EnumSkeleton skeleton);
  // The light rays' colours (big, small) of a picture; white for the others.
  static std::pair<::Engine::Color, ::Engine::Color> LightRaysOf(std::string_view spriteName);

  void SetupCurrency(const std::string& spriteName, const std::string& labelLocalizationKey);
  void SetupChests(const std::string& spriteName, const std::string& labelLocalizationKey);
  void SetupItem(EnumClass itemClass, EnumItemRarity itemRarity, EnumItemType itemType, int32_t quantity);
  void SetupSkin(EnumSkeleton skinType, int32_t quantity);
  void SetupResource(ItemResourceType resourceType, int32_t quantity);
  void SetupCharacter(const std::string& collectionBase, const std::string& spriteName);
  void SetVirtualCurrencyQuantity(EnumCurrencyType currencyType, int32_t quantity);
  void SetChestsQuantity(int32_t quantity);
  void SetGuaranteedItemsQuantity(EnumChestType chestType);
  void RefreshOnVipLevelChange();
  void SetLightRaysColors(const std::string& spriteName);
  void SetSpecialOfferController(UIShopItemSpecialOffer* card);

  // The card's location is the new-offer popup: the slot adds its looped motion.
  bool InPopup() const;

  SpecialOfferSlotContentType currentSlotContent = SpecialOfferSlotContentType::VirtualCurrency;
  EnumCurrencyType currentCurrencyType{};
  ::Engine::Handle<UIShopItemSpecialOffer> specialOfferController;
  ::Engine::Handle<UISpecialOfferRewardSlotTweens> tweensController;
  EnumItemRarity itemRarity{};
  EnumSkeleton skinType{};
  ItemResourceType resourceType{};
  int32_t vcQuantity = 0;

  // ---- set by the template ----
  ::Engine::Handle<::Engine::Sprite> spriteRewardIcon;
  ::Engine::Handle<SpriteBlink> blink;
  ::Engine::Handle<::Engine::Transform> posVirtualCurrencyAnimation;
  // The item, skin and resource icons are made from these under the slot by
  // the first set-up that shows one; until then their handles are empty.
  static constexpr const char* ItemIconTemplate = "Shop/SpecialOfferRewardSlotItemIcon";
  static constexpr const char* SkinIconTemplate = "Shop/SpecialOfferRewardSlotSkinIcon";
  static constexpr const char* ResourceIconTemplate = "Shop/SpecialOfferRewardSlotResourceIcon";
  ::Engine::Handle<ItemIcon> containerRewardItem;
  ::Engine::Handle<ItemIconSkin> containerRewardSkin;
  ::Engine::Handle<ItemIconResource> containerRewardResource;
  ::Engine::Handle<::Engine::GameObject> containerContentDetails, containerRewardName, containerRewardVcQuantity,
      containerGuaranteedItemsLabels;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelRewardName, lableVcQuantity,
      labelItemSkinQuantity, labelTextGuaranteed, tooltipText;
  ::Engine::Handle<::Engine::Sprite> spriteVcIcon, spriteQuantityBadge, spriteMaxGuaranteedRarity;
  ::Engine::Handle<UITooltipChestContent> tooltipChestContent;
  // A slot lights one kind at most, so each container is made from
  // `ParticlesTemplate` under `containerParticles` the first time its kind is
  // shown; the others stay empty handles.
  static constexpr const char* ParticlesTemplate = "Shop/SpecialOfferRewardSlotParticles";
  ::Engine::Handle<::Engine::Transform> containerParticles;
  std::array<::Engine::Handle<::Engine::GameObject>, kRewardSlotParticleCount> particles;
  std::array<::Engine::Handle<::Engine::Sprite>, 2> lightRaysBig, lightRaysSmall;

  // The particle container shown, if any.
  std::optional<RewardSlotParticles> shownParticles;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetupPackOrChest(const std::string& spriteName, const std::string& key, SpecialOfferSlotContentType content);
  void SetupPart(SpecialOfferSlotContentType content, int32_t quantity);
  void ShowContentIcon(SpecialOfferSlotContentType content);
  // Makes the slot's icon of `content` if it has none yet.
  void MakeContentIcon(SpecialOfferSlotContentType content);
  void ShowParticles();
  void SubscribeVip(bool on);
};

}  // namespace Quenthal
