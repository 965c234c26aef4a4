/*
 * Both behaviours add up frame times in Update until a limit is reached. The flip-book then shows
 * its next object and starts counting again, while the delay plays its animator and does nothing
 * from then on.
 */
#include "app/widgets/behaviours/OperationSequence.h"

#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Time.h"
#include "app/widgets/behaviours/RealTimeManager.h"

namespace Quenthal {

void Operation_Activate_Sequence::setFrame(int index) {
  StartIndex = index;
  for (size_t i = 0; i < Frames.size(); ++i)
    if (::Engine::GameObject* frame = Frames[i].Get()) frame->SetActive(static_cast<int>(i) == index);
}

void Operation_Activate_Sequence::Start() { setFrame(StartIndex); }

void Operation_Activate_Sequence::Update() {
  // The real-time clock when the shop's one runs, else the engine's own.
  const RealTimeManager* clock = RealTimeManager::Instance();
  timer += clock ? clock->DeltaTime : ::Engine::Time::UnscaledDeltaTime();
  if (timer < Timer) return;
  const int count = static_cast<int>(Frames.size());
  // With three frames, index 2 goes to (2 + 1) % 3 = 0. An empty list must skip the modulo, which
  // would divide by zero.
  setFrame(count > 0 ? (StartIndex + 1) % count : StartIndex + 1);
  // Any overshoot is dropped, so a long stall advances one frame, not several.
  timer = 0;
}

void Operation_Animation_StartDelay::Update() {
  if (isStarted) return;
  timer += ::Engine::Time::DeltaTime();
  if (timer < Delay) return;
  isStarted = true;
  startAnimation();
}

void Operation_Animation_StartDelay::startAnimation() {
  if (::Engine::SpriteAnimator* animator = Animation.Get()) animator->Play();
}

}  // namespace Quenthal
