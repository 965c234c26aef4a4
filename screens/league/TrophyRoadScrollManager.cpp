#include "screens/league/TrophyRoadScrollManager.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/league/UITrophyRoadSectionsController.h"

namespace Quenthal {

float TrophyRoadScrollManager::SectionPosition(int section, float sectionWidth) {
  return section < 0 ? CardPosition : -sectionWidth - sectionWidth * static_cast<float>(section);
}

void TrophyRoadScrollManager::SetTouch(bool enabled) {
  if (auto* area = scrollArea.Get()) {
    area->allowSwipeScrolling = enabled;
    if (auto* item = area->backgroundUIItem.Get()) item->SetEnabled(enabled);
  }
}

void TrophyRoadScrollManager::VisibilityChecks() {
  if (UITrophyRoadSectionsController* strip = UITrophyRoadSectionsController::instance()) {
    strip->CurrentSectionVisibilityCheck();
    strip->FirstSectionVisibilityCheck();
  }
}

void TrophyRoadScrollManager::GoToSection(int section, float duration, Action actionOnComplete) {
  ::Engine::UIScrollArea* area = scrollArea.Get();
  ::Engine::Transform* content = area ? area->contentContainer.Get() : nullptr;
  if (!content) {
    if (actionOnComplete) actionOnComplete();
    return;
  }
  const UITrophyRoadSectionsController* strip = UITrophyRoadSectionsController::instance();
  const float width = strip ? strip->sectionWidth : UITrophyRoadSectionsController::DefaultSectionWidth;
  const float target = SectionPosition(section, width);
  isSwipeScrollingInProgress = false;
  SetTouch(false);
  move_.Kill();
  const ::Engine::Handle<TrophyRoadScrollManager> self(this);
  move_ = ::Engine::Tweens::LocalMoveX(content, target, duration)
              .SetEase(::Engine::Ease::InOutSine)
              .SetTarget(content)
              .OnUpdate([self] {
                if (auto* scroll = self.Get()) scroll->VisibilityChecks();
              })
              .OnComplete([self, actionOnComplete] {
                if (auto* scroll = self.Get()) {
                  scroll->SyncToContent();
                  scroll->SetTouch(true);
                }
                if (actionOnComplete) actionOnComplete();
              });
}

void TrophyRoadScrollManager::SetContentLength(float length) {
  if (auto* area = scrollArea.Get()) {
    // Keep the content where it stands while the range changes.
    ::Engine::Transform* content = area->contentContainer.Get();
    const ::Engine::Vector3 kept = content ? content->LocalPosition() : ::Engine::Vector3{};
    // The content starts at the middle of the view: the end scrolls to its right edge.
    area->SetContentLength(length + area->VisibleAreaLength() / 2);
    if (content) content->SetLocalPosition(kept);
    SyncToContent();
  }
}

void TrophyRoadScrollManager::SyncToContent() {
  ::Engine::UIScrollArea* area = scrollArea.Get();
  ::Engine::Transform* content = area ? area->contentContainer.Get() : nullptr;
  if (!content) return;
  const float range = std::max(1.0f, area->ContentLength() - area->VisibleAreaLength());
  const ::Engine::Vector3 kept = content->LocalPosition();
  // Past either end (the card's margin) the content stays put until touched.
  if (kept.x <= 0 && -kept.x <= range) area->SetValueWithoutEvent(-kept.x / range);
  content->SetLocalPosition(kept);
}

void TrophyRoadScrollManager::OnScrolled(::Engine::UIScrollArea* area) {
  movedThisFrame_ = true;
  isSwipeScrollingInProgress = area && !area->IsDragging();
  VisibilityChecks();
}

void TrophyRoadScrollManager::LateUpdate() {
  if (!movedThisFrame_ && isSwipeScrollingInProgress) {
    // The glide has come to rest.
    isSwipeScrollingInProgress = false;
    VisibilityChecks();
  }
  movedThisFrame_ = false;
}

void TrophyRoadScrollManager::OnEnable() {
  if (auto* area = scrollArea.Get())
    area->OnScroll.Add(::Engine::Delegate<void(::Engine::UIScrollArea*)>::Bind(this, &TrophyRoadScrollManager::OnScrolled));
}

void TrophyRoadScrollManager::OnDisable() {
  if (auto* area = scrollArea.Get())
    area->OnScroll.Remove(
        ::Engine::Delegate<void(::Engine::UIScrollArea*)>::Bind(this, &TrophyRoadScrollManager::OnScrolled));
}

void TrophyRoadScrollManager::OnDestroy() { move_.Kill(); }

}  // namespace Quenthal
