#pragma once
// The effects that take control away: slow (a slower walk), stun (no
// controls, the stun pose) and freeze (no controls, the target in ice). The
// slow and the freeze are shortened by the target's immobility reduction;
// a stun only when its creator gives it a time. A freeze on a frozen
// fighter ends the first and lasts a quarter of its time.

#include <string>

#include "combat/effects/EffectBase.h"

namespace Engine {
class Sprite;
}

namespace Quenthal {

class EffectSlow : public EffectBase {
 public:
  void Init(const EffectData* data) override;
  void EffectApply() override;
  void EffectRemove() override;
};

// Creation arguments: none, or [time].
class EffectStun : public EffectBase {
 public:
  static constexpr float RemoveDelay = 0.25f;

  bool previousControlsAvailability = true;

  void Init(const EffectData* data) override;
  void EffectApply() override;
  void EffectRemove() override;
  void handleCurrentAnimation() {}
};

// Creation arguments: [time].
class EffectFreeze : public EffectBase {
 public:
  // A freeze that replaced a running one lasts this share of its time.
  static constexpr float ReplacedTimeModifier = 0.25f;
  static constexpr float IceScaleFactor = 5.6f;
  static constexpr float IceTweenTime = 0.25f;
  static constexpr float RemoveDelay = 0.5f;

  float timeModifier = 1;
  bool isWhileRemove = false;
  // The ice around the target, and the sounds of its making and breaking.
  ::Engine::Handle<::Engine::Sprite> iceSprite;
  std::string createAudioClip;
  std::string destroyAudioClip;

  void Init(const EffectData* data) override;
  void EffectApply() override;
  void EffectRemove() override;
  void handleCurrentAnimation() {}

 protected:
  // The ice hangs under the target while it shows.
  void OnDestroy() override;
};

}  // namespace Quenthal
