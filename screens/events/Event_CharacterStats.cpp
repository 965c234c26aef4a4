/*
 * Turns perk levels and mode settings into bonuses on fighters, and builds the records a fight
 * starts from. PrepareFight seeds the random generator, then fills the GameManager's forced player
 * and enemies, with OpponentsFor choosing between random enemies, a boss and the world boss.
 * SetPerks and SetOpponentPerks work on existing fighters and both go through AddPerk, the one
 * place where a perk's value reaches a fighter. The generator is shared and reseeded from the week
 * and the fight, so results repeat only while the number and order of draws stay the same.
 */
#include "screens/events/Event_CharacterStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "balance/constants/VARNConstants.h"
#include "balance/utils/Converters.h"
#include "balance/utils/GameUtils.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/HUDController.h"
#include "combat/records/EnchantmentsManager.h"
#include "combat/rig/SkeletonController.h"
#include "config/EnumNames.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "screens/events/Nodes.h"
#include "screens/hub/IntroSceneManager.h"
#include "state/SharedManager.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {
namespace {

using ::Engine::JsonValue;

const EventPerk* PerkOf(EnumPerkType type) { return Event_Manager::settings.upgrades.Get(type); }

// Guards the casts below that use a perk as an index into perkLevels and kEffects. It relies on
// Get returning null for a value outside the perks.
bool IsPerk(EnumPerkType type) { return PerkOf(type) != nullptr; }

// Callers add in 64 bits and this keeps the low 32, so a large sum wraps instead of overflowing a
// signed int: 2147483648 becomes -2147483648.
int32_t Seed(int64_t sum) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(sum))); }

// What a perk raises on a fighter: the flag it switches on and its forced
// value, a share (float) or a count (int, added truncated).
struct PerkEffect {
  // AddPerk finds a row by the enum's value, so the rows must follow the order of EnumPerkType;
  // the static_assert below compares only their number. A null member pointer means that part is
  // skipped, which is why Damage and HP change no field of the fighter here.
  EnumPerkType type;
  bool CharacterBase::*flag = nullptr;
  float CharacterBase::*share = nullptr;
  int32_t CharacterBase::*count = nullptr;
};
// clang-format off
constexpr PerkEffect kEffects[] = {
  {EnumPerkType::Damage},
  {EnumPerkType::HP},
  {EnumPerkType::HPRegeneration, &CharacterBase::IS_FORCED_HP_REGENERATION, &CharacterBase::FORCED_HP_REGENERATION},
  {EnumPerkType::MovementSpeed, &CharacterBase::IS_FORCED_MOVEMENT_SPEED, &CharacterBase::FORCED_MOVEMENT_SPEED},
  {EnumPerkType::DodgeChance, &CharacterBase::IS_FORCED_DODGE, &CharacterBase::FORCED_DODGE},
  {EnumPerkType::SlowChance, &CharacterBase::IS_FORCED_SLOW, &CharacterBase::FORCED_SLOW},
  {EnumPerkType::DecreaseSkillCooldown, &CharacterBase::IS_FORCED_DECREASE_CD, &CharacterBase::FORCED_DECREASE_CD},
  {EnumPerkType::StunChance, &CharacterBase::IS_FORCED_STUN, &CharacterBase::FORCED_STUN},
  {EnumPerkType::LifeSteal, &CharacterBase::IS_FORCED_LIFESTEAL, &CharacterBase::FORCED_LIFESTEAL},
  {EnumPerkType::BleedingChance, &CharacterBase::IS_FORCED_BLEEDING, &CharacterBase::FORCED_BLEEDING},
  {EnumPerkType::AttackSpeed, &CharacterBase::IS_FORCED_ATTACK_SPEED, &CharacterBase::FORCED_ATTACK_SPEED},
  {EnumPerkType::DamagePercentReduction, &CharacterBase::IS_FORCED_DAMAGE_REDUCTION,
   &CharacterBase::FORCED_DAMAGE_REDUCTION},
  {EnumPerkType::ImmobilityTimeReduction, &CharacterBase::IS_FORCED_IMMOBILITY_REDUCTION,
   &CharacterBase::FORCED_IMMOBILITY_REDUCTION},
  {EnumPerkType::HealAfterKill, &CharacterBase::IS_FORCED_HEAL_AFTER_KILL, &CharacterBase::FORCED_HEAL_AFTER_KILL},
  {EnumPerkType::SkillLevelUp, nullptr, nullptr, &CharacterBase::FORCED_SKILL_LEVEL_UP},
  {EnumPerkType::Multishot, &CharacterBase::IS_FORCED_MULTISHOT, nullptr, &CharacterBase::FORCED_MULTISHOT},
  {EnumPerkType::ImmuneToHits, &CharacterBase::IS_FORCED_IMMUNE_TO_HITS, nullptr, &CharacterBase::FORCED_IMMUNE_TO_HITS},
  {EnumPerkType::EnchantmentIce, &CharacterBase::IS_FORCED_ENCHANTMENT_ICE, nullptr,
   &CharacterBase::FORCED_ENCHANTMENT_ICE},
  {EnumPerkType::EnchantmentFire, &CharacterBase::IS_FORCED_ENCHANTMENT_FIRE, nullptr,
   &CharacterBase::FORCED_ENCHANTMENT_FIRE},
  {EnumPerkType::EnchantmentPoison, &CharacterBase::IS_FORCED_ENCHANTMENT_POISON, nullptr,
   &CharacterBase::FORCED_ENCHANTMENT_POISON},
  {EnumPerkType::EnchantmentLightning, &CharacterBase::IS_FORCED_ENCHANTMENT_LIGHTNING, nullptr,
   &CharacterBase::FORCED_ENCHANTMENT_LIGHTNING},
  {EnumPerkType::Rage, &CharacterBase::IS_FORCED_RAGE, nullptr, &CharacterBase::FORCED_RAGE},
};
// clang-format on
static_assert(std::size(kEffects) == static_cast<size_t>(EnumPerkType::Count), "one effect per perk");

