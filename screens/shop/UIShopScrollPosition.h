#pragma once
// The shop list's small scroll-position indicator: a thumb on a track that
// follows the list's 0-to-1 scroll value, at once on a scroll and tweened
// after an automatic scroll. With the defaults the thumb runs from -140.5
// to 140.5. Instance is the indicator made last, cleared when it goes.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Engine {
class Transform;
class UIScrollArea;
}  // namespace Engine

namespace Quenthal {

class UIShopScrollPosition final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<UIShopScrollPosition> {
 public:
  static constexpr float MoveSeconds = 0.2f;

  ::Engine::Handle<::Engine::UIScrollArea> scrollShopItems;
  ::Engine::Handle<::Engine::Transform> spritePositionThumb;
  float minPos = -150.5f;
  float maxPos = 150.5f;
  // |minPos| + |maxPos|, worked out when the indicator wakes.
  float thumbBackgroundWidth = 301;
  float thumbWidth = 20;
  float thumbPosition = 0;

  // The thumb's X for a scroll value.
  float ThumbX(float value) const;
  // The thumb to the list's place at once.
  void SetStartingPosition();
  // The thumb to the list's place over 0.2 s; the argument is not used.
  void TweenMove(float value);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnScroll(::Engine::UIScrollArea* scroll);
  void Place(float x);
  void Subscribe(bool subscribe);
};

}  // namespace Quenthal
