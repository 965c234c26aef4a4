/*
 * Slides two bands in and out by tweening their local y, the bottom one at the negated height of
 * the top one. The flag isVisible guards both calls: it is set as the slide in starts and cleared
 * only when the slide out is over, together with switching the container off.
 */
#include "combat/presentation/CinematicViewController.h"

#include "config/tuning/FightsTunables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Quenthal {

namespace {
bool BarsEnabled() { return PMBindings::Tuning::Read(PMBindings::Tuning::Fights::CINEMATIC_VIEW_ON_SPEACH_ENABLED); }
}  // namespace

void CinematicViewController::Show() {
  if (!BarsEnabled() || isVisible) return;
  isVisible = true;
  // Hide leaves the container inactive, so it goes on before the bands move.
  if (::Engine::GameObject* bars = container.Get()) bars->SetActive(true);
  if (::Engine::GameObject* band = top.Get()) ::Engine::Tweens::LocalMoveY(band->GetTransform(), ShownY, SlideTime);
  if (::Engine::GameObject* band = bottom.Get())
    ::Engine::Tweens::LocalMoveY(band->GetTransform(), -ShownY, SlideTime);
}

void CinematicViewController::Hide() {
  if (!BarsEnabled() || !isVisible) return;
  if (::Engine::GameObject* band = bottom.Get())
    ::Engine::Tweens::LocalMoveY(band->GetTransform(), -HiddenY, SlideTime);
  ::Engine::Handle<CinematicViewController> self = this;
  // Holds a handle because the controller may be destroyed before the slide ends.
  const auto hidden = [self] {
    CinematicViewController* bars = self.Get();
    if (!bars) return;
    if (::Engine::GameObject* shown = bars->container.Get()) shown->SetActive(false);
    bars->isVisible = false;
  };
  ::Engine::GameObject* band = top.Get();
  // Without a top band there is no slide to wait for.
  if (!band) return hidden();
  ::Engine::Tweens::LocalMoveY(band->GetTransform(), HiddenY, SlideTime).OnComplete(hidden);
}

}  // namespace Quenthal
