#pragma once
// The league-result popup, the second screen that closes a league period:
// it compares the league of the finished period (the stored "lastTier") with
// the league the server reports now and decides promotion, relegation or
// stay, fills the player's rank meter and checks the two all-time records
// (best position, most wins in one period). Its set-up hooks the back action,
// hides the tap-to-continue button, has its animation prepare the screen from
// the result and starts that entrance at once, so the popup manager's
// on-shown step starts nothing. Without an animation beside it (a bare
// screen in tests) the entrance is the shared entrance time.
// Once the entrance is over a tap (or the back key) closes it: "endLeague"
// is cleared, the hub's PvP button refreshed and the PvP screen opened.
// Main thread.

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Tween.h"
#include "screens/ScreenStandIn.h"
#include "screens/league/PVPChangeTierPopupTweens.h"

namespace Engine {
class UIItem;
}  // namespace Engine

namespace Quenthal {

class PopupController;

class PVPChangeTierPopupController final : public ScreenController<PVPChangeTierPopupTweens> {
 public:
  enum class LeagueResult : int32_t { Relegation = 0, Stay = 1, Promotion = 2 };

  static constexpr const char* LastTierKey = "lastTier";
  static constexpr const char* EndLeagueKey = "endLeague";
  static constexpr int32_t HighestLeague = 14;
  static constexpr float HideSeconds = 0.35f;

  // ---- Set by the template ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<::Engine::UIItem> buttonHidePopup;

  // Set by the debug menu: the next opening shows a relegation from league 3
  // to 2 and clears it.
  static inline bool debug = false;

  void Setup(int32_t positionInLeague, int32_t playersInLeague, int32_t score);
  void SetupLeagueInformations(int32_t positionInLeague, int32_t playersInLeague, int32_t score);
  void TranslateLeagueToTier();
  void CheckForRecords();
  // The localized name of the league the result points at.
  std::string GetLeagueName(LeagueResult result) const;
  void EnableButtonHidePopup();
  void SetupBack();
  void InitiateHidePopup();
  void HidePopup();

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

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind(bool bind);
  ::Engine::Tween entry_;
  ::Engine::LockToken closeLock_;
};

}  // namespace Quenthal
