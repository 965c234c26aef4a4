/*
 * Moves the hero selection screen's parts between their hidden and shown places with one sequence,
 * run_, which the entrance and the exit share, so starting either ends the other. TweenScreen
 * picks the direction and wraps the follow-up step in a callback; InPopup or OutPopup then builds
 * the sequence and runs that callback at its end. isTweening is true while a run is on its way.
 * Parts whose handle is empty are skipped throughout.
 */
#include "screens/heroes/CharactersSelectionTweens.h"

#include "balance/constants/UIConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "screens/heroes/CharactersSelectionPopupController.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Transform;
using ::Engine::Tweens;
using Anchor = ::Engine::Handle<Transform>;

// Keeps the part's z, as only x and y are laid out here, and gives both axes the same scale.
void Place(const Anchor& part, float x, float y, float scale) {
  Transform* t = part.Get();
  if (!t) return;
  t->SetLocalPosition({x, y, t->LocalPosition().z});
  t->SetLocalScale({scale, scale, 1});
}

void PlaceY(const Anchor& part, float y, float scale) {
  if (Transform* t = part.Get()) Place(part, t->LocalPosition().x, y, scale);
}

// Hands the current x scale back to Place, which writes it to y as well, so a container keeps its
// size only while its two scales are equal.
void PlaceX(const Anchor& part, float x) {
  if (Transform* t = part.Get()) Place(part, x, t->LocalPosition().y, t->LocalScale().x);
}

// A rise or drop along y with a scale change, joined into `run`.
void JoinMoveY(::Engine::Sequence& run, const Anchor& part, float y, float scale, float seconds, Ease ease) {
  Transform* t = part.Get();
  if (!t) return;
  run.Join(Tweens::LocalMoveY(t, y, seconds).SetEase(ease));
  run.Join(Tweens::Scale(t, ::Engine::Vector3{scale, scale, 1}, seconds).SetEase(ease));
}

void JoinMoveX(::Engine::Sequence& run, const Anchor& part, float x, float seconds, Ease ease) {
  if (Transform* t = part.Get()) run.Join(Tweens::LocalMoveX(t, x, seconds).SetEase(ease));
}

}  // namespace

// Asked anew when each run is built, so the entrance and the exit can get different answers once a
// hero is picked. An exit that then includes a button still waiting at y 120 moves it from 120 to
// 120, which shows nothing.
bool CharactersSelectionTweens::CloseButtonMoves() const {
  return !CharactersSelectionPopupController::IsChoosingStep();
}

void CharactersSelectionTweens::SetPartsActive(bool active) const {
  for (const Anchor* part : {&buttonClose, &containerLeftSide, &containerRightSide, &buttonSelectHero, &buttonBuyHero,
                             &buttonTryHero, &labelCharacterName})
    if (Transform* t = part->Get()) t->GetGameObject()->SetActive(active);
}

void CharactersSelectionTweens::PrepareScreen() {
  Place(buttonClose, ButtonCloseX, sPosButtonClose, HiddenScale);
  PlaceX(containerLeftSide, sPosContainerLeftSide);
  PlaceX(containerRightSide, sPosContainerRightSide);
  PlaceY(buttonSelectHero, sPosButtonSelectHero, HiddenScale);
  // Buy and select share one place: both wait at y -137 and rise 199 units to 62.
  PlaceY(buttonBuyHero, sPosButtonSelectHero, HiddenScale);
  PlaceY(buttonTryHero, sPosButtonTryHero, HiddenScale);
  PlaceY(labelCharacterName, sPosLabelCharacterName, HiddenScale);
}

