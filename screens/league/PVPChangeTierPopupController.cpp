#include "screens/league/PVPChangeTierPopupController.h"

#include <algorithm>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "core/logging/Log.h"
#include "net/server/PlayerProfile.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// A league outside the shipped fifteen has no tier, so its look and effects
// would read outside their sets of seven: it is shown as the nearest league.
int32_t ShownLeague(int32_t league, const char* what) {
  const int32_t shown = std::clamp(league, 0, PVPChangeTierPopupController::HighestLeague);
  if (shown != league)
    ::Orvandel::Log::Error(std::string("The ") + what + " " + std::to_string(league) + " is no league; shown as " +
                           std::to_string(shown) + ".");
  return shown;
}

}  // namespace

void PVPChangeTierPopupController::Setup(int32_t position, int32_t players, int32_t newScore) {
  positionInLeague = position;
  playersInLeague = players;
  score = newScore;
  HookBackButton();
  if (auto* popup = GetComponent<PopupController>())
    if (auto* close = popup->CloseButton.Get()) close->SetActive(false);
  SetupLeagueInformations(position, players, newScore);
  SharedManager::SetbestLeague(OPLUX::PlayerProfile::league());

  entry_.Kill();
  isTweening = true;
  entry_ = ScreenTweens::StartRun(*this, ScreenTweens::EnumTweenDirection::In, [this] { isTweening = false; });
}

void PVPChangeTierPopupController::SetupLeagueInformations(int32_t position, int32_t players, int32_t newScore) {
  const int32_t now = ShownLeague(OPLUX::PlayerProfile::league(), "current league");
  int32_t last = ShownLeague(VARNSaveLoadManager::Instance().GetInt(LastTierKey, now), "stored last league");
  currentLeagueResult = last < now ? LeagueResult::Promotion : now < last ? LeagueResult::Relegation : LeagueResult::Stay;
  if (debug) {
    currentLeagueResult = LeagueResult::Relegation;
    debug = false;
    last = 3;
  }
  currentLeague = last;
  currentPosition = position;
  playersInLeague = players;
  previousHighestPosition = SharedManager::previousHighestPosition();
  previousHighestPositionLeague = SharedManager::previousHighestPositionLeague();
  previousMostWins = SharedManager::previousMostWins();
  previousMostWinsLeague = SharedManager::previousMostWinsLeague();
  currentHighestPosition = position;
  currentHighestPositionLeague = last;
  currentMostWins = newScore;
  currentMostWinsLeague = last;
  TranslateLeagueToTier();
  leagueProgress = players > 0 ? static_cast<float>(players - position + 1) / static_cast<float>(players) : 0;
  CheckForRecords();
}

void PVPChangeTierPopupController::TranslateLeagueToTier() {
  struct Tier {
    int32_t tier;
    bool relegationChange;
    bool promotionChange;
  };
  // Seven tiers of 1, 2, 3, 3, 3, 2 and 1 leagues; a flag marks a league at
  // the tier's edge on that side.
  static constexpr Tier tiers[HighestLeague + 1] = {
      {1, false, true}, {2, true, false}, {2, false, true},  {3, true, false}, {3, false, false},
      {3, false, true}, {4, true, false}, {4, false, false}, {4, false, true}, {5, true, false},
      {5, false, false}, {5, false, true}, {6, true, false}, {6, false, true}, {7, true, false}};
  const bool known = currentLeague >= 0 && currentLeague <= HighestLeague;
  const Tier tier = known ? tiers[currentLeague] : Tier{0, false, false};
  currentLeagueTier = tier.tier;
  relegationTierChange = tier.relegationChange;
  promotionTierChange = tier.promotionChange;
}

void PVPChangeTierPopupController::CheckForRecords() {
  isNewRecordHighestPosition = false;
  isNewRecordMostWins = false;
  if (currentHighestPosition < previousHighestPosition || previousHighestPosition == 0) {
    SharedManager::SetpreviousHighestPosition(currentHighestPosition);
    SharedManager::SetpreviousHighestPositionLeague(currentHighestPositionLeague);
    isNewRecordHighestPosition = currentHighestPosition >= 1;
  } else if (currentHighestPosition == previousHighestPosition &&
             currentHighestPositionLeague > previousHighestPositionLeague) {
    SharedManager::SetpreviousHighestPositionLeague(currentHighestPositionLeague);
    isNewRecordHighestPosition = currentHighestPosition >= 1;
  } else {
    currentHighestPosition = SharedManager::previousHighestPosition();
    currentHighestPositionLeague = SharedManager::previousHighestPositionLeague();
  }
  if (currentMostWins > previousMostWins) {
    SharedManager::SetpreviousMostWins(currentMostWins);
    SharedManager::SetpreviousMostWinsLeague(currentMostWinsLeague);
    isNewRecordMostWins = currentMostWins >= 1;
  } else if (currentMostWins == previousMostWins && currentMostWinsLeague > previousMostWinsLeague) {
    SharedManager::SetpreviousMostWinsLeague(currentMostWinsLeague);
    isNewRecordMostWins = currentMostWins >= 1;
  } else {
    currentMostWins = SharedManager::previousMostWins();
    currentMostWinsLeague = SharedManager::previousMostWinsLeague();
  }
}

}  // namespace Quenthal
