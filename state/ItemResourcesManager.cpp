/*
 * Rolls for crafting resources and books what is won. A fight's drop takes its chance from remote
 * tuning, adds the VIP bonus, compares it with a random draw and hands the kind to
 * AddItemResource, which reports, clamps and saves it. A kind's enum number is at once its map
 * key, its place in the saved list and its sprite index. Init has to run before the first gain,
 * because a gain writes all the counts from memory over the saved ones.
 */
#include "state/ItemResourcesManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/RewardBonuses.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/text/TextCase.h"
#include "state/SavedCountList.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {
namespace {

using R = ItemResourceType;
using Tuning = PMBindings::PM_RemoteParameters;

// The casts between index and enum rely on the kinds being numbered 0 to 14 without gaps.
constexpr size_t kKinds = 15;
constexpr int32_t kRaces = 6;

// Indexed by kind number: race parts in pairs of normal and boss at 0 to 11, wings at 12 to 14.
constexpr std::array<const char*, kKinds> kSpriteNames = {
    "resourceBeastFur",       "resourceBeastBossTail",   "resourceUndeadBone",    "resourceUndeadBossHeart",
    "resourceOrcEar",         "resourceOrcBossTooth",    "resourceDrowMushroom",  "resourceDrowBossSpiderweb",
    "resourceDemonTail",      "resourceDemonBossHorn",   "resourceChaosSoul",     "resourceChaosBossEye",
    "resourceDragonWingBlue", "resourceDragonWingGreen", "resourceDragonWingRed",
};

// A race's part (race 0 to 5): the normal one, or the boss's.
ItemResourceType RacePart(int32_t race, bool boss) { return static_cast<R>(2 * race + (boss ? 1 : 0)); }

// From (base, step per 60 levels, cap) in thousandths.
float LevelChance(const std::vector<int32_t>& values, int32_t level) {
  // Whole division makes the chance rise in jumps: level 60 has 0 steps, 61 has 1, 121 has 2. With
  // values 50, 10, 80, level 121 gives 0.07, and level 301 would give 0.10 but is cut to 0.08.
  const int64_t steps = (static_cast<int64_t>(level) - 1) / 60;
  const float chance =
      static_cast<float>(values[0]) * 0.001f + static_cast<float>(values[1]) * 0.001f * static_cast<float>(steps);
  const float cap = static_cast<float>(values[2]) * 0.001f;
  return chance > cap ? cap : chance;
}

// The bonus is a share of the chance, not points added to it: 0.2 with a bonus of 25 becomes 0.25.
// It comes after LevelChance's cap, so the result may exceed that cap.
float WithVipDropChance(float chance) {
  const float bonus = GMCalculator::RewardBonuses::VipPercent(BonusType::ItemResourceDropChance);
  return bonus > 0.0f ? chance + chance * bonus * 0.01f : chance;
}

// Here the VIP value is a count, not a percentage: 3 yields three units, and zero or less yields
// one.
int32_t DropAmount() {
  const float multiplier = GMCalculator::RewardBonuses::VipPercent(BonusType::ItemResourceMultiplier);
  return multiplier > 0.0f ? Engine::Mathf::ToInt(multiplier) : 1;
}

// The strict comparison makes a chance of 0 fail even on a draw of exactly 0.
bool Rolled(float chance) { return SharedManager::RandomFloat(0.0f, 1.0f) < chance; }

}  // namespace

ItemResourcesManager* ItemResourcesManager::Instance() {
  return FindOrCreate(
      [] { return Engine::GameObject::SurvivingComponent<ItemResourcesManager>("ItemResourcesManager"); });
}

ItemResourcesManager::ItemResourcesManager() {
  for (size_t kind = 0; kind < kKinds; ++kind) {
    const auto type = static_cast<R>(kind);
    // Invariant casing keeps the text keys the same under every device language; Turkish rules,
    // for one, would capitalise "i" differently.
    const std::string key = "ID_RESOURCE_ITEM_" + Engine::ToUpperInvariant(EnumName(type));
    allResourceItems.emplace(type, ItemResource{type, key + "_NAME", key + "_DSC", 0});
  }
}

void ItemResourcesManager::Awake() { ClaimInstance(); }

void ItemResourcesManager::Init() {
  LoadQuantities();
  initialized_ = true;
}

