#pragma once
// The second-tap confirmation of a spin or buy button: a pad behind the
// button's face, a label on it and a mask over the face that pulses. Raising
// slides the pad up with the label fading in while the mask pulses without
// end; lowering fades the label, slides the pad back, fades the mask and then
// hides all three. The tweens carry kind + "Confirmation" + n and kind +
// "ConfirmationAlpha" + n, n being the owning object's instance id, so each
// button stops only its own.
// Main thread.

#include <string>

#include "engine/core/Handle.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

struct TwoStepConfirmation {
  ::Engine::Handle<::Engine::Sprite> pad;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> label;
  ::Engine::Handle<::Engine::Sprite> mask;
  // "ButtonSpin", "ButtonCreate", ...
  std::string kind;
  float restY = 0;
  float raisedY = 0;
  // A part that rides up with the pad (the spin button's bet toggle); optional.
  ::Engine::Handle<::Engine::Transform> companion;
  float companionRestY = 0;
  float companionRaisedY = 0;

  std::string Id(int owner) const { return kind + "Confirmation" + std::to_string(owner); }
  std::string AlphaId(int owner) const { return kind + "ConfirmationAlpha" + std::to_string(owner); }

  // Both sequences killed; pad shown at rest, label and mask shown clear.
  void Prepare(int owner) const;
  void Raise(int owner) const;
  void Lower(int owner) const;
  // Pad, label and mask hidden.
  void Reset() const;
};

}  // namespace Quenthal
