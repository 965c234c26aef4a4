#include "screens/league/UITrophyRoadRewards.h"

#include <array>

#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

namespace {

const char* CurrencySprite(EnumCurrencyType type) {
  static constexpr std::array<const char*, 16> kNames{
      "iconCurrencyGold",          "iconCurrencyGems",          "iconCurrencySkillPoints",
      "iconCurrencyFamePoints",    "iconCurrencyIngots",        "iconCurrencyRubies",
      "iconCurrencyVipPoints",     "iconCurrencyTicketSurvival", "iconCurrencyTicketSpecialEvent",
      "iconCurrencyTokensDiamond", "iconCurrencyTokensRuby",    "",
      "iconCurrencySkipTokens",    "iconCurrencyChestTokens",   "",
      "iconCurrencyShared"};
  const int index = static_cast<int>(type);
  return index >= 0 && index < static_cast<int>(kNames.size()) ? kNames[static_cast<size_t>(index)] : "";
}

}  // namespace

void UITrophyRoadReward::ClaimReward_Base(const std::string& source, Callback callback) {
  ++grants;
  grantedSource = source;
  if (callback) callback();
}

void UITrophyRoadReward::Record(int32_t section, int32_t amount, bool fromFallback) {
  sectionId = section;
  quantity = amount;
  setFromFallback = fromFallback;
}

void UITrophyRoadReward::Show(const std::string& spriteName, int32_t amount) {
  if (!spriteName.empty() && spriteReward) spriteReward->SetSprite(spriteName);
  if (auto* label = labelQuantity.Get()) {
    label->GetGameObject()->SetActive(amount > 0);
    label->SetTextDirectly("x" + std::to_string(amount));
  }
}

void UITrophyRoadRewardChest::SetupReward(int32_t section, EnumChestType type, int32_t amount,
                                          bool fromFallback) {
  Record(section, amount, fromFallback);
  chestType = type;
  Show("iconRewardChest", amount);
}

void UITrophyRoadRewardCurrency::SetupReward(int32_t section, EnumCurrencyType type, int32_t amount,
                                             bool fromFallback) {
  Record(section, amount, fromFallback);
  currencyType = type;
  Show(CurrencySprite(type), amount);
}

void UITrophyRoadRewardCurrency::SetEnableParticles(bool value) {
  enableParticles_ = value;
  if (particles) particles->SetActive(value);
}

void UITrophyRoadRewardItem::SetupReward(int32_t section, EnumItemRarity rarity, int32_t amount,
                                         bool fromFallback) {
  Record(section, amount, fromFallback);
  itemRarity = rarity;
  Show("iconRewardItem", amount);
}

void UITrophyRoadRewardCharacter::SetupReward(int32_t section, EnumClass type, bool fromFallback) {
  Record(section, 1, fromFallback);
  characterClass = type;
  Show("iconRewardHero", 0);
}

void UITrophyRoadRewardTalisman::SetupReward(int32_t section, int32_t type, bool fromFallback) {
  Record(section, 1, fromFallback);
  talismanType = type;
  Show("iconRewardTalisman", 0);
}

void UITrophyRoadRewardSkillPoint::SetupReward(int32_t section, int32_t amount, bool fromFallback) {
  Record(section, amount, fromFallback);
  Show("iconCurrencySkillPoints", amount);
}

void UITrophyRoadRewardResources::SetupReward(int32_t section, ItemResourceType type, int32_t amount,
                                              bool fromFallback) {
  Record(section, amount, fromFallback);
  resourcesType = type;
  Show(ItemIconResource::ResourceSpriteName(type), amount);
}

void UITrophyRoadRewardVipPoints::SetupReward(int32_t section, int32_t amount, bool fromFallback) {
  Record(section, amount, fromFallback);
  Show("iconCurrencyVipPoints", amount);
}

void UITrophyRoadRewardToms::SetupReward(int32_t section, EnchantmentType type, int32_t amount,
                                         bool fromFallback) {
  Record(section, amount, fromFallback);
  tomsType = type;
  Show(ItemIconBook::BookSpriteName(type), amount);
}

void UITrophyRoadRewardTickets::SetupReward(RewardClaimPopupController::RewardType type, int32_t amount) {
  Record(0, amount, false);
  ticketType = type;
  Show(type == RewardClaimPopupController::RewardType::SurvivalTicket ? "iconTowerTicket" : "iconSpecialEventTicket",
       amount);
}

}  // namespace Quenthal