void ItemResourcesManager::LoadQuantities() {
  // at() throws on a missing key, so this depends on the constructor having inserted every kind.
  SavedCountList::Load(QuantitiesKey, kKinds, [this](size_t kind, int32_t count) {
    allResourceItems.at(static_cast<R>(kind)).quantity = count;
  });
}

void ItemResourcesManager::SaveQuantities() const {
  // Filled by kind number, so the map must hold no key outside 0 to 14.
  std::array<int32_t, kKinds> counts{};
  for (const auto& [type, item] : allResourceItems) counts[static_cast<size_t>(type)] = item.quantity;
  SavedCountList::Write(QuantitiesKey, counts);
}

int32_t ItemResourcesManager::todayDroppedResourceQuantityFromArena() {
  return VARNSaveLoadManager::Instance().GetIntFromCore("todayDroppedResourceQuantityFromArena", 0);
}

void ItemResourcesManager::SettodayDroppedResourceQuantityFromArena(int32_t quantity) {
  VARNSaveLoadManager::Instance().SetIntFromCore("todayDroppedResourceQuantityFromArena", quantity);
}

int32_t ItemResourcesManager::GetItemResource(ItemResourceType type) const {
  const auto it = allResourceItems.find(type);
  return it == allResourceItems.end() ? 0 : it->second.quantity;
}

void ItemResourcesManager::AddItemResource(ItemResourceType type, int64_t quantity, const std::string& source) {
  const auto it = allResourceItems.find(type);
  // Checked before the report, so an unknown kind reaches neither analytics nor the save.
  if (it == allResourceItems.end()) {
    Engine::Debug::LogError(
        fmt::format("ItemResourcesManager: {} is no resource kind; nothing is added.", static_cast<int>(type)));
    return;
  }
  SharedManagerNeighbours::ReportReward.IfPresent("resources", std::string(EnumName(type)), std::string(), quantity,
                                                source);
  // Held within range instead of wrapping on an absurd grant; never below 0.
  const int64_t sum = int64_t{it->second.quantity} + Engine::Mathf::SaturateToInt(quantity);
  // Owning 10 and adding -25 leaves 0; owning 2147483600 and adding 100 leaves 2147483647. The
  // report above still carries the quantity as it was asked for.
  it->second.quantity = Engine::Mathf::SaturateToInt(std::max<int64_t>(0, sum));
  SaveQuantities();
}

// ---- drops

ItemResourceType ItemResourcesManager::GiveResourceFromArena(int32_t currentArenaLevel) {
  const int32_t level = currentArenaLevel;
  float chance = LevelChance(Tuning::RESOURCE_PROBABILITY_ARENA_VALUES_IN_PROMILS(), level);

  // The day's drops so far lower the chance: the highest threshold passed counts.
  const int32_t today = todayDroppedResourceQuantityFromArena();
  const std::vector<int32_t> modifiers = Tuning::RESOURCE_PROBABILITY_MODIFIERS_ARENA();
  // The list holds pairs of threshold and percentage, and the scan from the end needs the
  // thresholds ascending. With 5, 80, 10, 50, a count of 11 halves the chance, 10 still gives 80
  // percent, and 5 changes nothing.
  for (size_t pair = modifiers.size() / 2; pair-- > 0;) {
    if (modifiers[2 * pair] < today) {
      chance *= static_cast<float>(modifiers[2 * pair + 1]) * 0.01f;
      break;
    }
  }
  chance = WithVipDropChance(chance);
  // A level equal to the threshold still has the normal chance. A product above 1 needs no cap, as
  // it simply wins the roll.
  if (Tuning::HARDCORE_MODE_FROM_LEVEL() < level) chance *= Tuning::RESOURCES_DROP_HARDCORE_MODIFIER();

  // A failed roll leaves the day's count alone. On a win, level 37 gives race 3's normal part
  // (kind 6), level 40 its boss part (kind 7), and level 61 starts again at race 0.
  if (!Rolled(chance)) return R::None;

  // Ten levels a race, the tenth its boss; after the sixth race the first again.
  const ItemResourceType type = level <= 0 ? R::Beast : RacePart(((level - 1) / 10) % kRaces, level % 10 == 0);
  // Counts drops, not units: a drop multiplied by VIP still adds one.
  SettodayDroppedResourceQuantityFromArena(today == INT32_MAX ? today : today + 1);
  AddItemResource(type, DropAmount(), "Match_Win");
  return type;
}

