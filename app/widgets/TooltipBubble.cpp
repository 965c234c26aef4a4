/*
 * Opening and closing are sequences whose tweens all start at time 0 and so play side by side.
 * Both take their fades from the same helper, with 1 or 0 as the target. PrepareTooltipBubble sets
 * the closed look at once but leaves the container's active state alone; the opening switches it
 * on and the end of the closing switches it off.
 */
#include "app/widgets/TooltipBubble.h"

#include "app/widgets/SpriteTweens.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

// The alphas of the four layers towards `alpha` over their own times.
void Fades(::Engine::Sequence& run, const TooltipBubbleParts& parts, float alpha) {
  if (parts.frame) run.Insert(0, SpriteAlphaTween(parts.frame, alpha, 0.25f).SetEase(Ease::InOutSine));
  if (parts.inside) run.Insert(0, SpriteAlphaTween(parts.inside, alpha, 0.2f).SetEase(Ease::InOutSine));
  if (parts.arrow) run.Insert(0, SpriteAlphaTween(parts.arrow, alpha, 0.2f).SetEase(Ease::InOutSine));
  if (parts.text) run.Insert(0, LabelAlphaTween(parts.text, alpha, 0.2f).SetEase(Ease::InOutSine));
  // The run lasts its longest fade even when the frame is missing.
  run.Insert(0, Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.25f));
}

}  // namespace

void PrepareTooltipBubble(const TooltipBubbleParts& parts) {
  if (auto* bubble = parts.container.Get()) bubble->SetLocalScale({0, 0, 0});
  for (const auto* sprite : {&parts.frame, &parts.inside, &parts.arrow})
    if (auto* s = sprite->Get()) s->SetAlpha(0);
  if (auto* label = parts.text.Get()) label->SetAlpha(0);
}

::Engine::Sequence OpenTooltipBubble(const TooltipBubbleParts& parts, const std::string& id) {
  ::Engine::Sequence run = Tweens::NewSequence();
  if (auto* bubble = parts.container.Get()) {
    bubble->GetGameObject()->SetActive(true);
    run.Insert(0, Tweens::Scale(bubble, 1.0f, 0.2f).SetEase(Ease::OutBack));
  }
  // The fades are added even without a container, so the run still lasts 0.25 s.
  Fades(run, parts, 1);
  run.SetId(id).SetUpdate(true);
  return run;
}

::Engine::Sequence CloseTooltipBubble(const TooltipBubbleParts& parts, const std::string& id) {
  ::Engine::Sequence run = Tweens::NewSequence();
  if (auto* bubble = parts.container.Get()) run.Insert(0, Tweens::Scale(bubble, 0.0f, 0.15f).SetEase(Ease::InBack));
  Fades(run, parts, 0);
  // The callback runs after this function has returned, when `parts` may be gone, so it captures a
  // copy of the handle and checks it again.
  const ::Engine::Handle<::Engine::Transform> bubble = parts.container;
  // The scale reaches 0 after 0.15 s but the fades last 0.25 s, so the object is switched off
  // about 0.1 s after it has shrunk away.
  run.SetId(id).SetUpdate(true).OnComplete([bubble] {
    if (auto* b = bubble.Get()) b->GetGameObject()->SetActive(false);
  });
  return run;
}

}  // namespace Quenthal
