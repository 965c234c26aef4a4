/*
 * Drives the popup's motion with two sequences: run_ for the entrance and exit of the whole popup,
 * next_ for the later rise of the close button alone. PrepareScreen sets the pose the entrance
 * starts from. TweenPopup raises isTweening and passes InPopup or OutPopup a completion that
 * lowers it again, informs the controller and then calls the caller's callback. TweenNextButton
 * runs beside this and leaves isTweening alone, while the exit stops both sequences because it
 * moves the parts of both.
 */
#include "screens/league/PVPLastLeaguePopupTweens.h"

#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/league/PVPLastLeaguePopupController.h"
#include "screens/league/PVPMainViewPopupController.h"
#include "screens/league/PanelPartTweens.h"

namespace Quenthal {
namespace {

using ::Engine::Tweens;
using PanelPartTweens::Lasting;
using PanelPartTweens::MoveAndScale;

void Show(::Engine::Transform* t, bool shown) {
  if (t) t->GetGameObject()->SetActive(shown);
}

}  // namespace

void PVPLastLeaguePopupTweens::Awake() {
  if (!pvpLastLeaguePopupController) pvpLastLeaguePopupController = GetComponent<PVPLastLeaguePopupController>();
}

void PVPLastLeaguePopupTweens::OnDestroy() {
  run_.Kill();
  next_.Kill();
}

void PVPLastLeaguePopupTweens::PrepareScreen() {
  PanelPartTweens::Hide({{buttonClose.Get(), sPosButtonClose},
                         {containerLeagueInformations.Get(), sPosContainerLeagueInformations}},
                        HiddenScale);
  if (auto* dim = overlay.Get()) dim->SetAlpha(0);
}

void PVPLastLeaguePopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  // The completion runs later, from the tween system, so it holds a handle instead of this. If the
  // object is gone by then, the caller's callback is skipped as well.
  const ::Engine::Handle<PVPLastLeaguePopupTweens> self(this);
  isTweening = true;
  if (direction == EnumTweenDirection::In) {
    InPopup(Callback([self, callback] {
      auto* t = self.Get();
      if (!t) return;
      t->isTweening = false;
      if (auto* screen = t->pvpLastLeaguePopupController.Get()) screen->UpdateRank();
      callback.InvokeIfSet();
      // After the league's end the PvP screen's first-visit lesson is not given.
      VARNSaveLoadManager::Instance().SetBoolFromCore(PVPMainViewPopupController::FirstEntryPvpKey, false);
    }));
    return;
  }
  OutPopup(Callback([self, callback] {
    auto* t = self.Get();
    if (!t) return;
    t->isTweening = false;
    if (auto* screen = t->pvpLastLeaguePopupController.Get()) screen->OutFinished();
    callback.InvokeIfSet();
  }));
}

void PVPLastLeaguePopupTweens::InPopup(Callback callback) {
  run_.Kill();
  Show(buttonClose.Get(), true);
  Show(containerLeagueInformations.Get(), true);
  const float time = UIConstants::tweenTimeIn;
  run_ = Tweens::NewSequence();
  if (overlay) run_.Insert(0, SpriteAlphaTween(overlay, overlayAlpha, time));
  MoveAndScale(run_, {{containerLeagueInformations.Get(), ePosContainerLeagueInformations}}, 1, time, UIConstants::tweenEaseIn);
  // This insert depends on no template part, so the sequence still has content, and an end to
  // report, when both the overlay and the panel are missing.
  run_.Insert(0, Lasting(time));
  run_.SetUpdate(true).SetTarget(this).OnComplete([callback] { callback.InvokeIfSet(); });
}

void PVPLastLeaguePopupTweens::TweenNextButton(Callback callback) {
  next_.Kill();
  Show(buttonClose.Get(), true);
  const float time = UIConstants::tweenTimeIn;
  next_ = Tweens::NewSequence();
  MoveAndScale(next_, {{buttonClose.Get(), ePosButtonClose}}, 1, time, UIConstants::tweenEaseIn);
  next_.Insert(0, Lasting(time));
  const ::Engine::Handle<PVPLastLeaguePopupTweens> self(this);
  next_.SetUpdate(true).SetTarget(this).OnComplete([self, callback] {
    // The locks are given back before the callback runs, so the callback finds them released.
    // Unlike in TweenPopup, the callback is called even when this object is gone.
    if (auto* t = self.Get()) t->ReleaseEntranceLocks();
    callback.InvokeIfSet();
  });
}

void PVPLastLeaguePopupTweens::OutPopup(Callback callback) {
  run_.Kill();
  // The button may still be rising. Left running, next_ would pull it to ePosButtonClose while
  // run_ takes it to sPosButtonClose.
  next_.Kill();
  const float time = UIConstants::tweenTimeOut;
  run_ = Tweens::NewSequence();
  MoveAndScale(run_,
               {{buttonClose.Get(), sPosButtonClose},
                {containerLeagueInformations.Get(), sPosContainerLeagueInformations}},
               HiddenScale, time, UIConstants::tweenEaseOut);
  if (overlay) run_.Insert(0, SpriteAlphaTween(overlay, 0, time));
  run_.Insert(0, Lasting(time));
  run_.SetUpdate(true).SetTarget(this).OnComplete([callback] { callback.InvokeIfSet(); });
}

}  // namespace Quenthal