// The enchantment auras in the order they are played.
struct ForcedEnchantment {
  EnchantmentType type;
  int32_t CharacterBase::*level;
  EffectAura::EnumAura aura;
};
constexpr ForcedEnchantment kEnchantments[] = {
    {EnchantmentType::Fire, &CharacterBase::FORCED_ENCHANTMENT_FIRE, EffectAura::EnumAura::Fire},
    {EnchantmentType::Lightning, &CharacterBase::FORCED_ENCHANTMENT_LIGHTNING, EffectAura::EnumAura::Lightning},
    {EnchantmentType::Poison, &CharacterBase::FORCED_ENCHANTMENT_POISON, EffectAura::EnumAura::Poison},
    {EnchantmentType::Ice, &CharacterBase::FORCED_ENCHANTMENT_ICE, EffectAura::EnumAura::Ice},
};

void RefreshSkills(CharacterBase& fighter) {
  // The rig may be absent; the cooldowns are refreshed either way.
  if (SkeletonController* rig = fighter.Skeleton.Get()) rig->SkillsPostSetup();
  fighter.RefreshCDOnSkills();
}

// The skill levels an opponent of a step may have.
std::vector<int32_t> SkillLevelsForStep(int32_t step) {
  // Checked from the highest step down, with exclusive bounds: step 10 still gives only level 1,
  // step 11 gives 1 or 2, step 40 gives 2 or 3, and step 41 gives only 3.
  if (step > 40) return {3};
  if (step > 30) return {2, 3};
  if (step > 20) return {1, 2, 3};
  if (step > 10) return {1, 2};
  return {1};
}

}  // namespace

int32_t Event_CharacterStats::GetPerkCost(EnumPerkType type) {
  const EventPerk* perk = PerkOf(type);
  // A type that is no perk costs 1, while the level and value queries answer 0 for it.
  return perk ? perk->cost : 1;
}

int32_t Event_CharacterStats::GetPerkCurrentLevel(EnumPerkType type) {
  if (!IsPerk(type)) return 0;
  return Event_Manager::eventData.characterSettings.perkLevels[static_cast<size_t>(type)];
}

