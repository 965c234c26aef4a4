#pragma once
// The clan-wars information popup. "terms" shows the war's scoring rules
// from the server's clan-wars information (points for a won fight, for a
// fight with no match and for a won line); "last_season" loads the clan's
// last war and lists its members by score (then role, then name) with the
// lines won and lost and the clan's total, each won line adding its points.
// Without the clan-wars information it shows its template as it is and
// asks nothing. Main thread.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/json/JsonValue.h"
#include "engine/tween/Sequence.h"
#include "net/server/models/LastBattleResultsArgs.h"
#include "screens/ScreenStandIn.h"
#include "screens/clans/ClanWarsPopupClosing.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
class Transform;
class UIScrollArea;
}  // namespace Engine
namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ClanWarsInfoPopupController;
class RankingEntry;

class ClanWarsInfoPopupTweens final : public ScreenTweens {
 public:
  ::Engine::Handle<ClanWarsInfoPopupController> popupController;
  ::Engine::Handle<::Engine::Transform> container;
  ::Engine::Handle<::Engine::Sprite> overlay;
  float overlayAlpha = 0.75f, sPosContainer = 500, ePosContainer = 0;

  // In switches the touch input on, gives back the levels its request held,
  // runs the callback and marks the PvP screen's first visit as past; Out
  // hides the popup, then the callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});

 protected:
  void Awake() override;

 private:
  ::Engine::Sequence sequence_;
};

class ClanWarsInfoPopupController final : public ScreenController<ClanWarsInfoPopupTweens>,
                                          public ::Engine::SceneSingleton<ClanWarsInfoPopupController> {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using Results = OPLUX::GetLastBattleResultsArgs;
  using Callback = ::Engine::Delegate<void()>;
  static ClanWarsInfoPopupController* instance() { return Instance(); }
  static constexpr float kRowPitch = 30, kRowScale = 0.5f;

  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<Label> titleLabel, termsParam, lineWonLabel, lineLostLabel, resultLabel;
  ::Engine::Handle<::Engine::GameObject> termsContainer, lastSeasonContainer;
  std::vector<::Engine::Handle<RankingEntry>> entries;
  // The row template's resource path.
  std::string entryPrefab;
  ::Engine::Handle<::Engine::Transform> entriesContainer;
  ::Engine::Handle<::Engine::UIScrollArea> playersScrollableArea;
  ::Engine::Handle<::Engine::GameObject> loading;
  std::string category;

  void Setup(const std::string& shownCategory);
  void SetRank(const Results& results);
  void SetupBack();
  void InitiateHidePopup() { InitiateHidePopup({}); }
  void InitiateHidePopup(Callback callback);
  void HidePopup();
  void FinishSetup() {}

  // The points rules' text parsed; null when there is none or it is no JSON.
  static ::Engine::JsonValue PointsRules(const std::string* pointsConfig);
  // The rules' value of a key, as shown: a missing or non-number value is 0.
  static std::string PointsValue(const ::Engine::JsonValue& rules, const char* key);
  // The order of the last season's list.
  static std::vector<Results::ClanWarsUserData> Sorted(std::vector<Results::ClanWarsUserData> users);
  // The season's total: the members' scores and the won lines' points.
  static int64_t SeasonTotal(const Results& results, const ::Engine::JsonValue& rules);

 private:
  ClanWarsPopupClosing closing_;
};

}  // namespace Quenthal
