// SharedManager: the quick match against a bot — the hero's fighter, the
// fight request and the generated bot's difficulty and fighting values.
#include <algorithm>
#include <cmath>
#include <string>

#include "combat/fight/FightResultNeighbours.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/PlayerUIController.h"
#include "combat/match/FightSceneLoad.h"
#include "combat/records/CurrentFight.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/PvpTunables.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace Tuning = PMBindings::Tuning;

namespace {

// A generated bot: any class, rolled rarities, with a talisman.
::Engine::JsonValue GeneratedBotRecord(float power, int32_t botLevel, int32_t trophies) {
  return SharedManager::CreateRandomCharacterJson(power, botLevel, trophies, false, 0, 2000, 10, false, 0, 0,
                                                  EnumClass::Count, false, EnumItemRarity::Count,
                                                  EnumItemRarity::Count, EnumItemRarity::Count,
                                                  EnumItemRarity::Count, true);
}

// The tunable is built on the key's own characters, and callers pass temporaries, so it must not
// be kept beyond this read.
int32_t ReadInt(const std::string& key, int32_t fallback) { return Tuning::Read(Tuning::Tunable<int32_t>{key.c_str(), fallback}); }
float ReadFloat(const std::string& key, float fallback) { return Tuning::Read(Tuning::Tunable<float>{key.c_str(), fallback}); }

// Numbered("_GAME_BOT_HITS_HP_", 3) gives "_GAME_BOT_HITS_HP_3"; a suffix follows the number
// directly.
std::string Numbered(const char* prefix, int32_t n, const char* suffix = "") {
  return prefix + std::to_string(n) + suffix;
}

// The trophy rows up to "_6": the level 3 chance (none in row 0), then the
// level 2 chance.
struct TrophyRow {
  // Inclusive: 50 trophies are still row 0, 51 are row 1.
  int32_t upTo;
  float chance3;
  float chance2;
};
constexpr TrophyRow kTrophyRows[] = {{50, 0, 0.2f},   {100, 0.05f, 0.75f}, {150, 0.15f, 0.9f}, {250, 0.25f, 1.0f},
                                     {450, 0.5f, 1.0f}, {700, 0.65f, 1.0f},  {1000, 0.75f, 1.0f}};
// Four upper bounds split the power into five rows, so the chances need one entry more than the
// bounds.
constexpr int32_t kPowerRowBounds[] = {200, 300, 400, 500};
constexpr float kPowerRowChances[] = {1.0f, 0.3f, 0.2f, 0.1f, 0.025f};

// One roll r is held against both chances of a row, so they are cumulative. Row 1 with 0.05 and
// 0.75 gives level 3 up to 0.05, level 2 up to 0.75 and level 1 above that: about 5, 70 and 25
// percent.
int32_t TrophyLevel(int32_t trophies, float r) {
  constexpr const char* prefix = "_GAME_BOT_TROPHIES_DIFF_CHECK_";
  for (int32_t row = 0; row < 7; ++row) {
    const TrophyRow& d = kTrophyRows[row];
    if (trophies > ReadInt(Numbered(prefix, row), d.upTo)) continue;
    // Row 0 has no level 3, so its level 2 chance is stored under "_CHANCE0" rather than
    // "_CHANCE1".
    if (row > 0 && r <= ReadFloat(Numbered(prefix, row, "_CHANCE0"), d.chance3)) return 3;
    if (r <= ReadFloat(Numbered(prefix, row, row > 0 ? "_CHANCE1" : "_CHANCE0"), d.chance2)) return 2;
    return 1;
  }
  // Past the table each row picks between two neighbouring levels: 4 or 3, then 5 or 4, and 6 or 5
  // for everything above the bound of row 8.
  if (trophies <= ReadInt(Numbered(prefix, 7), 1500)) return r <= ReadFloat(Numbered(prefix, 7, "_CHANCE0"), 0.5f) ? 4 : 3;
  if (trophies <= ReadInt(Numbered(prefix, 8), 3000)) return r <= ReadFloat(Numbered(prefix, 8, "_CHANCE0"), 0.5f) ? 5 : 4;
  return r <= ReadFloat(Numbered(prefix, 9, "_CHANCE0"), 0.5f) ? 6 : 5;
}

float DecreaseChance(float power) {
  // Bounds are inclusive: by default power 200 is row 0 and always lowers the level, 300 is row 1
  // with 0.3, and above 500 the last row leaves 0.025.
  int32_t row = 0;
  while (row < 4 && power > static_cast<float>(kPowerRowBounds[row])) ++row;
  return ReadFloat(Numbered("_GAME_BOT_DECREASE_DIF_CHANCE_", row), kPowerRowChances[row]);
}

float RegenStealFactor(int32_t difficulty) {
  constexpr float defaults[] = {1.0f, 0.9f, 0.8f, 0.7f};
  // Difficulties 4 to 6 share the row of 3.
  const int32_t row = std::clamp(difficulty, 0, 3);
  return ReadFloat(Numbered("_GAME_BOT_MM_REGEN_STEAL_HP_MODIFIER_BOT_DIFFICULTY_", row), defaults[row]);
}

// A reduction of 0 or less would divide by zero; the built-in one applies.
float PvpDamageReduction() {
  const float red = PMBindings::PM_RemoteParameters::REALTIME_PVP_DAMAGE_REDUCTION();
  return red > 0 ? red : 0.4f;
}

}  // namespace

