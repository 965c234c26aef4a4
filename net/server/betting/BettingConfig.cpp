/*
 * Gives a stake level its behaviour and describes the configuration's types to the reader. Levels
 * on offer are filled through the registered fields, while the level without stake is built in
 * code from the configuration that Manager holds. The price and the lock are worked out anew at
 * each call, from the current prestige, the visible level and a flag in the player's profile, so a
 * level caches neither. RegisterBettingTypes has to run before the node is read, since the reader
 * relies on these descriptions.
 */
#include "net/server/betting/BettingConfig.h"

#include "core/reflection/TypeRegistry.h"
#include "net/server/LevellingManager.h"
#include "net/server/PlayerProfileStore.h"
#include "net/server/betting/Manager.h"

namespace OPLUX::Betting {

StakeLevel::StakeLevel(bool noStake, const std::optional<std::string>& id) {
  // With false the level keeps its member defaults, and the id is ignored.
  if (!noStake) return;
  isNoStakeLevel = true;
  stakeAmount = 0;
  const BettingConfig* config = Manager::bettingConfig();
  // Read once, at construction: a level built while Manager has no configuration keeps a gain of 0
  // even if one arrives later.
  baseExperienceGain = config ? config->noStakeLevelExperienceGain : 0;
  tax = 0;
  levelId = id.value_or(NoStakeLevelId);
}

int32_t StakeLevel::currentStakeAmount() const {
  const std::string prestige = Manager::currentPrestige();
  // The first match wins. With stakeAmount 100 and one entry of 200 for prestige "1", prestige "1"
  // stakes 200 and prestige "2" falls back to 100.
  for (const PrestigeStake& stake : prestigeStakes)
    if (stake.prestigeID == prestige) return stake.stakeAmount;
  return stakeAmount;
}

bool StakeLevel::IsUnlocked() const {
  // The level is checked before the flag, so SetIsUnlocked(false) cannot close a level that the
  // player has already reached by experience.
  if (LevellingManager::visibleLevel() >= requiredLevelToUnlock) return true;
  return PlayerProfileStore::Get<bool>(UnlockKeyPrefix + levelId, false);
}

void StakeLevel::SetIsUnlocked(bool unlocked) const {
  // The key is the prefix plus levelId, for example "STAKE_LEVEL_UNLOCKED_noStake". Levels with
  // the same id share one flag, and changing an id leaves its stored flag behind.
  PlayerProfileStore::Set<bool>(UnlockKeyPrefix + levelId, unlocked, false);
}

void RegisterBettingTypes() {
  using ::Orvandel::TypeRegistry;
  RegisterClientTypes();
  TypeRegistry::Register<PrestigeStake>("OPLUX.Betting.PrestigeStake")
      .Field("prestigeID", &PrestigeStake::prestigeID)
      .Field("stakeAmount", &PrestigeStake::stakeAmount);
  TypeRegistry::Register<CustomStakeParameter>("OPLUX.Betting.CustomStakeParameter")
      .Field("ParameterName", &CustomStakeParameter::ParameterName)
      .Field("Mode", &CustomStakeParameter::Mode)
      .Field("Value", &CustomStakeParameter::Value);
  // levelSprite is not registered, so the reader does not fill it from the node.
  TypeRegistry::Register<StakeLevel>("OPLUX.Betting.StakeLevel")
      .Field("stakeAmount", &StakeLevel::stakeAmount)
      .Field("prestigeStakes", &StakeLevel::prestigeStakes)
      .Field("baseExperienceGain", &StakeLevel::baseExperienceGain)
      .Field("levelId", &StakeLevel::levelId)
      .Field("levelName", &StakeLevel::levelName)
      .Field("forceBot", &StakeLevel::forceBot)
      .Field("isAvailableByVideoAd", &StakeLevel::isAvailableByVideoAd)
      .Field("levelPictureName", &StakeLevel::levelPictureName)
      .Field("requiredLevelToUnlock", &StakeLevel::requiredLevelToUnlock)
      .Field("unlockForCurrency", &StakeLevel::unlockForCurrency)
      .Field("currencyID", &StakeLevel::currencyID)
      .Field("amountToUnlock", &StakeLevel::amountToUnlock)
      .Field("tax", &StakeLevel::tax)
      .Field("customParameters", &StakeLevel::customParameters)
      .Field("isNoStakeLevel", &StakeLevel::isNoStakeLevel);
  TypeRegistry::Register<League>("OPLUX.Betting.League")
      .Field("leagueName", &League::leagueName)
      .Field("minLevel", &League::minLevel)
      .Field("maxLevel", &League::maxLevel);
  TypeRegistry::Register<BettingConfig>("OPLUX.Betting.BettingConfig")
      .Base<OPLUXConfig>()
      .Field("bettingCurrency", &BettingConfig::bettingCurrency)
      .Field("bettingCurrencyPicturePath", &BettingConfig::bettingCurrencyPicturePath)
      .Field("bettingSecondaryCurrency", &BettingConfig::bettingSecondaryCurrency)
      .Field("bettingSecondaryCurrencyPicturePath", &BettingConfig::bettingSecondaryCurrencyPicturePath)
      .Field("levelPicturesPath", &BettingConfig::levelPicturesPath)
      .Field("stakeLevels", &BettingConfig::stakeLevels)
      .Field("noStakeLevelExperienceGain", &BettingConfig::noStakeLevelExperienceGain)
      .Field("isLevellingEnabled", &BettingConfig::isLevellingEnabled)
      .Field("leagues", &BettingConfig::leagues)
      .Field("leaguesBadgesPath", &BettingConfig::leaguesBadgesPath);
}

}  // namespace OPLUX::Betting
