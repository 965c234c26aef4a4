/*
 * Schedules single randomly delayed checks and decides whether each one plays; a repeating cycle
 * has to call WaitThenCheck again from its check.
 */
#include "screens/modes/map/ModesMapHousePacing.h"

#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "screens/modes/ModesMapPopupController.h"
#include "screens/modes/ModesMapPopupTweens.h"

namespace Quenthal::ModesMapHouses {

bool MapIsClosing() {
  const ModesMapPopupController* map = ModesMapPopupController::instance();
  const ModesMapPopupTweens* tweens = map ? map->tweensController.Get() : nullptr;
  return tweens && tweens->isTweeningOut;
}

void WaitThenCheck(::Engine::Object* owner, float minSeconds, float maxSeconds, ::Engine::Delegate<void()> check) {
  // Tested only when scheduling: a wait already running still calls its check unless its tween is
  // killed.
  if (MapIsClosing()) return;
  const float wait = ::Engine::PresentationRandom::Range(minSeconds, maxSeconds);
  ::Engine::Tweens::NewSequence()
      .AppendInterval(wait)
      .AppendCallback([check] { check.InvokeIfSet(); })
      .SetId(TweenId)
      .SetTarget(owner)
      .SetUpdate(true);
}

bool CheckPlays(int32_t& failedAttempts) {
  if (failedAttempts == MaxFailedAttempts) return true;
  // Tosses of 1, 1, 0 return false, false, true and leave the count at 0.
  if (::Engine::PresentationRandom::Range(0, 2) == 1) {
    ++failedAttempts;
    return false;
  }
  failedAttempts = 0;
  return true;
}

}  // namespace Quenthal::ModesMapHouses
