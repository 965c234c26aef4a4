#pragma once
// Designer behaviours that size an object to the screen, once before the
// first frame (or again when content calls their operation):
// - Operation_RescaleInput: shrinks a control on narrow UIs, between 0.8
//   and 1 of its size (1 from a UI 1067.123 units wide);
// - Operation_ScaleToFillScreen: scales a sprite to the main camera's view,
//   by the lower of its width and height fits, or by the height fit; a
//   sprite without size keeps scale 1, having nothing to fit;
// - Operation_SlicedSprite_Rescale: stretches a sliced sprite (and its touch
//   area) a little past the UI's width and height.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class SlicedSprite;
class UIHitArea;
}  // namespace Engine

namespace Quenthal {

class Operation_RescaleInput final : public ::Engine::Behaviour {
 public:
  static constexpr float ReferenceWidth = 1067.123f;

  void setupScale();

 protected:
  void Start() override { setupScale(); }
};

class Operation_ScaleToFillScreen final : public ::Engine::Behaviour {
 public:
  bool KeepHeightScale = false;
  bool KeepLowestScale = false;
  float OffsetScaleOnLowest = 0;

  void rescale();

 protected:
  void Start() override { rescale(); }
};

class Operation_SlicedSprite_Rescale final : public ::Engine::Behaviour {
 public:
  float XScale = 1;
  float YScale = 1;
  bool RescaleCollider = true;
  bool RescaleX = true;
  bool RescaleY = true;
  ::Engine::Handle<::Engine::SlicedSprite> sprite;
  // The touch area of the object, resized with the sprite.
  ::Engine::Handle<::Engine::UIHitArea> collider;

  void rescale();

 protected:
  void Start() override;
};

}  // namespace Quenthal
