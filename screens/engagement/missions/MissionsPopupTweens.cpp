/*
 * Builds and runs the screen's two sequences, one for the entrance and the exit and one for the
 * covers of a tab change; a new run kills the one before it. Awake puts the template into the
 * hidden pose that the entrance starts from. Completion handlers hold a handle to this component,
 * not a bare pointer, since they fire frames later, when it may be gone. The end of the exit is
 * also what tells the controller to hide the screen.
 */
#include "screens/engagement/missions/MissionsPopupTweens.h"

#include <utility>

#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "screens/engagement/missions/MissionsPopupController.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

}  // namespace

void MissionsPopupTweens::Awake() {
  if (!missionsPopupController) missionsPopupController = GetComponent<MissionsPopupController>();
  PrepareScreen();
}

void MissionsPopupTweens::OnDestroy() {
  run_.Kill();
  cover_.Kill();
}

// The panel keeps its template x; y and scale take the values the exit ends on, so the entrance
// rises from the same pose. The covers are switched off as well as cleared, and TweenScrollCover
// switches them on when needed.
void MissionsPopupTweens::PrepareScreen() {
  if (::Engine::Transform* panel = containerMissions.Get()) {
    panel->GetGameObject()->SetActive(false);
    const ::Engine::Vector3 at = panel->LocalPosition();
    panel->SetLocalPosition({at.x, sPosContainerPopup, 0});
    panel->SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
  }
  if (auto* backdrop = spriteBackground.Get()) backdrop->SetAlpha(0);
  for (auto* cover : {spriteScrollsCover.Get(), spriteScrollbarsCover.Get(), spriteTimerCover.Get()})
    if (cover) {
      cover->SetAlpha(0);
      cover->GetGameObject()->SetActive(false);
    }
}

void MissionsPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  if (direction == EnumTweenDirection::In)
    InPopup(std::move(callback));
  else
    OutPopup(std::move(callback));
}

void MissionsPopupTweens::InPopup(Callback callback) {
  run_.Kill();
  isTweening = true;
  run_ = Tweens::NewSequence();
  ::Engine::Transform* panel = containerMissions.Get();
  if (panel) {
    panel->GetGameObject()->SetActive(true);
    // Parts inserted at 0 run together, so the sequence ends with the longest of them, and the
    // entrance locks are held until then.
    run_.Insert(0, Tweens::LocalMoveY(panel, ePosContainerPopup, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn))
        .Insert(0, Tweens::Scale(panel, 1.0f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
  }
  if (spriteBackground)
    run_.Insert(0, SpriteAlphaTween(spriteBackground, BackdropAlpha, BackdropSeconds).SetEase(Ease::InOutSine));
  const ::Engine::Handle<MissionsPopupTweens> self(this);
  run_.SetUpdate(true).SetTarget(this).OnComplete([self, callback] {
    if (auto* tweens = self.Get()) {
      tweens->isTweening = false;
      tweens->ReleaseEntranceLocks();
    }
    // Outside the check on purpose of order: the caller hears of the end even if the component has
    // gone, whereas OutPopup returns early in that case.
    callback.InvokeIfSet();
  });
}

void MissionsPopupTweens::OutPopup(Callback callback) {
  run_.Kill();
  isTweening = true;
  run_ = Tweens::NewSequence();
  if (::Engine::Transform* panel = containerMissions.Get())
    run_.Insert(0, Tweens::LocalMoveY(panel, sPosContainerPopup, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut))
        .Insert(0, Tweens::Scale(panel, HiddenScale, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut));
  // The backdrop takes the entrance's time also when leaving.
  if (spriteBackground) run_.Insert(0, SpriteAlphaTween(spriteBackground, 0, BackdropSeconds).SetEase(Ease::InOutSine));
  const ::Engine::Handle<MissionsPopupTweens> self(this);
  run_.SetUpdate(true).SetTarget(this).OnComplete([self, callback] {
    auto* tweens = self.Get();
    if (!tweens) return;
    tweens->isTweening = false;
    if (auto* panel = tweens->containerMissions.Get()) panel->GetGameObject()->SetActive(false);
    // The screen hides first, with an empty callback; the caller's own callback runs after it and
    // so finds the panel already off.
    if (auto* screen = tweens->missionsPopupController.Get()) screen->HidePopup({});
    callback.InvokeIfSet();
  });
}

void MissionsPopupTweens::TweenScrollCover(std::function<void()> scrollChange, std::function<void()> completion) {
  cover_.Kill();
  isChangingTab = true;
  cover_ = Tweens::NewSequence();
  const ::Engine::Handle<::Engine::SlicedSprite> covers[] = {spriteScrollsCover, spriteScrollbarsCover, spriteTimerCover};
  for (const auto& cover : covers)
    if (cover) {
      cover->GetGameObject()->SetActive(true);
      const ::Engine::Handle<::Engine::Sprite> sprite(cover.Get());
      cover_.Insert(0, SpriteAlphaTween(sprite, 1, CoverSeconds).SetEase(Ease::InOutSine))
          .Insert(CoverSeconds, SpriteAlphaTween(sprite, 0, CoverSeconds).SetEase(Ease::InOutSine));
    }
  // At this moment the covers have just reached full alpha, so the lists swap unseen; an earlier
  // or later time would show the change through them.
  cover_.InsertCallback(CoverSeconds, [change = std::move(scrollChange)] {
    if (change) change();
  });
  // The change lasts its full time even without covers.
  cover_.Insert(0, Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 2 * CoverSeconds));
  const ::Engine::Handle<MissionsPopupTweens> self(this);
  cover_.SetUpdate(true).SetTarget(this).OnComplete([self, done = std::move(completion)] {
    if (auto* tweens = self.Get()) {
      // Cleared before the completion runs, so code called from there already sees the tab change
      // as over.
      tweens->isChangingTab = false;
      for (auto* cover : {tweens->spriteScrollsCover.Get(), tweens->spriteScrollbarsCover.Get(),
                          tweens->spriteTimerCover.Get()})
        if (cover) cover->GetGameObject()->SetActive(false);
    }
    if (done) done();
  });
}

}  // namespace Quenthal
