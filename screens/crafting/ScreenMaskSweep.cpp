/*
 * Puts a mask's sweep and its two particle trails into a sequence that the caller owns.
 * AddEntrance and AddExit switch the mask on at once and insert the rest at fixed times, with
 * Stream and RunOutAt as the callbacks. Neither switches the mask off at the end; that is left to
 * the caller.
 */
#include "screens/crafting/ScreenMaskSweep.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

using ::Engine::Ease;
using ::Engine::Tweens;

void ScreenMaskSweep::Hide(float hiddenX) const {
  if (::Engine::Transform* m = mask.Get()) {
    ::Engine::SetLocalX(m, hiddenX);
    m->GetGameObject()->SetActive(false);
  }
}

void ScreenMaskSweep::SwitchOff() const {
  if (::Engine::Transform* m = mask.Get()) m->GetGameObject()->SetActive(false);
}

void ScreenMaskSweep::Stream() const {
  const std::pair<::Engine::ParticleSystem*, float> trails[] = {{trailA.Get(), TrailSpeedA}, {trailB.Get(), TrailSpeedB}};
  for (const auto& [trail, speed] : trails) {
    if (!trail) continue;
    trail->SetLoop(true);
    trail->SetSimulationSpeed(speed);
    trail->Play();
  }
}

void ScreenMaskSweep::RunOutAt(float speed) const {
  for (::Engine::ParticleSystem* trail : {trailA.Get(), trailB.Get()}) {
    if (!trail) continue;
    trail->SetLoop(false);
    trail->SetSimulationSpeed(speed);
    if (runOut == RunOut::StopEmitting) trail->Stop();
  }
}

void ScreenMaskSweep::AddEntrance(::Engine::Sequence& run, float shownX) const {
  ::Engine::Transform* m = mask.Get();
  if (m) m->GetGameObject()->SetActive(true);
  Stream();
  if (m) run.Insert(0, Tweens::LocalMoveX(m, shownX, Seconds).SetEase(Ease::OutQuart));
  // The callback carries a copy of the whole struct, so it does not depend on this object still
  // being there when it fires; a trail that has gone by then is skipped.
  run.InsertCallback(Seconds, [sweep = *this] { sweep.RunOutAt(RunOutIn); });
}

void ScreenMaskSweep::AddExit(::Engine::Sequence& run, float hiddenX) const {
  ::Engine::Transform* m = mask.Get();
  if (m) {
    m->GetGameObject()->SetActive(true);
    run.Insert(OutMaskAt, Tweens::LocalMoveX(m, hiddenX, Seconds).SetEase(Ease::OutQuart));
  }
  // Times count from the run's start: the trails stream from 0.1 and run out from 0.5, while the
  // mask moves from 0.3 to 0.8.
  run.InsertCallback(OutParticlesAt, [sweep = *this] { sweep.Stream(); })
      .InsertCallback(OutParticlesStopAt, [sweep = *this] { sweep.RunOutAt(RunOutOut); })
      // The run lasts to the sweep's end even without a mask.
      .InsertCallback(OutEnd, [] {});
}

}  // namespace Quenthal
