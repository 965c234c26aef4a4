#pragma once
// The PvP league screen: the player's league (badge, name, every league with
// its bonus), the week's count-down, the league group as a ranked list with
// the promotion and relegation lines and the player's own row pinned in
// view, the party that will fight, the fights left today (or the count-down
// to the daily reset, with its tooltip) and the Fight button, which starts
// the old 3v3 search. On opening it pays the league rewards the game server
// sent.
//
// Rules it keeps:
//   - the group is downloaded at most once per 900 s unless a fight, an
//     avatar or realm change, a league change or a fresh start asks for it;
//     the position snapshot rotates at most once per 900 s;
//   - once closing or the fight's search has begun (`hide`), replies that
//     arrive later are not drawn;
//   - league gold and diamonds are saved as they are paid and the pending
//     list is shortened in the same step, so a quit while a popup shows never
//     pays them twice;
//   - a failed download leaves the loading icon showing: the game-server
//     client handles the error.
// `instance` is set at creation and reads null once the screen is gone.
// Main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "balance/calculator/LeagueConfig.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Routine.h"
#include "screens/ScreenStandIn.h"
#include "screens/league/PVPMainViewPopupTweens.h"
#include "state/Ranking.h"

namespace Engine {
class GameObject;
class SlicedSprite;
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
struct PromotedToLeagueEventArgs;
class OPLUXRequest;
enum class ErrorType : int;
}  // namespace OPLUX

namespace Quenthal {

class DivisionEntry;
class PopupController;
class RankingEntry;
class UIObjectPositionToTextMesh;
class UIPartyFormationController;

class PVPMainViewPopupController final : public ScreenController<PVPMainViewPopupTweens> {
 public:
  using Action = ::Engine::Delegate<void()>;
  using Label = Orvandel::Localization::TextMeshOutline;

  static constexpr const char* LastUpdateLeagueKey = "lastUpdateLeague";
  static constexpr const char* LastUpdatePositionLeagueKey = "lastUpdatePositionLeague";
  static constexpr const char* CurrentPositionLeagueKey = "currentPositionLeague";
  static constexpr const char* LastPositionLeagueKey = "lastPositionLeague";
  static constexpr const char* LastTierKey = "lastTier";
  static constexpr const char* FirstEntryPvpKey = "firstEntryPvp";
  // A list downloaded this long ago (seconds) or less is drawn from the cache.
  static constexpr int64_t CacheSeconds = 900;
  // What the league's lines read while no server answers: the hub's PvP
  // line without a server time, this screen when its list cannot be had.
  static constexpr const char* OfflineTextKey = "ID_INTERNET_NOT_REACHABLE_SHORT";
  static constexpr const char* TimeLeftTextKey = "ID_LEAGUE_ENDS_IN";
  static constexpr float RowStep = 35.79f;
  static constexpr float RowTop = -5;
  static constexpr float PinnedLowest = -291.6f;
  static constexpr float DivisionStep = 110;
  // The leagues' scroll range is their rows' extent less this.
  static constexpr float DivisionsRangeShort = 291;
  // The leagues' window, in list units from the list's top: scrolled to its
  // end the list shows its last three rows whole, the highest of them right
  // under the window's top edge, and scrolled back the first row stands
  // whole below that edge.
  static constexpr float DivisionsWindowTop = 3 * DivisionStep - 10 - DivisionsRangeShort;
  static constexpr float DivisionsWindowBottom = -DivisionsRangeShort;
  static constexpr float DivisionsWindow = DivisionsWindowTop - DivisionsWindowBottom;
  static constexpr float HideSeconds = 0.35f;
  // Placed items further than this from 0 (world y) are dropped before the exit.
  static constexpr float FarFromView = 400;

  // One placed item of the group list, in display order.
  struct GroupItem {
    enum class Kind { Row, PromotionLine, RelegationLine };
    Kind kind = Kind::Row;
    // The row's place in the rankings; -1 for a line.
    int32_t row = -1;
    bool operator==(const GroupItem&) const = default;
  };
  // Where the two lines fall among the rows, for the player's league and
  // its promotion ranges (the first two count).
  static std::vector<GroupItem> PlaceGroupItems(const std::vector<OPLUX::Ranking>& rows,
                                                const std::vector<OPLUX::LeagueConfig::PromotionRange>& ranges,
                                                int32_t league);
  // "1d 1h", "1h 0m", "10m", "<1m"; empty (the clock hidden) for none or below 1.
  static std::string LeagueTimeLeftText(std::optional<int32_t> seconds);
  // "1h 02m", "2m 05s", "9s"; empty at 0.
  static std::string GameLimitResetText(int32_t seconds);

