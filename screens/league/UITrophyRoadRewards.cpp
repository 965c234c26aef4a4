#include "screens/league/UITrophyRoadRewards.h"

#include <array>

#include "app/popups/VARNPopupManager.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/JsonEntity_Item.h"
#include "config/EnumNames.h"
#include "config/analytics/ExponeaManager.h"
#include "core/logging/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/league/UITrophyRoadSection.h"
#include "screens/league/UITrophyRoadSectionRewardController.h"
#include "screens/league/UITrophyRoadSectionsController.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"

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

constexpr const char* kSource = "trophy_road";

using Request = RewardClaimPopupRequest;

}  // namespace

// ---------------------------------------------------------------- the trophy road's claim

void UITrophyRoadReward::ClaimReward() {
  if (ExponeaManager* analytics = ExponeaManager::Instance())
    analytics->OnTrophyRoadReward(sectionId, KindName(), RewardName(), quantity);
  Grant();
  ++grants;
  grantedSource = kSource;
  if (TrophyRoadManager* road = TrophyRoadManager::instance()) road->SetFallbackState(sectionId, setFromFallback ? 1 : 0);
  if (UITrophyRoadSectionsController* strip = UITrophyRoadSectionsController::instance())
    if (UITrophyRoadSection* section = strip->GetSectionByUniqueId(sectionId))
      if (UITrophyRoadSectionRewardController* box = section->rewardController.Get())
        box->SetRewardState(TrophyRoadRewardState::Claimed, true);
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowRewardClaimPopup(ClaimRequest());
}

Request UITrophyRoadReward::ClaimRequest() const { return Request::Neutral(EnumRewardType::Gold, quantity); }

void UITrophyRoadReward::TweenToReached() {
  ::Engine::Transform* picture = spriteReward ? spriteReward->GetTransform() : GetTransform();
  reached_.Kill(true);
  reached_ = ::Engine::Tweens::PunchScale(picture, {0.2f, 0.2f, 0}, 0.3f, 4, 1).SetTarget(picture);
}

void UITrophyRoadReward::SetLabel() {
  auto* label = labelQuantity.Get();
  if (!label) return;
  const UITrophyRoadSectionsController* strip = UITrophyRoadSectionsController::instance();
  const UITrophyRoadSection* section = strip ? strip->GetSectionByUniqueId(sectionId) : nullptr;
  const UITrophyRoadSectionRewardController* box = section ? section->rewardController.Get() : nullptr;
  const bool reached = box && box->currentRewardState != TrophyRoadRewardState::NotReached;
  label->SetAlpha(reached ? 1.0f : 0.6f);
}

void UITrophyRoadReward::OnDestroy() { reached_.Kill(); }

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
  currentBackgroundType = BackgroundType::Small;
  Show("iconRewardChest", amount);
}

void UITrophyRoadRewardCurrency::SetupReward(int32_t section, EnumCurrencyType type, int32_t amount,
                                             bool fromFallback) {
  Record(section, amount, fromFallback);
  currencyType = type;
  currentBackgroundType = BackgroundType::Small;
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
  currentBackgroundType = BackgroundType::Small;
  Show("iconRewardItem", amount);
}

void UITrophyRoadRewardCharacter::SetupReward(int32_t section, EnumClass type, bool fromFallback) {
  Record(section, 1, fromFallback);
  characterClass = type;
  // A hero stands taller than the box: the wide, low background.
  currentBackgroundType = BackgroundType::Big;
  Show("iconRewardHero", 0);
}

void UITrophyRoadRewardTalisman::SetupReward(int32_t section, int32_t type, bool fromFallback) {
  Record(section, 1, fromFallback);
  talismanType = type;
  currentBackgroundType = BackgroundType::Big;
  Show("iconRewardTalisman", 0);
}

