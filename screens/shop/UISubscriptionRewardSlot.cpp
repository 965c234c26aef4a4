/*
 * Fills one reward line of the subscription card from a single call to one of the Setup methods.
 * Each switches the game object on, sets icon and description, and ends with the period part: a
 * fixed text, a text by period or, for chests and currencies, a choice between that text and a
 * live countdown. The choice is kept in showTimer, which Update tests each frame before refreshing
 * the countdown from the server's remaining day time. Awake gives the countdown label the
 * placeholder those refreshes fill, so it has to run before the first one.
 */
#include "screens/shop/UISubscriptionRewardSlot.h"

#include "app/popups/VARNPopupManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/Transform.h"
#include "engine/text/StringFormat.h"
#include "engine/text/TextCase.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Sprite.h"
#include "net/server/MultiplayerState.h"

namespace Quenthal {

// The pointers lead to string literals, so a look stays valid for the whole run. For an unlisted
// chest type SetupAdditionalChest blanks the description and leaves the icon as it was.
std::optional<UISubscriptionRewardSlot::ChestLook> UISubscriptionRewardSlot::ChestLookOf(EnumChestType chest) {
  using C = EnumChestType;
  switch (chest) {
    case C::Regular: return ChestLook{"ID_REGULARBOX", "chestNormal", -1.65f, 0.24f};
    case C::Big: return ChestLook{"ID_BIGBOX", "chestBig", -1.65f, 0.24f};
    case C::Sponsor: return ChestLook{"ID_SPONSOREDBOX", "chestSponsor", -1.65f, 0.24f};
    case C::SmallItems: return ChestLook{"ID_SHOP_CHEST_0", "shopChestSmallItems", -13.25f, 0.2f};
    case C::MediumItems: return ChestLook{"ID_SHOP_CHEST_1", "shopChestMediumItems", -13.25f, 0.2f};
    case C::BigItems: return ChestLook{"ID_SHOP_CHEST_2", "shopChestBigItems", -15.5f, 0.2f};
    case C::ClassWarrior: return ChestLook{"ID_SHOP_CHEST_4", "shopChestWarrior", -12.3f, 0.24f};
    case C::ClassArcher: return ChestLook{"ID_SHOP_CHEST_5", "shopChestArcher", -12.3f, 0.24f};
    case C::ClassMage: return ChestLook{"ID_SHOP_CHEST_6", "shopChestMage", -12.3f, 0.24f};
    case C::ClassAssassin: return ChestLook{"ID_SHOP_CHEST_9", "shopChestAssassin", -13, 0.22f};
    case C::ClassSpearman: return ChestLook{"ID_SHOP_CHEST_8", "shopChestSpearman", -13, 0.22f};
    case C::ClassReaper: return ChestLook{"ID_SHOP_CHEST_10", "shopChestReaper", -13, 0.22f};
    case C::Grand: return ChestLook{"ID_GRANDBOX", "chestGrand", -1.65f, 0.24f};
    case C::Sparking: return ChestLook{"ID_SPARKINGBOX", "chestSparkling", -1, 0.24f};
    case C::ClassPaladin: return ChestLook{"ID_SHOP_CHEST_11", "shopChestPaladin", -13, 0.22f};
    case C::ClassShinobi: return ChestLook{"ID_SHOP_CHEST_12", "shopChestShinobi", -13, 0.22f};
    default: return std::nullopt;
  }
}

const char* UISubscriptionRewardSlot::PeriodKey(ContentActivityPeriod period) {
  switch (period) {
    case ContentActivityPeriod::WhileSubscribed: return "ID_SUB_ACTIVITY_CONSTANT";
    case ContentActivityPeriod::PerMonth: return "ID_SUB_ACTIVITY_MONTH";
    case ContentActivityPeriod::PerWeek: return "ID_SUB_ACTIVITY_WEEK";
    case ContentActivityPeriod::PerDay: return "ID_SUB_ACTIVITY_DAY";
  }
  // Reached by a period not listed above; callers then leave the label's text as it is.
  return nullptr;
}

// Shows two units, or seconds alone under a minute: 3725 gives "1h 02m", 125 gives "2m 05s" and 45
// gives "45s".
std::string UISubscriptionRewardSlot::NextDayText(int32_t seconds) {
  if (seconds < 1) return {};
  const ::Engine::TimeSpan span(0, 0, seconds);
  // Total hours, not the hours part, so a long span is not cut: 90000 seconds gives "25h 00m".
  const auto hours = static_cast<int32_t>(span.TotalHours());
  if (hours >= 1) return ::Engine::Format("{0:0}h {1:00}m", hours, span.Minutes());
  if (span.Minutes() > 0) return ::Engine::Format("{0:0}m {1:00}s", span.Minutes(), span.Seconds());
  return ::Engine::Format("{0:0}s", span.Seconds());
}

void UISubscriptionRewardSlot::Awake() {
  // The prefix is localized once here; later refreshes replace only the {0} parameter instead of
  // rebuilding the text.
  availableInTimeLocalized = ::Engine::ToUpper(VARNPopupManager::Localized("ID_AVAILABLE_IN")) + " ";
  if (auto* timer = labelTimer.Get()) timer->SetTextDirectly(availableInTimeLocalized + "{0}", "");
}

void UISubscriptionRewardSlot::Icon(const char* sprite, float scale) {
  if (::Engine::Sprite* icon = spriteIcon.Get()) {
    icon->SetSprite(sprite);
    icon->GetTransform()->SetLocalScale({scale, scale, 1});
  }
}

// The amount goes in as a parameter of the localized text: 15 becomes "+15", with no percent sign
// added here. A null key, which SetupIncreasedDropRate passes for an unlisted type, keeps the
// current text and replaces only parameter 0.
void UISubscriptionRewardSlot::Describe(const char* key, int32_t plus) {
  if (auto* label = labelDescription.Get()) {
    if (key) label->SetText(key, "+" + std::to_string(plus));
    else label->SetParameter(0, "+" + std::to_string(plus));
  }
}

void UISubscriptionRewardSlot::ConstantPeriod(bool isSubscribed) {
  if (auto* label = labelPeriod.Get()) label->SetText(isSubscribed ? "ID_SKILLS_ACTIVE" : "ID_SUB_ACTIVITY_CONSTANT");
}

void UISubscriptionRewardSlot::Period(bool isSubscribed, ContentActivityPeriod period) {
  auto* label = labelPeriod.Get();
  if (!label) return;
  if (isSubscribed) label->SetText("ID_SKILLS_ACTIVE");
  else if (const char* key = PeriodKey(period)) label->SetText(key);
}

void UISubscriptionRewardSlot::TimerOrPeriod(bool isSubscribed, ContentActivityPeriod period) {
  // The period label and the timer container are switched to opposite states. The same flag tells
  // Update whether to run the countdown, so flag and visible object must change together.
  showTimer = isSubscribed;
  ::Engine::SetActive(labelPeriod, !showTimer);
  ::Engine::SetActive(containerTimer, showTimer);
  if (!showTimer)
    if (const char* key = PeriodKey(period))
      if (auto* label = labelPeriod.Get()) label->SetText(key);
}

void UISubscriptionRewardSlot::SetupUniqueAvatarFrame(bool isSubscribed, int32_t frame) {
  GetGameObject()->SetActive(true);
  // The number is part of the sprite name: 3 asks for "iconUniqueAvatarFrameType3". The temporary
  // string lives only until Icon returns.
  Icon(("iconUniqueAvatarFrameType" + std::to_string(frame)).c_str(), 0.42f);
  if (auto* label = labelDescription.Get()) label->SetText("ID_SUB_UNIQUE_AVATAR");
  ConstantPeriod(isSubscribed);
}

void UISubscriptionRewardSlot::SetupIncreasedDropRate(bool isSubscribed, IncreasedDropRateType type, int32_t drop) {
  GetGameObject()->SetActive(true);
  const char* key = nullptr;
  switch (type) {
    case IncreasedDropRateType::Gold: Icon("iconCurrencyGold", 0.35f); key = "ID_SUB_DROP_GOLD"; break;
    case IncreasedDropRateType::Diamonds: Icon("iconCurrencyDiamond", 0.36f); key = "ID_SUB_DROP_DIAMONDS"; break;
    case IncreasedDropRateType::Ingots: Icon("iconCurrencyIngot", 0.35f); key = "ID_SUB_DROP_INGOTS"; break;
    case IncreasedDropRateType::Items: Icon("cardsStackAll", 0.21f); key = "ID_SUB_DROP_ITEMS"; break;
  }
  Describe(key, drop);
  ConstantPeriod(isSubscribed);
}

void UISubscriptionRewardSlot::SetupAdditionalChest(bool isSubscribed, EnumChestType chest,
                                                    ContentActivityPeriod period) {
  GetGameObject()->SetActive(true);
  if (const auto look = ChestLookOf(chest)) {
    if (auto* label = labelDescription.Get()) label->SetText(look->key);
    if (::Engine::Sprite* icon = spriteIcon.Get()) {
      icon->SetSprite(look->sprite);
      ::Engine::Transform* t = icon->GetTransform();
      // Chests also move the icon, which Icon does not do: x is -30 for all of them, y comes from
      // the look, and the current z is read first so that it is kept.
      const ::Engine::Vector3 p = t->LocalPosition();
      t->SetLocalPosition({-30, look->y, p.z});
      t->SetLocalScale({look->scale, look->scale, 1});
    }
  } else if (auto* label = labelDescription.Get()) {
    // Blank text keeps the description of an earlier setup from staying on view.
    label->SetTextDirectly("");
  }
  TimerOrPeriod(isSubscribed, period);
}

void UISubscriptionRewardSlot::SetupAdditionalCurrency(bool isSubscribed, EnumCurrencyType currency, int32_t quantity,
                                                       ContentActivityPeriod period) {
  GetGameObject()->SetActive(true);
  // Stays empty for a currency other than the two below, whose icon is then left unchanged as
  // well.
  std::string name;
  if (currency == EnumCurrencyType::Diamonds) {
    Icon("iconCurrencyDiamond", 0.36f);
    name = VARNPopupManager::Localized("ID_DIAMONDS");
  } else if (currency == EnumCurrencyType::Gold) {
    Icon("iconCurrencyGold", 0.35f);
    name = VARNPopupManager::Localized("ID_GOLD");
  }
  // The name is already localized, so the finished text is set directly: 50 diamonds reads "+50 "
  // and then the localized word.
  if (auto* label = labelDescription.Get()) label->SetTextDirectly("+" + std::to_string(quantity) + " " + name);
  TimerOrPeriod(isSubscribed, period);
}

void UISubscriptionRewardSlot::SetupChestTokensReduction(bool isSubscribed, int32_t percentage) {
  GetGameObject()->SetActive(true);
  Icon("iconChestToken", 0.4f);
  Describe("ID_SUB_CHEST_TOKENS_REDUCTION", percentage);
  ConstantPeriod(isSubscribed);
}

// This method and the four after it share one pattern: the amount goes into the description and
// Period writes the label, so none of them starts the countdown.
void UISubscriptionRewardSlot::SetupAdditionalSurvivalTickets(bool isSubscribed, int32_t quantity,
                                                              ContentActivityPeriod period) {
  GetGameObject()->SetActive(true);
  Icon("iconTowerTicket", 0.2f);
  Describe("ID_SUB_SURVIVAL", quantity);
  Period(isSubscribed, period);
}

void UISubscriptionRewardSlot::SetupAdditionalColosseumEntry(bool isSubscribed, int32_t quantity,
                                                             ContentActivityPeriod period) {
  GetGameObject()->SetActive(true);
  Icon("iconSword", 0.32f);
  Describe("ID_SUB_COLOSSEUM", quantity);
  Period(isSubscribed, period);
}

void UISubscriptionRewardSlot::SetupAdditionalVipPoints(bool isSubscribed, int32_t percentage,
                                                        ContentActivityPeriod period) {
  GetGameObject()->SetActive(true);
  Icon("vipBadgeText", 0.32f);
  Describe("ID_SUB_VIP", percentage);
  Period(isSubscribed, period);
}

void UISubscriptionRewardSlot::SetupDailyStoryLimit(bool isSubscribed, int32_t extraFights,
                                                    ContentActivityPeriod period) {
  GetGameObject()->SetActive(true);
  Icon("iconSword", 0.32f);
  Describe("ID_SUB_DAILY_STORY_LIMIT", extraFights);
  Period(isSubscribed, period);
}

void UISubscriptionRewardSlot::SetupAdditionalGoldPurchase(bool isSubscribed, int32_t quantity,
                                                           ContentActivityPeriod period) {
  GetGameObject()->SetActive(true);
  Icon("iconMissionChestClosed", 0.4f);
  Describe("ID_SUB_ADDITIONAL_GOLD_PURCHASE", quantity);
  Period(isSubscribed, period);
}

void UISubscriptionRewardSlot::Update() {
  if (showTimer) UpdateTimeToNextDay();
}

void UISubscriptionRewardSlot::UpdateTimeToNextDay() {
  const int32_t left = ::OPLUX::MultiplayerState::remainingDayTime;
  // With no time left the last shown text stays until the server state gives a positive value
  // again.
  if (left < 1) return;
  std::string text = NextDayText(left);
  // This runs every frame, but the hour form changes about once a minute and the shorter forms
  // once a second, so the label is touched only on a real change.
  if (text == currentNextDayTime) return;
  if (auto* label = labelTimer.Get()) label->SetParameter(0, "<color=#3CFD55FF>" + text + "</color>");
  // The bare time is stored, without the colour tag, because the comparison above is made against
  // the bare text.
  currentNextDayTime = std::move(text);
}

}  // namespace Quenthal
