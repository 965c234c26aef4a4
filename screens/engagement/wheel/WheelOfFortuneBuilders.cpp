// The two wheels' slot rules. Random draws are taken in the order the rules
// name them, so a seeded run builds the same wheels.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "balance/calculator/Chests.h"
#include "balance/calculator/Items.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/types/EnumGameplayMode.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/Converters.h"
#include "balance/utils/VARNUtils.h"
#include "config/TextNumbers.h"
#include "combat/records/EnchantmentsManager.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/records/StoryManager.h"
#include "config/tuning/ShopTunables.h"
#include "config/tuning/Tunable.h"
#include "core/logging/Log.h"
#include "engine/random/Random.h"
#include "screens/engagement/wheel/WheelOfFortuneManager.h"
#include "screens/shop/ShopManager.h"

namespace Quenthal {

namespace {

using Slot = WheelOfFortuneManager::Slot;
using RewardType = WheelOfFortuneManager::RewardType;
using Params = WheelOfFortuneManager::WheelOfFortuneParams;
namespace Shop = PMBindings::Tuning::Shop;

// Read afresh at each use: the story may move between two slots' rules only
// in tests, but nothing here keeps it.
int32_t L() { return StoryManager::LastPassedLevelMain_ForRewards(); }
// Each call takes a fresh draw, so adding, dropping or moving a call shifts the draws after it and
// changes what a seeded run builds.
float U() { return ::Engine::Random::Value(); }
// A whole number from a to b, both included.
int32_t K(int32_t a, int32_t b) { return ::Engine::Random::Range(a, b + 1); }

// Cuts towards zero, so 12.9 gives 12 and -3.7 gives -3. Converting a double outside the int64_t
// range is undefined in C++, so NaN and infinities become 0 and huge values are clamped before the
// cast.
int64_t Trunc(double value) {
  if (!std::isfinite(value)) return 0;
  if (value >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (value <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

// Kept in single precision as the tuning is.
int64_t TruncProduct(float modifier, int64_t quantity) {
  // A modifier of 1.5 on 7 gives 10.5 and so 10. A float holds whole numbers exactly only up to
  // 16777216, so larger quantities may be rounded before the product.
  return Trunc(static_cast<double>(modifier * static_cast<float>(quantity)));
}

// The base quantity for item slots. It is asked for a weapon whatever type ChooseItem finds, and
// for the level after the last passed one; without the calculator it is 0, and so is the slot's
// amount.
int64_t Q(EnumItemRarity rarity) {
  const GMCalculator::Items* items = GMCalculator::Items::Instance();
  return items ? items->GetItemQuantity(EnumItemType::Weapon, rarity, L() + 1, true) : 0;
}

int64_t G() {
  const GMCalculator::LevelRewards* rewards = GMCalculator::LevelRewards::Instance();
  // Before the first passed level L() may be 0, so the level asked for is raised to 1.
  return rewards ? rewards->QuickFightGoldForRewards(std::max(L(), 1), true, false) : 0;
}

int64_t B() {
  GMCalculator::Chests* chests = GMCalculator::Chests::Instance();
  return chests ? chests->GetBookQuantity() : 0;
}

// S, read only below level 60.
bool SkipTokensBefore60() { return PMBindings::Tuning::Read(Shop::SKIP_TOKENS_IN_WHEEL_BEFORE_60LVL); }

void ChooseItem(Slot& slot, EnumItemRarity rarity) {
  // Kind and rarity are set before the lookup, so a failed one still leaves an item slot of the
  // wanted rarity. The amount is the caller's part, and callers write it in either case.
  slot.type = RewardType::Item;
  slot.itemRarity = rarity;
  const ShopManager* shop = ShopManager::Instance();
  const EnumClass heroClass = Converters::GetClassByIdInJSON(CharactersManager::firstCharacterID());
  std::shared_ptr<JsonEntity_Item> item =
      shop ? shop->GetNecesseryItem(heroClass, rarity, EnumItemType::Count, false) : nullptr;
  if (!item) {
    ::Orvandel::Log::Error(fmt::format("WheelOfFortuneManager: no {} item of {} for a wheel slot", EnumName(rarity),
                                       EnumName(heroClass)));
    return;
  }
  slot.itemRarity = item->Rarity;
  slot.itemType = item->Type;
  slot.itemClass = item->ItemClass;
}

void Currency(Slot& slot, EnumCurrencyType currency, int64_t amount) {
  slot.type = RewardType::Currency;
  slot.currencyType = currency;
  slot.amount = amount;
}

void Gold(Slot& slot, const Params& p) {
  // The division comes first and drops the remainder: a product of 1003 gives a unit of 200 and
  // then 800, 1000 or 1200 gold. A product below 5 gives 0.
  const int64_t unit = TruncProduct(p.goldModifier, G()) / 5;
  Currency(slot, EnumCurrencyType::Gold, unit * K(4, 6));
}

void VipPointsOrDiamonds(Slot& slot, const Params& p) {
  // The draw for the kind comes before the one for the amount. A base of 25 becomes 2 and is then
  // multiplied by 9, 10 or 11, giving 18, 20 or 22; a base below 10 gives 0.
  const bool vip = U() < 0.75f;
  const int64_t base = vip ? p.vipPointsAmount : p.diamondsAmount;
  Currency(slot, vip ? EnumCurrencyType::VipPoints : EnumCurrencyType::Diamonds, base / 10 * K(9, 11));
}

void Books(Slot& slot, const Params& p) {
  slot.type = RewardType::Books;
  slot.bookType = EnchantmentsManager::Instance().GetEnchantmentTypeForDirectDeal();
  slot.amount = TruncProduct(p.bookModifier, B());
}

// The premium skill points by level tier; the built-in list whole when the
// remote one is unreadable or too short for the tier.
int64_t RubySkillPoints() {
  const int32_t level = L();
  // Level 60 still belongs to tier 0, 61 to 120 to tier 1, 121 to 999 to tier 2, and 1000 onwards
  // to tier 3.
  const size_t tier = level <= 60 ? 0 : level <= 120 ? 1 : level <= 999 ? 2 : 3;
  const std::string text = PMBindings::Tuning::Read(Shop::WHEEL_RUBY_SKILL_POINTS_VALUE);
  // Read quietly: the one error line is this one.
  std::optional<std::vector<int32_t>> list = std::vector<int32_t>{};
  for (std::string_view piece : TextNumbers::SplitAtCommas(text)) {
    const std::optional<int32_t> value = TextNumbers::ParseListInt(piece);
    if (!value) {
      // One unreadable piece drops the whole list; skipping it would move the later values to the
      // wrong tier.
      list.reset();
      break;
    }
    list->push_back(*value);
  }
  // The list has to reach only the current tier: three values serve level 999, but at level 1000
  // tier 3 needs a fourth.
  if (!list || list->size() <= tier) {
    ::Orvandel::Log::Error(fmt::format("WheelOfFortuneManager: \"{}\" has no value for tier {} (\"{}\"); the "
                                       "built-in list is used",
                                       Shop::WHEEL_RUBY_SKILL_POINTS_VALUE.key, tier, text));
    list = VARNUtils::CommaStringToIntList(Shop::WHEEL_RUBY_SKILL_POINTS_VALUE.defaultValue);
  }
  // The built-in list is checked the same way, and 0 is the answer if it does not reach the tier
  // either.
  return list && list->size() > tier ? (*list)[tier] : 0;
}

Slot NewSlot(const std::vector<float>& chances, size_t n) {
  Slot slot;
  // A place beyond the end of the list keeps the default chance of a new Slot.
  if (n < chances.size()) slot.slotChance = chances[n];
  return slot;
}

// One thing a place's rule may build: its kind, its currency (Currency
// only), its rarity (Item only) and the most it gives at today's level.
struct Choice {
  // The helpers below fill these fields by position, so their order matters; the last two may stay
  // 0 because FitsPlace looks at them only for their own kind.
  RewardType type;
  int64_t most;
  EnumCurrencyType currency = static_cast<EnumCurrencyType>(0);
  EnumItemRarity rarity = static_cast<EnumItemRarity>(0);
};

Choice CurrencyChoice(EnumCurrencyType currency, int64_t most) { return {RewardType::Currency, most, currency}; }
Choice ItemChoice(EnumItemRarity rarity, int64_t most) { return {RewardType::Item, most, {}, rarity}; }
Choice GoldChoice(const Params& p) {
  // Divides before multiplying just as Gold does, with its highest factor: 1003 gives 200 * 6 =
  // 1200. Multiplying first would give 1203, more than the rule can build.
  return CurrencyChoice(EnumCurrencyType::Gold, TruncProduct(p.goldModifier, G()) / 5 * 6);
}
std::vector<Choice> VipPointsOrDiamondsChoices(const Params& p) {
  // The highest factor of VipPointsOrDiamonds with the same early division, so a base of 25 gives
  // 22 and not 27. The amounts are widened first so that the product is taken in 64 bits.
  return {CurrencyChoice(EnumCurrencyType::VipPoints, int64_t{p.vipPointsAmount} / 10 * 11),
          CurrencyChoice(EnumCurrencyType::Diamonds, int64_t{p.diamondsAmount} / 10 * 11)};
}
Choice BooksChoice(const Params& p) { return {RewardType::Books, TruncProduct(p.bookModifier, B())}; }

// What the builders below choose between at each place, kept beside them.
std::vector<Choice> DiamondChoices(const Params& p, size_t place) {
  using R = EnumItemRarity;
  switch (place) {
    case 0:
      return {ItemChoice(R::Legendary, TruncProduct(p.itemsAmountModifierLegendary, Q(R::Legendary))),
              ItemChoice(R::Epic, TruncProduct(p.itemsAmountModifierEpic, Q(R::Epic)))};
    case 1:
      return {CurrencyChoice(EnumCurrencyType::SkillPoints, p.skillPointsAmount),
              CurrencyChoice(EnumCurrencyType::TicketSurvival, p.ticketAmountSurvival),
              CurrencyChoice(EnumCurrencyType::TokensDiamond, p.tokenAmount)};
    case 2:
      // Both choices are listed at any level, although SetNewWheelDiamond may rule the skip tokens
      // out below level 60.
      return {ItemChoice(R::Rare, TruncProduct(p.itemsAmountModifierRare, Q(R::Rare))),
              CurrencyChoice(EnumCurrencyType::SkipTokens, p.skipTokensAmount)};
    case 3: return {GoldChoice(p)};
    case 4:
      // Both rarities use the same modifier, since the builder draws the rarity first and then
      // applies the one modifier to it.
      return {ItemChoice(R::Legendary, TruncProduct(p.itemsAmountModifierLegendary2, Q(R::Legendary))),
              ItemChoice(R::Epic, TruncProduct(p.itemsAmountModifierLegendary2, Q(R::Epic)))};
    case 5: return {{RewardType::Resources, Trunc(p.resourceModifierBase)}, BooksChoice(p)};
    case 6: return {ItemChoice(R::Common, TruncProduct(p.itemsAmountModifierCommon, Q(R::Common)))};
    default: return VipPointsOrDiamondsChoices(p);
  }
}

std::vector<Choice> RubyChoices(const Params& p, size_t place) {
  using R = EnumItemRarity;
  switch (place) {
    case 0: return {ItemChoice(R::Legendary, TruncProduct(p.itemsAmountModifierLegendary, Q(R::Legendary)))};
    case 1:
      // RubySkillPoints reads the tuning again here, so its error line can also come from checking
      // a slot and not just from building one.
      return {CurrencyChoice(EnumCurrencyType::SkillPoints, RubySkillPoints()),
              CurrencyChoice(EnumCurrencyType::TokensRuby, p.tokenAmount),
              CurrencyChoice(EnumCurrencyType::TicketSurvival, p.ticketAmountSurvival)};
    case 2: return {ItemChoice(R::Epic, TruncProduct(p.itemsAmountModifierEpic, Q(R::Epic)))};
    case 3: return {{RewardType::Resources, Trunc(p.resourceModifierWing)}, BooksChoice(p)};
    // The modifier is cut before the product as in SetNewWheelRuby; the two have to agree, or
    // slots the builder made would be refused.
    case 4: return {ItemChoice(R::Legendary, Q(R::Legendary) * Trunc(p.itemsAmountModifierLegendary2))};
    case 5: return {GoldChoice(p)};
    case 6:
      return {CurrencyChoice(EnumCurrencyType::SkipTokens, p.skipTokensAmount),
              ItemChoice(R::Rare, TruncProduct(p.itemsAmountModifierRare, Q(R::Rare)))};
    default: return VipPointsOrDiamondsChoices(p);
  }
}

// The resources a place's rule draws from: the standard wheel's six pairs,
// the premium wheel's three world-boss wings.
bool ResourceOfPlace(ItemResourceType resource, bool premium) {
  const int32_t r = static_cast<int32_t>(resource);
  // The builder forms 2 * k plus 0 or 1 with k from 0 to 5, which covers exactly 0 to 11.
  if (!premium) return r >= 0 && r <= 11;
  const int32_t first = static_cast<int32_t>(ItemResourceType::WorldBoss1);
  return r >= first && r <= first + 2;
}

}  // namespace

// Tells whether a slot could have come from the rule of its place. It compares against the choice
// lists above and draws nothing, so a changed builder rule needs the same change there. An item's
// type and class are not compared, only its rarity.
bool WheelOfFortuneManager::FitsPlace(const Slot& slot, bool premium, size_t place) {
  const std::vector<float>& chances = premium ? slotChancesRuby() : slotChancesDiamond();
  // The chance is compared exactly because NewSlot copies it unchanged from the same list; a place
  // the list does not reach skips this comparison.
  if (place >= 8 || (place < chances.size() && slot.slotChance != chances[place])) return false;
  const Params& p = premium ? rubyWheelParams : diamondWheelParams;
  for (const Choice& choice : premium ? RubyChoices(p, place) : DiamondChoices(p, place)) {
    if (slot.type != choice.type) continue;
    if (choice.type == RewardType::Currency && slot.currencyType != choice.currency) continue;
    if (choice.type == RewardType::Item && slot.itemRarity != choice.rarity) continue;
    if (choice.type == RewardType::Resources && !ResourceOfPlace(slot.resourceType, premium)) continue;
    // A slot built at a lower level gives less than today's most, never more;
    // 0 is kept only where the rule itself gives 0.
    const int64_t least = std::min<int64_t>(1, std::max<int64_t>(choice.most, 0));
    if (slot.amount >= least && slot.amount <= choice.most) return true;
  }
  return false;
}

void WheelOfFortuneManager::SetNewWheelDiamond() {
  const Params& p = diamondWheelParams;
  const std::vector<float> chances = slotChancesDiamond();
  Wheel& w = slotsDiamond;
  // Each place starts from a new Slot, so no field of the former reward survives when the kind
  // changes.
  for (size_t n = 0; n < w.size(); ++n) w[n] = NewSlot(chances, n);

  // Legendary comes up in a fifth of the draws. The rarity drawn also picks the modifier, so both
  // branches set item and amount together.
  if (U() < 0.2f) {
    ChooseItem(w[0], EnumItemRarity::Legendary);
    w[0].amount = TruncProduct(p.itemsAmountModifierLegendary, Q(EnumItemRarity::Legendary));
  } else {
    ChooseItem(w[0], EnumItemRarity::Epic);
    w[0].amount = TruncProduct(p.itemsAmountModifierEpic, Q(EnumItemRarity::Epic));
  }

  // Diamond tokens take half the cases, skill points and survival tickets a quarter each. The
  // second draw is taken only on the first branch, so the number of draws differs between wheels.
  if (U() < 0.5f) {
    if (U() < 0.5f)
      Currency(w[1], EnumCurrencyType::SkillPoints, p.skillPointsAmount);
    else
      Currency(w[1], EnumCurrencyType::TicketSurvival, p.ticketAmountSurvival);
  } else {
    Currency(w[1], EnumCurrencyType::TokensDiamond, p.tokenAmount);
  }

  // Below level 60 with the tuning off, the chance of 1 keeps skip tokens out. The draw is taken
  // all the same, so the later places see the same draws as with a chance of 0.5.
  const float rareChance = L() < 60 && !SkipTokensBefore60() ? 1.0f : 0.5f;
  if (U() < rareChance) {
    ChooseItem(w[2], EnumItemRarity::Rare);
    w[2].amount = TruncProduct(p.itemsAmountModifierRare, Q(EnumItemRarity::Rare));
  } else {
    Currency(w[2], EnumCurrencyType::SkipTokens, p.skipTokensAmount);
  }

  Gold(w[3], p);

  // Kept in a variable because the item and its quantity must follow the same draw.
  const EnumItemRarity top = U() < 0.2f ? EnumItemRarity::Legendary : EnumItemRarity::Epic;
  ChooseItem(w[4], top);
  w[4].amount = TruncProduct(p.itemsAmountModifierLegendary2, Q(top));

  if (U() < 0.5f) {
    // Drawn before k although it is used after it; swapping the two lines would change seeded
    // wheels.
    const float h = U();
    const int32_t k = K(0, 5);
    w[5].type = RewardType::Resources;
    // k picks one of six pairs and h the member: k = 3 gives resource 7 when h is below 0.4 and
    // resource 6 otherwise.
    w[5].resourceType = static_cast<ItemResourceType>(2 * k + (h < 0.4f ? 1 : 0));
    w[5].amount = Trunc(p.resourceModifierBase);
  } else {
    Books(w[5], p);
  }

  ChooseItem(w[6], EnumItemRarity::Common);
  w[6].amount = TruncProduct(p.itemsAmountModifierCommon, Q(EnumItemRarity::Common));

  VipPointsOrDiamonds(w[7], p);
}

void WheelOfFortuneManager::SetNewWheelRuby() {
  const Params& p = rubyWheelParams;
  const std::vector<float> chances = slotChancesRuby();
  Wheel& w = slotsRuby;
  for (size_t n = 0; n < w.size(); ++n) w[n] = NewSlot(chances, n);

  ChooseItem(w[0], EnumItemRarity::Legendary);
  w[0].amount = TruncProduct(p.itemsAmountModifierLegendary, Q(EnumItemRarity::Legendary));

  // One draw split into ranges: a tenth for skill points, a fifth for ruby tokens and the
  // remaining seven tenths for survival tickets. Drawing anew in the second test would change
  // these shares.
  const float u = U();
  if (u < 0.1f)
    Currency(w[1], EnumCurrencyType::SkillPoints, RubySkillPoints());
  else if (u < 0.3f)
    Currency(w[1], EnumCurrencyType::TokensRuby, p.tokenAmount);
  else
    Currency(w[1], EnumCurrencyType::TicketSurvival, p.ticketAmountSurvival);

  ChooseItem(w[2], EnumItemRarity::Epic);
  w[2].amount = TruncProduct(p.itemsAmountModifierEpic, Q(EnumItemRarity::Epic));

  if (U() < 0.5f) {
    w[3].type = RewardType::Resources;
    // Counts up from WorldBoss1 by 0, 1 or 2, the same range ResourceOfPlace accepts for the
    // premium wheel.
    w[3].resourceType = static_cast<ItemResourceType>(static_cast<int32_t>(ItemResourceType::WorldBoss1) + K(0, 2));
    w[3].amount = Trunc(p.resourceModifierWing);
  } else {
    Books(w[3], p);
  }

  // The modifier is truncated before the product here, unlike every other item slot.
  ChooseItem(w[4], EnumItemRarity::Legendary);
  // With a modifier of 2.5 and a quantity of 10 this gives 20, where TruncProduct would give 25; a
  // modifier below 1 gives 0.
  w[4].amount = Q(EnumItemRarity::Legendary) * Trunc(p.itemsAmountModifierLegendary2);

  Gold(w[5], p);

  // No draw here: the level and the tuning alone decide, so from level 60 on this place holds skip
  // tokens for certain, unlike place 2 of the standard wheel.
  if (L() >= 60 || SkipTokensBefore60()) {
    Currency(w[6], EnumCurrencyType::SkipTokens, p.skipTokensAmount);
  } else {
    ChooseItem(w[6], EnumItemRarity::Rare);
    w[6].amount = TruncProduct(p.itemsAmountModifierRare, Q(EnumItemRarity::Rare));
  }

  // The last place follows the same rule on both wheels, which is why both choice lists end in the
  // same default case.
  VipPointsOrDiamonds(w[7], p);
}

}  // namespace Quenthal