ItemResourceType ItemResourcesManager::GiveResourceFromWorldBoss(int32_t currentWorldBossId) {
  const float chance = WithVipDropChance(Tuning::RESOURCE_PROBABILITY_WORLD_BOSS());
  if (!Rolled(chance)) return R::None;
  const int32_t amount = DropAmount();
  ItemResourceType type = R::None;
  switch (currentWorldBossId) {
    case 1: type = R::WorldBoss1; break;
    case 2: type = R::WorldBoss2; break;
    case 3: type = R::WorldBoss3; break;
    // An id outside 1 to 3 yields nothing, though the roll was won and its draw is spent.
    default: return R::None;
  }
  AddItemResource(type, amount, "WorldBoss");
  return type;
}

ItemResourceType ItemResourcesManager::GiveResourceFromRaidBoss(EnumSkeleton currentSkeleton) {
  const float chance = WithVipDropChance(LevelChance(Tuning::RESOURCE_PROBABILITY_RAIDBOSS_VALUES_IN_PROMILS(),
                                                     StoryManager::LastPassedLevelMain_ForRewards()));
  // A skeleton without a case below keeps race 0, the beasts.
  int32_t race = 0;
  switch (currentSkeleton) {
    case EnumSkeleton::UndeadBoss: race = 1; break;
    case EnumSkeleton::OrcBoss: race = 2; break;
    case EnumSkeleton::DrowBoss: race = 3; break;
    case EnumSkeleton::DemonBoss: race = 4; break;
    case EnumSkeleton::ChaosBoss: race = 5; break;
    // The race must stay within 0 to 5: RacePart(6, true) would be 13, a wing.
    case EnumSkeleton::HumanBoss: race = SharedManager::RandomInt(0, kRaces); break;
    default: break;
  }
  if (!Rolled(chance)) return R::None;
  const ItemResourceType type = RacePart(race, true);
  AddItemResource(type, DropAmount(), "RaidBoss");
  return type;
}

ItemResourceType ItemResourcesManager::FewestOwnedWing() const {
  ItemResourceType wing = R::WorldBoss1;
  if (GetItemResource(R::WorldBoss2) < GetItemResource(wing)) wing = R::WorldBoss2;
  // Compares with the lower of the first two, so counts of 4, 2, 2 pick WorldBoss2.
  if (GetItemResource(R::WorldBoss3) < GetItemResource(wing)) wing = R::WorldBoss3;
  return wing;
}

ItemResourceType ItemResourcesManager::GetTypeForChest(int32_t quantity) {
  const float r1 = SharedManager::RandomFloat(0.0f, 1.0f);
  const float r2 = SharedManager::RandomFloat(0.0f, 1.0f);
  // Works out at 40 percent for a wing, 24 for a boss part and 36 for a normal one. r1 is drawn
  // even when a wing makes it irrelevant, which keeps the order of draws fixed.
  const ItemResourceType type =
      r2 < 0.4f ? FewestOwnedWing() : RacePart(SharedManager::RandomInt(0, kRaces), r1 < 0.4f);
  AddItemResource(type, quantity, "Chest");
  return type;
}

ItemResourceType ItemResourcesManager::GetTypeForDirectDeal() {
  const float r1 = SharedManager::RandomFloat(0.0f, 1.0f);
  const float r2 = SharedManager::RandomFloat(0.0f, 1.0f);
  // The wing is chosen by the counts at the time of the offer, so repeated offers can name the
  // same wing until one is bought.
  if (r2 < Tuning::DIRECTDEAL_CHANCE_FOR_WING()) return FewestOwnedWing();
  return RacePart(SharedManager::RandomInt(0, kRaces), r1 < 0.4f);
}

std::string ItemResourcesManager::GetItemResourceSpriteName(ItemResourceType resourceType) {
  const auto kind = static_cast<size_t>(resourceType);
  // A negative value becomes a huge size_t in the cast, so one comparison covers both ends of the
  // range.
  return kind < kKinds ? kSpriteNames[kind] : kSpriteNames[0];
}

}  // namespace Quenthal
