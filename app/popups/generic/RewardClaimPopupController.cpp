/*
 * Fills one popup with a single reward and runs its way out. Setup hides the alternative displays,
 * stores its arguments in fields, then picks a display method by reward kind; those methods and
 * SetBanner read the fields, so the storing has to come first. The claim button and the back key
 * meet in InitiateHidePopup, which starts the exit when the back key is free. StartExit takes the
 * lock and hands over to the tweens component, which calls HidePopup when its animation ends, and
 * that gives the lock back.
 */
#include "app/popups/generic/RewardClaimPopupController.h"

#include <string>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardClaimPopupTweens.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "balance/utils/Converters.h"
#include "config/EnumNames.h"
#include "balance/utils/VARNExtensions.h"
#include "combat/records/SoundEffects.h"
#include "engine/math/Color.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {
using Engine::Color;
using RewardType = RewardClaimPopupController::RewardType;

// Switches the game object that carries a component. A handle that yields null is passed over, so
// a template may leave parts out.
template <class T>
void SetObjectActive(const Engine::Handle<T>& part, bool active) {
  if (T* p = part.Get()) {
    if (auto* object = p->GetGameObject()) object->SetActive(active);
  }
}

// For a handle to a game object both overloads match, and C++ prefers the non-template one, so
// this version switches the object itself instead of asking it for an owner.
void SetObjectActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

// One row of talisman artwork and text. The strings are pointers to literals, so a row owns
// nothing and can live in a constant table.
struct TalismanLook {
  TalismanType type;
  Color background;
  const char* backgroundSprite;
  const char* talismanSprite;
  // Handed to the banner's SetText as a key, unlike the other banner keys, which go through
  // Localized first.
  const char* nameKey;
};

// SetTalismanReward and SetBanner both read this table, so one row gives a talisman type its
// picture and its name. Row order has no effect as long as each type appears once, since LookOf
// compares types and takes the first match.
constexpr TalismanLook kTalismanLooks[] = {
    {TalismanType::Ice, Color::FromBytes(191, 118, 255), "backgroundRarityRare", "talismanIce", "ID_TALISMAN_NAME_ICE"},
    {TalismanType::Scorpion, Color::FromBytes(203, 0, 147), "backgroundRarityEpic", "talismanScorpion",
     "ID_TALISMAN_NAME_SCORPION"},
    {TalismanType::Necromancy, Color::FromBytes(156, 120, 178), "backgroundRarityEpic", "talismanNecromancy",
     "ID_TALISMAN_NAME_NECROMANCY"},
    {TalismanType::Spinning, Color::FromBytes(84, 242, 144), "backgroundRarityRare", "talismanSpinningAxe",
     "ID_TALISMAN_NAME_SPINNING"},
    {TalismanType::Bats, Color::FromBytes(144, 39, 199), "backgroundRarityEpic", "talismanBatRush",
     "ID_TALISMAN_NAME_BATS"},
    {TalismanType::Fury, Color::FromBytes(255, 0, 0), "backgroundRarityEpic", "talismanFury", "ID_TALISMAN_NAME_FURY"},
    {TalismanType::Heal, Color::FromBytes(10, 104, 122), "backgroundRarityRare", "talismanHeal", "ID_TALISMAN_NAME_HEAL"},
    {TalismanType::Earthquake, Color::FromBytes(75, 26, 75), "backgroundRarityLegendary", "talismanEarthquake",
     "ID_TALISMAN_NAME_EARTHQUAKE"},
};

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed. Null means the type has no row, and both callers then leave the sprites and the banner as
// they were.
const TalismanLook* LookOf(TalismanType type) {
  for (const auto& look : kTalismanLooks)
    if (look.type == type) return &look;
  return nullptr;
}

const char* ItemRarityKey(EnumItemRarity rarity) {
  switch (rarity) {
    case EnumItemRarity::Common: return "ID_TOOLTIP_ITEM_COMMON";
    case EnumItemRarity::Rare: return "ID_TOOLTIP_ITEM_RARE";
    case EnumItemRarity::Epic: return "ID_TOOLTIP_ITEM_EPIC";
    case EnumItemRarity::Legendary: return "ID_TOOLTIP_ITEM_LEGENDARY";
    case EnumItemRarity::Mythic: return "ID_TOOLTIP_ITEM_MYTHIC";
    default: return nullptr;
  }
}

