/*
 * Turns a stretch of seconds into a label text and a filling bar. SetActive loads and shows the
 * starting time, and StartTimer then runs one Countdown routine from duration. They share
 * duration, so a world-boss time counts only if SetActive ran first.
 */
#include "combat/fight/TimerInGameplay.h"

#include "balance/utils/VARNExtensions.h"
#include "combat/records/CurrentFight.h"
#include "config/tuning/FightsTunables.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/text/StringFormat.h"
#include "engine/ui/UIProgressBar.h"

namespace Quenthal {

namespace Tuning = PMBindings::Tuning;

std::string TimerInGameplay::TimeText(int32_t seconds) {
  // 3725 seconds give 62 % 60 = 2 minutes and 5 seconds, so "2:05".
  return ::Engine::Format("{0:0}:{1:00}", (seconds / 60) % 60, seconds % 60);
}

void TimerInGameplay::WriteTime(int32_t seconds) {
  lastTime = seconds;
  if (auto* label = labelTime.Get()) label->SetTextDirectly(TimeText(seconds));
}

void TimerInGameplay::SetActive(bool active) {
  if (!active) {
    ::Engine::SetActive(progressBarObject, false);
    return;
  }
  if (CurrentFight::CurrentGameType == GameType::WorldBoss) duration = Tuning::Read(Tuning::Fights::WORLD_BOSS_TIME);
  WriteTime(::Engine::Mathf::ToInt(duration));
  ::Engine::SetActive(progressBarObject, true);
}

void TimerInGameplay::StartTimer() {
  // Without this stop, two routines would write the label and raise OnTimeEnd twice.
  if (countdown_.IsRunning()) StopRoutine(countdown_);
  countdown_ = StartRoutine(Countdown());
}

::Engine::Routine TimerInGameplay::Countdown() {
  float timeLeft = duration;
  // Drops an earlier stop request, which would end this run at its first check.
  breakCountdown = false;
  while (true) {
    co_await ::Engine::NextFrame{};
    if (breakCountdown) co_return;
    // Tested before the bar's division, so a zero duration ends here.
    if (timeLeft <= 0) {
      OnTimeEnd.Raise();
      co_return;
    }
    if (const int32_t whole = ::Engine::Mathf::ToInt(timeLeft); whole != lastTime)
      WriteTime(whole);
    // With duration 3 and 0.75 left, the bar gets 0.75.
    if (auto* bar = progressBar.Get()) bar->SetValue(1 - timeLeft / duration);
    timeLeft -= ::Engine::Time::DeltaTime();
  }
}

float TimerInGameplay::TimeLeftPercent() const {
  const auto* bar = progressBar.Get();
  return bar ? bar->Value() : 0.0f;
}

void TimerInGameplay::SetDamageDone(float damage) {
  auto* label = labelDamageDone.Get();
  if (!label) return;
  const char* key = CurrentFight::IsBigEvent ? "ID_DAMAGE_TO_BE_DONE" : "ID_DAMAGE_DEALT_X";
  label->SetText(key, VARNExtensions::KiloFormat(damage < 0 ? 0.0f : damage));
}

}  // namespace Quenthal