  static PVPMainViewPopupController* instance() { return instance_.Get(); }

  // ---- Set by the template ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<::Engine::UIItem> buttonClose, buttonFight, buttonGameLimitInfo;
  ::Engine::Handle<::Engine::Sprite> badge;
  ::Engine::Handle<Label> divisionName;
  ::Engine::Handle<::Engine::Transform> playersContainer;
  std::string playerPrefab, upPrefab, downPrefab, divisonInfoPrefab;
  ::Engine::Handle<::Engine::UIScrollArea> playersScrollableArea, divisionsScrollableArea;
  ::Engine::Handle<RankingEntry> me;
  ::Engine::Handle<::Engine::GameObject> clock;
  ::Engine::Handle<Label> timeToEnd;
  ::Engine::Handle<::Engine::GameObject> loading;
  ::Engine::Handle<::Engine::Transform> divisionsContainer;
  ::Engine::Handle<UIPartyFormationController> partyController;
  ::Engine::Handle<Label> labelRemainingFights;
  ::Engine::Handle<Label> labelRemainingFightsTimer;
  ::Engine::Handle<UIObjectPositionToTextMesh> labelRemainingFightsTimerPosToTm;
  ::Engine::Handle<::Engine::Transform> containerTooltipGameLimit;
  ::Engine::Handle<::Engine::SlicedSprite> spriteTooltipGameLimitBackgroundFrame, spriteTooltipGameLimitBackgroundInside;
  ::Engine::Handle<::Engine::Sprite> spriteTooltipGameLimitArrow;
  ::Engine::Handle<Label> labelTooltipGameLimitDesc;

  // ---- State ----
  std::vector<OPLUX::Ranking> rankings;
  // Every item placed in the group list (rows and lines), in display order.
  std::vector<::Engine::Handle<::Engine::Transform>> placedItems;
  std::vector<GroupItem> placedKinds;
  ::Engine::Handle<::Engine::Transform> me_clone;
  std::string currentGameLimitResetTime;
  bool isFightsAvailable = false;
  bool tooltipGameLimitActive = false;
  bool hide = false;

  void Setup();
  void FinishSetup();
  void UpdateRank();
  void GetLeagueListSuccesful(const OPLUX::GetRankingsArgs& args);
  // The league list could not be had: no loading for ever, the offline text.
  void LeagueListFailed(OPLUX::ErrorType type, const std::string& message, const OPLUX::OPLUXRequest& request);
  void SaveLastRank(const OPLUX::GetRankingsArgs& args);
  void LoadLastRank();
  void SetRank();
  void SetTimeToEnd(std::optional<int32_t> timeInSeconds);
  void StartFight();
  void HandlePromotedToLeague(const OPLUX::PromotedToLeagueEventArgs& obj);
  void InitiateHidePopup() { InitiateHidePopup(Action{}); }
  void InitiateHidePopup(Action callback);
  void HidePopup();
  void SetupBack();
  void ClearEntries();
  void TooltipGameLimitPrepare();
  void TooltipGameLimitShow();
  void TooltipGameLimitHide();
  void UpdateTimeToGameLimitReset();
  // The league-reward routine; waits across frames while a popup shows.
  ::Engine::Routine GetRewards();
  // The pinned row follows its real row.
  void PinMe();
  // Each league row learns where the leagues' window lies this frame.
  void BandDivisions();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Bind(bool bind);
  void OnFightSearchProceeds();
  ::Engine::Transform* Place(const std::string& prefab, int32_t index);

  static inline ::Engine::Handle<PVPMainViewPopupController> instance_;
  ::Engine::Sequence tooltip_;
  ::Engine::RoutineHandle rewards_;
  ::Engine::LockToken closeLock_;
};

}  // namespace Quenthal
