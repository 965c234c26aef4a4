#pragma once
// The betting module: matches played for a stake. Off unless the core
// configuration has a "Betting" node (or a caller gives a configuration);
// then Init resets the boosts and, with levelling on, loads the levelling
// table and keeps every level reached for its rewards. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "net/server/api/FormValue.h"
#include "net/server/betting/BettingConfig.h"

namespace OPLUX::Betting {

class Manager {
 public:
  enum class RageQuit : int32_t { None = 0, Player = 1, Opponent = 2, ConnectionLost = 3 };
  static constexpr const char* CurrentPrestigeKey = "currentPrestige";
  // The dialog of a room that could not be reached.
  static constexpr const char* ConnectionFailedTitleKey = "ID_CONNECTION_FAILED_TITLE";
  static constexpr const char* ConnectionFailedTextKey = "ID_CONNECTION_FAILED_TEXT";
  static constexpr const char* ConnectionFailedOkKey = "okText";

  // Loaded on first use; none without the node.
  static const BettingConfig* bettingConfig();
  static BettingConfig* mutableBettingConfig();
  // Reads the node again and fills the pictures' paths and the leagues'
  // rewards and badges.
  static void LoadConfig();
  // A configuration given instead of the node's (none turns the module off).
  static void UseConfig(std::optional<BettingConfig> config);
  static bool isLevellingEnabled();

  static void Init();
  // The match's stake level by id; its stake is taken. None when no level
  // has the id.
  static void InitNewGameManually(const std::string& levelId, bool tournamentMode);
  static void ReportEloResult(const std::string& opponentId, EloWinner eloWinner, RageQuit rageQuit);
  static void ReportConnectionLost(bool returnCash);
  // A real-time room could not be reached: the player's half of the pot
  // comes back, the core's message dialog says so, and its button's index
  // goes to the callback (0 at once when no dialog can be shown, so the
  // caller is never left waiting).
  static void OnRoomConnectionFailed(std::function<void(int32_t)> callback);
  static void UpdateLeagueThresholds(const std::vector<int32_t>& leagueThresholds);
  // "id,amount;id,amount": each readable non-zero amount becomes that
  // level's stake; anything else is skipped.
  static void UpdateStakes(const std::string& updatedStakesString);

  static std::string currentPrestige();
  static void SetCurrentPrestige(const std::string& prestige);
  static StakeLevel* GetStakeLevelWithID(const std::string& id);
  static StakeLevel* GetStakeLevelWithName(const std::string& name);

  // The stake level of the match in progress.
  static inline std::optional<StakeLevel> currentLevel;
  static inline ::Engine::Event<int32_t> CoinsWon;
  static inline ::Engine::Event<int32_t> CoinsReturnedByBetSafetyBoost;

 private:
  static void OnLeveledUp(int32_t level);

  static inline std::optional<BettingConfig> config_;
  static inline bool configLoaded_ = false;

 public:
  static inline ::Engine::RunWide runWide_{currentLevel, CoinsWon, CoinsReturnedByBetSafetyBoost, config_,
                                           configLoaded_};
};

}  // namespace OPLUX::Betting
