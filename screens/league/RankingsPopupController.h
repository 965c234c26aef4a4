#pragma once
// The rankings screen: the game server's boards of players, global or of the
// player's country, by trophies or power, for the player's total or one hero
// class, from the top (with arrows against an older snapshot kept on the
// device) or around the player. The player's own row stays pinned in view
// and, after a load, the player's rank is written in its label.
//
// Rules it keeps:
//   - every load waits 0.21 s of real time first; the same board (suffix and
//     window) is asked for again only after 1,800 s within one opening;
//   - a board's snapshot rotates at most once per 1,800 s, in top mode only;
//   - while a load runs (`refresh`) every choice is ignored; a failed request
//     keeps it set until the next load or the close (the client reports it);
//   - once closing (`hide`), replies that arrive later are not drawn.
// `instance` is set at creation and reads null once the screen is gone.
// Main thread.

#include <cstdint>
#include <map>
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
class RankingsPopupController;
class UICharactersSelector_Rankings;

// The screen's motion. In: the close button and the rankings container drop
// in from above while they grow from 0.7 and the overlay darkens; the end
// loads the first board and gives back one back-key level. Out: both go back
// up and shrink and the overlay clears; the end hides the screen. Parts the
// template lacks are skipped. On unscaled time.
class RankingsPopupTweens final : public ScreenTweens {
 public:
  static constexpr float HiddenScale = 0.7f;

  // ---- Set by the template ----
  ::Engine::Handle<RankingsPopupController> popupController;
  ::Engine::Handle<::Engine::Transform> buttonClose, containerRankingsView;
  ::Engine::Handle<::Engine::Sprite> overlay;
  float overlayAlpha = 0.75f;
  float sPosButtonClose = 40, ePosButtonClose = -36;
  float sPosContainerRankingsView = 530, ePosContainerRankingsView = 0;

  void PrepareScreen();
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});

 protected:
  void OnDestroy() override;

 private:
  void InPopup(Callback callback);
  void OutPopup(Callback callback);
  ::Engine::Sequence run_;
};

class RankingsPopupController final : public ScreenController<RankingsPopupTweens> {
 public:
  static constexpr const char* categoryTrophiesName = "heroes:trp";
  static constexpr const char* categoryPowerName = "heropow:highest";
  static constexpr const char* LastUpdateKey = "LUR";
  static constexpr const char* LastRotationKey = "LUP";
  static constexpr const char* CurrentPositionsKey = "CPR";
  static constexpr const char* LastPositionsKey = "LPR";
  static constexpr float LoadWaitSeconds = 0.21f;
  // A board loaded (or rotated) this long ago, in seconds, or less stays.
  static constexpr int64_t CacheSeconds = 1800;
  static constexpr float RowStep = 35.79f;
  static constexpr float RowTop = -5;
  static constexpr float PinnedLowest = -338;
  static constexpr int32_t PictureResolution = 64;
  static constexpr int32_t PicturesBuffer = 25;
  static constexpr float HideSeconds = 0.35f;
  static constexpr float FarFromView = 400;
  using Label = Orvandel::Localization::TextMeshOutline;
  using Action = ::Engine::Delegate<void()>;
  // A choice button's two looks: element 0 the chosen one, 1 the other (for
  // the top button: 0 while top mode is off, 1 while on).
  struct ButtonStates {
    ::Engine::Handle<::Engine::GameObject> chosen, notChosen;
    void Show(bool first) const;
  };

  static RankingsPopupController* instance() { return instance_.Get(); }

  // ---- Set by the template ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<UICharactersSelector_Rankings> charactersSelectorRankings;
  ::Engine::Handle<::Engine::UIItem> buttonClose, globalRankButton, localRankButton, totalTrophiesRankButton,
      heroesTrophiesRankButton, totalPowerRankButton, heroesPowerRankButton, topRankButton;
  ButtonStates globalRankButtonStates, localRankButtonStates, totalTrophiesRankButtonStates,
      heroesTrophiesRankButtonStates, totalPowerRankButtonStates, heroesPowerRankButtonStates, topRankButtonStates;
  ::Engine::Handle<::Engine::Transform> playersContainer;
  std::string playerPrefab;
  ::Engine::Handle<::Engine::UIScrollArea> playersScrollableArea;
  ::Engine::Handle<RankingEntry> me;
  ::Engine::Handle<Label> yourRank, topLabel;
  ::Engine::Handle<::Engine::GameObject> loading;

  // ---- State ----
  std::string category;
  bool globalRank = true;
  bool summaryRank = true;
  bool topRanking = false;
  std::optional<std::string> lastSufix;
  bool lastTopRanking = true;
  bool refresh = false;
  bool hide = false;
  std::vector<OPLUX::Ranking> rankings;
  std::optional<OPLUX::Ranking> userRanking;
  std::map<std::string, int32_t> lastPositionsInLeague;
  // The rows of the board shown, in list order.
  std::vector<::Engine::Handle<::Engine::Transform>> rows;
  ::Engine::Handle<::Engine::Transform> me_clone;
  // The rank text the label shows once written; empty while hidden.
  std::string yourRankText;

  // "True"/"False", then "T" or the class number, then the category.
  std::string sufix() const;
  // The hero class chosen in the selector (0 before it has one).
  int32_t SelectedClass() const;

  void Setup();
  void SetDefaultButtons();
  void FinishSetup() { RefreshRank(); }
  void RefreshRank();
  void GetRankingListSuccesful(const OPLUX::GetRankingsArgs& args);
  void SaveLastRank(const OPLUX::GetRankingsArgs& args);
  void LoadLastRank();
  void SetRank();
  ::Engine::Routine ShowYourRank(std::string rankText);
  void HideYourRank();
  void ClearEntries();
  void PinMe();
  // Rows outside the board's window stop drawing.
  void BandRows();
  void SetupBack();
  void InitiateHidePopup() { InitiateHidePopup(Action{}); }
  void InitiateHidePopup(Action callback);
  void HidePopup();
  // Each choice button shows its chosen or other look by the current choice.
  void ShowChoiceLooks();

  // The choice buttons.
  void OnGlobalRank();
  void OnLocalRank();
  void OnTotalTrophies();
  void OnHeroesTrophies();
  void OnTotalPower();
  void OnHeroesPower();
  void OnTopRank();
  // A hero-class button of the selector: a new class loads its board.
  void OnClassChosen();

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
  void RequestStep();
  void ChooseMeasure(bool summary, const char* measure);

  static inline ::Engine::Handle<RankingsPopupController> instance_;
  // Hidden rows of earlier boards, taken again before new ones are built.
  std::vector<::Engine::Handle<::Engine::Transform>> spareRows_;
  ::Engine::RoutineHandle load_;
  ::Engine::RoutineHandle yourRank_;
  ::Engine::Sequence yourRankTween_;
  ::Engine::LockToken closeLock_;
};

}  // namespace Quenthal
