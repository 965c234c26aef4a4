/*
 * Turns touch events and jump requests into an x position for the content, by two routes that must
 * not write it at the same time. On the first, the press and release handlers set flags and Update
 * moves the content each frame, following the finger and then sliding on. On the second, MoveTo
 * runs the tween in move_, which serves both the springs and the jumps. A press kills that tween
 * before a drag can begin, and a jump ends a running slide before its tween starts. Both routes
 * call VisibilityChecks as they go, so the strip's own checks keep up with the movement.
 */
#include "screens/league/TrophyRoadScrollManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "screens/league/UITrophyRoadSectionsController.h"

namespace Quenthal {

using ::Engine::Vector3;
using Self = TrophyRoadScrollManager;

float TrophyRoadScrollManager::SectionWidth() const {
  const UITrophyRoadSectionsController* strip = sectionsController.Get();
  return strip ? strip->sectionWidth : UITrophyRoadSectionsController::DefaultSectionWidth;
}

// Section 0 sits one width to the left of zero, so with sections 700 wide, section 2 is at -2100.
// Any negative index means the card instead.
float TrophyRoadScrollManager::SectionPosition(int section) const {
  return section < 0 ? CardPosition : -SectionWidth() * static_cast<float>(section + 1);
}

// Must run again whenever the number of sections changes, since RightLimit is derived from it.
// With three sections 700 wide the overflow is 3500, and the default fields then give a right
// limit of 672.4 - 3500 = -2827.6.
void TrophyRoadScrollManager::RefreshContentOverflow() {
  const UITrophyRoadSectionsController* strip = sectionsController.Get();
  const size_t count = strip ? strip->sections.size() : 0;
  contentOverflow = SectionWidth() * static_cast<float>(count + 2);
}

void TrophyRoadScrollManager::VisibilityChecks() {
  if (UITrophyRoadSectionsController* strip = sectionsController.Get()) {
    strip->CurrentSectionVisibilityCheck();
    strip->FirstSectionVisibilityCheck();
  }
}

// ---------------------------------------------------------------- touch

Vector3 TrophyRoadScrollManager::CalculateClickWorldPos() const {
  const ::Engine::UIItem* item = backgroundUIItem.Get();
  if (!item) return {};
  const ::Engine::Camera* camera = viewingCamera.Get();
  if (!camera) camera = item->PressCamera();
  const Vector3 itemWorld = item->GetTransform()->Position();
  Vector3 world{item->PointerPosition().x, item->PointerPosition().y, 0};
  if (camera) {
    // ScreenToWorldPoint needs the distance from the camera, so the touch area's own depth is used
    // to land the point on its plane.
    const float depth = itemWorld.z - camera->GetTransform()->Position().z;
    world = camera->ScreenToWorldPoint({world.x, world.y, depth});
  }
  world.z = itemWorld.z;
  const ::Engine::Transform* content = scrollTransform.Get();
  // Measured in the parent's frame because the content moves with the drag: in its own frame, each
  // move would shift the point it was computed from.
  const ::Engine::Transform* frame = content ? content->Parent() : nullptr;
  return frame ? frame->InverseTransformPoint(world) : world;
}

void TrophyRoadScrollManager::BackgroundButtonDown() {
  // A second press while one is held only restarts the reference points. The first also stops a
  // spring in progress, which would otherwise go on moving the content under the finger.
  if (!isBackgroundButtonDown) {
    updateIsActive = true;
    move_.Kill();
  }
  const Vector3 p = CalculateClickWorldPos();
  swipeScrollingPressDownStartLocalPos = p;
  swipePrevScrollingContentPressLocalPos = p;
  const ::Engine::Transform* content = scrollTransform.Get();
  swipeScrollingContentStartLocalPos = content ? content->LocalPosition() : Vector3{};
  swipeScrollingContentDestLocalPos = swipeScrollingContentStartLocalPos;
  isBackgroundButtonDown = true;
}

void TrophyRoadScrollManager::UpdateSwipeScrollDestintationPosition() {
  const Vector3 p = CalculateClickWorldPos();
  // Velocity is the finger's movement since the last stored point, with its sign reversed; the
  // negative FlickFactor turns it back when the slide uses it.
  scrollVelocity = -(p.x - swipePrevScrollingContentPressLocalPos.x);
  // The slop is tested only until the drag starts. A press that lands during a slide finds the
  // flag still set and drags at once.
  if (!isSwipeScrollingInProgress) {
    if (std::fabs(p.x - swipeScrollingPressDownStartLocalPos.x) <= TapSlop) return;
    isSwipeScrollingInProgress = true;
    // The finger drags the strip now: no button under it fires on release.
    if (::Engine::UIManager* manager = ::Engine::UIManager::Instance())
      manager->OverrideClearAllChildrenPresses(backgroundUIItem.Get());
  }
  const ::Engine::Transform* content = scrollTransform.Get();
  // Computed from the press point rather than added up frame by frame, so no error builds up. A
  // finger going from 100 to 104 passes the slop and puts the content 4 to the right of where it
  // started.
  swipeScrollingContentDestLocalPos = {
      swipeScrollingContentStartLocalPos.x + p.x - swipeScrollingPressDownStartLocalPos.x,
      swipeScrollingContentStartLocalPos.y, content ? content->LocalPosition().z : 0};
  swipePrevScrollingContentPressLocalPos = p;
}

void TrophyRoadScrollManager::BackgroundButtonRelease() {
  // A tap may have killed a spring halfway, so the content is sent back to its edge here. After a
  // real drag nothing is stopped: clearing the button flag lets Update carry on with the slide.
  if (isBackgroundButtonDown && !isSwipeScrollingInProgress) {
    updateIsActive = false;
    scrollVelocity = 0;
    SpringToEdge();
  }
  isBackgroundButtonDown = false;
}

void TrophyRoadScrollManager::Update() {
  if (!updateIsActive) return;
  if (isBackgroundButtonDown) UpdateSwipeScrollDestintationPosition();
  if (!isSwipeScrollingInProgress) return;
  if (!isBackgroundButtonDown) {
    float x = swipeScrollingContentDestLocalPos.x;
    // This catches both a drag released beyond an end and a slide that crossed it on the previous
    // frame. Clearing the flag makes Update return early from the next frame on, leaving the
    // position to the spring's tween.
    if (x > LeftLimit() || x < RightLimit()) {
      isSwipeScrollingInProgress = false;
      SpringToEdge();
      scrollVelocity = 0;
    } else if (scrollVelocity == 0) {
      isSwipeScrollingInProgress = false;
    } else {
      const float dt = ::Engine::Time::DeltaTime();
      // A last drag step of 10 to the right gives velocity -10; with a frame time of 0.02 the
      // content moves -10 x 0.02 x -20 = 4 to the right, and the velocity then eases to -9.6.
      x += scrollVelocity * dt * FlickFactor;
      scrollVelocity =
          std::fabs(scrollVelocity) > velocityThreshold ? ::Engine::Mathf::Lerp(scrollVelocity, 0.0f, 2 * dt) : 0.0f;
    }
    swipeScrollingContentDestLocalPos.x = x;
  }
  VisibilityChecks();
  if (auto* content = scrollTransform.Get()) content->SetLocalPosition(swipeScrollingContentDestLocalPos);
}

// ---------------------------------------------------------------- moves

void TrophyRoadScrollManager::MoveTo(float x, float duration, ::Engine::Ease ease, Action actionOnComplete,
                                     bool touchOff) {
  ::Engine::Transform* content = scrollTransform.Get();
  // With no content to move, the completion action still runs, so a caller waiting for it is not
  // left hanging.
  if (!content) {
    if (actionOnComplete) actionOnComplete();
    return;
  }
  if (touchOff) {
    // A flick still sliding would spring over the jump and leave the touch off.
    isSwipeScrollingInProgress = false;
    scrollVelocity = 0;
    DisableTouch();
  }
  move_.Kill();
  const ::Engine::Handle<Self> self(this);
  move_ = ::Engine::Tweens::LocalMoveX(content, x, duration)
              .SetEase(ease)
              .SetTarget(content)
              .OnUpdate([self] {
                if (auto* scroll = self.Get()) scroll->VisibilityChecks();
              })
              .OnComplete([self, actionOnComplete, touchOff] {
                // Touch comes back before the caller's action runs, so an action that starts
                // another jump can turn it off again and have that last.
                if (auto* scroll = self.Get()) {
                  if (touchOff) scroll->EnableTouch();
                  else scroll->OnSpringComplete();
                }
                if (actionOnComplete) actionOnComplete();
              });
}

void TrophyRoadScrollManager::SpringToEdge() {
  const ::Engine::Transform* content = scrollTransform.Get();
  if (!content) return;
  const float x = content->LocalPosition().x;
  float target;
  // Content lying between the limits is left alone and no tween starts. With the default fields,
  // content at 50 is past the left limit and goes back to 30.
  if (x < RightLimit())
    target = RightLimit();
  else if (x > LeftLimit())
    target = LeftLimit();
  else
    return;
  scrollVelocity = 0;
  MoveTo(target, elasticSpringBackTime, ::Engine::Ease::OutCubic, {}, false);
}

void TrophyRoadScrollManager::OnSpringComplete() {
  isSwipeScrollingInProgress = false;
  VisibilityChecks();
}

void TrophyRoadScrollManager::GoToSection(int section, float duration, Action actionOnComplete) {
  MoveTo(SectionPosition(section), duration, ::Engine::Ease::InOutSine, actionOnComplete, true);
}

void TrophyRoadScrollManager::GoToBeginning() {
  MoveTo(-SectionWidth(), JumpSeconds, ::Engine::Ease::InOutSine, {}, true);
}

// The end is one width beyond the last section's position, the same x that SectionPosition gives
// for an index equal to the section count.
void TrophyRoadScrollManager::GoToFinish() {
  const UITrophyRoadSectionsController* strip = sectionsController.Get();
  const float count = strip ? static_cast<float>(strip->sections.size()) : 0;
  MoveTo(-SectionWidth() * (count + 1), JumpSeconds, ::Engine::Ease::InOutSine, {}, true);
}

void TrophyRoadScrollManager::EnableTouch() {
  if (auto* item = backgroundUIItem.Get()) item->SetEnabled(true);
}

void TrophyRoadScrollManager::DisableTouch() {
  if (auto* item = backgroundUIItem.Get()) item->SetEnabled(false);
}

// ---------------------------------------------------------------- life

void TrophyRoadScrollManager::BindTouch(bool on) {
  ::Engine::UIItem* item = backgroundUIItem.Get();
  if (!item) return;
  const auto down = ::Engine::Delegate<void()>::Bind(this, &Self::BackgroundButtonDown);
  const auto release = ::Engine::Delegate<void()>::Bind(this, &Self::BackgroundButtonRelease);
  if (on) {
    item->OnDown.Add(down);
    item->OnRelease.Add(release);
  } else {
    item->OnDown.Remove(down);
    item->OnRelease.Remove(release);
  }
}

// The camera is looked up again on each enable from the touch area's layer, replacing whatever
// viewingCamera held.
void TrophyRoadScrollManager::OnEnable() {
  BindTouch(true);
  if (const ::Engine::UIItem* item = backgroundUIItem.Get())
    viewingCamera = ::Engine::Camera::ForLayer(item->GetGameObject()->Layer());
}

void TrophyRoadScrollManager::OnDisable() {
  BindTouch(false);
  // The release handler has just been removed, so a finger still down could never clear this flag
  // itself.
  isBackgroundButtonDown = false;
}

// Until the overflow is set it is 0, which puts the right limit at 672.4, above the left limit of
// 30, and every position would count as past an end.
void TrophyRoadScrollManager::Start() { RefreshContentOverflow(); }

void TrophyRoadScrollManager::OnDestroy() { move_.Kill(); }

}  // namespace Quenthal
