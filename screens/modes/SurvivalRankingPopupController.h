#pragma once
// The leaderboard of one game-server highscore category: the tower's
// "survival:floor", the story's "story:lvl", the story reset's
// "master_level" and the events' "event". It lists the rows around the
// player or from the top, of the world or of the player's country, keeps
// the player's own row pinned in view and writes the player's rank.
//
// Rules it keeps:
//   - the first request goes out at the entrance's end, each one 0.21 s of
//     real time after the list was cleared;
//   - while a request is pending (`refresh`) both toggles are ignored; a
//     failed request keeps it set until a later one succeeds;
//   - once closing (`hide`) a later reply builds no rows; one that comes
//     after the screen is gone is dropped.
// `instance` is set at creation and reads null once the screen is gone.
// Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"
#include "state/Ranking.h"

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
class SurvivalRankingPopupController;

// In: the close button and the panel drop in while they grow from 0.7 and
// the overlay darkens; the end asks for the first rows, switches the touch
// input on, gives back the request's levels, runs the callback and marks
// the first PvP entry as seen. Out: both go back up and shrink, the overlay
// clears; the end runs the callback. On unscaled time.
class SurvivalRankingPopupTweens final : public ScreenTweens {
 public:
  static constexpr float HiddenScale = 0.7f;
  static constexpr const char* FirstEntryPvpKey = "firstEntryPvp";

  // ---- Set by the template ----
  ::Engine::Handle<SurvivalRankingPopupController> popupController;
  ::Engine::Handle<::Engine::Transform> containerRanking, buttonClose;
  ::Engine::Handle<::Engine::Sprite> overlay;
  float overlayAlpha = 0.75f;
  float sPosButtonClose = 40, ePosButtonClose = -39;
  float sPosContainerRanking = 500, ePosContainerRanking = 0;

  void PrepareScreen();
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
  void SeqOutButtonCloseFinished();
  void SeqOutContainerLeagueInformationsFinished();

 protected:
  void OnDestroy() override { run_.Kill(); }

 private:
  ::Engine::Sequence run_;
};

class SurvivalRankingPopupController final : public ScreenController<SurvivalRankingPopupTweens> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Action = ::Engine::Delegate<void()>;
  static constexpr float LoadWaitSeconds = 0.21f;
  static constexpr float RowStep = 35.79f;
  static constexpr float RowTop = -5;
  static constexpr float PinnedLowest = -338;
  static constexpr float ViewLength = 365;
  static constexpr int32_t PictureResolution = 64;
  static constexpr int32_t PicturesBuffer = 25;
  static constexpr float HideSeconds = 0.35f;
  static constexpr float FarFromView = 400;
  static constexpr const char* EventCategory = "event";

  static SurvivalRankingPopupController* instance() { return instance_.Get(); }

  // ---- Set by the template ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<::Engine::UIItem> buttonClose, globalRankButton, topRankButton;
  // Each toggle's two looks: the world toggle's [0] shows on the world board,
  // [1] on the country's; the top toggle's [0] around the player, [1] from the top.
  ::Engine::Handle<::Engine::GameObject> globalRankButtonStates[2];
  ::Engine::Handle<::Engine::GameObject> topRankButtonStates[2];
  ::Engine::Handle<::Engine::Transform> playersContainer;
  std::string playerPrefab;
  ::Engine::Handle<::Engine::UIScrollArea> playersScrollableArea;
  ::Engine::Handle<RankingEntry> me;
  ::Engine::Handle<Label> yourRank;
  ::Engine::Handle<::Engine::GameObject> loading;

  // ---- State ----
  std::vector<::Engine::Handle<::Engine::Transform>> rows;
  ::Engine::Handle<::Engine::Transform> me_clone;
  bool topRanking = false;
  bool worldRank = true;
  std::string category = "survival:floor";
  std::vector<OPLUX::Ranking> rankings;
  std::optional<OPLUX::Ranking> userRanking;
  int32_t amount = -1;
  bool hide = false;
  bool refresh = false;

  void Setup(const std::string& category);
  void SetupBack();
  void SetDefaultButtons();
  void FinishSetup() { RefreshRank(); }
  void RefreshRank();
  void GetRankingListSuccesful(const OPLUX::GetRankingsArgs& args);
  void SetRank();
  void HideYourRank();
  void ClearEntries();
  void GlobalRankButton();
  void TopRankButton();
  void InitiateHidePopup() { InitiateHidePopup(Action{}); }
  void InitiateHidePopup(Action callback);
  void HidePopup();
  void PinMe();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Bind(bool bind);
  ::Engine::Routine Load();
  ::Engine::Routine ShowYourRank(std::string rankText);
  void ShowToggleLooks();

  static inline ::Engine::Handle<SurvivalRankingPopupController> instance_;
  ::Engine::RoutineHandle load_;
  ::Engine::RoutineHandle yourRank_;
  ::Engine::Sequence yourRankTween_;
  ::Engine::LockToken closeLock_;
};

}  // namespace Quenthal
