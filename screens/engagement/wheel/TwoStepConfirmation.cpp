/*
 * Plays the confirmation as two tween sequences per owner, one for the slide and the label, one
 * for the mask's pulse, both found again by the ids built from kind and owner. Raise begins from
 * the rest state that Prepare sets; Lower stops both sequences, plays the way back and ends in
 * Reset. The same owner id must be passed to all three, or running tweens are not found.
 */
#include "screens/engagement/wheel/TwoStepConfirmation.h"

#include "app/widgets/SpriteTweens.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

void SetLocalY(::Engine::Transform* t, float y) {
  if (!t) return;
  ::Engine::Vector3 p = t->LocalPosition();
  p.y = y;
  t->SetLocalPosition(p);
}

}  // namespace

// The kills come first, since a slide or pulse still running would write over the rest values set
// here.
void TwoStepConfirmation::Prepare(int owner) const {
  Tweens::Kill(Id(owner));
  Tweens::Kill(AlphaId(owner));
  if (auto* p = pad.Get()) {
    p->GetGameObject()->SetActive(true);
    SetLocalY(p->GetTransform(), restY);
  }
  SetLocalY(companion.Get(), companionRestY);
  if (auto* l = label.Get()) {
    l->GetGameObject()->SetActive(true);
    l->SetAlpha(0);
  }
  if (auto* m = mask.Get()) {
    m->GetGameObject()->SetActive(true);
    m->SetAlpha(0);
    ::Engine::Vector3 at = m->GetTransform()->LocalPosition();
    at.z = -0.01f;
    m->GetTransform()->SetLocalPosition(at);
  }
}

void TwoStepConfirmation::Raise(int owner) const {
  Prepare(owner);
  ::Engine::Sequence up = Tweens::NewSequence().SetId(Id(owner)).SetUpdate(true);
  if (auto* p = pad.Get()) up.Join(Tweens::LocalMoveY(p->GetTransform(), raisedY, 0.2f).SetEase(Ease::OutQuart));
  if (auto* c = companion.Get()) up.Join(Tweens::LocalMoveY(c, companionRaisedY, 0.2f).SetEase(Ease::OutQuart));
  up.Join(LabelAlphaTween(label, 1, 0.1f).SetEase(Ease::InOutSine));
  // The pulse has a sequence of its own because it loops without end, 0.4 s up to 0.7 and 0.4 s
  // back to clear, while the slide runs once.
  Tweens::NewSequence()
      .SetId(AlphaId(owner))
      .SetUpdate(true)
      .Append(SpriteAlphaTween(mask, 0.7f, 0.4f).SetEase(Ease::InOutSine))
      .Append(SpriteAlphaTween(mask, 0, 0.4f).SetEase(Ease::InOutSine))
      .SetLoops(-1);
}

void TwoStepConfirmation::Lower(int owner) const {
  Tweens::Kill(AlphaId(owner));
  // A raise still sliding would fight the way down.
  Tweens::Kill(Id(owner));
  ::Engine::Sequence down = Tweens::NewSequence().SetId(Id(owner)).SetUpdate(true);
  down.Append(LabelAlphaTween(label, 0, 0.1f).SetEase(Ease::InOutSine));
  if (auto* p = pad.Get()) down.Append(Tweens::LocalMoveY(p->GetTransform(), restY, 0.2f).SetEase(Ease::OutQuart));
  if (auto* c = companion.Get()) down.Join(Tweens::LocalMoveY(c, companionRestY, 0.2f).SetEase(Ease::OutQuart));
  down.Join(SpriteAlphaTween(mask, 0, 0.1f).SetEase(Ease::InOutSine));
  // The callback holds a copy because this object may be a temporary, as in UISpinTokensOffer, and
  // be gone before the tween ends.
  const TwoStepConfirmation parts = *this;
  down.OnComplete([parts] { parts.Reset(); });
}

// Leaves the companion visible and stops no tweens; Prepare and Lower do the killing.
void TwoStepConfirmation::Reset() const {
  if (auto* p = pad.Get()) p->GetGameObject()->SetActive(false);
  if (auto* l = label.Get()) l->GetGameObject()->SetActive(false);
  if (auto* m = mask.Get()) m->GetGameObject()->SetActive(false);
}

}  // namespace Quenthal
