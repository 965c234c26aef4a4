/*
 * Drives the scale and fades of one tooltip bubble through tween sequences that the caller names
 * with a show id and a hide id. Prepare sets the hidden state at once, Show activates the
 * container and animates it to full size, and Hide animates it back and deactivates it at the end.
 * The struct holds no running state: the ids are the only link between calls, so a bubble needs
 * the same pair each time.
 */
#include "screens/heroes/TooltipBubble.h"

#include <utility>

#include "app/widgets/SpriteTweens.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;
using Label = ::Orvandel::Localization::TextMeshOutline;

::Engine::Tween Fade(::Engine::Sprite* sprite, float alpha, float seconds) {
  return SpriteAlphaTween(::Engine::Handle<::Engine::Sprite>(sprite), alpha, seconds).SetEase(Ease::InOutSine);
}

::Engine::Tween Fade(Label* label, float alpha, float seconds) {
  return LabelAlphaTween(::Engine::Handle<Label>(label), alpha, seconds).SetEase(Ease::InOutSine);
}

// The parts' fades to `alpha`, joined into `sequence`.
void JoinFades(::Engine::Sequence& sequence, const TooltipBubble& bubble, float alpha) {
  // Joined tweens run side by side, so the frame's 0.25 s sets the length of the whole sequence;
  // the container's scale is done sooner.
  if (auto* s = bubble.frame.Get()) sequence.Join(Fade(s, alpha, 0.25f));
  if (auto* s = bubble.inside.Get()) sequence.Join(Fade(s, alpha, 0.2f));
  if (auto* s = bubble.arrow.Get()) sequence.Join(Fade(s, alpha, 0.2f));
  if (auto* l = bubble.description.Get()) sequence.Join(Fade(l, alpha, 0.2f));
}

}  // namespace

void TooltipBubble::Prepare() const {
  if (::Engine::Transform* t = container.Get()) {
    t->SetLocalScale({0, 0, 0});
    t->GetGameObject()->SetActive(false);
  }
  if (auto* s = frame.Get()) s->SetAlpha(0);
  if (auto* s = inside.Get()) s->SetAlpha(0);
  if (auto* s = arrow.Get()) s->SetAlpha(0);
  if (auto* l = description.Get()) l->SetAlpha(0);
}

void TooltipBubble::Show(const std::string& showId, const std::string& hideId, ::Engine::GameObject* owner) const {
  // A hide left running would deactivate the container at its end, under the bubble just shown.
  if (Tweens::IsTweening(hideId)) Tweens::Kill(hideId);
  ::Engine::Transform* t = container.Get();
  if (t) t->GetGameObject()->SetActive(true);
  ::Engine::Sequence sequence = Tweens::NewSequence();
  if (t) sequence.Join(Tweens::Scale(t, 1, 0.2f).SetEase(Ease::OutBack));
  JoinFades(sequence, *this, 1);
  sequence.SetId(showId).SetUpdate(true).SetTarget(owner);
}

void TooltipBubble::Hide(const std::string& showId, const std::string& hideId, ::Engine::GameObject* owner,
                         std::function<void()> hidden) const {
  Tweens::Kill(showId);
  Tweens::Kill(hideId);
  ::Engine::Sequence sequence = Tweens::NewSequence();
  if (::Engine::Transform* t = container.Get()) sequence.Join(Tweens::Scale(t, 0, 0.15f).SetEase(Ease::InBack));
  JoinFades(sequence, *this, 0);
  ::Engine::Handle<::Engine::Transform> held = container;
  // Captures a copy of the container handle and not `this`, because the bubble may be a temporary
  // that is gone before the tween ends. The frame fades for 0.25 s, so the deactivation comes 0.1
  // s after the scale has reached 0.
  sequence.SetId(hideId).SetUpdate(true).SetTarget(owner).OnComplete([held, hidden = std::move(hidden)] {
    if (held) held->GetGameObject()->SetActive(false);
    if (hidden) hidden();
  });
}

}  // namespace Quenthal
