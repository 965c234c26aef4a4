/*
 * Decides which day of the clan war the view shows and fills its labels and line entries to match.
 * Setup derives that day from the week's information and the clan's battleground, and runs on
 * opening, on the clan manager's update and from the answers to requests. Beside it a one-second
 * tick counts down the timer and, while a countdown key is set, the day label, and asks for the
 * battleground as it goes. Request answers reach the view through a handle, so they leave it alone
 * once it is gone.
 */
#include "screens/clans/ClanViewClanWarsController.h"

#include <fmt/format.h>

#include <cstdio>

#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/indicators/UILoadingIconTweens.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/StringFormat.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIItem.h"
#include "net/server/MultiplayerState.h"
#include "net/server/api/OPLUXRequest.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanPopupTweens.h"
#include "screens/clans/ClanWarsEntryController.h"
#include "screens/clans/RequestManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using State = ClanViewClanWarsController::ClanWarsState;
constexpr int32_t kDaySeconds = 86400;

// Used for the log line alone; whatever is not one of the two day states reads as "Waiting".
const char* StateName(State state) {
  switch (state) {
    case State::Preparation: return "Preparation";
    case State::Fights: return "Fights";
    default: return "Waiting";
  }
}

// Takes null, so the result of a label handle's Get() can be passed straight in.
bool IsLive(const ::Engine::Behaviour* part) { return part && part->IsActiveAndEnabled(); }

void SetShown(const ::Engine::Handle<ClanViewClanWarsController::Label>& label, bool shown) {
  if (auto* l = label.Get()) l->GetGameObject()->SetActive(shown);
}

// On a preparation day the fights open after the next day too.
int32_t SecondsToFights(int32_t left, int32_t week) { return week % 2 == 1 ? left + kDaySeconds : left; }

}  // namespace

// Null while the week's information is not there. Each method fetches the pointer again and tests
// it before reading the week.
const OPLUX::GetApplicationInfoArgs::TwoPhaseClanWarsInfo* ClanViewClanWarsController::twoPhaseClanWarsInfo() {
  return RequestManager::GetTwoPhaseClanWarsInfo();
}

// The tick is registered under its name here because StartTimer and StopTimer address it by that
// name, and OnEnable already starts it.
ClanViewClanWarsController::ClanViewClanWarsController() {
  ClanViewType = ClanContentView::ClanWars;
  RegisterInvocable(TimerInvoke, &ClanViewClanWarsController::InvokeTimer);
}

// The narrower the screen, the larger the shift: 4:3 (1.33) gives 85, 16:10 (1.6) falls under the
// 1.61 bound and gives 50, 16:9 (1.78) gives 0.
float ClanViewClanWarsController::ContentXForAspect(float aspect) {
  if (aspect <= 1.5f) return 85;
  if (aspect <= 1.61f) return 50;
  return 0;
}

void ClanViewClanWarsController::Start() {
  const int height = ::Engine::Screen::Height();
  // A height of zero would make the aspect a division by zero, so the container then stays where
  // it is.
  if (auto* content = viewContainer.Get(); content && height > 0) {
    ::Engine::Vector3 at = content->LocalPosition();
    content->SetLocalPosition(
        {ContentXForAspect(static_cast<float>(::Engine::Screen::Width()) / static_cast<float>(height)), 0, at.z});
  }
}

// The countdown starts here without waiting for Setup, which restarts it once there is a day to
// show. Whatever is bound here has to be undone in OnDisable.
void ClanViewClanWarsController::OnEnable() {
  Bind(true);
  ClanManager::MyClanWarsUpdate += Callback::Bind(this, &ClanViewClanWarsController::Refresh);
  StartTimer();
}

void ClanViewClanWarsController::OnDisable() {
  Bind(false);
  ClanManager::MyClanWarsUpdate -= Callback::Bind(this, &ClanViewClanWarsController::Refresh);
  StopTimer();
}