// The banner key of the kinds whose banner is one fixed text.
const char* FixedBannerKey(RewardType type) {
  switch (type) {
    case RewardType::Diamond: return "ID_DIAMONDS";
    case RewardType::Gold: return "ID_GOLD";
    case RewardType::Skin: return "ID_SKIN_PART";
    case RewardType::SkillPoint: return "ID_SKILLS";
    case RewardType::SpecialEventTicket: return "ID_TICKETS_EVENT";
    case RewardType::Character: return "ID_NEW_GLADIATOR_UNLOCKED";
    case RewardType::Rubies: return "ID_RUBIES";
    case RewardType::Resource: return "ID_ITEM_RESOURCE";
    case RewardType::EnchantmentBook:
    case RewardType::SpinTokenStandard:
    case RewardType::SpinTokenPremium: return "ID_ITEM_BOOK";
    case RewardType::SurvivalTicket: return "ID_TICKETS_SURVIVAL";
    case RewardType::ColosseumTicket: return "ID_TICKETS";
    case RewardType::SkipTokens: return "ID_SKIP_TOKEN";
    case RewardType::ChestTokens: return "ID_CHEST_TOKENS";
    case RewardType::SharedCurrency: return "ID_CRYSTALS";
    // Item, Talisman and VipPoints have no line above because SetBanner builds their banners
    // itself. Null makes it leave the label's text alone.
    default: return nullptr;
  }
}
}  // namespace

EnumSkeleton RewardClaimPopupController::CharacterSkeleton(EnumClass heroClass) {
  return Converters::BaseHumanSkeleton(heroClass);
}

// ---- Set-up -------------------------------------------------------------------------

void RewardClaimPopupController::Setup(RewardType rewardType, int64_t rewardQuantity, EnumClass rewardItemClass,
                                       EnumItemType rewardItemType, EnumItemRarity rewardItemRarity,
                                       EnumClass rewardSkinClass, EnumSkeleton rewardSkinType,
                                       EnumCurrencyType rewardCurrencyType, TalismanType rewardTalismanType,
                                       EnumClass rewardCharacterClass, ItemResourceType rewardResourceType,
                                       EnchantmentType rewardTomsType,
                                       EnumVipCurrencySource rewardVipPointsSource, bool redeemCode,
                                       bool wheelOfFortune) {
  // The kind and the quantity must be in place before the switch below: the icon methods read the
  // quantity from the field, and SetBanner and the tweens read the kind.
  currentRewardType = rewardType;
  currentRewardQuantity = rewardQuantity;
  // Left as a hook for the popup base to run, so that this popup's back action goes on after the
  // base's and ends up on top of it.
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Engine::Delegate<void()>::Bind(this, &RewardClaimPopupController::SetupBack);

  // Everything is hidden first because the display methods below switch parts on and none off.
  // Without this, a display left active by the template or an earlier Setup would show beside the
  // new one.
  SetObjectActive(containerRewardItem, false);
  SetObjectActive(containerRewardSkin, false);
  SetObjectActive(containerRewardCurrency, false);
  SetObjectActive(containerRewardTalisman, false);
  SetObjectActive(spriteIconSpecialEventTicket, false);
  SetObjectActive(containerRewardResource, false);
  SetObjectActive(containerRewardVipPoints, false);
  SetObjectActive(containerRewardToms, false);

  // Stored whether or not the kind uses them. Moving the switch above this block would make the
  // display methods show the defaults or the values of an earlier Setup.
  itemClass = rewardItemClass;
  itemType = rewardItemType;
  itemRarity = rewardItemRarity;
  skinClass = rewardSkinClass;
  skinType = rewardSkinType;
  currencyType = rewardCurrencyType;
  talismanType = rewardTalismanType;
  characterClass = rewardCharacterClass;
  resourceType = rewardResourceType;
  tomsType = rewardTomsType;
  vipPointsSource = rewardVipPointsSource;
  isRedeemCode = redeemCode;
  isWheelOfFortune = wheelOfFortune;

  // There is no default, so a value outside the enum leaves the displays hidden. The part each
  // case shows must agree with PlayClaimParticles in the tweens, which hides that same part when
  // the burst goes off.
  switch (rewardType) {
    case RewardType::Diamond: SetCurrencyReward(EnumCurrencyType::Diamonds); break;
    case RewardType::Gold: SetCurrencyReward(EnumCurrencyType::Gold); break;
    case RewardType::Skin: SetSkinReward(); break;
    case RewardType::SkillPoint: SetCurrencyReward(EnumCurrencyType::SkillPoints); break;
    case RewardType::Item: SetItemReward(); break;
    case RewardType::SpecialEventTicket:
    case RewardType::ColosseumTicket: SetTicketReward("iconSpecialEventTicket"); break;
    case RewardType::SurvivalTicket: SetTicketReward("iconTowerTicket"); break;
    case RewardType::Talisman: SetTalismanReward(); break;
    case RewardType::Character: SetCharacterReward(); break;
    // Daily missions grant ingots through this popup: show them on the
    // Ingots card, as the burst that hides the currency card expects.
    case RewardType::Ingot: SetCurrencyReward(EnumCurrencyType::Ingots); break;
    case RewardType::Rubies: SetCurrencyReward(EnumCurrencyType::Rubies); break;
    case RewardType::Resource: SetResourceReward(); break;
    case RewardType::VipPoints: SetVipPointsReward(); break;
    case RewardType::EnchantmentBook: SetEnchantmentBookReward(); break;
    case RewardType::SpinTokenStandard: SetCurrencyReward(EnumCurrencyType::TokensDiamond); break;
    case RewardType::SpinTokenPremium: SetCurrencyReward(EnumCurrencyType::TokensRuby); break;
    case RewardType::SkipTokens: SetCurrencyReward(EnumCurrencyType::SkipTokens); break;
    case RewardType::ChestTokens: SetCurrencyReward(EnumCurrencyType::ChestTokens); break;
    case RewardType::SharedCurrency: SetCurrencyReward(EnumCurrencyType::SharedCurrency); break;
  }

  if (auto* label = labelQuantity.Get()) {
    // A quantity of 1 or more shows a plus sign and the shortened number. Exactly -1 puts a text
    // key in place of the number, and 0 or any other negative value hides the label.
    if (rewardQuantity >= 1) {
      SetObjectActive(labelQuantity, true);
      label->SetTextDirectly("+" + VARNExtensions::KiloFormat(rewardQuantity));
    } else if (rewardQuantity == -1) {
      label->SetText("ID_FULL_STAMINA");
    } else {
      SetObjectActive(labelQuantity, false);
    }
  }

  // Has to follow the quantity block: for a character it writes the class name into the quantity
  // label and switches that label back on, even if a quantity of 0 has just hidden it.
  SetBanner();
}

