#pragma once
// Edge shadows and hold-to-scroll buttons of a scroll area. Each frame the
// content position p (local y, or minus local x, so scrolling forward raises
// p on both axes) sets the shadows' alpha: a shadow shows fully while more
// content lies beyond its end and fades out over the last `step` units
// before the limit (not clamped). With a step of 0 or less there is no fade:
// a shadow is simply on past its limit and off at it.
//
// While a scroll button is held, each fixed step moves the area's 0..1 value
// by 0.8 per second, slowed for long content (a larger bottom limit) so the
// speed on screen stays similar. A button arms only when its shadow shows.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

namespace Engine {
class Sprite;
class SlicedSprite;
class UIScrollArea;
}  // namespace Engine

namespace Quenthal {

class ShadowsController final : public ::Engine::Behaviour {
 public:
  enum class Axis { x = 0, y = 1 };

  Axis axis = Axis::y;
  ::Engine::Handle<::Engine::Transform> container;
  ::Engine::Handle<::Engine::SlicedSprite> topSlicedSprite, bottomSlicedSprite;
  // Also the looks of the scroll buttons.
  ::Engine::Handle<::Engine::Sprite> topSprite, bottomSprite;
  float topBorderlineValue = 0;
  float bottomBorderlineValue = 0;
  float step = 50;
  ::Engine::Handle<::Engine::UIScrollArea> uiScrollableArea;
  float currentPosition = 0;
  ::Engine::Color tmpColor = ::Engine::Color::white();
  bool topButton = false;
  bool bottomButton = false;

  void TopButtonDown();
  void TopButtonUp() { topButton = false; }
  void BottomButtonDown();
  void BottomButtonUp() { bottomButton = false; }

  // The frame's work: measures the content position and tints the shadows.
  void UpdateShadows();
  // The shadows' alpha at a content position.
  float TopAlpha(float p) const;
  float BottomAlpha(float p) const;

 protected:
  void Awake() override;
  void Update() override { UpdateShadows(); }
  void FixedUpdate() override;
};

}  // namespace Quenthal
