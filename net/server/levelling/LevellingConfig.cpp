/*
 * Describes the levelling structs to the type registry, pairing a registered name for each type
 * and field with a pointer to the C++ member. Element types come before the types whose vectors
 * hold them, and the two configuration nodes also name ConfigNode as their base.
 */
#include "net/server/levelling/LevellingConfig.h"

#include "core/reflection/TypeRegistry.h"

namespace OPLUX::Levelling {

void RegisterLevellingTypes() {
  using ::Orvandel::TypeRegistry;
  // The quoted names stand apart from the member pointers, so renaming a C++ member leaves the
  // registered name as it was.
  TypeRegistry::Register<LevelUpReward>("OPLUX.Levelling.LevelUpReward")
      .Field("rewardID", &LevelUpReward::rewardID)
      .Field("amount", &LevelUpReward::amount)
      .Field("isRewardItem", &LevelUpReward::isRewardItem);
  TypeRegistry::Register<ExperienceForLevelThreshold>("OPLUX.Levelling.ExperienceForLevelThreshold")
      .Field("totalExperiencePointsNeeded", &ExperienceForLevelThreshold::totalExperiencePointsNeeded)
      .Field("experiencePointsForLevel", &ExperienceForLevelThreshold::experiencePointsForLevel)
      .Field("rewards", &ExperienceForLevelThreshold::rewards);
  // This factor is an int32_t, while the draw and win factors are floats, so it cannot hold a
  // fraction such as 1.5.
  TypeRegistry::Register<PrestigeExperienceMultiplier>("OPLUX.Levelling.PrestigeExperienceMultiplier")
      .Field("prestigeID", &PrestigeExperienceMultiplier::prestigeID)
      .Field("experienceMultiplier", &PrestigeExperienceMultiplier::experienceMultiplier);
  TypeRegistry::Register<LevellingConfig>("OPLUX.Levelling.LevellingConfig")
      .Base<::Orvandel::Config::ConfigNode>()
      .Field("drawExperienceMultiplier", &LevellingConfig::drawExperienceMultiplier)
      .Field("winExperienceMultiplier", &LevellingConfig::winExperienceMultiplier)
      .Field("prestigeMultipliers", &LevellingConfig::prestigeMultipliers)
      .Field("experienceForLevelThresholds", &LevellingConfig::experienceForLevelThresholds);
  // A default-built range has exponent 1 and zero in its other numbers.
  TypeRegistry::Register<LevelDependentValueRange>("OPLUX.Levelling.LevelDependentValueRange")
      .Field("from", &LevelDependentValueRange::from)
      .Field("to", &LevelDependentValueRange::to)
      .Field("linearFactor", &LevelDependentValueRange::linearFactor)
      .Field("exponent", &LevelDependentValueRange::exponent)
      .Field("constant", &LevelDependentValueRange::constant);
  // The class and method for custom rewards are plain strings here; registering them looks nothing
  // up.
  TypeRegistry::Register<LevellingGeneratorConfig>("OPLUX.Levelling.LevellingGeneratorConfig")
      .Base<::Orvandel::Config::ConfigNode>()
      .Field("levelUpRangesList", &LevellingGeneratorConfig::levelUpRangesList)
      .Field("customGenerateRewardsClass", &LevellingGeneratorConfig::customGenerateRewardsClass)
      .Field("customGenerateRewardsMethod", &LevellingGeneratorConfig::customGenerateRewardsMethod);
}

}  // namespace OPLUX::Levelling
