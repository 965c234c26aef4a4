#pragma once
// The league configuration of the game-server client: the core
// configuration's section "Leagues". League n is entry n of `leagues`.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "balance/calculator/LeagueResult.h"
#include "config/NeighbourSlot.h"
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
  // The client's data-container key of the manual promotion permission.
  static constexpr const char* PromotionAllowedKey = "oplux_promotion_allowed";

  // The stored permission, kept in the game-server client's data container.
  // Without the client the flag reads false and a write is dropped with an
  // error line. Both filled by the game-server client while it lives:
  static inline ::Quenthal::NeighbourSlot<bool()> StoredPromotionAllowed;
  // (filled with the one above)
  static inline ::Quenthal::NeighbourSlot<void(bool allowed)> StorePromotionAllowed;
  // The betting configuration's league count; the game-server client fills
  // it while it runs:
  static inline ::Quenthal::NeighbourSlot<int32_t()> BettingLeaguesCount;

  // Read from the core configuration at first use and kept until the core
  // is reset; no leagues when the configuration has no "Leagues" section,
  // or while there is no configuration (not kept, so a later call reads it).
  static std::shared_ptr<LeagueConfig> Config();
  // Index of the best league the player reached, kept in the cloud save as
  // "bestLeague" (SharedManager::bestLeague reads it here); a league is
  // stored only when greater than the stored one.
  static int32_t BestLeague();
  static void SetBestLeague(int32_t league);

  // True unless promotion needs the manual permission; then the stored flag.
  static bool promotionAllowed();
  // Stores the flag and saves the client's data container.
  static void SetpromotionAllowed(bool allowed);
  // The configured leagues, or the betting leagues when there are more.
  static int32_t GetLeaguesCount();
  // The league after a finished week: the last matching promotion range of
  // the result's league moves it (clamped to the leagues there are), a
  // player without points is never promoted and, when the configuration
  // says so, moves down one. 0 without a result or its league.
  static int32_t CalculateLeague(const std::optional<LeagueResult>& lastWeekResult);
};

}  // namespace OPLUX
