#pragma once
// The league-result popup, the second screen that closes a league period:
// it compares the league of the finished period (the stored "lastTier") with
// the league the server reports now and decides promotion, relegation or
// stay, fills the player's rank meter and checks the two all-time records
// (best position, most wins in one period). Its set-up hooks the back action,
// hides the close button and starts the popup's own entry animation at once
// (the shared entrance time, on unscaled time), so the popup manager's
// on-shown step starts nothing. Main thread.

#include <cstdint>

#include "engine/tween/Tween.h"
#include "screens/ScreenStandIn.h"

namespace Quenthal {

class PVPChangeTierPopupController final : public ScreenControllerBase {
 public:
  enum class LeagueResult : int32_t { Relegation = 0, Stay = 1, Promotion = 2 };

  static constexpr const char* LastTierKey = "lastTier";
  static constexpr int32_t HighestLeague = 14;

  // Set by the debug menu: the next opening shows a relegation from league 3
  // to 2 and clears it.
  static inline bool debug = false;

  void Setup(int32_t positionInLeague, int32_t playersInLeague, int32_t score);
  void SetupLeagueInformations(int32_t positionInLeague, int32_t playersInLeague, int32_t score);
  void TranslateLeagueToTier();
  void CheckForRecords();

  // As the last set-up received them.
  int32_t positionInLeague = 0;
  int32_t playersInLeague = 0;
  int32_t score = 0;

  LeagueResult currentLeagueResult = LeagueResult::Stay;
  int32_t currentLeague = 0;
  // 1 to 7.
  int32_t currentLeagueTier = 0;
  int32_t currentPosition = 0;
  // Share of the group the player finished ahead of, the ring's fill.
  float leagueProgress = 0;
  int32_t previousHighestPosition = 0, previousHighestPositionLeague = 0;
  int32_t currentHighestPosition = 0, currentHighestPositionLeague = 0;
  bool isNewRecordHighestPosition = false;
  int32_t previousMostWins = 0, previousMostWinsLeague = 0;
  int32_t currentMostWins = 0, currentMostWinsLeague = 0;
  bool isNewRecordMostWins = false;
  // A relegation (promotion) out of the league lands in the tier below (above).
  bool relegationTierChange = false;
  bool promotionTierChange = false;

  bool isTweening = false;

 private:
  ::Engine::Tween entry_;
};

}  // namespace Quenthal
