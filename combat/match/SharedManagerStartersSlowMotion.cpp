// SharedManager: the short slowing of the whole game at a strong skill hit
// or a death.
#include <memory>

#include "balance/utils/VARNUtils.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/records/CurrentFight.h"
#include "config/tuning/FightsTunables.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace Tuning = PMBindings::Tuning;

namespace {

::Engine::Camera* FightCamera() {
  GamePlayCameraManager* manager = GamePlayCameraManager::Instance();
  return manager ? manager->GetCamera() : nullptr;
}

}  // namespace

bool SharedManager::IsSlowMotionEffectEnabled() {
  // The tunable is read on the first call and kept, so while the field holds a value a changed
  // tunable has no effect here.
  if (!isSlowMotionEffectEnabled) isSlowMotionEffectEnabled = Tuning::Read(Tuning::Fights::USE_SLOW_MOTION_EFFECT_ON_SKILL_HIT);
  return *isSlowMotionEffectEnabled;
}

bool SharedManager::IsSlowMotionEffectEnabledOnDie() {
  if (!isSlowMotionEffectEnabledOnDie)
    isSlowMotionEffectEnabledOnDie = Tuning::Read(Tuning::Fights::USE_SLOW_MOTION_EFFECT_ON_DIE);
  return *isSlowMotionEffectEnabledOnDie;
}

void SharedManager::SlowMotionEffect(bool onDie) {
  if (CurrentFight::CurrentGameType == GameType::SurvivalTower &&
      CurrentFight::CurrentGameMode == GameMode::SinglePlayer)
    return;
  // A switched-off effect leaves every field as it was, because this test comes before the first
  // write.
  if (!(onDie ? IsSlowMotionEffectEnabledOnDie() : IsSlowMotionEffectEnabled())) return;
  // A hit during a running effect is dropped. Starting again would save the slowed speed as
  // timeScaleBefore, and the game would be brought back to that instead of its real speed.
  if (isWhileSlowMotionEffect) return;

  slowMotionEffectStrength = 0.01f;
  slowMotionEffectTime = onDie ? 0.75f : 0.6f;
  // A share of the effect time, not seconds. On a death the game stays slowest for 0.75 * 0.35 =
  // 0.2625 s and then takes 0.75 s to recover; on a hit it is 0.21 s and 0.6 s.
  slowMotionEffectDelayTime = 0.35f;
  useOrthoWhileSlowMotionEffect = false;
  // Raised before the wait below, so a second call that comes before the callback runs is already
  // turned away.
  isWhileSlowMotionEffect = true;

  VARNUtils::WaitForSecondsGlobal(this, 0, [this] {
    timeScaleBefore = ::Engine::Time::TimeScale();
    if (const ::Engine::Camera* camera = FightCamera()) orthoBefore = camera->OrthographicSize();
    // The strength is a factor on the current speed: a game running at 2 slows to 0.02, not to
    // 0.01.
    const float start = slowMotionEffectStrength * timeScaleBefore;
    ::Engine::Time::SetTimeScale(start);
    // Real time: the slowed game clock must not stretch its own way back.
    auto v = std::make_shared<float>(0.0f);
    ::Engine::Tweens::To([v] { return *v; }, [v](float value) { *v = value; }, 1.0f, slowMotionEffectTime)
        .SetDelay(slowMotionEffectTime * slowMotionEffectDelayTime)
        .SetUpdate(true)
        .SetTarget(this)
        .OnUpdate([this, v, start] { SlowMotionStep(*v, start); })
        .OnComplete([this] {
          isWhileSlowMotionEffect = false;
          ::Engine::Time::SetTimeScale(timeScaleBefore);
          // The camera is looked up again rather than captured, since the one seen at the start
          // may be gone when the tween ends.
          if (::Engine::Camera* camera = FightCamera(); camera && useOrthoWhileSlowMotionEffect)
            camera->SetOrthographicSize(orthoBefore);
        });
  });
}

// v goes from 0 to 1. With timeScaleBefore 1 and start 0.01, v = 0.5 gives a time scale of 0.505.
void SharedManager::SlowMotionStep(float v, float start) {
  ::Engine::Time::SetTimeScale(start + (timeScaleBefore - start) * v);
  if (!useOrthoWhileSlowMotionEffect) return;
  // The camera starts zoomed in and comes back out with the game's speed.
  const float destination = orthoBefore - SlowMotionZoomIn;
  if (::Engine::Camera* camera = FightCamera()) camera->SetOrthographicSize(destination + (orthoBefore - destination) * v);
}

}  // namespace Quenthal