void UITrophyRoadRewardSkillPoint::SetupReward(int32_t section, int32_t amount, bool fromFallback) {
  Record(section, amount, fromFallback);
  currentBackgroundType = BackgroundType::Small;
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

// ---------------------------------------------------------------- grants by kind

void UITrophyRoadRewardCurrency::Grant() {
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  switch (currencyType) {
    case EnumCurrencyType::Gold: shared->SetGold(shared->Gold() + static_cast<float>(quantity), kSource, true); break;
    case EnumCurrencyType::Diamonds: shared->SetDiamonds(int64_t{shared->Diamonds()} + quantity, kSource, true); break;
    case EnumCurrencyType::Rubies: shared->SetRubies(shared->Rubies() + quantity, kSource, true); break;
    case EnumCurrencyType::SkipTokens:
      shared->SetSkipTokens(shared->SkipTokens() + static_cast<float>(quantity), kSource, true);
      break;
    case EnumCurrencyType::SkillPoints: SharedManager::SetskillPoints(SharedManager::skillPoints() + quantity); break;
    default:
      ::Orvandel::Log::Error("UITrophyRoadRewardCurrency: the trophy road pays no " +
                             std::string(EnumName(currencyType)) + "; nothing granted");
  }
}
Request UITrophyRoadRewardCurrency::ClaimRequest() const {
  const EnumRewardType type = currencyType == EnumCurrencyType::Diamonds ? EnumRewardType::Diamond
                              : currencyType == EnumCurrencyType::Rubies ? EnumRewardType::Rubies
                              : currencyType == EnumCurrencyType::SkipTokens ? EnumRewardType::SkipTokens
                              : currencyType == EnumCurrencyType::SkillPoints ? EnumRewardType::SkillPoint
                                                                             : EnumRewardType::Gold;
  Request request = Request::Neutral(type, quantity);
  request.rewardCurrencyType = currencyType;
  return request;
}
std::string UITrophyRoadRewardCurrency::KindName() const { return "Currency"; }
std::string UITrophyRoadRewardCurrency::RewardName() const { return std::string(EnumName(currencyType)); }

// Chests join the ones waiting to be opened, as bought chests do.
void UITrophyRoadRewardChest::Grant() {
  SharedManager::AddSpecialOfferChest(std::vector<int32_t>(static_cast<size_t>(std::max(quantity, 0)),
                                                           static_cast<int32_t>(chestType)));
}
Request UITrophyRoadRewardChest::ClaimRequest() const { return Request::Neutral(EnumRewardType::Item, quantity); }
std::string UITrophyRoadRewardChest::KindName() const { return "Chest"; }
std::string UITrophyRoadRewardChest::RewardName() const { return std::string(EnumName(chestType)); }

void UITrophyRoadRewardItem::Grant() {
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  SharedManager::InventoryList items;
  for (int32_t i = 0; i < quantity; ++i)
    items.push_back(std::make_shared<JsonEntity_Item>(
        shared->CreateRandomItem(1, 1, 1, EnumClass::WeaponShield, itemRarity, EnumItemType::Count)));
  shared->AddListOfItemsToInventory(items, true);
}
Request UITrophyRoadRewardItem::ClaimRequest() const {
  Request request = Request::Neutral(EnumRewardType::Item, quantity);
  request.rewardItemRarity = itemRarity;
  return request;
}
std::string UITrophyRoadRewardItem::KindName() const { return "ItemRarity"; }
std::string UITrophyRoadRewardItem::RewardName() const { return std::string(EnumName(itemRarity)); }

void UITrophyRoadRewardCharacter::Grant() {
  CharactersManager::SetCharacterAsUnlocked(characterClass, false, 0, false, kSource);
}
Request UITrophyRoadRewardCharacter::ClaimRequest() const {
  Request request = Request::Neutral(EnumRewardType::Character, 1);
  request.rewardCharacterClass = characterClass;
  return request;
}
std::string UITrophyRoadRewardCharacter::KindName() const { return "Character"; }
std::string UITrophyRoadRewardCharacter::RewardName() const { return std::string(EnumName(characterClass)); }

void UITrophyRoadRewardTalisman::Grant() {
  if (TalismansManager* talismans = TalismansManager::Instance())
    talismans->UnlockTalisman(static_cast<TalismanType>(talismanType));
}
Request UITrophyRoadRewardTalisman::ClaimRequest() const {
  Request request = Request::Neutral(EnumRewardType::Talisman, 1);
  request.rewardTalismanType = static_cast<TalismanType>(talismanType);
  return request;
}
std::string UITrophyRoadRewardTalisman::KindName() const { return "Talisman"; }
std::string UITrophyRoadRewardTalisman::RewardName() const {
  return std::string(EnumName(static_cast<TalismanType>(talismanType)));
}

void UITrophyRoadRewardSkillPoint::Grant() { SharedManager::SetskillPoints(SharedManager::skillPoints() + quantity); }
Request UITrophyRoadRewardSkillPoint::ClaimRequest() const {
  return Request::Neutral(EnumRewardType::SkillPoint, quantity);
}
std::string UITrophyRoadRewardSkillPoint::KindName() const { return "SkillPoint"; }
std::string UITrophyRoadRewardSkillPoint::RewardName() const { return "SkillPoint"; }

}  // namespace Quenthal