void Event_CharacterStats::SetPerkLevel(EnumPerkType type, int32_t value) {
  if (!IsPerk(type)) return;
  // Negative levels become 0, but there is no upper limit, and nothing is saved here, unlike in
  // AddPerkLevel.
  Event_Manager::eventData.characterSettings.perkLevels[static_cast<size_t>(type)] = std::max(0, value);
}

void Event_CharacterStats::AddPerkLevel(EnumPerkType type) {
  if (!IsPerk(type)) return;
  int32_t& level = Event_Manager::eventData.characterSettings.perkLevels[static_cast<size_t>(type)];
  // Stops at the largest int rather than overflowing. The perk's own highest level is not checked;
  // IsMaxLevelReached answers that.
  if (level < std::numeric_limits<int32_t>::max()) ++level;
  Event_Manager::eventData.SaveData(true);
}

int32_t Event_CharacterStats::PerkMaxLevel(EnumPerkType type) {
  const EventPerk* perk = PerkOf(type);
  return perk ? perk->maxLevel : 0;
}

bool Event_CharacterStats::IsMaxLevelReached(EnumPerkType type) {
  // A type that is no perk counts as complete, since both sides are 0.
  return GetPerkCurrentLevel(type) >= PerkMaxLevel(type);
}

float Event_CharacterStats::GetCurrentValue(EnumPerkType type, int32_t offset) {
  if (!IsPerk(type)) return 0;
  // Offset 0 gives the value now and 1 the value after the next level: at 0.05 per level and level
  // 3 that is 0.15 and 0.2.
  return GetPerkValue(type, GetPerkCurrentLevel(type) + offset);
}

float Event_CharacterStats::GetPerkValue(EnumPerkType type, int32_t level) {
  const EventPerk* perk = PerkOf(type);
  return perk ? perk->valuePerLevel * static_cast<float>(level) : 0.0f;
}

float Event_CharacterStats::GetMaxValue(EnumPerkType type) {
  const EventPerk* perk = PerkOf(type);
  return perk ? perk->valuePerLevel * static_cast<float>(perk->maxLevel) : 0.0f;
}