void ClanViewClanWarsController::Bind(bool bind) {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (ClanViewClanWarsController::*)()> buttons[] = {
      {&showEnemyClan, &ClanViewClanWarsController::ShowEnemyClan},
      {&showInfo, &ClanViewClanWarsController::ShowInfo},
      {&showLastSeason, &ClanViewClanWarsController::ShowLastSeason}};
  ::Engine::BindClicks(this, buttons, bind);
}

// Passing true lets a failed battleground request open its popup; the update event goes through
// Refresh, which passes false.
void ClanViewClanWarsController::Show(Callback callback) {
  ClanView::Show(std::move(callback));
  Setup(true);
}

// The icon is dealt with before the base class hides the view: HideLoadingIcon ignores an icon
// that is not active in the hierarchy, so it could do nothing under an inactive view.
void ClanViewClanWarsController::Hide(Callback callback) {
  HideLoadingIcon();
  ClanView::Hide(std::move(callback));
}

void ClanViewClanWarsController::FadeLoadingIn() {
  ::Engine::GameObject* icon = loading.Get();
  // Setup may run several times while data is missing; an icon already showing is left alone so
  // its tween does not start over.
  if (!icon || icon->ActiveInHierarchy()) return;
  icon->SetActive(true);
  if (auto* tweens = icon->GetComponent<UILoadingIconTweens>()) tweens->ShowLoadingTween(true);
}

void ClanViewClanWarsController::HideLoadingIcon() {
  ::Engine::GameObject* icon = loading.Get();
  if (!icon || !icon->ActiveInHierarchy()) return;
  // A fade needs a running tween component; without one the icon is simply switched off.
  if (auto* tweens = icon->GetComponent<UILoadingIconTweens>(); tweens && tweens->IsActiveAndEnabled())
    tweens->HideLoading({});
  else
    icon->SetActive(false);
}

