/*
 * Shows a countdown taken from the event league and leads on to the event scene, the ranking and
 * the bonuses shop. Setup and each league day change go through Init, which restarts the timer and
 * sets the mask over the start button; a resume restarts the timer alone. Between restarts
 * InvokeTimer counts currentTime down locally and rewrites the label.
 */
#include "screens/events/EventStartPopupController.h"

#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/UIItem.h"
#include "net/server/EventLeagueConfig.h"
#include "net/server/MultiplayerState.h"
#include "screens/events/Event_MenuManager.h"
#include "screens/hub/MenuManager.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {

using ::OPLUX::MultiplayerState;

// Ties the name to the method; InvokeRepeating and CancelInvoke refer to the timer by this same
// name.
EventStartPopupController::EventStartPopupController() {
  RegisterInvocable(TimerName, &EventStartPopupController::InvokeTimer);
}

void EventStartPopupController::Setup() {
  HookEventBack();
  Init();
  const auto& league = MultiplayerState::EventLeagueConfig;
  ::Orvandel::Log::Info(fmt::format("Event start: day {}, {} s left", league ? league->Day() : 0, currentTime));
}

void EventStartPopupController::Init() {
  StartTimer();
  const auto& league = MultiplayerState::EventLeagueConfig;
  if (::Engine::GameObject* mask = maskPlayButton.Get()) mask->SetActive(!league || league->Day() == 0);
}

void EventStartPopupController::StartTimer() {
  // Ends the earlier repeat first; with two running, the count would drop by two a second.
  StopTimer();
  const auto& league = MultiplayerState::EventLeagueConfig;
  currentTime = league ? league->RemainingTime() : 0;
  Label* label = startInLabel.Get();
  if (label) {
    // The key is chosen here and the ticks then fill in its parameter. With 3600 seconds left, day
    // 1 shows the end-of-event text and another day the next-event text; with 0 left the waiting
    // text shows whatever the day.
    if (currentTime < 1) label->SetText(Event_MenuManager::WaitingKey);
    else if (league && league->Day() == 1) label->SetText(Event_MenuManager::EndEventKey);
    else label->SetText(Event_MenuManager::NextEventKey);
    if (label->IsActiveAndEnabled()) SetTimeToEnd(currentTime, label);
  }
  // The first tick has no delay, so a start value of 3600 becomes 3599 with it.
  InvokeRepeating(TimerName, 0, 1);
}

void EventStartPopupController::InvokeTimer() {
  // Counted even while the label is inactive, so the label shows the current value when it is next
  // written.
  --currentTime;
  Label* label = startInLabel.Get();
  if (label && label->IsActiveAndEnabled()) SetTimeToEnd(currentTime, label);
}

void EventStartPopupController::StopTimer() { CancelInvoke(TimerName); }

void EventStartPopupController::SetTimeToEnd(int32_t seconds, Label* label) {
  if (!label) return;
  // No text from CountdownText means there is no time to show, and the label changes to the
  // waiting key.
  if (const std::optional<std::string> text = Event_MenuManager::CountdownText(seconds)) label->SetParameter(0, *text);
  else label->SetText(Event_MenuManager::WaitingKey);
}

void EventStartPopupController::OnApplicationPause(bool paused) {
  // The local count cannot be relied on across a pause, so it is taken again from the league.
  if (!paused) StartTimer();
}

void EventStartPopupController::StartButton() {
  if (VARNBackButtonManager::IsLockedNow()) return;
  if (MenuManager* menu = MenuManager::Instance()) menu->ToggleTopHUD(EnumTopHudState::Hidden);
  // The scene change removes this screen.
  if (VARNScenesManager* scenes = VARNScenesManager::Instance())
    scenes->LoadLevel(Event_Manager::SceneName, {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {},
                      {}, false, 0.25f, 0.25f);
}

void EventStartPopupController::RankingButton() {
  if (VARNBackButtonManager::IsLockedNow()) return;
  // The ranking's entrance gives the back key and the input back.
  QueueHoldingBackKeyAndInputOff("event start: to the ranking",
                                 [](VARNPopupManager& popups) { popups.ShowSurvivalRanking(RankingCategory); });
}

void EventStartPopupController::StoreButton() {
  if (VARNBackButtonManager::IsLockedNow()) return;
  if (VARNPopupManager* popups = VARNPopupManager::Instance()) popups->ShowEventBonusesShop();
}

void EventStartPopupController::OnEnable() { Bind(true); }

// OnEnable does not start the timer again; that is left to Setup, a day change or a resume.
void EventStartPopupController::OnDisable() {
  Bind(false);
  StopTimer();
}

void EventStartPopupController::Bind(bool bind) {
  using Method = void (EventStartPopupController::*)();
  const std::pair<::Engine::Handle<::Engine::UIItem>*, Method> wiring[] = {
      {&buttonStore, &EventStartPopupController::StoreButton},
      {&buttonStart, &EventStartPopupController::StartButton},
      {&buttonRanking, &EventStartPopupController::RankingButton},
  };
  ::Engine::BindClicks(this, wiring, bind);
  // Bound to Init and not to DayEnded: this screen stays open over a day change and refreshes
  // itself.
  const auto init = ::Engine::Delegate<void()>::Bind(this, &EventStartPopupController::Init);
  if (bind) MultiplayerState::EventLeagueDayEnded.Add(init);
  else MultiplayerState::EventLeagueDayEnded.Remove(init);
}

}  // namespace Quenthal