void CharactersSelectionTweens::TweenScreen(EnumTweenDirection direction) {
  if (direction == EnumTweenDirection::In) {
    ::Engine::Handle<CharactersSelectionTweens> self(this);
    InPopup(Callback([self] {
      if (CharactersSelectionTweens* tweens = self.Get()) tweens->ReleaseEntranceLocks();
    }));
    return;
  }
  if (direction != EnumTweenDirection::Out) return;
  ::Engine::Handle<CharactersSelectionPopupController> screen = charactersSelectionPopupController;
  OutPopup(Callback([screen] {
    if (CharactersSelectionPopupController* live = screen.Get()) live->HidePopup();
  }));
}

void CharactersSelectionTweens::InPopup(Callback callback) {
  // An earlier exit ends with the parts switched off, so they are switched on before they move.
  SetPartsActive(true);
  const float time = UIConstants::tweenTimeIn;
  const Ease in = UIConstants::tweenEaseIn;
  run_.Kill();
  isTweening = true;
  run_ = Tweens::NewSequence();
  if (CloseButtonMoves()) JoinMoveY(run_, buttonClose, ePosButtonClose, 1, time, in);
  JoinMoveX(run_, containerLeftSide, ePosContainerLeftSide, time, Ease::OutQuad);
  JoinMoveX(run_, containerRightSide, ePosContainerRightSide, time, Ease::OutQuad);
  JoinMoveY(run_, buttonSelectHero, ePosButtonSelectHero, 1, time, in);
  JoinMoveY(run_, buttonBuyHero, ePosButtonSelectHero, 1, time, in);
  JoinMoveY(run_, buttonTryHero, ePosButtonTryHero, 1, time, in);
  JoinMoveY(run_, labelCharacterName, ePosLabelCharacterName, 1, time, in);
  // Its length is the shared time even when a part is missing.
  run_.Insert(0, Tweens::DelayedCall(time, [] {}, true));
  ::Engine::Handle<CharactersSelectionTweens> self(this);
  run_.SetUpdate(true).SetTarget(GetGameObject()).OnComplete([self, callback] {
    CharactersSelectionTweens* tweens = self.Get();
    if (!tweens) return;
    // Cleared first, so the callback already sees the entrance as over. The choosing line is said
    // through a static method and needs nothing from this object after the callback.
    tweens->isTweening = false;
    callback.InvokeIfSet();
    CharactersSelectionPopupController::SayChoosingLine();
  });
}

void CharactersSelectionTweens::OutPopup(Callback callback) {
  const float time = UIConstants::tweenTimeOut;
  const Ease out = UIConstants::tweenEaseOut;
  run_.Kill();
  isTweening = true;
  run_ = Tweens::NewSequence();
  if (CloseButtonMoves()) JoinMoveY(run_, buttonClose, sPosButtonClose, HiddenScale, time, out);
  JoinMoveX(run_, containerLeftSide, sPosContainerLeftSide, time, out);
  JoinMoveX(run_, containerRightSide, sPosContainerRightSide, time, out);
  JoinMoveY(run_, buttonSelectHero, sPosButtonSelectHero, HiddenScale, time, out);
  JoinMoveY(run_, buttonBuyHero, sPosButtonSelectHero, HiddenScale, time, out);
  JoinMoveY(run_, buttonTryHero, sPosButtonTryHero, HiddenScale, time, out);
  JoinMoveY(run_, labelCharacterName, sPosLabelCharacterName, HiddenScale, time, out);
  // Holds the exit for the full tweenTimeOut, so HidePopup comes no sooner when parts are missing.
  run_.Insert(0, Tweens::DelayedCall(time, [] {}, true));
  ::Engine::Handle<CharactersSelectionTweens> self(this);
  run_.SetUpdate(true).SetTarget(GetGameObject()).OnComplete([self, callback] {
    CharactersSelectionTweens* tweens = self.Get();
    if (!tweens) return;
    tweens->isTweening = false;
    // Switches off the close button too, even if it did not move. It comes before the callback,
    // after which this object is not touched again.
    tweens->SetPartsActive(false);
    callback.InvokeIfSet();
  });
}

}  // namespace Quenthal