// Weighs the skill points into the power; a skill without points counts as 0. Power 100 with 20
// damage and 22 health points gives 100 * (1 + 0.2 + 0.02) = 122. Only the user data bot is
// matched by this value; the generated one uses the plain power.
float SharedManager::QuickMatchEffectivePower(CharacterBase& fighter) {
  float d = 0, h = 0;
  if (fighter.SkillsDistributedPoints) {
    const auto& points = *fighter.SkillsDistributedPoints;
    if (auto it = points.find(EnumSkillType::IncreasedDamage); it != points.end()) d = static_cast<float>(it->second);
    if (auto it = points.find(EnumSkillType::IncreasedHealth); it != points.end()) h = static_cast<float>(it->second);
  }
  return fighter.POWER() * (1 + d / 100 + h / 100 / 11);
}

// Multiplies the hero's damage into the bot's HP, so the defaults rise with difficulty. Anything
// outside 1 to 6 reads entry 0, which keeps the index within the table.
int32_t SharedManager::GetBotHPModifier(int32_t difficulty) {
  constexpr int32_t defaults[] = {12, 14, 20, 26, 35, 44, 50};
  const int32_t d = difficulty >= 1 && difficulty <= 6 ? difficulty : 0;
  return ReadInt(Numbered("_GAME_BOT_HITS_HP_", d), defaults[d]);
}

// Divides the hero's HP into the bot's damage, so here a smaller number means a harder bot and the
// defaults fall.
int32_t SharedManager::GetBotDamageModifier(int32_t difficulty) {
  constexpr int32_t defaults[] = {30, 24, 16, 12, 8, 7, 5};
  const int32_t d = difficulty >= 1 && difficulty <= 6 ? difficulty : 0;
  return ReadInt(Numbered("_GAME_BOT_HITS_DMG_", d), defaults[d]);
}

int32_t SharedManager::GeneratedBotDifficulty(int32_t trophies, float power) {
  const float r = RandomFloat(0, 1);
  int32_t level = TrophyLevel(trophies, r);
  const float r2 = RandomFloat(0, 1);
  // A second, separate roll may take one level off, more often for weak heroes. Level 1 can become
  // 0.
  if (r2 <= DecreaseChance(power)) --level;
  level = std::clamp(level, 0, 6);
  using N = FightResultNeighbours;
  // An unset hook counts as a finished tutorial. Until it is finished, or at 0 trophies, the
  // rolled level is dropped for 0, the easiest.
  const bool tutorialDone = !N::TutorialStep || N::TutorialStep(N::Track::QuickFight) == N::QuickFightFinished;
  return tutorialDone && trophies != 0 ? level : 0;
}

