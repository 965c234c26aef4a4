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

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "screens/ScreenStandIn.h"
#include "state/Ranking.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace OPLUX {
struct GetRankingsArgs;
}

namespace Quenthal {

class RankingEntry;
class RankingsPopupController;
class UICharactersSelector_Rankings;

class RankingsPopupTweens final : public ScreenTweens {
 public:
  // In ends with one back-key unlock and the screen's first load, then the
  // callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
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

  static RankingsPopupController* instance() { return instance_.Get(); }

  // ---- Set by the template ----
  ::Engine::Handle<UICharactersSelector_Rankings> charactersSelectorRankings;
  ::Engine::Handle<::Engine::Transform> playersContainer;
  std::string playerPrefab;
  ::Engine::Handle<RankingEntry> me;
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
  void HideYourRank() { yourRankText.clear(); }
  void ClearEntries();
  void PinMe();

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
  void OnDestroy() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

 private:
  ::Engine::Routine Load();
  void RequestStep();
  void ChooseMeasure(bool summary, const char* measure);

  static inline ::Engine::Handle<RankingsPopupController> instance_;
  // Hidden rows of earlier boards, taken again before new ones are built.
  std::vector<::Engine::Handle<::Engine::Transform>> spareRows_;
  ::Engine::RoutineHandle load_;
  ::Engine::RoutineHandle yourRank_;
};

}  // namespace Quenthal
