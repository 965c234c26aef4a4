/*
 * Restores, checks, draws from and pays out two wheels of eight reward slots. Set-up reads the
 * tuning into both parameter sets, then either parses the slots from their saved JSON texts or has
 * both wheels built and written. A restored slot passes two checks, its own rules and its place's,
 * and only failing places are replaced. A spin runs WeightedDraw, Payout and Grant in that order;
 * Grant hands the reward to the manager holding that balance, and the save follows a successful
 * grant. Set-up has to come before a spin, because a fresh manager holds default slots. Spins only
 * read the wheels.
 */
#include "screens/engagement/wheel/WheelOfFortuneManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/SurvivalTowerManager.h"
#include "balance/utils/VARNUtils.h"
#include "config/TextNumbers.h"
#include "combat/records/EnchantmentsManager.h"
#include "combat/records/JsonEntity_Item.h"
#include "config/tuning/ShopTunables.h"
#include "config/tuning/Tunable.h"
#include "core/Core.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/random/Random.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/events/SpecialEventsManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

namespace Shop = PMBindings::Tuning::Shop;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// ToJson and FromJson address these names by index, so the order here must match both. The names
// are also the saved format: after a rename, slots already stored would lose that field and read
// back its start value.
constexpr std::array<const char*, 10> kSlotKeys{"id",       "slotChance",   "type",       "amount",
                                                "itemRarity", "itemType",   "itemClass",  "resourceType",
                                                "bookType", "currencyType"};
static_assert(kSlotKeys.size() == 10, "one key per field of Slot");

// Used for both writing and reading, with n from 0 to 7: DiamondKey(3) is "slotsDiamond3".
std::string DiamondKey(int32_t n) { return "slotsDiamond" + std::to_string(n); }
std::string RubyKey(int32_t n) { return "slotsRuby" + std::to_string(n); }

// The shortest text that reads back as the same float, never in exponent form.
Engine::JsonValue PlainDecimal(float value) {
  // Fixed notation can be long, but the shortest form of a float needs at most 39 digits for the
  // largest values and somewhat over 50 characters for the tiniest, so 64 is enough.
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (error != std::errc()) return Engine::JsonValue(int64_t{0});
  // Text that is not accepted as a JSON number is stored as 0, so the object always gets a value
  // under the key.
  return Engine::JsonValue::FromNumberText(std::string_view(buffer, static_cast<size_t>(end - buffer)))
      .value_or(Engine::JsonValue(int64_t{0}));
}

// Widens the enumerator's integer value to the 64-bit form JsonValue is built from; renumbering an
// enum therefore changes what stored slots mean.
template <class E>
Engine::JsonValue AsNumber(E value) {
  return Engine::JsonValue(static_cast<int64_t>(value));
}

// Leaves `into` at its start value when the key is absent or holds no integer. The integer is cast
// without a range check, so a stored 99 becomes enumerator 99 here and is left for WithinRules to
// turn down.
template <class E>
void ReadEnum(const Engine::JsonValue& object, const char* key, E& into) {
  if (const Engine::JsonValue* v = object.Find(key); v && v->GetInt()) into = static_cast<E>(*v->GetInt());
}

// The numbers of a comma list, quietly: the caller writes the one error line.
std::optional<std::vector<float>> QuietFloatList(std::string_view text) {
  std::vector<float> values;
  // An empty text is a valid list of no numbers, not a failure; the caller's length check decides
  // whether that is enough.
  if (text.empty()) return values;
  for (std::string_view piece : TextNumbers::SplitAtCommas(text)) {
    float value = 0;
    // One unreadable piece discards the whole list, because the values are used by position:
    // dropping the middle of "1,x,3" would move 3 into the wrong field.
    if (!VARNUtils::TryParseFloat(piece, value)) return std::nullopt;
    values.push_back(value);
  }
  return values;
}

