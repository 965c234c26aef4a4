#pragma once
// The ended league's standings: the badge and name of the league the player
// left, its group's final standings asked for by weeks ago once the entrance
// ends, with the promotion and relegation lines between the rows and the
// player's own row pinned in view. Next (or the back key) closes it and asks
// for the league-result popup with the player's final position, the group's
// size and the player's score. The current position snapshot becomes the
// last one, so the PvP screen's arrows compare with the ended period.
//
// Rules it keeps:
//   - a reply after a close request (`hide`) is not drawn;
//   - the Next button comes in with any reply, rows or none, and gives back
//     one back-key level; a failed request leaves the loading icon and no
//     Next (the queue sends it again, the client reports the error);
//   - without the player's row the result popup gets the last place and
//     score 0 (100 of 100 when no rows came).
// `instance` is set at creation and reads null once the screen is gone.
// `rankRequested` marks that the standings were asked for. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "net/server/requests/Request.h"
#include "screens/ScreenStandIn.h"
#include "screens/league/PVPLastLeaguePopupTweens.h"
#include "screens/league/PVPMainViewPopupController.h"

namespace Engine {
class GameObject;
class Sprite;
class Transform;
class UIItem;
class UIScrollArea;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace OPLUX {
struct GetRankingsArgs;
}

namespace Quenthal {

class PopupController;
class RankingEntry;

class PVPLastLeaguePopupController final : public ScreenController<PVPLastLeaguePopupTweens> {
 public:
  using GroupItem = PVPMainViewPopupController::GroupItem;
  using Label = Orvandel::Localization::TextMeshOutline;
  static constexpr float RowStep = 35.8f;
  static constexpr float LineStep = 35.79f;
  static constexpr float RowTop = -5;
  static constexpr float PinnedLowest = -255;
  static constexpr float HideSeconds = 0.35f;
  static constexpr float FarFromView = 400;

  // Server week minus the week of the last league result, as 1 to 3.
  static int32_t WeeksAgo(int32_t serverWeek, int32_t lastLeagueWeek);

  static PVPLastLeaguePopupController* instance() { return instance_.Get(); }

  // ---- Set by the template ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<::Engine::UIItem> buttonNext;
  ::Engine::Handle<::Engine::Sprite> badge;
  ::Engine::Handle<Label> divisionName;
  ::Engine::Handle<::Engine::Transform> playersContainer;
  std::string playerPrefab, upPrefab, downPrefab;
  ::Engine::Handle<::Engine::UIScrollArea> playersScrollableArea;
  ::Engine::Handle<RankingEntry> me;
  ::Engine::Handle<::Engine::GameObject> noDataPanel, loading;

  void Setup();
  void FinishSetup() { UpdateRank(); }
  // Asks for the ended league's standings.
  void UpdateRank();
  void GetLeagueListSuccesful(const OPLUX::GetRankingsArgs& args);
  // The request failed: the no-data panel and the Next button come in, so
  // the screen has a way on besides the back key.
  void BringInNextButton();
  void GetLeagueListFailed(OPLUX::ErrorType errorType, const std::string& error, const OPLUX::Request<>& request);
  void SaveLastRank();
  void LoadLastRank();
  void ClearEntries();
  void SetupBack();
  void InitiateHidePopup();
  // The out-animation's end: the hub's PvP button shows, the popup hides.
  void OutFinished();
  void HidePopup();
  void PinMe();
  // Items outside the standings' window stop drawing.
  void BandItems();

  bool rankRequested = false;
  bool hide = false;
  // The rows and lines of the standings, in display order.
  std::vector<GroupItem> placedKinds;
  std::vector<::Engine::Handle<::Engine::Transform>> placedItems;
  ::Engine::Handle<::Engine::Transform> me_clone;
  // For the league-result popup: 0 until the player's row is found.
  int32_t positionInLeague = 0;
  int32_t playersInLeague = 100;
  // The row's score truncated toward zero.
  int32_t score = 0;
  bool noData = false;
  // Rows of the standings arrived: without them the league-result popup is
  // told no position (0), and records none.
  bool standingsArrived = false;
  bool nextButtonBroughtIn = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void Bind(bool bind);
  ::Engine::Transform* Place(const std::string& prefab, int32_t index, float step);

  static inline ::Engine::Handle<PVPLastLeaguePopupController> instance_;
  ::Engine::LockToken closeLock_;
};

}  // namespace Quenthal
