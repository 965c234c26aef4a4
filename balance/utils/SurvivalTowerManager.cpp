/*
 * Turns a JSON document into the tower's floor list and pays rewards out of it as the saved floor
 * index rises. SetRemoteData has to fill floorsData first; until then a lookup answers a zeroed
 * floor and the reward methods pay nothing. Progress and tickets are kept as core values of the
 * save manager, not as members, so the getters and setters go straight to it. Tomes are added to
 * EnchantmentsManager directly, while currencies and chests leave through the static slots.
 */
#include "balance/utils/SurvivalTowerManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/LevelRewards.h"
#include "balance/calculator/RewardBonuses.h"
#include "balance/loader/FeatureDataHandlers.h"
#include "combat/records/EnchantmentsManager.h"
#include "combat/records/StoryManager.h"
#include "config/CurrentSource.h"
#include "config/tuning/ModesTunables.h"
#include "core/logging/Log.h"

namespace Quenthal {

namespace {

namespace Tuning = PMBindings::Tuning;

VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

// Null covers a document that is no object, one without "floors" and one whose "floors" is no
// array. The pointer refers into the document, so it must not outlive it.
const Engine::JsonValue* FloorsOf(const Engine::JsonValue& document) {
  const Engine::JsonValue* floors = document.IsObject() ? document.Find("floors") : nullptr;
  return floors && floors->IsArray() ? floors : nullptr;
}

// An entry that is no object reads as 0 for every key. It still becomes a floor, so the floors
// after it keep their indices.
float FloatOf(const Engine::JsonValue& floor, std::string_view key) {
  const Engine::JsonValue* value = floor.IsObject() ? floor.Find(key) : nullptr;
  return value ? value->AsFloat() : 0.0f;
}

// A missing key reads as 0, which is a real number for some fields: an absent "tomtype" gives tome
// 0, Lightning, so "no tome" has to be written as -1.
int32_t IntOf(const Engine::JsonValue& floor, std::string_view key) {
  const Engine::JsonValue* value = floor.IsObject() ? floor.Find(key) : nullptr;
  return value ? value->AsInt() : 0;
}

// "weaknessgainstclassattribute": 1 strength, 2 dexterity, 3 magic.
std::vector<EnumClass> ClassGroup(int32_t group) {
  // A number outside 1 to 3, including the 0 of a missing key, leaves the floor without a weak
  // class.
  switch (group) {
    case 1: return {EnumClass::WeaponShield, EnumClass::Spearman, EnumClass::Paladin};
    case 2: return {EnumClass::Archer, EnumClass::Assassin, EnumClass::Shinobi};
    case 3: return {EnumClass::Mage, EnumClass::Reaper};
    default: return {};
  }
}

SurvivalTowerManager::floorData FloorFrom(const Engine::JsonValue& floor) {
  SurvivalTowerManager::floorData record;
  record.enemiesHp = FloatOf(floor, "enemieshp");
  record.enemiesDmg = FloatOf(floor, "enemiesdmg");
  record.weaknessAgainstClass = ClassGroup(IntOf(floor, "weaknessgainstclassattribute"));
  record.weaknessDmgModifier = FloatOf(floor, "weaknessdmgmodifier");
  // The document counts tomes from 0 (Lightning); -1, or a number past the
  // last tome, is none.
  const int32_t tome = IntOf(floor, "tomtype");
  // The enum value is one above the document's number, hence the bound Ice - 1: tome 0 becomes
  // value 1, and a number equal to Ice itself is already past the end.
  record.tomType = tome >= 0 && tome <= static_cast<int32_t>(EnchantmentType::Ice) - 1
                       ? static_cast<EnchantmentType>(tome + 1)
                       : EnchantmentType::None;
  record.firstGold = IntOf(floor, "firstgold");
  record.firstDiamonds = IntOf(floor, "firstdiamonds");
  record.firstToms = IntOf(floor, "firsttoms");
  // A chest number outside the chest kinds is no chest.
  const int32_t firstChest = IntOf(floor, "firstchest");
  record.firstChest = firstChest >= 0 && firstChest < static_cast<int32_t>(EnumChestType::Count)
                          ? static_cast<EnumChestType>(firstChest)
                          : EnumChestType::Count;
  record.dailyGold = IntOf(floor, "dailygold");
  record.dailyDiamonds = IntOf(floor, "dailydiamonds");
  record.dailyToms = IntOf(floor, "dailytoms");
  const int32_t dailyChest = IntOf(floor, "dailychest");
  // Unlike the first chest this stays a number in which 0 means none, so chest kind 0 cannot be a
  // daily reward. GetDailyRewards turns it into the enum.
  record.dailyChest = dailyChest >= 0 && dailyChest < static_cast<int32_t>(EnumChestType::Count) ? dailyChest : 0;
  record.dailyIngots = IntOf(floor, "dailyingots");
  return record;
}

// Adds in 64 bits and clamps, since signed 32-bit overflow is undefined: 2147483000 + 1000 gives
// 2147483647.
int32_t SaturatedSum(int32_t a, int32_t b) {
  const int64_t sum = int64_t{a} + b;
  return static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Adds tomes of one type; other types (None) add nothing.
void AddTomes(EnchantmentType type, int32_t count) {
  if (count == 0) return;
  EnchantmentsManager& tomes = EnchantmentsManager::Instance();
  switch (type) {
    case EnchantmentType::Lightning: tomes.SetlightningTomCount(SaturatedSum(tomes.lightningTomCount(), count)); break;
    case EnchantmentType::Poison: tomes.SetpoisonTomCount(SaturatedSum(tomes.poisonTomCount(), count)); break;
    case EnchantmentType::Fire: tomes.SetfireTomCount(SaturatedSum(tomes.fireTomCount(), count)); break;
    case EnchantmentType::Ice: tomes.SeticeTomCount(SaturatedSum(tomes.iceTomCount(), count)); break;
    default: break;
  }
}

// Drops zero amounts, so callers can pass reward fields without checking them.
void Grant(EnumCurrencyType currency, int32_t amount) {
  if (amount != 0) SurvivalTowerManager::GrantCurrency.IfPresent(currency, amount, SurvivalTowerManager::RewardSource);
}

}  // namespace

// The floors live in this component; if a scene load destroyed its object, they would be gone
// until the document was applied again.
void SurvivalTowerManager::Awake() { Engine::GameObject::DontDestroyOnLoad(GetGameObject()); }

// ---------------------------------------------------------------- floors

bool SurvivalTowerManager::HasFloors(const Engine::JsonValue& document) {
  const Engine::JsonValue* floors = FloorsOf(document);
  return floors && floors->Size() >= 1;
}

void SurvivalTowerManager::SetRemoteData() {
  using LoaderSingleton = Engine::SceneSingleton<SurvivalTowerDataHandler, Engine::Registration::WhenFound>;
  // A missing loader and a loader that has not parsed its data yet end the same way: the list is
  // left alone.
  const SurvivalTowerDataHandler* loader = LoaderSingleton::Instance();
  if (!loader || !loader->jsonParsedData) {
    ::Orvandel::Log::Error("Survival tower: no document has been prepared; the floors stay as they are");
    return;
  }
  SetRemoteData(*loader->jsonParsedData);
}

bool SurvivalTowerManager::SetRemoteData(const Engine::JsonValue& document) {
  // Must come before the clear below, so that a refused document costs nothing. It also guarantees
  // that FloorsOf is not null when it is dereferenced next.
  if (!HasFloors(document)) {
    ::Orvandel::Log::Error(
        fmt::format("Survival tower: the document holds no floor and is not applied; the {} floors "
                    "in use stay",
                    floorsData.size()));
    return false;
  }
  const Engine::JsonArray& floors = FloorsOf(document)->Items();
  // References handed out by GetFloorData end here, so none may be held across a new document.
  floorsData.clear();
  floorsData.reserve(floors.size());
  for (const Engine::JsonValue& floor : floors) floorsData.push_back(FloorFrom(floor));
  // Needs the complete document list and must run once per rebuild, because it takes the list's
  // size as the number of document floors.
  AppendExtension();
  ::Orvandel::Log::Info(
      fmt::format("Survival tower: {} floors from a document of {}", floorsData.size(), floors.size()));
  return true;
}

void SurvivalTowerManager::AppendExtension() {
  const auto documentFloors = static_cast<int32_t>(floorsData.size());
  // Exactly 480 floors add nothing; 481 repeat a single floor. Passing this test also makes the
  // index documentFloors - 2 below valid.
  if (documentFloors <= ExtensionFrom) return;
  // A copy, not a reference: the list grows below, which may move its elements, and back() would
  // then name an appended floor.
  const floorData last = floorsData.back();
  // Every tenth source floor pays the last floor's first diamonds, the
  // others the floor's below it.
  const int32_t firstDiamondsOfTenths = last.firstDiamonds;
  const int32_t firstDiamondsOfOthers = floorsData[static_cast<size_t>(documentFloors - 2)].firstDiamonds;
  // With 500 document floors the block is the 20 floors 480 to 499, and a multiplier of 3 brings
  // the list to 560.
  const auto block = static_cast<size_t>(documentFloors - ExtensionFrom);
  // Both totals run on through all repetitions, so each appended floor builds on the one before it
  // and not on its source floor.
  float hp = last.enemiesHp;
  float dmg = last.enemiesDmg;
  int32_t index = documentFloors;
  int32_t generated = 0;
  // The count is read again before every repetition, as the tuning may change.
  for (int32_t repetition = 0; repetition < Tuning::Read(Tuning::Modes::SURVIVAL_TOWER_ADDITIONAL_LEVELS_MULTIPLIER_80);
       ++repetition) {
    // `from` below points into the list: no growth may move it mid-block.
    if (floorsData.capacity() < floorsData.size() + block)
      floorsData.reserve(std::max(floorsData.size() + block, 2 * floorsData.capacity()));
    for (int32_t source = ExtensionFrom; source < documentFloors; ++source) {
      const floorData& from = floorsData[static_cast<size_t>(source)];
      ++generated;
      // g, the new floor's index, and every step below in single precision.
      const auto g = static_cast<float>(index);
      const float m = from.weaknessDmgModifier;
      // For g = 500 and m = 1 the health step is (25 + 625) * 500 * 300 = 97,500,000, and the
      // damage step below is (20 + 150) * 500 * 10 * 1.06 = 901,000. Only health scales with m;
      // with m = 0 it stays level. Regrouping the factors can change the rounding, which the
      // running totals carry into later floors.
      hp = hp + (g * 0.05f + (g * 0.0025f) * g) * g * 300.0f * m;
      dmg = dmg + (g * 0.04f + (g * 0.0006f) * g) * g * 10.0f * 1.06f;
      // dailyToms and dailyDiamonds keep their default 0: an appended floor adds no daily tomes
      // and, as the highest passed one, pays no daily diamonds.
      floorData floor;
      floor.enemiesHp = hp;
      floor.enemiesDmg = dmg;
      floor.weaknessAgainstClass = from.weaknessAgainstClass;
      floor.weaknessDmgModifier = from.weaknessDmgModifier;
      floor.tomType = from.tomType;
      floor.firstGold = from.firstGold;
      floor.firstChest = from.firstChest;
      floor.firstToms = from.firstToms;
      // Tests the source index, not the new one: sources 480 and 490 count as tenths in every
      // repetition, wherever their copies land.
      floor.firstDiamonds = source % 10 == 0 ? firstDiamondsOfTenths : firstDiamondsOfOthers;
      // The bonus counts appended floors across all repetitions: the third pays 600 gold and 90
      // ingots more than the last document floor. The product is made in 64 bits and capped before
      // the cast.
      floor.dailyGold =
          SaturatedSum(last.dailyGold, static_cast<int32_t>(std::min<int64_t>(int64_t{200} * generated, INT32_MAX)));
      floor.dailyIngots =
          SaturatedSum(last.dailyIngots, static_cast<int32_t>(std::min<int64_t>(int64_t{30} * generated, INT32_MAX)));
      floor.dailyChest = last.dailyChest;
      floorsData.push_back(std::move(floor));
      ++index;
    }
  }
}

const SurvivalTowerManager::floorData& SurvivalTowerManager::GetFloorData(int32_t id) const {
  // Static, so the reference returned for an empty list stays valid after the call.
  static const floorData none;
  if (floorsData.empty()) {
    ::Orvandel::Log::Error(fmt::format("Survival tower: floor {} asked for before any floor is known", id));
    return none;
  }
  const auto last = static_cast<int32_t>(floorsData.size()) - 1;
  if (id < 0 || id > last) {
    // With 560 floors, id 600 answers floor 559 and id -3 answers floor 0.
    const int32_t nearest = std::clamp(id, 0, last);
    ::Orvandel::Log::Error(fmt::format("Survival tower: floor {} lies outside the {} floors; floor {} is used", id,
                                       floorsData.size(), nearest));
    id = nearest;
  }
  return floorsData[static_cast<size_t>(id)];
}

const SurvivalTowerManager::floorData& SurvivalTowerManager::GetCurrentFloorData() const {
  return GetFloorData(currentFloor());
}

// ---------------------------------------------------------------- saved values

int32_t SurvivalTowerManager::currentFloor() const {
  return Save().GetIntFromCore(CurrentFloorKey, 0, SavedCountRange);
}

void SurvivalTowerManager::SetcurrentFloor(int32_t floor) {
  // Without floors there is no last one to hold the floor to: a write before
  // the document arrives must not lose the climb.
  if (!floorsData.empty()) floor = std::min(floor, static_cast<int32_t>(floorsData.size()) - 1);
  Save().SetIntFromCore(CurrentFloorKey, floor);
}

int32_t SurvivalTowerManager::floorBest() const { return Save().GetIntFromCore(FloorBestKey, 0, SavedCountRange); }

void SurvivalTowerManager::SetfloorBest(int32_t best) { Save().SetIntFromCore(FloorBestKey, best); }

int32_t SurvivalTowerManager::tickets() const {
  // The default is worked out at each read, so a player without a saved count follows changes of
  // the limit until the first write.
  return Save().GetIntFromCore(TicketsKey, ticketsLimit(), SavedCountRange);
}

void SurvivalTowerManager::SetTickets(int32_t tickets) { Save().SetIntFromCore(TicketsKey, tickets); }

int32_t SurvivalTowerManager::ticketsLimit() const {
  const auto* subscription = CurrentSource<GMCalculator::ISubscriptionBonuses>::Get();
  return Tuning::Read(Tuning::Modes::SURVIVAL_TOWER_TICKETS_PER_DAY) +
         (subscription ? subscription->SubscriptionTicketsForSurvivalTower() : 0);
}

int32_t SurvivalTowerManager::dailyRewardsReadyForCollect() const {
  // Reads 0 when nothing was saved, so the first daily reward waits for an OnDayChange.
  return Save().GetIntFromCore(DailyRewardsReadyKey, 0);
}

void SurvivalTowerManager::SetdailyRewardsReadyForCollect(int32_t ready) {
  Save().SetIntFromCore(DailyRewardsReadyKey, ready);
}

// ---------------------------------------------------------------- rewards

void SurvivalTowerManager::OnFloorPass() {
  const int32_t current = currentFloor();
  if (floorsData.empty() || current >= static_cast<int32_t>(floorsData.size()) - 1) {
    // The last floor was paid when it was reached; a won fight there pays
    // only through the daily reward.
    ::Orvandel::Log::Info(fmt::format("Survival tower: floor {} is the last; no first-clear reward again", current));
    // The component outlives the fight, so both branches set the flag; otherwise the result of an
    // earlier win would remain.
    lastWinPaidFirstClear = false;
    return;
  }
  lastWinPaidFirstClear = true;
  // A win on floor 5 stores floor 6, resets the best count, which belongs to the current floor,
  // and then pays floor 5. The payment comes last because it ends with the Save that covers all
  // three steps.
  SetcurrentFloor(current + 1);
  SetfloorBest(0);
  CollectRewardsFromFloor(currentFloor() - 1);
}

void SurvivalTowerManager::CollectRewardsFromFloor(int32_t floor) {
  if (floorsData.empty()) {
    ::Orvandel::Log::Error("Survival tower: no floors, so no first-clear rewards");
    return;
  }
  // Capping here keeps a floor beyond the list from raising the lookup's error line.
  const floorData& passed = GetFloorData(std::min(floor, static_cast<int32_t>(floorsData.size()) - 1));
  AddTomes(passed.tomType, passed.firstToms);
  Grant(EnumCurrencyType::Gold, passed.firstGold);
  Grant(EnumCurrencyType::Diamonds, passed.firstDiamonds);
  if (passed.firstChest != EnumChestType::Count) SetChestFromSurvival.IfPresent(passed.firstChest);
  Save().Save();
}

SurvivalTowerManager::dailyRewards SurvivalTowerManager::GetDailyRewards() {
  dailyRewards rewards;
  if (floorsData.empty()) return rewards;
  // A floor saved beyond a shorter list is written back as the last one;
  // any other stays unwritten.
  if (const int32_t saved = currentFloor(); saved > static_cast<int32_t>(floorsData.size()) - 1) SetcurrentFloor(saved);
  // The zero-based current floor is also the number of floors passed: 3 means floors 0, 1 and 2
  // are behind the player. Tomes are summed over those three, and the rest comes from floor 2.
  const int32_t passed = currentFloor();
  if (passed < 1) return rewards;
  for (int32_t i = 0; i < passed; ++i) {
    const floorData& each = floorsData[static_cast<size_t>(i)];
    switch (each.tomType) {
      case EnchantmentType::Lightning:
        rewards.lightningToms = SaturatedSum(rewards.lightningToms, each.dailyToms);
        break;
      case EnchantmentType::Poison: rewards.poisonToms = SaturatedSum(rewards.poisonToms, each.dailyToms); break;
      case EnchantmentType::Fire: rewards.fireToms = SaturatedSum(rewards.fireToms, each.dailyToms); break;
      case EnchantmentType::Ice: rewards.iceToms = SaturatedSum(rewards.iceToms, each.dailyToms); break;
      default: break;
    }
  }
  const floorData& highest = floorsData[static_cast<size_t>(passed - 1)];
  rewards.gold = highest.dailyGold;
  rewards.diamonds = highest.dailyDiamonds;
  rewards.ingots = highest.dailyIngots;
  rewards.dailyChest = highest.dailyChest >= 1 ? static_cast<EnumChestType>(highest.dailyChest) : EnumChestType::Count;
  return rewards;
}

// Does not look at the ready mark, so it is meant to be called while dailyRewardsReadyForCollect
// reads 1.
void SurvivalTowerManager::CollectDailyRewards() {
  const dailyRewards rewards = GetDailyRewards();
  Grant(EnumCurrencyType::Gold, rewards.gold);
  Grant(EnumCurrencyType::Diamonds, rewards.diamonds);
  Grant(EnumCurrencyType::Ingots, rewards.ingots);
  AddTomes(EnchantmentType::Lightning, rewards.lightningToms);
  AddTomes(EnchantmentType::Fire, rewards.fireToms);
  AddTomes(EnchantmentType::Poison, rewards.poisonToms);
  AddTomes(EnchantmentType::Ice, rewards.iceToms);
  // Cleared before either way out, so whichever save follows holds the grants together with the
  // cleared mark. It is cleared even when no floor was passed and nothing was paid.
  SetdailyRewardsReadyForCollect(0);
  if (rewards.dailyChest == EnumChestType::Count) {
    Save().Save();
    return;
  }
  ShowChestOpen.IfPresent(rewards.dailyChest);
}

int32_t SurvivalTowerManager::GetGoldFromCurrentFloorNotPassed() const {
  const GMCalculator::LevelRewards* rewards = GMCalculator::LevelRewards::Instance();
  if (!rewards) return 0;
  return rewards->GetGold(StoryManager::LastPassedLevelMain_ForRewards(), EnumGameplayMode::SurvivalTower, true, false,
                          false, false);
}

// ---------------------------------------------------------------- tickets and the day

void SurvivalTowerManager::ReduceTickets() {
  // Does not check that a ticket is left; that is up to the caller. If no count was ever saved,
  // this starts from the limit: with a limit of 3 it stores 2.
  SetTickets(tickets() - 1);
  Save().Save();
}

void SurvivalTowerManager::OnDayChange() {
  const int32_t limit = ticketsLimit();
  // Only ever raises the count: with a limit of 5, 2 tickets become 5 and 7 stay 7.
  if (tickets() < limit) SetTickets(limit);
  // Sets the mark instead of counting up, so uncollected days do not add up.
  SetdailyRewardsReadyForCollect(1);
  ::Orvandel::Log::Info(fmt::format("Survival tower: day change, tickets {}, daily reward ready", tickets()));
}

}  // namespace Quenthal