// Works in two stages: first the state is derived, requesting the battleground if only that is
// missing, then the view is laid out for it. Waiting is the starting value, and it stays unless
// both pieces of data are present and agree on the week.
void ClanViewClanWarsController::Setup(bool show) {
  const auto* info = twoPhaseClanWarsInfo();
  const OPLUX::GetClanBattlegroundArgs* record = ClanManager::getClanBattlegroundArgs.get();
  for (auto* button : {showInfo.Get(), showLastSeason.Get()})
    if (button) button->GetGameObject()->SetActive(info != nullptr);

  State state = State::Waiting;
  if (info && record) {
    if (ClanManager* clans = ClanManager::Instance()) clans->RefreshClanWars(false);
    HideLoadingIcon();
    // With both at week 7 the remainder is 1 and it is a preparation day; with both at week 8 it
    // is a fight day. A battleground of week 7 while the information says 8 belongs to the day
    // before, so the state stays Waiting.
    if (record->currentWeek == info->week) state = info->week % 2 == 1 ? State::Preparation : State::Fights;
  } else {
    FadeLoadingIn();
    if (auto* bar = leftBarContainer.Get()) bar->GetGameObject()->SetActive(info != nullptr);
    // Nothing is requested while the week's information is missing, since the failure handler
    // needs the week as well.
    if (!record && info) {
      ::Engine::Handle<ClanViewClanWarsController> self(this);
      RequestManager::GetClanBattleground(
          RequestManager::Callback<OPLUX::GetClanBattlegroundArgs>([self, show](const OPLUX::GetClanBattlegroundArgs&) {
            // Setup runs again only if the record has really been stored. Without this test it
            // would find none, send the request again and could go round endlessly.
            if (ClanViewClanWarsController* view = self.Get(); view && ClanManager::getClanBattlegroundArgs)
              view->Setup(show);
          }),
          RequestManager::RequestFailure(
              [self, show](OPLUX::ErrorType type, const std::string& message, const OPLUX::OPLUXRequest&) {
                if (ClanViewClanWarsController* view = self.Get()) view->BattlegroundUnavailable(show, type, message);
              }));
    }
  }
  clanWarsState = state;
  ::Orvandel::Log::Info(fmt::format("Clan wars: {}, week {}", StateName(state), info ? info->week : 0));

  if (state == State::Waiting) {
    // Switching the entries off also prepares their return: the next day state finds them inactive
    // and plays the entrance.
    for (const auto& entry : clanWarsEntry)
      if (auto* e = entry.Get()) e->GetGameObject()->SetActive(false);
    if (Label* vs = vsLabel.Get()) vs->SetText("ID_WAITING");
    SetDayLabel("ID_WAITING");
    if (auto* button = showEnemyClan.Get()) button->SetEnabled(false);
    SetShown(characterCounterLabel, false);
    return;
  }

  ClanPopupController* popup = ClanPopupController::Instance();
  ClanPopupTweens* popupTweens = popup ? popup->tweensController.Get() : nullptr;
  bool broughtBack = false;
  for (const auto& entry : clanWarsEntry) {
    auto* e = entry.Get();
    // Entries already on are skipped, so a plain refresh of a running day does not replay the
    // entrance.
    if (!e || e->GetGameObject()->ActiveSelf()) continue;
    e->GetGameObject()->SetActive(true);
    broughtBack = true;
  }
  // One run of the lines' entrance covers them all: each start resets every part.
  if (broughtBack && popupTweens) popupTweens->ShowLinesInfo();
  // The record cannot be null from here on, because a state other than Waiting is set only when it
  // was found.
  if (auto* vs = vsLabel.Get()) vs->SetTextDirectly(VARNPopupManager::Localized("ID_VS_CLAN"), record->enemyClanName);
  if (auto* button = showEnemyClan.Get()) button->SetEnabled(true);
  // Must come before the counter below, which shows the size of the map this call rebuilds.
  FindMyHero();
  if (state == State::Fights) {
    SetShown(characterCounterLabel, false);
    SetDayLabel("ID_FIGHT_DAY");
  } else {
    // The counter shows while fewer than three lines hold a hero of the player: with two it reads
    // 2, with three it disappears.
    SetShown(characterCounterLabel, myHero.size() < 3);
    if (auto* counter = characterCounterLabel.Get()) counter->SetParameter(0, std::to_string(myHero.size()));
    SetDayLabel("ID_PREPARATION_DAY");
  }
  for (size_t i = 0; i < clanWarsEntry.size(); ++i) {
    ClanWarsEntryController* e = clanWarsEntry[i].Get();
    if (!e) continue;
    const std::string line = std::to_string(i);
    // The server's map is keyed by the line number as text, so entry 0 looks up "0". A line nobody
    // has entered yet is missing from the map and is handed on as null.
    auto found = record->linesInfo.find(line);
    e->Setup(this, state, line, found == record->linesInfo.end() ? nullptr : &found->second);
  }
  // Restarted so that the timer takes the current remaining time and the text that goes with this
  // week.
  StartTimer();
  auto* save = &VARNSaveLoadManager::Instance();
  // ShowInfo sets the flag itself, so later calls of Setup do not open the rules again.
  if (!save->GetBool(InfoShownKey, false)) ShowInfo();
}

void ClanViewClanWarsController::FindMyHero() {
  // The map is static and outlives the view; clearing it first means that a missing record leaves
  // it empty instead of keeping the heroes of an earlier day.
  myHero.clear();
  const OPLUX::GetClanBattlegroundArgs* record = ClanManager::getClanBattlegroundArgs.get();
  if (!record) return;
  const std::string& me = OPLUX::OPLUXRequests::playerID();
  for (const auto& [line, entries] : record->linesInfo)
    for (const OPLUX::LineInfo& entry : entries)
      // A second entry of the player on one line is the server's slip: the first one stands.
      if (entry.playerId == me) myHero.emplace(line, static_cast<EnumClass>(entry.heroType));
}

// ---- countdown ------------------------------------------------------------------------

void ClanViewClanWarsController::StartTimer() {
  // Cancelling first keeps a single tick running, however often Setup and OnEnable come here. Two
  // of them would count the seconds down twice as fast.
  StopTimer();
  currentTime = OPLUX::MultiplayerState::remainingDayTime;
  const auto* info = twoPhaseClanWarsInfo();
  if (Label* timer = timerLabel.Get()) {
    const char* key = !info || currentTime < 1 ? "ID_WAITING" : info->week % 2 == 1 ? "ID_NEXT_PHASE" : "ID_CLAN_REMAINING_TIME_X";
    timer->SetText(key);
    // Has to follow SetText: with one second left it replaces the key chosen above by
    // "ID_WAITING", which the opposite order would undo.
    SetTimeToEnd(currentTime, timer);
  }
  UpdateDayLabel();
  InvokeRepeating(TimerInvoke, 0, 1);
}