// Shuffles the perks by drawing without replacement. The week is the seed, so the same list in the
// same week gives the same order. It also reseeds the shared generator for whatever draws next.
std::vector<int32_t> Event_CharacterStats::GetRandomPerksQueue(const std::vector<EnumPerkType>& perks, int32_t week) {
  ::Engine::Random::InitState(week);
  std::vector<EnumPerkType> left = perks;
  std::vector<int32_t> order;
  order.reserve(perks.size());
  while (!left.empty()) {
    const auto at = static_cast<size_t>(::Engine::Random::Range(0, static_cast<int32_t>(left.size())));
    order.push_back(static_cast<int32_t>(left[at]));
    // Erasing keeps the remaining perks in order, which later draws depend on. From A, B, C the
    // draws 1, 1, 0 give B, C, A.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return order;
}

void Event_CharacterStats::AddPerk(EnumPerkType type, CharacterBase& fighter, int32_t forcedLevel) {
  if (!IsPerk(type)) return;
  // A forced level of -1 means the level stored for the player; any other number is used as the
  // level itself, as for opponents.
  const float v = forcedLevel == -1 ? GetCurrentValue(type, 0) : GetPerkValue(type, forcedLevel);
  const PerkEffect& effect = kEffects[static_cast<size_t>(type)];
  // The flag goes on even when the value is 0, so a perk at level 0 still marks the fighter. The
  // values below are added to what is there, so applying a perk twice counts it twice.
  if (effect.flag) fighter.*effect.flag = true;
  if (effect.share) fighter.*effect.share += v;
  // A count perk worth 0.5 per level adds 1 at level 3, because 1.5 loses its fraction.
  const int32_t whole = ::Engine::Mathf::ToInt(v);
  if (effect.count) fighter.*effect.count += whole;
  // These perks need more than a changed field: the running regeneration, the skills or the auras
  // have to be brought up to date after the values above are in place.
  switch (type) {
    case EnumPerkType::HPRegeneration:
      // The HUD is cleared before regeneration is applied, with the fighter as both arguments.
      // Nothing is applied while the total is 0 or when no GameManager exists.
      if (HUDController* hud = fighter.ReferencedHUD.Get()) hud->Clear();
      if (fighter.FORCED_HP_REGENERATION > 0)
        if (GameManager* fight = GameManager::Instance()) fight->ApplyHPRegeneration(&fighter, &fighter);
      break;
    case EnumPerkType::DecreaseSkillCooldown: RefreshSkills(fighter); break;
    case EnumPerkType::SkillLevelUp:
      if (fighter.SkillsDistributedPoints)
        for (auto& [skill, points] : *fighter.SkillsDistributedPoints)
          if (points < 3) points = std::min(points + whole, 3);
      RefreshSkills(fighter);
      break;
    case EnumPerkType::EnchantmentIce:
    case EnumPerkType::EnchantmentFire:
    case EnumPerkType::EnchantmentPoison:
    case EnumPerkType::EnchantmentLightning: SetupForcedEnchantments(fighter); break;
    default: break;
  }
}

// Rebuilds the auras from the fighter's current totals instead of adding one. AddPerk calls it for
// each enchantment perk, so the old effects are cleared first to keep repeated calls from stacking
// them.
void Event_CharacterStats::SetupForcedEnchantments(CharacterBase& fighter) {
  SkeletonController* rig = fighter.Skeleton.Get();
  if (!rig) return;
  rig->ClearEnchantmentEffect(&fighter);
  const EnchantmentsManager& enchantments = EnchantmentsManager::Instance();
  for (const ForcedEnchantment& enchantment : kEnchantments) {
    const int32_t level = fighter.*enchantment.level;
    // AddPerk also gets here for perks at level 0, which must not show an aura.
    if (level <= 0) continue;
    const EnchantmentsManager::EnchantmentPiece piece{enchantment.type, level};
    // The same piece fills all four places, so the parameters are those of four equal
    // enchantments.
    const EnchantmentParameters parameters = enchantments.GetParametersFromEnchantment(piece, piece, piece, piece);
    rig->PlayEnchantmentAura(EnumEffect::Aura, parameters, enchantment.aura);
    if (enchantment.type == EnchantmentType::Fire)
      rig->PlayEnchantmentEffect(EnumEffect::FireField, &fighter, &fighter, -1);
  }
}

// Applies the stored level of each perk in enum order. Because AddPerk adds, a second call on the
// same fighter would add the values again.
void Event_CharacterStats::SetPerks(CharacterBase& player) {
  for (size_t i = 0; i < static_cast<size_t>(EnumPerkType::Count); ++i)
    AddPerk(static_cast<EnumPerkType>(i), player, -1);
}

void Event_CharacterStats::SetOpponentPerks(CharacterBase& opponent, int32_t id) {
  const EventFightInfo& fight = Event_Manager::fightInfo;
  // Without nodes the step is 0, which makes both the chance and the share 0, so no perk is given.
  const int32_t step = fight.nodes ? fight.nodes->step : 0;
  ::Engine::Random::InitState(Seed(int64_t{Event_Manager::weekID} + id + fight.level + step +
                                   static_cast<int32_t>(fight.mode)));
  // Stays 0 for modes not listed below or without settings; a draw from 0 to 1 is never below 0,
  // so such opponents get no perks.
  float chance = 0;
  float share = 0;
  switch (fight.mode) {
    case Event_Mode::MediumFight:
    case Event_Mode::BossFight:
    case Event_Mode::MultiFight:
    case Event_Mode::SurvivalTower:
    case Event_Mode::EasyFight:
      if (const EventMode* mode = Event_Manager::settings.modes.ForMode(fight.mode)) {
        // Both grow linearly with the step. With a chance of 0.02 and an increase of 0.03 per
        // step, step 10 gives each perk a 20% chance at 30% of its highest level; for a highest
        // level of 5 that is 1.5, cut to level 1.
        chance = mode->perkChance * static_cast<float>(step);
        share = mode->perkIncrease * static_cast<float>(step);
      }
      break;
    default: break;
  }
  const auto offer = [&](EnumPerkType perk) {
    // One draw is made per perk whether it is granted or not. The chance may pass 1, but the share
    // is capped so that the level never exceeds the perk's highest.
    if (::Engine::Random::Range(0.0f, 1.0f) < chance)
      AddPerk(perk, opponent, ::Engine::Mathf::ToInt(static_cast<float>(PerkMaxLevel(perk)) * std::min(share, 1.0f)));
  };
  // Both lists draw from one sequence, so reordering them or adding a perk changes what later
  // perks in the same fight receive.
  for (EnumPerkType perk : rotatingPerks) offer(perk);
  for (EnumPerkType perk : rotatingEnchantmentPerks) offer(perk);
}

// Growth compounds with each step, then the player's relief takes off its share. A base of 100
// growing by 0.1 gives 121 at step 2, and a relief of 0.2 leaves 96.8, rounded to 97.
std::pair<int64_t, int64_t> Event_CharacterStats::EnemyDamageAndHealth(const EventMode& mode, int32_t step) {
  const float relief = Event_Manager::eventData.characterSettings.reducingDifficultyOfLevels;
  const float s = static_cast<float>(step);
  const float dmg = mode.baseEnemyDmg * std::pow(1 + mode.baseEnemyDmgIncrease, s) * (1 - relief);
  const float hp = mode.baseEnemyHp * std::pow(1 + mode.baseEnemyHpIncrease, s) * (1 - relief);
  // In the default rounding mode nearbyint sends halves to the even neighbour, so 2.5 becomes 2
  // and 3.5 becomes 4.
  return {::Engine::Mathf::ToLong(std::nearbyint(static_cast<double>(dmg))),
          ::Engine::Mathf::ToLong(std::nearbyint(static_cast<double>(hp)))};
}

JsonValue Event_CharacterStats::GetEnemyJSON(const EventMode& mode, int32_t step) {
  const auto [dmg, hp] = EnemyDamageAndHealth(mode, step);
  // Drawn before the character is created; moving it would change the enemies a given seed
  // produces.
  const float power = static_cast<float>(::Engine::Random::Range(50, 2000));
  // Health is passed before damage here, the reverse of the pair returned above.
  JsonValue record = SharedManager::CreateRandomCharacterJson(
      power, mode.botLevel, 10000, false, 0, 2000, 10, true, static_cast<float>(hp), static_cast<float>(dmg),
      EnumClass::Count, false, EnumItemRarity::Count, EnumItemRarity::Count, EnumItemRarity::Count,
      EnumItemRarity::Count, false);
  // The class is read back from the finished record because the skeleton and the skills below must
  // match it.
  const int32_t heroClass = record["Class"].AsInt(0);
  // About one enemy in four gets the tier 0 skeleton of its class and an outfit from 1 to 3, the
  // integer upper bound being exclusive.
  if (::Engine::Random::Range(0.0f, 1.0f) <= 0.25f) {
    record.Set("Skeleton", Converters::SkeletonIDByTierAndClass(0, heroClass));
    record.Set("Outfit", ::Engine::Random::Range(1, 4));
  }
  const std::vector<int32_t> levels = SkillLevelsForStep(step);
  const auto pick = [&] { return levels[static_cast<size_t>(::Engine::Random::Range(0, static_cast<int32_t>(levels.size())))]; };
  JsonValue skills = JsonValue::MakeObject();
  if (const auto set = VARNConstants::DefaultSkillsSet(static_cast<EnumClass>(heroClass))) {
    // Each skill draws its own level, so at step 15 one may be 1 and the other 2. A class without
    // a default set gets an empty Skills object and makes neither draw.
    const int32_t first = pick();
    const int32_t second = pick();
    skills.Set(EnumName((*set)[0]), first);
    skills.Set(EnumName((*set)[1]), second);
  }
  record.Set("Skills", std::move(skills));
  return record;
}

std::optional<JsonValue> Event_CharacterStats::GetBossJSON(const EventMode& mode, int32_t step) {
  const auto [dmg, hp] = EnemyDamageAndHealth(mode, step);
  // Picks one of the files for tiers 0 to 5. The step does not affect the tier, only the health
  // and damage set below.
  const int32_t tier = ::Engine::Random::Range(0, 6);
  const std::string path = fmt::format("JSONs/Bosses/json_boss_tier{}", tier);
  const auto text = ::Engine::Resources::LoadText(path);
  auto read = text ? ::Engine::JsonReader::Parse(*text) : ::Engine::JsonReadResult{};
  // A missing file becomes an empty result, so it ends in the same error as a file that does not
  // parse.
  if (!read || !read.value.IsObject()) {
    ::Engine::Debug::LogError(fmt::format("Event fight: the boss record \"{}\" is missing or not an object.", path));
    return std::nullopt;
  }
  // Both health members get the same number, so the boss starts at full health. The file's other
  // members stay as read.
  read.value.Set("HP", hp);
  read.value.Set("MAX_HP", hp);
  read.value.Set("DMG", dmg);
  // The value is a member of a local, which a plain return would copy; the move avoids copying the
  // whole record.
  return std::move(read.value);
}

JsonValue Event_CharacterStats::OpponentsFor(Event_Mode mode, int32_t step) {
  JsonValue list = JsonValue::MakeArray();
  const EventMode* record = Event_Manager::settings.modes.ForMode(mode);
  if (!record) return list;
  // Only the modes with random enemies use this number; a boss or dragon fight has at most one
  // opponent.
  const int32_t n = record->Opponents(step);
  switch (mode) {
    case Event_Mode::MediumFight:
    case Event_Mode::MultiFight:
    case Event_Mode::SurvivalTower:
    case Event_Mode::EasyFight:
      // Each enemy continues the same random sequence, so enemies of one step differ while the
      // group repeats for the same seed.
      for (int32_t i = 0; i < n; ++i) list.Append(GetEnemyJSON(*record, step));
      break;
    case Event_Mode::BossFight:
      // A boss that cannot be loaded leaves the list empty.
      if (auto boss = GetBossJSON(*record, step)) list.Append(std::move(*boss));
      break;
    case Event_Mode::DragonFight: {
      const SharedManager* state = SharedManager::Instance();
      // Without shared state the world boss with ID 0 is asked for.
      const int32_t bossId = state ? state->worldBossData.GetBossID() : 0;
      if (auto boss = GameUtils::CreateWorldBossJSON(bossId)) list.Append(std::move(*boss));
      break;
    }
    default: break;
  }
  return list;
}

// Returns false, with the GameManager untouched, for the reward modes and for modes without
// settings. The generator is reseeded even then.
bool Event_CharacterStats::PrepareFight(Event_Mode mode, int32_t step) {
  ::Engine::Random::InitState(Seed(int64_t{static_cast<int32_t>(mode)} + step + Event_Manager::weekID));
  const bool fight = mode != Event_Mode::RewardCrystals && mode != Event_Mode::RewardEventCurrency &&
                     Event_Manager::settings.modes.ForMode(mode);
  if (!fight) return false;
  // Emptied first, so the previous fight's enemies are gone while the new records are built.
  GameManager::ForcedEnemiesJSON = JsonValue::MakeArray();
  GameManager::ForcedPlayerJSON = Event_Manager::GetPlayerJSON();
  // Built after the player's record from the same seeded sequence, so a random draw added to
  // GetPlayerJSON would change the opponents.
  GameManager::ForcedEnemiesJSON = OpponentsFor(mode, step);
  switch (mode) {
    case Event_Mode::SurvivalTower: GameManager::CurrentGameType = GameType::SurvivalTower; break;
    case Event_Mode::DragonFight: GameManager::CurrentGameType = GameType::WorldBoss; break;
    // Modes without a game type of their own, such as easy, medium, multi and boss fights, run as
    // a quick match.
    default:
      GameManager::IsOldQuickFight = true;
      GameManager::CurrentGameType = GameType::QuickMatch;
      break;
  }
  GameManager::CurrentGameMode = GameMode::SinglePlayer;
  ::Engine::Debug::Log(fmt::format("Event fight: {} step {}, {} opponents", EnumName(mode), step,
                                   GameManager::ForcedEnemiesJSON.Size()));
  return true;
}

void Event_CharacterStats::PlayFightWitchRandomOpponent(Event_Mode mode, int32_t step) {
  // Comes first so that a fight's forced records and game type are in place when Continue_Static
  // runs.
  PrepareFight(mode, step);
  IntroSceneManager::Continue_Static();
}

}  // namespace Quenthal
