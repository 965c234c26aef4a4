// GameManager: the fight's analytics, "level_start" when the countdown
// starts and "level_end" with one "level_end_unit" per hero at the result,
// and the play counters the result moves. The figures are gathered here and
// the event layer (config/analytics/ExponeaManager.h) names and sends them.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "balance/calculator/LevelRewards.h"
#include "balance/utils/Converters.h"
#include "balance/utils/VARNExtensions.h"
#include "combat/fight/FightResultNeighbours.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ItemBase.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "config/EnumNames.h"
#include "config/analytics/ExponeaManager.h"
#include "engine/math/Mathf.h"
#include "engine/text/DateTime.h"
#include "state/SharedManager.h"
#include "state/TalismanType.h"
#include "state/TalismansManager.h"

namespace Quenthal {

namespace {

using Record = ExponeaManager::Record;

// ---- the items of one hero ----

// A missing piece reports null in each of its entries.
struct Piece {
  const ItemBase* item = nullptr;

  PropertyValue Rarity() const { return item ? PropertyValue(EnumName(item->Rarity)) : PropertyValue(); }
  PropertyValue Level() const { return item ? PropertyValue(item->ItemLevel) : PropertyValue(); }
  PropertyValue Quantity() const { return item ? PropertyValue(item->ItemQuantity) : PropertyValue(); }
  PropertyValue HP() const { return item ? PropertyValue(item->Stats.HP()) : PropertyValue(); }
  PropertyValue Damage() const { return item ? PropertyValue(item->Stats.Damage()) : PropertyValue(); }
};

struct Equipment {
  Piece weapon, offHand, helmet, armor;
};

Equipment EquipmentOf(const CharacterBase& hero) {
  Equipment worn;
  worn.weapon.item = hero.Weapon.Get();
  if (SkeletonController::IsShieldClass(hero.RigClass()))
    worn.offHand.item = hero.Shield.Get();
  else
    worn.offHand.item = hero.GetItem(EnumItemType::AdditionalGear);
  worn.helmet.item = hero.GetItem(EnumItemType::Helmet);
  worn.armor.item = hero.GetItem(EnumItemType::Armor);
  return worn;
}

// The start event's 18 entries: each piece's rarity, level and damage or
// health, the class's talisman and its level, the pieces' quantities.
Record StartItems(const CharacterBase& hero) {
  const Equipment w = EquipmentOf(hero);
  const TalismansManager* talismans = TalismansManager::Instance();
  const EnumClass heroClass = hero.RigClass();
  const TalismanType talisman = talismans ? talismans->GetTalismanTypeByPlayerClass(heroClass) : TalismanType::Count;
  const bool hasTalisman = talisman != TalismanType::Count;
  return {w.weapon.Rarity(),  w.weapon.Level(),  w.weapon.Damage(),
          w.offHand.Rarity(), w.offHand.Level(), w.offHand.HP(),
          w.helmet.Rarity(),  w.helmet.Level(),  w.helmet.HP(),
          w.armor.Rarity(),   w.armor.Level(),   w.armor.HP(),
          hasTalisman ? PropertyValue(EnumName(talisman)) : PropertyValue(),
          hasTalisman ? talismans->GetTalismanSkillLevelByPlayer(heroClass) : 0,
          w.weapon.Quantity(), w.offHand.Quantity(), w.helmet.Quantity(), w.armor.Quantity()};
}

// The unit event's 12 entries, each piece as value, level, rarity: the
// order in which the event layer names them ("offhand_level" before
// "offhand_rarity"), so every property holds what its name says.
Record UnitItems(const CharacterBase& hero) {
  const Equipment w = EquipmentOf(hero);
  return {w.helmet.HP(),     w.helmet.Level(),  w.helmet.Rarity(), w.armor.HP(),      w.armor.Level(),
          w.armor.Rarity(),  w.weapon.Damage(), w.weapon.Level(),  w.weapon.Rarity(), w.offHand.HP(),
          w.offHand.Level(), w.offHand.Rarity()};
}

// Uses and points of the skills in slots 0 and 1; null for a slot the rig
// does not have.
Record Abilities(const CharacterBase& hero) {
  Record abilities(4);
  const SkeletonController* rig = hero.Skeleton.Get();
  if (!rig) return abilities;
  for (size_t slot = 0; slot < 2; ++slot) {
    if (slot >= rig->SkillsTypesList.size() || slot >= rig->SkillsCountList.size()) break;
    int32_t points = 0;
    if (hero.SkillsDistributedPoints) {
      const auto found = hero.SkillsDistributedPoints->find(rig->SkillsTypesList[slot]);
      if (found != hero.SkillsDistributedPoints->end()) points = found->second;
    }
    abilities[slot * 2] = rig->SkillsCountList[slot];
    abilities[slot * 2 + 1] = points;
  }
  return abilities;
}

// ---- where each class goes in the start event ----

// The event's item-list arguments, in its order.
enum ItemsArgument : size_t { kWarrior, kArcher, kMage, kAssassin, kSpearman, kReaper, kPaladin, kItemsArguments };
constexpr size_t kClassSlots = 8;

struct Placement {
  size_t slot;   // in positions and skins
  size_t items;  // the item-list argument
};

// The Shinobi has no argument of its own and shares the paladin's: of the
// two, the later in the party is the one reported.
std::optional<Placement> PlacementOf(EnumClass heroClass) {
  switch (heroClass) {
    case EnumClass::WeaponShield: return Placement{0, kWarrior};
    case EnumClass::Archer: return Placement{1, kArcher};
    case EnumClass::Mage: return Placement{2, kMage};
    case EnumClass::Spearman: return Placement{3, kSpearman};
    case EnumClass::Assassin: return Placement{4, kAssassin};
    case EnumClass::Reaper: return Placement{5, kReaper};
    case EnumClass::Paladin: return Placement{6, kPaladin};
    case EnumClass::Shinobi: return Placement{7, kPaladin};
    default: return std::nullopt;
  }
}

// ---- the sides ----

struct SideTotals {
  float hp = 0;
  float damage = 0;
};

SideTotals TotalsOf(const std::vector<Engine::Handle<CharacterBase>>& side) {
  SideTotals totals;
  for (const auto& member : side)
    if (const CharacterBase* fighter = member.Get()) {
      totals.hp += fighter->HP;
      totals.damage += fighter->AverageDamage();
    }
  return totals;
}

constexpr float kNoAiLevel = -1;

// How hard the opponents are, 1 (Insane) to 6 (VeryEasy) on average; a
// side without opponents has no mean and reports 0.
float AiLevel(const std::vector<Engine::Handle<CharacterBase>>& opponents) {
  float sum = 0;
  int32_t count = 0;
  for (const auto& member : opponents)
    if (const CharacterBase* opponent = member.Get()) {
      sum += 6.0f - static_cast<float>(static_cast<int32_t>(opponent->MyDifficulty));
      ++count;
    }
  return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

GameType ReportedGameType() {
  return GameManager::IsRealTimePvP() ? GameType::QuickMatch : GameManager::CurrentGameType;
}

}  // namespace

void GameManager::ExponeaStartGame() {
  if (CurrentGameType == GameType::Dummy) return;
  ExponeaManager* analytics = ExponeaManager::Instance();
  if (analytics) {
    analytics->damage_dealt = 0;
    analytics->damage_received = 0;
  }
  if (CurrentGameType == GameType::ArenaBattle)
    ExponeaManager::Setconsecutive_attempts(ExponeaManager::consecutive_attempts() + 1);
  if (!analytics) return;

  const SideTotals players = TotalsOf(Players);
  const SideTotals enemies = TotalsOf(Enemies);
  const float aiLevel = CurrentGameType == GameType::ClanFight ? kNoAiLevel : AiLevel(Enemies);

  std::array<std::optional<Record>, kItemsArguments> items;
  std::vector<int32_t> positions(kClassSlots, 0);
  std::vector<std::optional<std::string>> skins(kClassSlots);
  for (size_t i = 0; i < Players.size(); ++i) {
    const CharacterBase* hero = Players[i].Get();
    if (!hero) continue;
    const std::optional<Placement> place = PlacementOf(hero->RigClass());
    if (!place) continue;
    positions[place->slot] = static_cast<int32_t>(i + 1);
    const SkeletonController* rig = hero->Skeleton.Get();
    skins[place->slot] = std::string(Converters::RaceToZuli2Name(rig ? rig->SkeletonType : EnumSkeleton::Count));
    items[place->items] = StartItems(*hero);
  }

  const SharedManager* state = SharedManager::Instance();
  const int32_t level = state ? state->CurrentArenaLevel() : 0;
  const EnumGameplayMode mode =
      CurrentGameType == GameType::ArenaBattle ? EnumGameplayMode::ArenaBattle : EnumGameplayMode::Quickfight;
  const GMCalculator::LevelRewards* rewards = GMCalculator::LevelRewards::Instance();
  const int32_t coins = rewards ? rewards->GetGold(level, mode, false, false, false, false) : 0;
  const int32_t gems = rewards ? rewards->GetDiamonds(level, mode, false) : 0;
  const int32_t skillPoints = rewards ? rewards->GetSkillPoints(level, mode, false) : 0;

  const CharacterBase* opponent = Enemy.Get();
  analytics->OnLevelStart(ReportedGameType(), CurrentGameMode, aiLevel, enemies.hp, enemies.damage,
                          static_cast<int32_t>(Enemies.size()), players.hp, players.damage,
                          static_cast<int32_t>(Players.size()), coins, gems, 0, skillPoints, items[kWarrior],
                          items[kArcher], items[kMage], items[kAssassin], items[kSpearman], items[kReaper],
                          items[kPaladin], std::nullopt, positions, skins, opponent ? opponent->boss_level : 0,
                          MatchmakingBotDifficulty, std::string(EnumName(currentConsumableItemUsed)));
}

void GameManager::ExponeaFinishGame(bool won) {
  // A dummy fight reported no start, so it has no end to report either.
  if (CurrentGameType == GameType::Dummy) return;
  using E = ExponeaManager;
  if (won) {
    E::Setwins_total(E::wins_total() + 1);
    E::Setwin_streak(E::win_streak() + 1);
    if (E::best_win_streak() < E::win_streak()) E::Setbest_win_streak(E::win_streak());
    E::Setloss_streak(0);
  } else {
    E::Setlosses_total(E::losses_total() + 1);
    E::Setwin_streak(0);
    E::Setloss_streak(E::loss_streak() + 1);
  }
  E::Setmatches_total(E::matches_total() + 1);

  if (ExponeaManager* analytics = ExponeaManager::Instance()) {
    const int64_t seconds = VARNExtensions::TotalSeconds(Engine::DateTime::Now()) -
                            VARNExtensions::TotalSeconds(startTimeGame) - timeInPause;
    const CharacterBase* opponent = Enemy.Get();
    const SkeletonController* opponentRig = opponent ? opponent->Skeleton.Get() : nullptr;
    const float worldBossDamage =
        FightResultNeighbours::WorldBossDamageDealt ? FightResultNeighbours::WorldBossDamageDealt() : 0.0f;
    analytics->OnLevelEnd(won ? "Won" : "Loss", deadPlayersCount, deadEnemiesCount,
                          Engine::Mathf::SaturateToInt(seconds), won, opponentRig && opponentRig->IsBoss(),
                          ReportedGameType(), auto_battle, worldBossDamage);
    for (const auto& member : Players) {
      const CharacterBase* hero = member.Get();
      if (!hero) continue;
      analytics->OnLevelEndUnit(std::string(Converters::ClassToZuli2NameNew(hero->RigClass())), true,
                                UnitItems(*hero), Abilities(*hero), hero->char_kills, hero->HP <= 0, hero->Damage(),
                                hero->MaxHP(), hero->char_damage_received, hero->char_damage_dealt);
    }
  }

  if (won && CurrentGameType == GameType::ArenaBattle) E::Setconsecutive_attempts(-1);
}

}  // namespace Quenthal
