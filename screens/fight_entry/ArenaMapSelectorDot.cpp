/*
 * Dresses one dot of the map row, fades its highlight in and out and turns a tap into a request to
 * the screen. Setup and RefreshDot read the mode from the screen at each call, so a mode change
 * shows only once one of them runs. Both fades are sequences targeting the dot's game object,
 * which lets Setup kill them together, while the hide also has an id of its own that RefreshDot
 * and ShowHighlight look up. The highlight disc's active flag doubles as the record of whether the
 * dot is highlighted.
 */
#include "screens/fight_entry/ArenaMapSelectorDot.h"

#include <string>

#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/fight_entry/ArenaMapPopupController.h"
#include "screens/fight_entry/ArenaMapSelector.h"

namespace Quenthal {
namespace {

using Label = ArenaMapSelectorDot::Label;
using ::Engine::Ease;

::Engine::Tween LabelColorTween(::Engine::Handle<Label> label, ::Engine::Color color, float duration) {
  // Getter and setter hold the handle and test it on each call, so a label that goes away mid-fade
  // reads as clear and is no longer written to.
  return ::Engine::Tweens::To([label] { return label ? label->Color() : ::Engine::Color::clear(); },
                              [label](::Engine::Color c) {
                                if (label) label->SetColor(c);
                              },
                              color, duration);
}

::Engine::Tween OutlineColorTween(::Engine::Handle<Label> label, ::Engine::Color color, float duration) {
  return ::Engine::Tweens::To([label] { return label ? label->OutlineColor() : ::Engine::Color::clear(); },
                              [label](::Engine::Color c) {
                                if (label) label->SetOutlineColor(c);
                              },
                              color, duration);
}

}  // namespace

::Engine::Color ArenaMapSelectorDot::LabelColor(bool hard) {
  return hard ? UIConstants::colorUIButtonRedLabel : UIConstants::colorUIButtonBlueLabel;
}

::Engine::Color ArenaMapSelectorDot::LabelOutlineColor(bool hard) {
  return hard ? UIConstants::colorUIButtonRedLabelOutline : UIConstants::colorUIButtonBlueLabelOutline;
}

bool ArenaMapSelectorDot::IsHardMode() const {
  const ArenaMapPopupController* screen = arenaMapPopupController.Get();
  return screen && screen->isActiveHardMode;
}

std::string ArenaMapSelectorDot::HideHighlightTweenId() const {
  return HideHighlightId + std::to_string(GetGameObject()->GetInstanceID());
}

void ArenaMapSelectorDot::OnEnable() { BindButton(true); }

void ArenaMapSelectorDot::OnDisable() { BindButton(false); }

void ArenaMapSelectorDot::BindButton(bool bind) {
  ::Engine::UIItem* button = buttonMapSelect.Get();
  if (!button) return;
  const auto handler = ::Engine::Delegate<void()>::Bind(this, &ArenaMapSelectorDot::ChangeMap);
  // Removing first keeps one subscription however often the dot is enabled; a second one would
  // send each tap to the screen twice.
  button->OnClick.Remove(handler);
  if (bind) button->OnClick.Add(handler);
}

void ArenaMapSelectorDot::Setup(int32_t slot, bool trainingGroundsAvailable) {
  arenaSlot = slot;
  // A fade still running would light or dim the freshly dressed dot.
  ::Engine::Tweens::Kill(GetGameObject());
  if (::Engine::Sprite* disc = spriteBackgroundCurrent.Get()) {
    disc->GetGameObject()->SetActive(false);
    // Alpha goes back to 0 along with the active flag, so the next ShowHighlight fades in from
    // nothing instead of popping up at the old strength.
    disc->SetColor(::Engine::Color::white().WithAlpha(0));
  }
  // The flag alone decides the text: slot 3 reads "3" with false but "T" with true, so true
  // belongs to the training grounds' dot only.
  if (Label* label = labelMapId.Get()) label->SetTextDirectly(trainingGroundsAvailable ? "T" : std::to_string(slot));
  RefreshDot();
}

// Three cases for the label: a running hide is restarted towards the new colours, an unlit dot is
// recoloured at once, and a lit one is left alone. The disc below the highlight changes in all
// three.
void ArenaMapSelectorDot::RefreshDot() {
  const bool hard = IsHardMode();
  if (::Engine::Sprite* disc = spriteBackground.Get()) disc->SetSprite(hard ? SpriteHard : SpriteNormal);
  const ::Engine::Sprite* highlight = spriteBackgroundCurrent.Get();
  if (::Engine::Tweens::IsTweening(HideHighlightTweenId())) {
    // A refresh mid-fade (a map change into the other mode): the fade goes on
    // to the new mode's colours instead of ending on the old ones.
    ::Engine::Tweens::Kill(HideHighlightTweenId());
    // The new hide starts from the present alpha and colours and takes the full HighlightDuration
    // again.
    HideHighlight();
  } else if (!highlight || !highlight->GetGameObject()->ActiveSelf()) {
    if (Label* label = labelMapId.Get()) {
      label->SetColor(LabelColor(hard));
      label->SetOutlineColor(LabelOutlineColor(hard));
    }
  }
  // The highlighted dot keeps its highlighted label.
}

void ArenaMapSelectorDot::ShowHighlight() {
  // A hide still fading would switch the disc off under the new highlight.
  ::Engine::Tweens::Kill(HideHighlightTweenId());
  // The disc must be active before its fade, since Setup and a finished hide both leave it
  // switched off.
  if (::Engine::Sprite* disc = spriteBackgroundCurrent.Get()) disc->GetGameObject()->SetActive(true);
  ::Engine::Sequence show = ::Engine::Tweens::NewSequence();
  show.Join(SpriteAlphaTween(spriteBackgroundCurrent, 1, HighlightDuration).SetEase(Ease::InOutSine));
  show.Join(
      LabelColorTween(labelMapId, UIConstants::colorUIButtonYellowLabel, HighlightDuration).SetEase(Ease::InOutSine));
  show.Join(OutlineColorTween(labelMapId, UIConstants::colorUIButtonYellowLabelOutline, HighlightDuration)
                .SetEase(Ease::InOutSine));
  show.SetId(ShowHighlightId).SetTarget(GetGameObject());
}

void ArenaMapSelectorDot::HideHighlight() {
  // The mode is read once, here; a switch during the fade reaches the label through RefreshDot.
  const bool hard = IsHardMode();
  ::Engine::Sequence hide = ::Engine::Tweens::NewSequence();
  hide.Join(SpriteAlphaTween(spriteBackgroundCurrent, 0, HighlightDuration).SetEase(Ease::InOutSine));
  hide.Join(LabelColorTween(labelMapId, LabelColor(hard), HighlightDuration).SetEase(Ease::InOutSine));
  hide.Join(OutlineColorTween(labelMapId, LabelOutlineColor(hard), HighlightDuration).SetEase(Ease::InOutSine));
  // The disc is switched off only on completion. RefreshDot relies on this: until then the dot
  // still counts as highlighted, and afterwards its label may be recoloured directly.
  hide.SetId(HideHighlightTweenId()).SetTarget(GetGameObject()).OnComplete([disc = spriteBackgroundCurrent] {
    if (disc) disc->GetGameObject()->SetActive(false);
  });
}

void ArenaMapSelectorDot::ChangeMap() {
  const ArenaMapSelector* selector = arenaMapSelector.Get();
  // Without a selector nothing can be compared, so the tap goes on to the screen.
  if (selector && selector->currentSlot == arenaSlot) return;
  if (ArenaMapPopupController* screen = arenaMapPopupController.Get()) screen->ChangeMapSpecific(arenaSlot);
}

}  // namespace Quenthal