SharedManager::QuickMatchHeroStats SharedManager::QuickMatchHeroStats::Of(CharacterBase& hero) {
  // The values go in by position, so their order must match what QuickMatchHeroStats expects.
  return {hero.Damage(),          hero.MaxHP(),          hero.POWER(),          hero.IncreasedAttackSpeed(),
          hero.IncreasedMovementSpeed(), hero.StunChance(), hero.LifeSteal(), hero.DecreaseSkillCooldown(),
          hero.HPRegenPercent()};
}

void SharedManager::ApplyGeneratedBotStats(::Engine::JsonValue& record, int32_t difficulty,
                                           const QuickMatchHeroStats& hero) {
  // The reduction lowers the bot's HP and raises its damage. A hero with 1000 HP and 100 damage at
  // difficulty 2, with the default modifiers and 0.4, meets a bot with floor(1000 / 16 / 0.4) =
  // 156 damage and 100 * 20 * 0.4 = 800 HP.
  const float red = PvpDamageReduction();
  float botDamage = std::floor(hero.maxHP / static_cast<float>(GetBotDamageModifier(difficulty)) / red);
  float botHP = std::floor(hero.damage * static_cast<float>(GetBotHPModifier(difficulty)) * red);
  const float perReduction = Tuning::Read(Tuning::Pvp::MM_BOT_POWER_PER_REDUCTION);
  // Strong heroes get a softer bot. At power 1200, with 500 per reduction and a modifier of 0.1, f
  // is 0.24 unless capped, and 800 HP become 608. The test for 0 also guards the division.
  if (perReduction > 0 && hero.power >= perReduction) {
    const float f = std::min(hero.power / perReduction * Tuning::Read(Tuning::Pvp::MM_BOT_POWER_MODIFIER_PER_REDUCTION),
                             Tuning::Read(Tuning::Pvp::MM_BOT_MAX_POWER_MODIFIER_REDUCTION));
    botHP -= f * botHP;
    botDamage -= f * botDamage;
  }
  // The minimums come after the reduction, so it cannot push the bot below them; at least 10
  // damage also keeps the life steal division below defined.
  const float hp = std::max(std::floor(botHP), 50.0f);
  const float dmg = std::max(std::floor(botDamage), 10.0f);
  record.Set("HP", hp);
  record.Set("DMG", dmg);
  record.Set("MAX_HP", hp);
  record.Set("AttackSpeed", hero.attackSpeed * 0.75f);
  record.Set("MovementSpeed", hero.movementSpeed * 0.75f);
  record.Set("StunChance", hero.stunChance);
  const float c = RegenStealFactor(difficulty);
  if (Tuning::Read(Tuning::Pvp::MM_BOT_USE_LIFESTEAL)) {
    const float ls = hero.lifeSteal;
    // The bot heals the same share of its HP per hit as the hero does.
    const float share = hero.maxHP > 0 ? hp * (ls * hero.damage / hero.maxHP) / dmg * 0.75f : 0;
    // The hero's own rate at 75 percent is the lower limit. With life steal 10 and the 800 HP and
    // 156 damage from above, share is about 3.8, so 7.5 is taken before the two reductions.
    record.Set("LifeSteal", c * Tuning::Read(Tuning::Pvp::BOT_LIFESTEAL_REDUCTION) * std::max(share, ls * 0.75f));
  }
  record.Set("CD", hero.cooldown);
  record.Set("HPRegen", c * (hero.hpRegen * 0.5f * Tuning::Read(Tuning::Pvp::BOT_HPREGEN_REDUCTION)));
}

