#pragma once
// The league configuration of the game-server client: the core
// configuration's section "Leagues". League n is entry n of `leagues`.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/config/ConfigNode.h"

namespace OPLUX {

class LeagueConfig : public ::Orvandel::Config::ConfigNode {
 public:
  static constexpr const char* ConfigKey = "Leagues";
  static constexpr const char* DefaultNodeFileName = "LeagueConfig";

  // A rank r with from <= r <= to moves the player by `promotion` leagues.
  struct PromotionRange {
    int32_t from = 0;
    int32_t to = 0;
    int32_t promotion = 0;
  };
  struct League {
    int32_t Id = 0;
    std::string LeagueNameLocaleKey;
    // A fraction added to item part counts.
    float Bonus = 0;
    std::vector<PromotionRange> promotionRanges;
  };

  std::string Key() const override { return ConfigKey; }

  bool useTheSamePromotionRangesForAllLeagues = false;
  bool allowPromotionManualy = false;
  bool demoteUserWithZeroScore = false;
  std::vector<League> leagues;
};

// Registers the section's record types; called once at start-up.
void RegisterLeagueTypes();

class LeagueCalculator {
 public:
  // Read from the core configuration at first use and kept until the core
  // is reset; no leagues when the configuration has no "Leagues" section,
  // or while there is no configuration (not kept, so a later call reads it).
  static std::shared_ptr<LeagueConfig> Config();
  // Index of the best league the player reached, kept in the cloud save as
  // "bestLeague" (SharedManager::bestLeague reads it here); a league is
  // stored only when greater than the stored one.
  static int32_t BestLeague();
  static void SetBestLeague(int32_t league);
};

}  // namespace OPLUX
