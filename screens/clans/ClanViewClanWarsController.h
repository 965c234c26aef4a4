#pragma once
// The clan-wars view of the clan screen (the ClanWars entry). The server
// runs a war in alternating server days counted by its clan-wars week: an
// odd week is a preparation day, when members place heroes on the lines,
// an even week a fight day, when each fights his lines once. The view shows
// a day only with both the week's information and a battleground of that
// same week; anything else waits, with the loading icon while data is
// missing. It keeps the player's heroes on the lines (myHero, which the
// hero pickers read), counts down the day and opens the enemy clan's card,
// the rules (by itself at the first opening) and the last season.
// Main thread.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/RunWide.h"
#include "engine/math/Color.h"
#include "net/server/OPLUXTypes.h"
#include "net/server/models/GetApplicationInfoArgs.h"
#include "screens/clans/ClanView.h"

namespace Engine {
class Transform;
class UIItem;
}  // namespace Engine
namespace Orvandel::Localization {
class TextMeshOutline;
}
namespace OPLUX {
class OPLUXRequest;
}

namespace Quenthal {

class ClanWarsEntryController;

class ClanViewClanWarsController final : public ClanView {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  enum class ClanWarsState : int32_t { Preparation = 0, Fights = 1, Waiting = 2 };

  // Device preference: the rules popup has been opened from this view.
  static constexpr const char* InfoShownKey = "ClanWarsInfo";
  static constexpr const char* TimerInvoke = "InvokeTimer";

  // Clan-wars line name -> the class of the player's hero on that line.
  static inline std::map<std::string, EnumClass> myHero;
  // Put back to its start value by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{myHero};

  // One per line; line i is entry i, named i in decimal.
  std::vector<::Engine::Handle<ClanWarsEntryController>> clanWarsEntry;
  ClanWarsState clanWarsState = ClanWarsState::Waiting;
  ::Engine::Handle<::Engine::Transform> viewContainer, leftBarContainer;
  // The day label's countdown key, empty while it shows a plain day name.
  const std::string& DayCountdownKey() const { return dayCountdownKey_; }
  ::Engine::Handle<Label> timerLabel, vsLabel, characterCounterLabel, dayNameLabel;
  ::Engine::Handle<::Engine::UIItem> showEnemyClan, showInfo, showLastSeason;
  // Seconds left in the server day, counted down each second.
  int32_t currentTime = 0;
  ::Engine::Color blueColor{0.36f, 0.62f, 0.95f, 1}, redColor{0.92f, 0.3f, 0.3f, 1}, greenColor{0.4f, 0.85f, 0.35f, 1};

  ClanViewClanWarsController();

  void Show(Callback callback = {}) override;
  void Hide(Callback callback = {}) override;
  // On the clan manager's MyClanWarsUpdate.
  void Refresh() { Setup(false); }
  // Decides the day and sets every line up; `show` lets a missing enemy
  // clan be told in a popup (once per opening).
  void Setup(bool show);
  void FindMyHero();
  void StartTimer();
  void StopTimer();
  void InvokeTimer();
  // The time left as the label's parameter 0, the coarsest two units; under
  // two seconds the label's key turns "ID_WAITING" instead.
  static void SetTimeToEnd(int32_t seconds, Label* label);
  // SetTimeToEnd's text, empty where it writes none; for the label and the bench.
  static bool TimeToEndText(int32_t seconds, char (&text)[32]);
  // When the war opens, told while the enemy clan is missing: the day left,
  // and on a preparation day the next one too.
  static std::string UnavailableTimeText(int32_t dayLeft, int32_t week);
  void ShowEnemyClan();
  void ShowInfo();
  void ShowLastSeason();
  static const OPLUX::GetApplicationInfoArgs::TwoPhaseClanWarsInfo* twoPhaseClanWarsInfo();
  // viewContainer's x for a screen of this width over height.
  static float ContentXForAspect(float aspect);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind(bool bind);
  void BattlegroundUnavailable(bool show, OPLUX::ErrorType type, const std::string& message);
  void UpdateDayLabel();
  void SetDayLabel(const char* key);
  // A key's text with the slot {0} for the time.
  static std::string TimeSlotText(const char* key);
  void FadeLoadingIn();
  void HideLoadingIcon();
  // "ID_AVAILABLE_IN" or "ID_OPPOSING_CLAN_DISSOLVED" while the day label
  // counts down to the next war; empty otherwise.
  std::string dayCountdownKey_;
  // Held from the enemy clan's request until its answer.
  ::Engine::LockToken enemyClanInput_, enemyClanBack_;
};

}  // namespace Quenthal
