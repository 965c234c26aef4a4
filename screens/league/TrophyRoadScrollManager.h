#pragma once
// The trophy road strip's scroll: a horizontal scroll area over the
// sections, and GoToSection, which glides the content to a section.
//
// Rules it keeps:
//   - GoToSection(section) moves the content's X, in the scroll area's
//     frame, to -w - w * section (w = the strip's sectionWidth; section -1,
//     the player card, to 30) with InOutSine; touch is off while it moves;
//   - every frame the content moves by touch or glide, and when a glide
//     ends, the strip's two jump-button checks run.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace Engine {
class UIScrollArea;
}

namespace Quenthal {

class TrophyRoadScrollManager : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;
  static constexpr float CardPosition = 30;

  ::Engine::Handle<::Engine::UIScrollArea> scrollArea;
  // The content still glides after a swipe.
  bool isSwipeScrollingInProgress = false;

  void GoToSection(int section, float duration, Action actionOnComplete = {});
  // The content's X that GoToSection(section) ends at.
  static float SectionPosition(int section, float sectionWidth);
  bool IsMoving() const { return move_.IsActive(); }
  // The strip's length right of its origin, the middle of the view, which
  // the scroll can bring to the view's right edge.
  void SetContentLength(float length);
  // The scroll area takes over from where the content was put.
  void SyncToContent();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnScrolled(::Engine::UIScrollArea* area);
  void SetTouch(bool enabled);
  void VisibilityChecks();

  ::Engine::Tween move_;
  bool movedThisFrame_ = false;
};

}  // namespace Quenthal