void ClanViewClanWarsController::StopTimer() { CancelInvoke(TimerInvoke); }

void ClanViewClanWarsController::InvokeTimer() {
  // The count may go below zero until the next StartTimer; TimeToEndText gives no text for such
  // values.
  --currentTime;
  // An inactive label is skipped, but the seconds go on counting, so it is right again at the
  // first tick after it returns.
  if (Label* timer = timerLabel.Get(); IsLive(timer)) SetTimeToEnd(currentTime, timer);
  UpdateDayLabel();
  ::Engine::Handle<ClanViewClanWarsController> self(this);
  RequestManager::GetClanBattlegroundAuto(
      RequestManager::Callback<OPLUX::GetClanBattlegroundArgs>([self](const OPLUX::GetClanBattlegroundArgs&) {
        if (ClanViewClanWarsController* view = self.Get()) view->Setup(true);
      }));
}

void ClanViewClanWarsController::UpdateDayLabel() {
  Label* day = dayNameLabel.Get();
  const auto* info = twoPhaseClanWarsInfo();
  // An empty key means the label shows a plain day name, which must not be overwritten by a time.
  if (!IsLive(day) || !info || dayCountdownKey_.empty()) return;
  // In an odd week a day is added: with 3600 seconds left the label counts 90000 and reads "1d
  // 1h".
  SetTimeToEnd(SecondsToFights(currentTime, info->week), day);
  // Once it reads "waiting" the day label is no longer counted down.
  if (day->LocalizedStringKey() == "ID_WAITING") dayCountdownKey_.clear();
}

// Dropping the countdown key is what keeps the next tick from treating the new text as a
// countdown.
void ClanViewClanWarsController::SetDayLabel(const char* key) {
  dayCountdownKey_.clear();
  if (Label* day = dayNameLabel.Get()) day->SetText(key);
}

std::string ClanViewClanWarsController::TimeSlotText(const char* key) {
  std::string text = VARNPopupManager::Localized(key);
  // A text without a slot for the time (the shop's "available in" prefix) gets the time after it.
  if (text.find("{0}") == std::string::npos) text += " {0}";
  return text;
}

// Units come from whole division, and the first one that is large enough decides the form: 93784
// seconds give "1d 2h", 7384 give "2h 3m", 150 give "2m". Zero and negative counts pass no test
// and return false with an empty text.
bool ClanViewClanWarsController::TimeToEndText(int32_t seconds, char (&text)[32]) {
  const int32_t d = seconds / kDaySeconds, h = seconds / 3600 % 24, m = seconds / 60 % 60, s = seconds % 60;
  if (d >= 1) return std::snprintf(text, sizeof text, "%dd %dh", d, h) > 0;
  if (h >= 1) return std::snprintf(text, sizeof text, "%dh %dm", h, m) > 0;
  if (m > 1) return std::snprintf(text, sizeof text, "%dm", m) > 0;
  if (s >= 2) return std::snprintf(text, sizeof text, "%ds", s) > 0;
  text[0] = '\0';
  return false;
}

// When there is no time to write the key itself changes, and UpdateDayLabel reads that key back to
// end its countdown.
void ClanViewClanWarsController::SetTimeToEnd(int32_t seconds, Label* label) {
  if (!label) return;
  char text[32];
  if (TimeToEndText(seconds, text))
    label->SetParameter(0, text);
  else
    label->SetText("ID_WAITING");
}

