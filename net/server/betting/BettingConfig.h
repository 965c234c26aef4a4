#pragma once
// The betting module's configuration, the core configuration's "Betting"
// node: the coin currencies, the stake levels on offer, and whether
// experience, levels and level leagues are on. The game ships no such node,
// so the module stays off unless a configuration gives one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/server/Client.h"
#include "net/server/betting/BettingLeagues.h"

namespace OPLUX::Betting {

struct PrestigeStake {
  std::string prestigeID;
  int32_t stakeAmount = 0;
};

struct CustomStakeParameter {
  std::string ParameterName;
  std::string Mode;
  std::string Value;
};

struct StakeLevel {
  static constexpr const char* UnlockKeyPrefix = "STAKE_LEVEL_UNLOCKED_";
  static constexpr const char* NoStakeLevelId = "noStake";

  StakeLevel() = default;
  // The level without stake: no coins, no tax, the configuration's
  // experience of such a match.
  StakeLevel(bool isNoStakeLevel, const std::optional<std::string>& id = std::nullopt);

  int32_t stakeAmount = 0;
  std::vector<PrestigeStake> prestigeStakes;
  int32_t baseExperienceGain = 0;
  std::string levelId;
  std::string levelName;
  bool forceBot = false;
  bool isAvailableByVideoAd = false;
  std::string levelPictureName;
  int32_t requiredLevelToUnlock = 0;
  bool unlockForCurrency = false;
  std::string currencyID;
  int32_t amountToUnlock = 0;
  // Share of the stake the house keeps, 0 to 1.
  float tax = 0;
  std::vector<CustomStakeParameter> customParameters;
  // The picture's resource path (levelPicturesPath + levelPictureName).
  std::string levelSprite;
  bool isNoStakeLevel = false;

  // The stake of the current prestige, else stakeAmount.
  int32_t currentStakeAmount() const;
  // Open from the visible level on, else by the stored flag.
  bool IsUnlocked() const;
  void SetIsUnlocked(bool unlocked) const;
};

class BettingConfig : public OPLUXConfig {
 public:
  static constexpr const char* ConfigKey = "Betting";
  std::string Key() const override { return ConfigKey; }

  std::string bettingCurrency;
  std::string bettingCurrencyPicturePath;
  std::string bettingSecondaryCurrency;
  std::string bettingSecondaryCurrencyPicturePath;
  std::string levelPicturesPath;
  std::vector<StakeLevel> stakeLevels;
  int32_t noStakeLevelExperienceGain = 0;
  bool isLevellingEnabled = false;
  std::vector<League> leagues;
  std::string leaguesBadgesPath = "OPLUXResources/LeagueBadges/";
};

// Describes the node's types to the configuration reader.
void RegisterBettingTypes();

}  // namespace OPLUX::Betting
