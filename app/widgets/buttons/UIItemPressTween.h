#pragma once
// Press animations of a button. UIItemPressTween shrinks its target while the
// button is held and scales it back on release; UIItemPressTweenPos can
// instead push a puck button's face down and shrink its shadow. Every press
// restarts from the rest scale, so quick re-presses never shrink further, and
// the tweens run on unscaled time so buttons animate while the game is paused.
// With canButtonBeHeldDown off, only the press is animated: the button stays
// down until its next press.

#include "app/widgets/buttons/UIItemPressHooks.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UIBaseItemControl.h"

namespace Quenthal {

class UIItemPressTween : public Engine::UIBaseItemControl {
 public:
  Engine::Handle<Engine::Transform> tweenTarget;
  Engine::Vector3 onUpScale = Engine::Vector3::one();
  Engine::Vector3 onDownScale{0.9f, 0.9f, 0.9f};
  float tweenDuration = 0.5f;
  bool canButtonBeHeldDown = true;
  bool useOnReleaseInsteadOfOnUp = false;
  Engine::Ease easeScaleDown = Engine::Ease::OutQuart;
  Engine::Ease easeScaleUp = Engine::Ease::InOutBack;

  bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp; }
  void InternalSetUseOnReleaseInsteadOfOnUp(bool value) { useOnReleaseInsteadOfOnUp = value; }

  virtual void ButtonDown();
  virtual void ButtonUp();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The scale the target rests at when the button is up.
  virtual Engine::Vector3 RestScale() const;
  void ScaleDown(Engine::Transform* target);
  void ScaleUp(Engine::Transform* target);

 private:
  UIItemPressHooks hooks_;
};

class UIItemPressTweenPos final : public UIItemPressTween {
 public:
  static constexpr float PuckDownY = -8;
  static constexpr float ShadowDownScale = 0.95f;

  Engine::Handle<Engine::Transform> tweenTargetShadow;
  bool isPuckButton = false;

  void ButtonDown() override;
  void ButtonUp() override;

 protected:
  Engine::Vector3 RestScale() const override { return Engine::Vector3::one(); }
};

}  // namespace Quenthal