// The list under a tuning key, or its built-in list whole when the remote
// one is unreadable or shorter than `least`.
std::vector<float> WheelTuningList(const PMBindings::Tuning::TextTunable& tunable, size_t least) {
  // Kept as a string of its own so that the error line can quote exactly the text that was turned
  // down.
  const std::string text = PMBindings::Tuning::Read(tunable);
  std::optional<std::vector<float>> list = QuietFloatList(text);
  // A longer list is accepted whole. With `least` 17, a list of 20 numbers passes and FromList
  // reads the first 17, while one of 16 falls through to the built-in list.
  if (list && list->size() >= least) return *list;
  ::Orvandel::Log::Error(fmt::format("WheelOfFortuneManager: \"{}\" holds fewer than {} numbers (\"{}\"); "
                                     "the built-in list is used",
                                     tunable.key, least, text));
  // The built-in list is not measured against `least`. If it cannot be read, the caller gets an
  // empty list, which FromList answers with its default parameters.
  return QuietFloatList(tunable.defaultValue).value_or(std::vector<float>{});
}

// Cuts towards zero, so 3.9 gives 3 and -3.9 gives -3. NaN gives 0, as it is the one value that
// does not equal itself.
int32_t Truncated(float value) {
  // Saturates instead of being undefined for values out of range.
  if (!(value == value)) return 0;
  // The bound is 2 to the 31st because a float cannot hold 2147483647 exactly; everything below it
  // converts without overflow.
  if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Callers add in 64 bits first and narrow here, so a full balance stays full instead of wrapping:
// 2147483000 + 1000 becomes 2147483647.
int32_t SaturatedInt(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Returned by reference so that instance() can fill the empty pointer in place.
std::shared_ptr<WheelOfFortuneManager>& Held() {
  static std::shared_ptr<WheelOfFortuneManager> held;
  // A reset run starts without a wheel, as a new process does.
  static const Engine::RunWide runWide{held};
  return held;
}

}  // namespace

// ---- the slot record and the tuning ----

std::string WheelOfFortuneManager::Slot::ToJson() const {
  // Each value is written whatever the slot's kind, so unused fields are stored too and the text
  // reads back to an equal slot for ordinary finite chances.
  Engine::JsonValue object = Engine::JsonValue::MakeObject();
  object.Set(kSlotKeys[0], Engine::JsonValue(int64_t{id}));
  object.Set(kSlotKeys[1], PlainDecimal(slotChance));
  object.Set(kSlotKeys[2], AsNumber(type));
  object.Set(kSlotKeys[3], Engine::JsonValue(amount));
  object.Set(kSlotKeys[4], AsNumber(itemRarity));
  object.Set(kSlotKeys[5], AsNumber(itemType));
  object.Set(kSlotKeys[6], AsNumber(itemClass));
  object.Set(kSlotKeys[7], AsNumber(resourceType));
  object.Set(kSlotKeys[8], AsNumber(bookType));
  object.Set(kSlotKeys[9], AsNumber(currencyType));
  return object.ToJson();
}

std::optional<WheelOfFortuneManager::Slot> WheelOfFortuneManager::Slot::FromJson(std::string_view text) {
  Engine::JsonReadResult read = Engine::JsonReader::Parse(text);
  // Only a non-object is refused here. "null" and "[]" give none, while "{}" gives a slot with
  // chance 5 and amount 0, so a returned slot still needs WithinRules and FitsPlace.
  if (!read || !read.value.IsObject()) return std::nullopt;
  const Engine::JsonValue& o = read.value;
  Slot slot;
  // As with the enums, a value of the wrong type is treated like a missing key and the start value
  // stays.
  if (const auto* v = o.Find(kSlotKeys[0]); v && v->GetInt()) slot.id = *v->GetInt();
  if (const auto* v = o.Find(kSlotKeys[1]); v && v->GetFloat()) slot.slotChance = *v->GetFloat();
  ReadEnum(o, kSlotKeys[2], slot.type);
  if (const auto* v = o.Find(kSlotKeys[3]); v && v->GetInt64()) slot.amount = *v->GetInt64();
  ReadEnum(o, kSlotKeys[4], slot.itemRarity);
  ReadEnum(o, kSlotKeys[5], slot.itemType);
  ReadEnum(o, kSlotKeys[6], slot.itemClass);
  ReadEnum(o, kSlotKeys[7], slot.resourceType);
  ReadEnum(o, kSlotKeys[8], slot.bookType);
  ReadEnum(o, kSlotKeys[9], slot.currencyType);
  return slot;
}

bool WheelOfFortuneManager::Slot::WithinRules() const {
  if (amount < AmountRange.min || amount > AmountRange.max) return false;
  // The cast catches negative integers read from a save; the upper end is exclusive, as Count is
  // one past the last enumerator.
  const auto below = [](auto value, auto end) { return static_cast<int32_t>(value) >= 0 && value < end; };
  // Only the fields that belong to the kind are checked. An integer that is no RewardType matches
  // no case and reaches the final false.
  switch (type) {
    case RewardType::Item:
      return below(itemRarity, EnumItemRarity::Count) && below(itemType, EnumItemType::Count) &&
             below(itemClass, EnumClass::Count);
    case RewardType::Resources:
      return static_cast<int32_t>(resourceType) >= 0 && resourceType <= ItemResourceType::WorldBoss3;
    case RewardType::Books: return bookType >= EnchantmentType::Lightning && bookType <= EnchantmentType::Ice;
    case RewardType::Currency:
      switch (currencyType) {
        // This list has to agree with the currency switch in Grant: a currency added to one and
        // not the other is either rejected on load or drawn without a reward.
        case EnumCurrencyType::Gold:
        case EnumCurrencyType::Diamonds:
        case EnumCurrencyType::SkillPoints:
        case EnumCurrencyType::Ingots:
        case EnumCurrencyType::Rubies:
        case EnumCurrencyType::VipPoints:
        case EnumCurrencyType::TicketSurvival:
        case EnumCurrencyType::TicketSpecialEvent:
        case EnumCurrencyType::TokensDiamond:
        case EnumCurrencyType::TokensRuby:
        case EnumCurrencyType::SkipTokens: return true;
        default: return false;
      }
  }
  return false;
}

// An amount of 500 at bet 3 pays 1500. An amount of 1,000,000,000 at bet 3 would be 3,000,000,000
// and pays 2147483647 instead.
int64_t WheelOfFortuneManager::Payout(const Slot& slot, int64_t bet) {
  // At most the int's end, so every balance the grant adds it to stays
  // within its own type.
  constexpr int64_t most = std::numeric_limits<int32_t>::max();
  if (slot.amount <= 0 || bet <= 0) return 0;
  int64_t product = 0;
  // Both factors are positive by now, so an overflow can only be upwards and the upper limit is
  // the right answer.
  if (__builtin_mul_overflow(slot.amount, bet, &product)) return most;
  return std::min(product, most);
}

WheelOfFortuneManager::WheelOfFortuneParams WheelOfFortuneManager::WheelOfFortuneParams::FromList(
    const std::vector<float>& v) {
  WheelOfFortuneParams p;
  // Too few values leave every field at 1 rather than filling some of them, and keep the indexing
  // below within the vector.
  if (v.size() < Positions) return p;
  p.itemsAmountModifierCommon = v[0];
  p.itemsAmountModifierRare = v[1];
  p.itemsAmountModifierEpic = v[2];
  p.itemsAmountModifierLegendary = v[3];
  p.goldModifier = v[4];
  p.resourceModifierBase = v[5];
  p.resourceModifierWing = v[6];
  p.bookModifier = v[7];
  p.ticketAmountSurvival = Truncated(v[8]);
  p.ticketAmountColosseum = Truncated(v[9]);
  p.ticketAmountSpecialEvent = Truncated(v[10]);
  p.tokenAmount = Truncated(v[11]);
  p.skillPointsAmount = Truncated(v[12]);
  p.vipPointsAmount = Truncated(v[13]);
  // Positions 14 and 15 run against the declaration order of the struct, so the fields must be
  // matched by index and not by where they are declared.
  p.diamondsAmount = Truncated(v[14]);
  p.itemsAmountModifierLegendary2 = v[15];
  p.skipTokensAmount = Truncated(v[16]);
  return p;
}

// ---- the manager ----

WheelOfFortuneManager* WheelOfFortuneManager::instance() {
  // The manager is owned by Held(); callers borrow the pointer and must not delete it or carry it
  // over into a reset run.
  std::shared_ptr<WheelOfFortuneManager>& held = Held();
  if (!held) held = std::make_shared<WheelOfFortuneManager>();
  return held.get();
}

int32_t WheelOfFortuneManager::diamondTokens() const { return Save().GetIntFromCoreObscured(DiamondTokensKey, 0); }
void WheelOfFortuneManager::SetdiamondTokens(int32_t tokens) { Save().SetIntFromCore(DiamondTokensKey, tokens); }
int32_t WheelOfFortuneManager::rubyTokens() const { return Save().GetIntFromCoreObscured(RubyTokensKey, 0); }
void WheelOfFortuneManager::SetrubyTokens(int32_t tokens) { Save().SetIntFromCore(RubyTokensKey, tokens); }
int32_t WheelOfFortuneManager::freeDiamondSpin() const { return Save().GetIntFromCoreObscured(FreeDiamondSpinKey, 1); }
void WheelOfFortuneManager::SetfreeDiamondSpin(int32_t spins) { Save().SetIntFromCore(FreeDiamondSpinKey, spins); }

const std::vector<float>& WheelOfFortuneManager::slotChancesDiamond() {
  // Once eight or more chances are kept, later calls return them without reading the tuning again.
  // A shorter list is tried again on the next call.
  if (slotChancesDiamond_.size() < 8) slotChancesDiamond_ = WheelTuningList(Shop::SLOT_CHANCES_DIAMOND, 8);
  return slotChancesDiamond_;
}

const std::vector<float>& WheelOfFortuneManager::slotChancesRuby() {
  if (slotChancesRuby_.size() < 8) slotChancesRuby_ = WheelTuningList(Shop::SLOT_CHANCES_RUBY, 8);
  return slotChancesRuby_;
}

void WheelOfFortuneManager::LoadWheelOfFortune() {
  constexpr size_t positions = WheelOfFortuneParams::Positions;
  // The parameters are filled before any wheel is read or built, since new slots, including
  // replacements for damaged ones, are made from the tuning.
  diamondWheelParams = WheelOfFortuneParams::FromList(WheelTuningList(Shop::DIAMOND_WHEEL_PARAMS, positions));
  rubyWheelParams = WheelOfFortuneParams::FromList(WheelTuningList(Shop::RUBY_WHEEL_PARAMS, positions));
  Orvandel::Data::IDataService* data = Orvandel::Core::Data();
  // Slot 1's key stands for the whole set: without it the wheels count as never saved. If it
  // exists but another slot is missing, ReadWheels reports that and both wheels are rebuilt with
  // an error line.
  if (!data || !data->ContainsPropertyKey(DiamondKey(1))) {
    SetNewWheels();
    ::Orvandel::Log::Info("Wheel of fortune: built");
  } else if (!ReadWheels()) {
    ::Orvandel::Log::Error("WheelOfFortuneManager: a stored slot is missing or no slot; both wheels are built anew");
    SetNewWheels();
    ::Orvandel::Log::Info("Wheel of fortune: built");
  } else {
    ::Orvandel::Log::Info("Wheel of fortune: read");
  }
  for (const auto& [name, wheel] : {std::pair{"standard", &slotsDiamond}, std::pair{"premium", &slotsRuby}}) {
    std::string line = fmt::format("Wheel of fortune: {} wheel", name);
    for (size_t n = 0; n < wheel->size(); ++n) {
      const Slot& s = (*wheel)[n];
      const std::string kind = s.type == RewardType::Currency ? std::string(EnumName(s.currencyType))
                               : s.type == RewardType::Item  ? "Item" + std::string(EnumName(s.itemRarity))
                               : s.type == RewardType::Resources ? std::string(EnumName(s.resourceType))
                                                                 : "Books" + std::to_string(static_cast<int32_t>(s.bookType));
      // The comma is put before each entry but the first, giving for example " 0:Books2 x5,
      // 1:Books3 x1" after the wheel's name.
      line += fmt::format("{} {}:{} x{}", n ? "," : "", n, kind, s.amount);
    }
    ::Orvandel::Log::Info(line);
  }
}

bool WheelOfFortuneManager::ReadWheels() {
  // Parsing goes into local wheels, so a bad slot at any place returns false with both members
  // untouched and never leaves one wheel half replaced.
  Wheel diamond{}, ruby{};
  for (int32_t n = 0; n < 8; ++n) {
    // The fallback text "null" parses as JSON but is no object, so a missing key takes the same
    // path as a broken text.
    std::optional<Slot> d = Slot::FromJson(Save().GetStringFromCore(DiamondKey(n), "null"));
    std::optional<Slot> r = Slot::FromJson(Save().GetStringFromCore(RubyKey(n), "null"));
    if (!d || !r) return false;
    diamond[static_cast<size_t>(n)] = *d;
    ruby[static_cast<size_t>(n)] = *r;
  }
  slotsDiamond = diamond;
  slotsRuby = ruby;
  // Runs after both members are assigned, because the builder writes into the member wheel that is
  // passed in. The wheel, the premium flag and the builder must all name the same wheel.
  RebuildSlotsOutsideRules(slotsDiamond, false, &WheelOfFortuneManager::SetNewWheelDiamond, "standard");
  RebuildSlotsOutsideRules(slotsRuby, true, &WheelOfFortuneManager::SetNewWheelRuby, "premium");
  return true;
}

void WheelOfFortuneManager::RebuildSlotsOutsideRules(Wheel& wheel, bool premium,
                                                     void (WheelOfFortuneManager::*build)(), const char* name) {
  std::vector<size_t> outside;
  for (size_t n = 0; n < wheel.size(); ++n)
    if (!wheel[n].WithinRules() || !FitsPlace(wheel[n], premium, n)) outside.push_back(n);
  if (outside.empty()) return;
  // The builder fills the whole wheel in place; only the damaged places take
  // its slots. The save keeps its text until the day's new wheels.
  const Wheel stored = wheel;
  (this->*build)();
  const Wheel built = wheel;
  wheel = stored;
  for (const size_t n : outside) {
    ::Orvandel::Log::Error(fmt::format("WheelOfFortuneManager: the saved {} slot {} ({}) is outside the wheel's "
                                       "rules or its place's; it is built anew",
                                       name, n, stored[n].ToJson()));
    wheel[n] = built[n];
  }
}

void WheelOfFortuneManager::OnDayChange() {
  // The count is set and not added to, so an unused free spin does not pile up from day to day.
  SetfreeDiamondSpin(1);
  SetNewWheels();
}

void WheelOfFortuneManager::SetNewWheels() {
  // Saving comes last because SaveWheels writes both wheels together; saving between the two
  // builds would store the old premium wheel.
  SetNewWheelDiamond();
  SetNewWheelRuby();
  SaveWheels();
}

void WheelOfFortuneManager::SaveWheels() {
  VARNSaveLoadManager& save = Save();
  for (int32_t n = 0; n < 8; ++n) {
    save.SetStringFromCore(DiamondKey(n), slotsDiamond[static_cast<size_t>(n)].ToJson());
    save.SetStringFromCore(RubyKey(n), slotsRuby[static_cast<size_t>(n)].ToJson());
  }
}

// ---- the draw and the grant ----

int32_t WheelOfFortuneManager::WeightedDraw(const Wheel& wheel) {
  // One number is drawn and compared with a running sum. If the seven listed slots weigh 0.1 each,
  // 0.35 first falls below the sum at slot 3 (0.4), and 0.75 passes all seven (0.7) and lands on
  // slot 4.
  const float u = ::Engine::Random::Value();
  float sum = 0;
  // Slot 4 is left out: it takes whatever weight the other seven leave.
  for (const int32_t n : {0, 1, 2, 3, 5, 6, 7}) {
    sum += wheel[static_cast<size_t>(n)].slotChance;
    // The strict comparison keeps a listed slot of chance 0 from being drawn, even when the number
    // is exactly 0.
    if (u < sum) return n;
  }
  return 4;
}

// Draws without granting or saving; a later call draws afresh and may name another slot.
int32_t WheelOfFortuneManager::GetSlotIdDiamond() { return WeightedDraw(slotsDiamond); }
int32_t WheelOfFortuneManager::GetSlotIdRuby() { return WeightedDraw(slotsRuby); }

int32_t WheelOfFortuneManager::DrawDesignatedSlotDiamond() { return DrawAndGrant(slotsDiamond, "standard"); }
int32_t WheelOfFortuneManager::DrawDesignatedSlotRuby() { return DrawAndGrant(slotsRuby, "premium"); }

int32_t WheelOfFortuneManager::DrawAndGrant(const Wheel& wheel, std::string_view name) {
  // The index returned at the end is the one granted here, so a caller showing the result must use
  // it and not draw again. The spin's token cost and the free spin are not deducted in this
  // method.
  const int32_t i = WeightedDraw(wheel);
  const Slot& s = wheel[static_cast<size_t>(i)];
  const int64_t n = Payout(s, currentBetMultiplier);
  if (Grant(s, n)) {
    Save().Save();
  } else {
    ::Orvandel::Log::Info(fmt::format("WheelOfFortuneManager: {} slot {} granted nothing", name, i));
  }
  return i;
}

bool WheelOfFortuneManager::Grant(const Slot& s, int64_t n) {
  const std::string source = RewardSource;
  SharedManager* shared = SharedManager::Instance();
  switch (s.type) {
    case RewardType::Item: {
      std::shared_ptr<JsonEntity_Item> item =
          shared ? shared->GetEntityFromInventory(s.itemRarity, s.itemType, s.itemClass) : nullptr;
      if (!item) {
        ::Orvandel::Log::Error(fmt::format("WheelOfFortuneManager: no inventory record for a {} {} of {}",
                                           EnumName(s.itemRarity), EnumName(s.itemType), EnumName(s.itemClass)));
        return false;
      }
      // Sets a new total and not an increment, hence the sum with the quantity already held.
      shared->SetQuantityInInventoryItems(*item, item->ItemQuantity + n, false);
      shared->SaveInventoryObjects();
      return true;
    }
    case RewardType::Resources:
      if (ItemResourcesManager* resources = ItemResourcesManager::Instance())
        resources->AddItemResource(s.resourceType, n, source);
      return true;
    case RewardType::Books: {
      EnchantmentsManager& tomes = EnchantmentsManager::Instance();
      switch (s.bookType) {
        case EnchantmentType::Lightning:
          // The count is widened to 64 bits before the addition, so the sum cannot overflow before
          // SaturatedInt limits it; the other int balances below follow the same pattern.
          tomes.SetlightningTomCount(SaturatedInt(int64_t{tomes.lightningTomCount()} + n));
          return true;
        case EnchantmentType::Poison:
          tomes.SetpoisonTomCount(SaturatedInt(int64_t{tomes.poisonTomCount()} + n));
          return true;
        case EnchantmentType::Fire:
          tomes.SetfireTomCount(SaturatedInt(int64_t{tomes.fireTomCount()} + n));
          return true;
        case EnchantmentType::Ice:
          tomes.SeticeTomCount(SaturatedInt(int64_t{tomes.iceTomCount()} + n));
          return true;
        default:
          return false;
      }
    }
    case RewardType::Currency:
      // Currency is the one kind that leaves this switch; the rest have returned, so the switch
      // below can rely on currencyType being the field in use.
      break;
    default:
      return false;
  }
  switch (s.currencyType) {
    case EnumCurrencyType::Gold:
      if (shared) shared->SetGold(shared->Gold() + static_cast<float>(n), source, true);
      return true;
    case EnumCurrencyType::Diamonds:
      if (shared) shared->SetDiamonds(int64_t{shared->Diamonds()} + n, source, true);
      return true;
    case EnumCurrencyType::SkillPoints:
      SharedManager::SetskillPoints(SaturatedInt(int64_t{SharedManager::skillPoints()} + n));
      return true;
    case EnumCurrencyType::Ingots:
      if (shared) shared->SetIngots(shared->ingots() + n, source, true);
      return true;
    case EnumCurrencyType::Rubies:
      if (shared) shared->SetRubies(SaturatedInt(int64_t{shared->Rubies()} + n), source, true);
      return true;
    case EnumCurrencyType::VipPoints:
      if (VipManager* vip = VipManager::Instance()) vip->AddVipPoints(SaturatedInt(n));
      return true;
    case EnumCurrencyType::TicketSurvival:
      if (SurvivalTowerManager* tower = SurvivalTowerManager::Instance())
        tower->SetTickets(SaturatedInt(int64_t{tower->tickets()} + n));
      return true;
    case EnumCurrencyType::TicketSpecialEvent:
      if (SpecialEventsManager* events = SpecialEventsManager::instance())
        events->SetticketsAmount(SaturatedInt(int64_t{events->ticketsAmount()} + n));
      return true;
    case EnumCurrencyType::TokensDiamond:
      // The balance is read from the save and written straight back, so a token reward needs no
      // copy in this object to be kept in step.
      SetdiamondTokens(SaturatedInt(int64_t{diamondTokens()} + n));
      return true;
    case EnumCurrencyType::TokensRuby:
      SetrubyTokens(SaturatedInt(int64_t{rubyTokens()} + n));
      return true;
    case EnumCurrencyType::SkipTokens:
      if (shared) shared->SetSkipTokens(shared->SkipTokens() + static_cast<float>(n), source, true);
      return true;
    default:
      return false;
  }
}

}  // namespace Quenthal
