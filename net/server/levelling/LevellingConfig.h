#pragma once
// The levelling table, the core configuration's "Levelling" node: the
// experience factors of a draw and a win (a loss counts once), the extra
// factor per prestige and, per level from 0, the total experience at which
// it starts. The generator node describes how such a table is made; nothing
// reads it at run time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/config/ConfigNode.h"

namespace OPLUX::Levelling {

struct LevelUpReward {
  std::string rewardID;
  int32_t amount = 0;
  bool isRewardItem = false;
};

struct ExperienceForLevelThreshold {
  int32_t totalExperiencePointsNeeded = 0;
  int32_t experiencePointsForLevel = 0;
  std::vector<LevelUpReward> rewards;
};

struct PrestigeExperienceMultiplier {
  std::string prestigeID;
  int32_t experienceMultiplier = 0;
};

class LevellingConfig : public ::Orvandel::Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "Levelling";
  static constexpr const char* DefaultFileName = "LevellingConfig";
  std::string Key() const override { return ConfigKey; }

  float drawExperienceMultiplier = 2;
  float winExperienceMultiplier = 5;
  std::vector<PrestigeExperienceMultiplier> prestigeMultipliers;
  std::vector<ExperienceForLevelThreshold> experienceForLevelThresholds;
};

struct LevelDependentValueRange {
  LevelDependentValueRange() = default;
  LevelDependentValueRange(int32_t from, int32_t to, float linearFactor, float exponent, float constant)
      : from(from), to(to), linearFactor(linearFactor), exponent(exponent), constant(constant) {}
  int32_t from = 0;
  int32_t to = 0;
  float linearFactor = 0;
  float exponent = 1;
  float constant = 0;
};

class LevellingGeneratorConfig : public ::Orvandel::Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "LevellingGenerator";
  static constexpr const char* DefaultFileName = "LevellingGeneratorConfig";
  std::string Key() const override { return ConfigKey; }

  std::vector<LevelDependentValueRange> levelUpRangesList;
  std::string customGenerateRewardsClass;
  std::string customGenerateRewardsMethod;
};

void RegisterLevellingTypes();

}  // namespace OPLUX::Levelling
