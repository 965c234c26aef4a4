#include "screens/hub/UIButtonPvp.h"

#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "config/tuning/ProgressionTunables.h"
#include "net/server/MultiplayerState.h"
#include "screens/hub/HubCountdown.h"
#include "screens/league/PVPMainViewPopupController.h"
#include "screens/tutorial/TutorialManager.h"

namespace Quenthal {
namespace {

constexpr const char* StartTimerName = "StartTimer";
// After a resume the count-down waits this long for the league time to catch up.
constexpr float ResumeDelay = 2;

bool LeagueEnded() { return VARNSaveLoadManager::Instance().GetBool(UIButtonPvp::EndLeagueKey, false); }

// Without a tutorial there is nothing left to lock.
bool QuickFightLocked() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial && tutorial->currentTutorialQuickFightStep == EnumTutorialQuickFightStep::Locked;
}

}  // namespace

UIButtonPvp::UIButtonPvp() { RegisterInvocable(StartTimerName, &UIButtonPvp::StartTimer); }

UIButtonPvp::~UIButtonPvp() = default;

void UIButtonPvp::OnEnable() { ChooseLabel(false); }

void UIButtonPvp::OnDisable() { StopTimer(); }

void UIButtonPvp::OnApplicationPause(bool paused) {
  // A disabled button counts nothing; its OnEnable starts the line afresh.
  if (!IsActiveAndEnabled()) return;
  if (paused) {
    StopTimer();
  } else {
    ChooseLabel(true);
  }
}

void UIButtonPvp::ChooseLabel(bool resumed) {
  if (!labelInfo) return;
  if (QuickFightLocked()) {
    labelInfo->SetText("ID_UNLOCK_AT_X_LEVEL",
                       std::to_string(PMBindings::Tuning::Read(PMBindings::Tuning::Progression::QUICKFIGHT_UNLOCK_AT_LEVEL) + 1));
  } else if (LeagueEnded()) {
    labelInfo->SetText("ID_NOTIFICATION_NEW_LEAGUE");
  } else if (resumed) {
    Invoke(StartTimerName, ResumeDelay);
  } else {
    StartTimer();
  }
}

void UIButtonPvp::StartTimer() {
  // The league's time comes only with a server reply: without one there is
  // no end to count down to, and "<1m" would say the week is over.
  if (OPLUX::MultiplayerState::remainingLeagueTime < 1) {
    StopTimer();
    if (labelInfo) labelInfo->SetText(PVPMainViewPopupController::OfflineTextKey);
    return;
  }
  RunCountdown("ID_PVP_LEAGUE_END_IN", OPLUX::MultiplayerState::remainingLeagueTime);
}

void UIButtonPvp::StopTimer() {
  CancelInvoke(TimerName);
  // Nor does a start still waiting after a resume come later.
  CancelInvoke(StartTimerName);
}

void UIButtonPvp::SetTimeToEnd(int32_t seconds) {
  if (LeagueEnded()) {
    StopTimer();
    if (labelInfo) labelInfo->SetText("ID_NOTIFICATION_NEW_LEAGUE");
    return;
  }
  HubCountdownButton::SetTimeToEnd(seconds);
}

}  // namespace Quenthal
