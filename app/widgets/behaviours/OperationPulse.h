#pragma once
// Endless pulses that designers put on objects:
// - Operation_Object_AlphaUpAndDown: a sprite's alpha from maxAlpha to
//   minAlpha and back;
// - Operation_Object_ScaleUpAndDown: a transform's scale from DownScale to
//   UpScale and back, optionally with a base scale and pace of its own per
//   instance so a row of icons does not beat in step.
// Each starts afresh when enabled (if PlayAutomatically; else Scale starts
// it) and stops when disabled.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Sprite;
}

namespace Quenthal {

class Operation_Object_AlphaUpAndDown final : public ::Engine::Behaviour {
 public:
  ::Engine::Handle<::Engine::Sprite> sprite;
  float Time = 0.5f;
  float minAlpha = 0.4f;
  float maxAlpha = 1;
  bool PlayAutomatically = true;
  ::Engine::Ease EaseTween = ::Engine::Ease::Linear;

  void Scale();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ::Engine::Tween pulse_;
};

class Operation_Object_ScaleUpAndDown final : public ::Engine::Behaviour {
 public:
  float Time = 1;
  ::Engine::Vector3 DownScale{0.9f, 0.9f, 0.9f};
  ::Engine::Vector3 UpScale{1, 1, 1};
  bool PlayAutomatically = true;
  bool RandomStats = false;
  ::Engine::Ease EaseTween = ::Engine::Ease::Linear;
  // The object to scale; its own when left empty.
  ::Engine::Handle<::Engine::Transform> objectTransform;

  void Scale();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ::Engine::Tween pulse_;
};

}  // namespace Quenthal
