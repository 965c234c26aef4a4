/*
 * Runs a bubble's opening and closing as two tween sequences, each under its own id, so that
 * starting one can kill the other. Awake sets the closed look, a click on the button calls Show,
 * and Update turns a pointer press into Hide while tooltipActive is set. Show raises that flag,
 * and the end callback of the closing sequence lowers it.
 */
#include "app/widgets/UICharactersSelectionCharacterTooltip.h"
#include "app/widgets/SpriteTweens.h"

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"

namespace Quenthal {
namespace {

using ::Engine::Tweens;

::Engine::Tween SpriteAlpha(::Engine::Sprite* sprite, float end, float duration) {
  return SpriteAlphaTween(sprite, end, duration).SetEase(::Engine::Ease::InOutSine);
}

::Engine::Tween LabelAlpha(Orvandel::Localization::TextMeshOutline* label, float end, float duration) {
  return LabelAlphaTween(label, end, duration).SetEase(::Engine::Ease::InOutSine);
}

}  // namespace

std::string UICharactersSelectionCharacterTooltip::ShowTweenId() const {
  return "ShowTooltip" + std::to_string(GetGameObject()->GetInstanceID());
}

std::string UICharactersSelectionCharacterTooltip::HideTweenId() const {
  return "HideTooltip" + std::to_string(GetGameObject()->GetInstanceID());
}

void UICharactersSelectionCharacterTooltip::Awake() {
  // Bound before the first OnEnable and kept, so that enabling and disabling add and remove the
  // same delegate.
  showHandler_ = ::Engine::Delegate<void()>::Bind(this, &UICharactersSelectionCharacterTooltip::Show);
  Prepare();
}

void UICharactersSelectionCharacterTooltip::OnEnable() {
  if (auto* b = button.Get()) b->OnClick.Add(showHandler_);
}

void UICharactersSelectionCharacterTooltip::OnDisable() {
  if (auto* b = button.Get()) b->OnClick.Remove(showHandler_);
}

void UICharactersSelectionCharacterTooltip::Prepare() {
  if (auto* bubble = containerTooltip.Get()) {
    bubble->GetGameObject()->SetActive(false);
    bubble->SetLocalScale({0, 0, 0});
  }
  if (auto* s = spriteBackgroundFrame.Get()) s->SetAlpha(0);
  if (auto* s = spriteBackgroundInside.Get()) s->SetAlpha(0);
  if (auto* s = spriteArrow.Get()) s->SetAlpha(0);
  if (auto* l = labelTooltipDesc.Get()) l->SetAlpha(0);
}

void UICharactersSelectionCharacterTooltip::Show() {
  const auto* reference = referencedObject.Get();
  if (!reference || !reference->ActiveInHierarchy() || tooltipActive) return;
  tooltipActive = true;
  if (Tweens::IsTweening(HideTweenId())) Tweens::Kill(HideTweenId());
  auto* bubble = containerTooltip.Get();
  if (!bubble) return;
  // Prepare and a finished Hide both leave the bubble inactive, so it has to be switched on before
  // its animation can be seen.
  bubble->GetGameObject()->SetActive(true);
  auto sequence = Tweens::NewSequence();
  // OutBack goes slightly past scale 1 and settles back, which gives a pop. Joined tweens run side
  // by side, so the whole opening lasts 0.25 s, the length of the frame's fade.
  sequence.Join(Tweens::Scale(bubble, 1, 0.2f).SetEase(::Engine::Ease::OutBack));
  if (auto* s = spriteBackgroundFrame.Get()) sequence.Join(SpriteAlpha(s, 1, 0.25f));
  if (auto* s = spriteBackgroundInside.Get()) sequence.Join(SpriteAlpha(s, 1, 0.2f));
  if (auto* s = spriteArrow.Get()) sequence.Join(SpriteAlpha(s, 1, 0.2f));
  if (auto* l = labelTooltipDesc.Get()) sequence.Join(LabelAlpha(l, 1, 0.2f));
  sequence.SetId(ShowTweenId());
}

void UICharactersSelectionCharacterTooltip::Hide() {
  // A press during the opening lands here. The opening is killed first, or both sequences would
  // drive the same scale and alphas at once.
  if (Tweens::IsTweening(ShowTweenId())) Tweens::Kill(ShowTweenId());
  auto sequence = Tweens::NewSequence();
  if (auto* bubble = containerTooltip.Get())
    sequence.Join(Tweens::Scale(bubble, 0, 0.15f).SetEase(::Engine::Ease::InBack));
  if (auto* s = spriteBackgroundFrame.Get()) sequence.Join(SpriteAlpha(s, 0, 0.25f));
  if (auto* s = spriteBackgroundInside.Get()) sequence.Join(SpriteAlpha(s, 0, 0.2f));
  if (auto* s = spriteArrow.Get()) sequence.Join(SpriteAlpha(s, 0, 0.2f));
  if (auto* l = labelTooltipDesc.Get()) sequence.Join(LabelAlpha(l, 0, 0.2f));
  ::Engine::Handle<UICharactersSelectionCharacterTooltip> self(this);
  // The callback captures a handle instead of this: if the component is destroyed before the
  // closing ends, Get returns null and nothing is touched. The bubble is switched off only now, so
  // that the shrinking and fading stay visible.
  sequence.SetId(HideTweenId()).OnComplete([self] {
    auto* me = self.Get();
    if (!me) return;
    me->tooltipActive = false;
    if (auto* bubble = me->containerTooltip.Get()) bubble->GetGameObject()->SetActive(false);
  });
}

void UICharactersSelectionCharacterTooltip::Update() {
  if (tooltipActive && ::Engine::Input::PrimaryPointerWentDown()) Hide();
}

}  // namespace Quenthal
