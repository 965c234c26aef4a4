// SharedManager: the quick match's bot from another player's stored party,
// or a mirror of the player's own hero.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <limits>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/Converters.h"
#include "balance/utils/GameUtils.h"
#include "combat/fighters/PlayerUIController.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/StoryManager.h"
#include "config/EnumNames.h"
#include "config/tuning/PvpTunables.h"
#include "config/tuning/TuningReads.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/server/OPLUXRequests.h"
#include "state/PvPModificator.h"
#include "state/SharedManager.h"
#include "state/TalismanType.h"
#include "state/TalismansManager.h"

namespace Quenthal {

namespace Tuning = PMBindings::Tuning;

namespace {

// Walks the match's players and returns the first whose id does not contain the player's own id;
// null without match data or when every id contains it. The pointer leads into the match data
// itself, so it must not be kept past a change of that data.
const TarvoskCloud::Matchmaking::UserMatchData* OtherPlayer() {
  const auto& match = Zuli2Matchmaking::MatchmakingGameConnectionData;
  if (!match) return nullptr;
  for (const auto& player : match->players)
    if (player.id.find(OPLUX::OPLUXRequests::playerID()) == std::string::npos) return &player;
  return nullptr;
}

// Steps are tested from the highest down, so the first hit is the right one: 700 trophies reads
// MULTI_1, and below 200 the allowed gap is not scaled.
float AllowedTrophyMultiplier(int32_t trophies) {
  if (trophies >= 3000) return Tuning::Read(Tuning::Pvp::MM_UD_MAX_TROPHY_DIFF_MULTI_3);
  if (trophies >= 1000) return Tuning::Read(Tuning::Pvp::MM_UD_MAX_TROPHY_DIFF_MULTI_2);
  if (trophies >= 500) return Tuning::Read(Tuning::Pvp::MM_UD_MAX_TROPHY_DIFF_MULTI_1);
  if (trophies >= 200) return Tuning::Read(Tuning::Pvp::MM_UD_MAX_TROPHY_DIFF_MULTI_0);
  return 1;
}

// The mirror's skills: another class loses the hero's two default skills,
// and one talisman skill is exchanged for a random one at level 1.
void SwapMirrorSkills(::Engine::JsonValue& skills, EnumClass heroClass, int32_t mirrorClass) {
  if (mirrorClass != static_cast<int32_t>(heroClass))
    if (const auto defaults = VARNConstants::DefaultSkillsSet(heroClass))
      for (EnumSkillType skill : *defaults) skills.Remove(EnumName(skill));
  for (int32_t t = 0; t < static_cast<int32_t>(TalismanType::Count); ++t) {
    const EnumSkillType skill = TalismansManager::GetTalismanSkill(static_cast<TalismanType>(t));
    // Only the first talisman skill found, in enum order, is exchanged; a set without one comes
    // out unchanged.
    if (!skills.Has(EnumName(skill))) continue;
    skills.Remove(EnumName(skill));
    // The old skill is already gone here, so the draw may bring the same one back, now at level 1.
    const auto drawn = static_cast<TalismanType>(SharedManager::RandomInt(0, 8));
    skills.Set(EnumName(TalismansManager::GetTalismanSkill(drawn)), "1");
    return;
  }
}

int32_t TierZeroLook(int32_t classValue) { return Converters::SkeletonIDByTierAndClass(0, classValue); }

}  // namespace

float SharedManager::LowTrophyFactor(int32_t trophies) {
  struct Step {
    int32_t below;
    float factor;
  };
  // Rows must stay in ascending order because the first bound above the trophies wins: 18 trophies
  // skips 11 and 16 and stops at 21, giving 0.55. From 41 on nothing is lowered.
  constexpr Step steps[] = {{11, 0.45f}, {16, 0.5f}, {21, 0.55f}, {26, 0.65f}, {31, 0.75f}, {36, 0.8f}, {41, 0.95f}};
  for (const Step& step : steps)
    if (trophies < step.below) return step.factor;
  return 1;
}

// Tries the other player's stored party first, then a mirror of the hero, and loads the fight
// itself. True means the fight was loaded; false means nothing was, and past the first check
// ForcedEnemyJSON is then left null.
bool SharedManager::HandleUseUserDataBot(int32_t trophies, float power, EnumClass heroClass,
                                         const ::Engine::JsonValue& record, CharacterBase&) {
  if (!Tuning::Read(Tuning::Pvp::MM_USE_BOT_UD) ||
      trophies <= Tuning::Read(Tuning::Pvp::MM_UD_TROPHIES_TO_NOT_USE_THIS_MATCHMAKING))
    return false;

  // Must be emptied first: the tests further down read a null record as "no opponent chosen yet".
  CurrentFight::ForcedEnemyJSON = {};
  // Indexed like playersHelper; a slot without a model or a record keeps 0.
  std::vector<float> powers(playersHelper.size(), 0.0f);
  std::vector<size_t> candidates;
  std::vector<float> candidatePowers;
  const float maxPowerDiff = Tuning::Read(Tuning::Pvp::MM_UD_MAX_POWER_DIFF_MAX);
  // Stays 0 when nobody qualifies, so the mirror then borrows the first spare model.
  size_t pick = 0;

  const auto* other = OtherPlayer();
  const std::optional<std::string> partyText = other ? other->CustomDataText() : std::nullopt;
  if (partyText) {
    // The sound records serve; a text that is no list of records gives none.
    const std::vector<::Engine::JsonValue> party = GameUtils::CharacterJson_DecodeParty(*partyText).records;
    std::map<int32_t, int32_t> opponentTrophies;
    // A class the opponent's data does not mention counts as 0 trophies.
    for (int32_t c = 0; c < 8; ++c) opponentTrophies[c] = 0;
    if (other->custom_match_data)
      if (const ::Engine::JsonValue* perClass = other->custom_match_data->container.Find("trophies"); perClass && perClass->IsObject())
        for (const auto& member : perClass->Members())
          if (const auto c = Tuning::WholeNumber(member.key))
            opponentTrophies[*c] = member.value.GetInt().value_or(Tuning::WholeNumber(member.value.AsString()).value_or(0));

    // The cast drops the fraction: a multiplier of 1.5 on a difference of 75 allows 112.
    const int32_t allowedDiff =
        static_cast<int32_t>(AllowedTrophyMultiplier(trophies) * Tuning::Read(Tuning::Pvp::MM_UD_MAX_TROPHY_DIFF));
    const float powerTestAbove =
        static_cast<float>(Tuning::Read(Tuning::Pvp::MM_UD_ALLOWED_POWER_DIFF_ON_PLAYER_POWER_LOWER_THAN));
    size_t best = 0;
    int32_t bestDiff = std::numeric_limits<int32_t>::max();
    float bestPowerDiff = std::numeric_limits<float>::max();
    // A party longer than the spare models: the first records serve.
    const size_t count = std::min(party.size(), playersHelper.size());
    for (size_t j = 0; j < count; ++j) {
      PlayerUIController* model = playersHelper[j].Get();
      if (!model) continue;
      // Each record goes into its own spare model, so the picked model still holds its fighter
      // when HP and damage are read from it near the end.
      model->InitPlayer(party[j], -1, true, true, true, true, false, false, false);
      const float p = QuickMatchEffectivePower(*model);
      powers[j] = p;
      const int32_t diff = std::abs(opponentTrophies[static_cast<int32_t>(model->RigClass())] - trophies);
      const float powerDiff = std::abs(power - p);
      // The nearest trophies win and the nearest power breaks a tie. All loaded models compete
      // here, even those that fail the test below, hence the later check that the best is also a
      // candidate.
      if (diff < bestDiff || (diff == bestDiff && powerDiff < bestPowerDiff)) {
        best = j;
        bestDiff = diff;
        bestPowerDiff = powerDiff;
      }
      // The trophy gap always counts, but the power cap is waived once the player's power is above
      // the threshold. With a difference of 0.2 and power 100, a bot up to 120 passes.
      if (diff <= allowedDiff && (power > powerTestAbove || p <= (1 + maxPowerDiff) * power)) {
        candidates.push_back(j);
        candidatePowers.push_back(p);
      }
    }
    if (!candidates.empty()) {
      if (Tuning::Read(Tuning::Pvp::MM_UD_SORT_BY_POWER)) {
        // Takes the weakest candidate. Both lists are filled together, so a position in one is
        // valid in the other.
        pick = candidates[std::min_element(candidatePowers.begin(), candidatePowers.end()) - candidatePowers.begin()];
      } else {
        pick = candidates[static_cast<size_t>(RandomInt(0, static_cast<int32_t>(candidates.size())))];
        const bool bestIsCandidate = std::find(candidates.begin(), candidates.end(), best) != candidates.end();
        // The random draw stands only if the setting asks for it or the best match failed the
        // candidate test.
        if (!Tuning::Read(Tuning::Pvp::MM_UD_USE_RANDOM_AVAILABLE) && bestIsCandidate) pick = best;
      }
      CurrentFight::ForcedEnemyJSON = CharacterBase::ToJSON(*playersHelper[pick].Get());
      // With a parameter of 0.5 and power 200, a bot of 100 or less is dropped. Both the list and
      // the record are emptied because the mirror below requires both.
      if (Tuning::Read(Tuning::Pvp::BOT_MM_UD_MIRROR_IF_TOO_WEAK) &&
          powers[pick] <= power * Tuning::Read(Tuning::Pvp::BOT_MM_UD_MIRROR_IF_TOO_WEAK_PARAM)) {
        candidates.clear();
        CurrentFight::ForcedEnemyJSON = {};
      }
    }
  }

  SetupRandomSeed();

  bool mirror = false;
  // Without spare models this is null, and the function ends in false.
  PlayerUIController* model = pick < playersHelper.size() ? playersHelper[pick].Get() : nullptr;
  if (candidates.empty() && CurrentFight::ForcedEnemyJSON.IsNull() &&
      Tuning::Read(Tuning::Pvp::BOT_MM_UD_FALLBACK_WITH_MIRROR) && model) {
    ::Engine::JsonValue copy = record.IsObject() ? record : ::Engine::JsonValue::MakeObject();
    int32_t mirrorClass = static_cast<int32_t>(heroClass);
    if (Tuning::Read(Tuning::Pvp::BOT_MM_UD_MIRROR_RANDOM_CLASS)) {
      mirrorClass = RandomInt(0, 8);
      copy.Set("Class", std::to_string(mirrorClass));
    }
    copy.Set("Skeleton", std::to_string(SharedManager::GetQuickMatchSkeletonID(mirrorClass)));
    // One mirror in four swaps the look just set for the tier 0 one, with an outfit from 1 to 3.
    if (RandomFloat(0, 1) <= 0.25f) {
      copy.Set("Skeleton", std::to_string(TierZeroLook(mirrorClass)));
      copy.Set("Outfit", RandomInt(1, 4));
    }
    // The model is set up before the skills are exchanged, so it is given the hero's own skills;
    // only the record gets the swapped ones.
    model->InitPlayer(copy, -1, true, false, false, true, false, false, false);
    ::Engine::JsonValue* skills = copy.Find("Skills");
    if (!skills || !skills->IsObject()) {
      copy.Set("Skills", nullptr);
    } else {
      ::Engine::JsonValue swapped = *skills;
      SwapMirrorSkills(swapped, heroClass, mirrorClass);
      copy.Set("Skills", std::move(swapped));
    }
    CurrentFight::ForcedEnemyJSON = std::move(copy);
    mirror = true;
  }

  if (CurrentFight::ForcedEnemyJSON.IsNull() || !model) return false;

  // A damaged save fights the bot unscaled rather than with NaN or infinite HP.
  const float m = VARNSaveLoadManager::Instance().GetFloat(PvPModificator::Key(heroClass), 0, PvPModificator::Range());
  float hp = model->MaxHP(), dmg = model->Damage();
  // A mirror is not scaled by the modifier, nor is a bot above the power cap, which can get here
  // when the cap was waived. A modifier of 0.1 turns 1000 HP into 1100; the default 0 changes
  // nothing.
  if (!mirror && powers[pick] <= (1 + maxPowerDiff) * power) {
    hp += hp * m;
    dmg += dmg * m;
  }
  if (Tuning::Read(Tuning::Pvp::LOWER_DIFFICULTY_BOTS_PVP_ON_LOW_TROPHY)) {
    // Applies to mirrors as well and comes on top of the modifier: 1100 HP at 18 trophies becomes
    // 605.
    hp *= LowTrophyFactor(trophies);
    dmg *= LowTrophyFactor(trophies);
  }
  thisClassTrophiesInGame = trophies;
  // The draw stands first in the condition, so it is used up whatever the story progress.
  if (RandomFloat(0, 1) <= 0.05f && StoryManager::LastPassedLevelMain() > 9) {
    CurrentFight::ForcedEnemyJSON.Set("Skeleton", std::to_string(TierZeroLook(static_cast<int32_t>(model->RigClass()))));
    CurrentFight::ForcedEnemyJSON.Set("Outfit", RandomInt(1, 4));
  }
  // Written over any stats the record already carries; HP and MAX_HP get the same value, so the
  // bot starts unhurt.
  CurrentFight::ForcedEnemyJSON.Set("HP", hp);
  CurrentFight::ForcedEnemyJSON.Set("DMG", dmg);
  CurrentFight::ForcedEnemyJSON.Set("MAX_HP", hp);
  CurrentFight::MatchmakingBotDifficulty = -1;
  LoadBotFight();
  return true;
}

}  // namespace Quenthal
