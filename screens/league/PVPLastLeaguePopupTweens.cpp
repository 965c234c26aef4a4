#include "screens/league/PVPLastLeaguePopupTweens.h"

#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "screens/league/PVPLastLeaguePopupController.h"
#include "screens/league/PVPMainViewPopupController.h"

namespace Quenthal {
namespace {

using ::Engine::Tweens;

void Show(::Engine::Transform* t, bool shown) {
  if (t) t->GetGameObject()->SetActive(shown);
}

// A part's move to `y` and its scale to `scale`, both starting at `at`.
void MoveAndScale(::Engine::Sequence& run, ::Engine::Transform* t, float y, float scale, float time, ::Engine::Ease ease) {
  if (!t) return;
  run.Insert(0, Tweens::LocalMoveY(t, y, time).SetEase(ease)).Insert(0, Tweens::Scale(t, scale, time).SetEase(ease));
}

// A step of the run's own length, so a template without the parts still ends on time.
::Engine::Tween Lasting(float time) {
  return Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, time);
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
  const std::pair<::Engine::Transform*, float> parts[] = {{buttonClose.Get(), sPosButtonClose},
                                                          {containerLeagueInformations.Get(),
                                                           sPosContainerLeagueInformations}};
  for (const auto& [part, y] : parts) {
    if (!part) continue;
    Show(part, false);
    ::Engine::SetLocalY(part, y);
    part->SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
  }
  if (auto* dim = overlay.Get()) dim->SetAlpha(0);
}

void PVPLastLeaguePopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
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
  MoveAndScale(run_, containerLeagueInformations.Get(), ePosContainerLeagueInformations, 1, time, UIConstants::tweenEaseIn);
  run_.Insert(0, Lasting(time));
  run_.SetUpdate(true).SetTarget(this).OnComplete([callback] { callback.InvokeIfSet(); });
}

void PVPLastLeaguePopupTweens::TweenNextButton(Callback callback) {
  next_.Kill();
  Show(buttonClose.Get(), true);
  const float time = UIConstants::tweenTimeIn;
  next_ = Tweens::NewSequence();
  MoveAndScale(next_, buttonClose.Get(), ePosButtonClose, 1, time, UIConstants::tweenEaseIn);
  next_.Insert(0, Lasting(time));
  const ::Engine::Handle<PVPLastLeaguePopupTweens> self(this);
  next_.SetUpdate(true).SetTarget(this).OnComplete([self, callback] {
    if (auto* t = self.Get()) t->ReleaseEntranceLocks();
    callback.InvokeIfSet();
  });
}

void PVPLastLeaguePopupTweens::OutPopup(Callback callback) {
  run_.Kill();
  next_.Kill();
  const float time = UIConstants::tweenTimeOut;
  run_ = Tweens::NewSequence();
  MoveAndScale(run_, buttonClose.Get(), sPosButtonClose, HiddenScale, time, UIConstants::tweenEaseOut);
  if (overlay) run_.Insert(0, SpriteAlphaTween(overlay, 0, time));
  MoveAndScale(run_, containerLeagueInformations.Get(), sPosContainerLeagueInformations, HiddenScale, time,
               UIConstants::tweenEaseOut);
  run_.Insert(0, Lasting(time));
  run_.SetUpdate(true).SetTarget(this).OnComplete([callback] { callback.InvokeIfSet(); });
}

}  // namespace Quenthal