void ClanViewClanWarsController::BattlegroundUnavailable(bool show, OPLUX::ErrorType type,
                                                         const std::string& message) {
  const auto* info = twoPhaseClanWarsInfo();
  const char* key = nullptr;
  // Only these two codes, found inside the message of an OPLUX error, have a text of their own.
  // Other failures return below without touching the label or the icon.
  if (type == OPLUX::ErrorType::OPLUX && message.find("CW14") != std::string::npos) key = "ID_AVAILABLE_IN";
  if (type == OPLUX::ErrorType::OPLUX && message.find("CW15") != std::string::npos) key = "ID_OPPOSING_CLAN_DISSOLVED";
  if (!key || !info) return;
  const std::string when = UnavailableTimeText(OPLUX::MultiplayerState::remainingDayTime, info->week);
  if (show)
    if (VARNPopupManager* popups = VARNPopupManager::Instance())
      popups->ShowInformationPopup(VARNPopupManager::Localized("ID_CLAN_WARS"),
                                   ::Engine::Format(TimeSlotText(key), when),
                                   VARNPopupManager::Localized("ID_OK"), {}, {}, {}, true, false);
  if (Label* day = dayNameLabel.Get()) {
    day->SetTextDirectly(TimeSlotText(key), when);
    // Set directly and after the text, because SetDayLabel would clear it. From now on each tick
    // renews the time in the label's slot.
    dayCountdownKey_ = key;
  }
  HideLoadingIcon();
}

// Unlike TimeToEndText this always yields a text and stops at minutes. With 5400 seconds left an
// even week gives "1h 30m", while an odd one adds a day and gives "1d 1h"; 600 seconds in an even
// week give "10m".
std::string ClanViewClanWarsController::UnavailableTimeText(int32_t dayLeft, int32_t week) {
  const int32_t left = SecondsToFights(dayLeft, week);
  const int32_t d = left / kDaySeconds, h = left / 3600 % 24, m = left / 60 % 60;
  if (d >= 1) return fmt::format("{}d {}h", d, h);
  return h == 0 ? fmt::format("{}m", m) : fmt::format("{}h {}m", h, m);
}

// ---- buttons -------------------------------------------------------------------------

void ClanViewClanWarsController::ShowEnemyClan() {
  const OPLUX::GetClanBattlegroundArgs* record = ClanManager::getClanBattlegroundArgs.get();
  if (!record) return;
  // Input and back key are held before the request goes out. Both the answer and the failure must
  // release the two tokens, or the screen would stay blocked.
  enemyClanInput_ = SharedManager::HoldUiInputOff("clan wars: enemy clan");
  enemyClanBack_ = VARNBackButtonManager::Hold("clan wars: enemy clan", true);
  ::Engine::Handle<ClanViewClanWarsController> self(this);
  RequestManager::GetClanRequest(
      record->enemyClanId, RequestManager::Callback<OPLUX::Clan>([self](const OPLUX::Clan& clan) {
        ClanViewClanWarsController* view = self.Get();
        if (!view) return;
        // Released before the popup opens, so that it does not come up with the input still held.
        view->enemyClanInput_.Release();
        view->enemyClanBack_.Release();
        if (VARNPopupManager* popups = VARNPopupManager::Instance())
          popups->ShowClanInfoPopup(std::make_shared<OPLUX::Clan>(clan), {}, false);
      }),
      RequestManager::RequestFailure([self](OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&) {
        if (ClanViewClanWarsController* view = self.Get()) {
          view->enemyClanInput_.Release();
          view->enemyClanBack_.Release();
        }
      }));
}

void ClanViewClanWarsController::ShowInfo() {
  if (!VARNPopupManager::Instance()) return;
  // Marked before the popup is queued, so a Setup running in between does not queue it twice.
  // Without a popup manager the method has already returned and the flag stays unset for a later
  // try.
  VARNSaveLoadManager::Instance().SetBool(InfoShownKey, true);
  QueueHoldingBackKey("clan wars: rules", [](VARNPopupManager& popups) { popups.ShowClanWarsInfo("terms"); });
}

void ClanViewClanWarsController::ShowLastSeason() {
  QueueHoldingBackKey("clan wars: last season",
                      [](VARNPopupManager& popups) { popups.ShowClanWarsInfo("last_season"); });
}

}  // namespace Quenthal