void RewardClaimPopupController::SetItemReward() {
  if (auto* icon = containerRewardItem.Get()) {
    icon->SetupSimple(itemClass, itemType, itemRarity, 0);
    SetObjectActive(containerRewardItem, true);
  }
  // Built and reported outside the icon test, so the reward is counted even when the template has
  // no item icon. The three names are joined without a separator; changing their order changes
  // what the analytics receive.
  const std::string name = std::string(EnumName(itemType)) + std::string(EnumName(itemClass)) +
                           std::string(EnumName(itemRarity));
  ReportReward("Item", name, std::string(EnumName(itemRarity)), currentRewardQuantity, "daily_deals", true);
}

void RewardClaimPopupController::SetSkinReward() {
  if (auto* icon = containerRewardSkin.Get()) {
    icon->SetupSimple(skinType);
    SetObjectActive(containerRewardSkin, true);
  }
  // A skin is reported as one piece whatever quantity Setup received, while an item passes its
  // quantity on.
  ReportReward("Skin", std::string(EnumName(skinType)), std::string(), 1, "skin_reward", false);
}

// Ten of the reward kinds share this one icon; Setup translates each kind to its currency before
// calling.
void RewardClaimPopupController::SetCurrencyReward(EnumCurrencyType currency) {
  if (auto* icon = containerRewardCurrency.Get()) {
    icon->SetupSimple(currency);
    icon->SetQuantity(currentRewardQuantity, false, false);
    SetObjectActive(containerRewardCurrency, true);
  }
}

void RewardClaimPopupController::SetTicketReward(const char* spriteName) {
  if (auto* sprite = spriteIconSpecialEventTicket.Get()) {
    SetObjectActive(spriteIconSpecialEventTicket, true);
    sprite->SetSprite(spriteName);
  }
}

void RewardClaimPopupController::SetTalismanReward() {
  // Shown before the lookup, so a talisman type without a row still appears, with the sprites and
  // colour the parts already had.
  SetObjectActive(containerRewardTalisman, true);
  const TalismanLook* look = LookOf(talismanType);
  if (!look) return;
  if (auto* background = spriteTalismanBackground.Get()) {
    background->SetColor(look->background);
    background->SetSprite(look->backgroundSprite);
  }
  if (auto* talisman = spriteTalisman.Get()) talisman->SetSprite(look->talismanSprite);
}

// A new hero borrows the skin icon, fed with the body of the class instead of a skin. Unlike a
// skin or an item, it sends no report from here.
void RewardClaimPopupController::SetCharacterReward() {
  if (auto* icon = containerRewardSkin.Get()) {
    icon->SetupSimple(CharacterSkeleton(characterClass));
    SetObjectActive(containerRewardSkin, true);
  }
}

void RewardClaimPopupController::SetResourceReward() {
  if (auto* icon = containerRewardResource.Get()) {
    icon->SetupSimple(resourceType);
    icon->SetQuantity(currentRewardQuantity, false, false);
    SetObjectActive(containerRewardResource, true);
  }
}

// Nothing to fill in here: the amount goes to the quantity label, and SetBanner writes the bonus
// line.
void RewardClaimPopupController::SetVipPointsReward() { SetObjectActive(containerRewardVipPoints, true); }

