#pragma once
// A looping light sweep across a bar (item icons, chest-progress bars,
// upgrade buttons): a sliced sprite grows, slides to the bar's right end
// while stretching, fades out and fires an end particle, then starts again,
// for as long as the effect's object is active. A pass lasts 1.35 s.
// Deactivating the object kills the sweep and resets it, so the next
// activation starts clean. The sequence's id is "EffectFadeTransition" plus
// the object's instance id, so each effect can be found and stopped alone.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color32.h"

namespace Engine {
class SlicedSprite;
class ParticleSystem;
}  // namespace Engine

namespace Quenthal {

class UIEffectFadeTransition final : public Engine::Behaviour {
 public:
  static constexpr float PassDuration = 1.35f;
  static constexpr float DefaultAlpha = 0.4f;

  Engine::Handle<Engine::SlicedSprite> spriteBase;
  Engine::Handle<Engine::SlicedSprite> spriteTransition;
  Engine::Handle<Engine::ParticleSystem> particleEndEffect;  // may be empty
  float startingWidth = 0;
  float startingHeight = 0;
  float startingPoxX = 0;
  float endXPositionValue = 0;
  float endXDimensionValue = 0;
  float alphaValue = DefaultAlpha;
  Engine::Color32 colorStarting{255, 255, 255, 255};
  Engine::Color32 colorEnd{129, 189, 57, 255};
  Engine::Color32 colorStartingNoAlpha{255, 255, 255, 0};
  bool finishWithLastLoop = false;

  // A running sweep restarts at the default alpha whatever is asked; a
  // stopped one starts with the given alpha.
  void StartTransition(float alpha);
  // true: finish the current pass, then hide; false: hide at once.
  void StopTransition(bool allowLastPassTransition);

  std::string SequenceId() const;
  bool IsRunning() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetParameters();
  void PrepareTransition();
  void StartLoop();
};

}  // namespace Quenthal