void SharedManager::StartMatchmakingPvPVSBot() {
  // Every bot match widens the ping limit of later searches: 0.5 of a base of 150 adds 75. This
  // comes before the exits below, so a search that ends without a hero counts too.
  const float increase = Tuning::Read(Tuning::Pvp::MATCHMAKING_THRESHOLD_INCREASE);
  matchmakingThreshold +=
      static_cast<int32_t>(increase * static_cast<float>(PMBindings::PM_RemoteParameters::MATCHMAKING_MAX_AVAILABLE_PING()));

  const EnumClass pvpClass = currentPvpCharacter();
  CharacterBase* fighter = CharacterBase::HubFighterOf(pvpClass);
  if (fighter) {
    // The hub's own fighter is used and the spare stays untouched, so the flag has the next match
    // that needs the spare load it from the save again.
    reinitializePlayerHelper = true;
  } else {
    PlayerUIController* spare = playerHelper.Get();
    // Without the spare model there is no hero to field: the search ends
    // rather than leaving its overlay up.
    if (!spare) {
      ::Engine::Debug::LogError("StartMatchmakingPvPVSBot: no spare hub model for the bot match's hero");
      HideOpponentSearch();
      return;
    }
    // The spare is reused only if it has a skeleton, is not flagged as outdated and is of the PvP
    // class.
    if (!spare->Skeleton || reinitializePlayerHelper || spare->RigClass() != pvpClass)
      spare->BaseInitializeFromSave(SharedManager::GetCharacterJson(pvpClass), false, -1, true, true, false, false);
    reinitializePlayerHelper = false;
    fighter = spare;
  }

  CurrentFight::opponentName = "Guest_" + std::to_string(RandomInt(10000, 99999));
  // With bots only, this is always true and no roll is drawn; otherwise it is true about half the
  // time.
  RealTimePvPManager::forcedIsMasterClient =
      PMBindings::PM_RemoteParameters::MATCHMAKING_PVP_VS_BOT_ONLY() || RandomFloat(0, 1) <= 0.5f;
  // The fight's settings are static and must be complete before the scene loads. The hero goes in
  // as a record made now.
  CurrentFight::ForcedPlayerJSON = CharacterBase::ToJSON(*fighter);
  CurrentFight::IsMatchmakingGame = true;
  CurrentFight::IsBigEvent = false;
  CurrentFight::opponentID = "bot";
  CurrentFight::IsOldQuickFight = false;
  CurrentFight::CurrentGameType = GameType::QuickMatch;
  CurrentFight::CurrentGameMode = GameMode::SinglePlayer;

  const float power = fighter->POWER();
  const auto entry = trophiesPerClass.find(fighter->RigClass());
  const int32_t trophies = entry == trophiesPerClass.end() ? 0 : entry->second;
  // True ends the method here, with no generated bot and no scene load from below.
  if (HandleUseUserDataBot(trophies, QuickMatchEffectivePower(*fighter), pvpClass, CurrentFight::ForcedPlayerJSON, *fighter))
    return;

  const int32_t difficulty = GeneratedBotDifficulty(trophies, power);
  CurrentFight::ForcedEnemyJSON = GeneratedBotRecord(power, difficulty, trophies);
  // A generated record is nameless and of power 0: this one stands in for
  // the guest it is announced as, at the power it was rolled for.
  CurrentFight::ForcedEnemyJSON.Set("Name", CurrentFight::opponentName);
  CurrentFight::ForcedEnemyJSON.Set("Power", ::Engine::Mathf::RoundToInt(power));
  CurrentFight::MatchmakingBotDifficulty = difficulty;
  // Comes after the record is generated, as it overwrites that record's fighting values with ones
  // derived from the hero.
  ApplyGeneratedBotStats(CurrentFight::ForcedEnemyJSON, difficulty, QuickMatchHeroStats::Of(*fighter));
  LoadBotFight();
}

void SharedManager::LoadBotFight() {
  LoadFightScene(HideOpponentSearch);
}

}  // namespace Quenthal