void RewardClaimPopupController::SetEnchantmentBookReward() {
  if (auto* icon = containerRewardToms.Get()) {
    icon->SetupSimple(tomsType);
    icon->SetQuantity(currentRewardQuantity, false, false);
    SetObjectActive(containerRewardToms, true);
  }
}

void RewardClaimPopupController::SetBannerKey(const char* key) {
  if (auto* banner = labelRewardName.Get()) banner->SetTextDirectly(VARNPopupManager::Localized(key));
}

void RewardClaimPopupController::SetBanner() {
  switch (currentRewardType) {
    case RewardType::Item:
      if (const char* key = ItemRarityKey(itemRarity)) SetBannerKey(key);
      return;
    case RewardType::Talisman:
      if (const TalismanLook* look = LookOf(talismanType)) {
        if (auto* banner = labelRewardName.Get()) banner->SetText(look->nameKey);
      }
      return;
    case RewardType::Character:
      SetBannerKey("ID_NEW_GLADIATOR_UNLOCKED");
      if (auto* label = labelQuantity.Get()) {
        SetObjectActive(labelQuantity, true);
        if (const char* key = ClassNameKey(characterClass)) label->SetTextDirectly(VARNPopupManager::Localized(key));
      }
      return;
    case RewardType::VipPoints:
      // Points from the wheel take the plain title and no daily bonus line. The early return
      // matters, because the code below would replace the title and could show the line again.
      if (isWheelOfFortune) {
        SetBannerKey("ID_VIP_POINTS");
        SetObjectActive(labelVipDailyLogin, false);
        return;
      }
      SetBannerKey("ID_VIP_MAIL_TITLE");
      // A redeem code hides the bonus line, but its parameter is filled either way. With a bonus
      // of 10, the parameter becomes +10 inside a colour tag.
      SetObjectActive(labelVipDailyLogin, !isRedeemCode);
      if (auto* line = labelVipDailyLogin.Get()) {
        line->SetParameter(
            0, "<color=#95EE00FF>+" + std::to_string(VipDailyBonusTomorrow()) + "</color>");
      }
      return;
    default:
      if (const char* key = FixedBannerKey(currentRewardType)) SetBannerKey(key);
      return;
  }
}

// ---- Claim and back ---------------------------------------------------------------------

void RewardClaimPopupController::OnEnable() {
  // The delegate is kept in a field so that OnDisable can remove the very one that was added. The
  // pairing also keeps a popup that is turned off and on again from answering one click twice.
  claimClick_ = Engine::Delegate<void()>::Bind(this, &RewardClaimPopupController::ClaimReward);
  if (auto* button = buttonClaim.Get()) button->OnClick.Add(claimClick_);
}

void RewardClaimPopupController::OnDisable() {
  if (auto* button = buttonClaim.Get()) button->OnClick.Remove(claimClick_);
}

void RewardClaimPopupController::ClaimReward() {
  // True means the badge has taken over and the exit will follow its end, so starting one here as
  // well would run it twice. For other kinds the && stops before PlayVipBadge is called.
  if (currentRewardType == RewardType::VipPoints && PlayVipBadge()) return;
  InitiateHidePopup();
}

void RewardClaimPopupController::InitiateHidePopup() {
  auto* back = VARNBackButtonManager::Instance();
  // The lock from StartExit makes a second click or back press end here while the exit runs, and
  // the entrance's lock does the same until the groups are in place. Without a back-button manager
  // there is no lock to ask about, and the exit goes ahead.
  if (back && back->isLocked()) return;
  StartExit();
}

void RewardClaimPopupController::StartExit() {
  // No one-shot flag: no request follows this lock. The input stays off
  // past the popup's end, for its caller to switch on.
  exitLock_ = VARNBackButtonManager::Hold("popup RewardClaim: exit");
  SharedManager::DisableUiInput();
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  if (auto* tweens = tweensController.Get()) tweens->TweenScreen(RewardClaimPopupTweens::EnumTweenDirection::Out);
}

void RewardClaimPopupController::SetupBack() {
  // The action may outlive this controller on the stack, so it captures a handle and looks the
  // object up when it runs. Capturing the raw pointer could leave it dangling.
  Engine::Handle<RewardClaimPopupController> self(this);
  Engine::Delegate<void()> action([self] {
    if (auto* c = self.Get()) c->InitiateHidePopup();
  });
  // The popup takes it off the stack when it hides or goes, so a claim by
  // button leaves no action of this popup behind.
  PopupController::AddBackActionOf(popupController.Get(), std::move(action));
}

// The lock goes back after Hide has been called. Releasing it first would let InitiateHidePopup
// pass its test while the popup was still up.
void RewardClaimPopupController::HidePopup() {
  if (auto* popup = popupController.Get()) popup->Hide({}, true, Engine::Ease::InBack, 0.35f, false);
  exitLock_.Release();
}

}  // namespace Quenthal
