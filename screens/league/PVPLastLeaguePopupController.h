#pragma once
// The ended league's standings: the league group the player left, asked for
// by weeks ago once the entrance ends, with the promotion and relegation
// lines between its rows, and the player's final position, the group's size
// and the player's score kept for the league-result popup. The current
// position snapshot becomes the last one, so the PvP screen's arrows compare
// with the ended period. `rankRequested` marks that the standings were asked
// for. Main thread.

#include <cstdint>
#include <vector>

#include "screens/ScreenStandIn.h"
#include "screens/league/PVPMainViewPopupController.h"

namespace OPLUX {
struct GetRankingsArgs;
}

namespace Quenthal {

class PVPLastLeaguePopupTweens final : public ScreenTweens {
 public:
  // In ends with the controller's UpdateRank, then the callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

class PVPLastLeaguePopupController final : public ScreenController<PVPLastLeaguePopupTweens> {
 public:
  using GroupItem = PVPMainViewPopupController::GroupItem;

  // Server week minus the week of the last league result, as 1 to 3.
  static int32_t WeeksAgo(int32_t serverWeek, int32_t lastLeagueWeek);

  // Asks for the ended league's standings.
  void UpdateRank();
  void GetLeagueListSuccesful(const OPLUX::GetRankingsArgs& args);
  void SaveLastRank();
  void LoadLastRank();

  bool rankRequested = false;
  bool hide = false;
  // The rows and lines of the standings, in display order.
  std::vector<GroupItem> placedKinds;
  // For the league-result popup: 0 until the player's row is found.
  int32_t positionInLeague = 0;
  int32_t playersInLeague = 100;
  // The row's score truncated toward zero.
  int32_t score = 0;
  bool noData = false;

 protected:
  void Awake() override;
};

}  // namespace Quenthal
