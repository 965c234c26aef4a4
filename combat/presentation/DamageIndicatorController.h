#pragma once
// One floating number of a rig's damage display: its outlined label grows to
// its size, rises and fades out, and a critical hit or a heal also shakes.
// Every tween of a number carries the number's own transform as its id, so
// the end of the fade kills them all at once, hides the number (which frees
// it for the pool) and runs the callback it was shown with. The transform
// tweens end with the label; the fade reaches the label and the number only
// through handles. Main thread.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"
#include "engine/math/Color.h"

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class DamageIndicatorController : public ::Engine::Behaviour {
 public:
  static constexpr const char* TemplatePath = "Prefabs/DamageIndicatorController";

  // The label's place and size at the start of every show.
  static constexpr float LabelStartY = 75;
  static constexpr float LabelStartScale = 3;
  static constexpr float HealingStartScale = 3.5f;
  // How far the label rises over one time factor.
  static constexpr float Rise = 100;

  // Set by the template.
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> DamageLabel;
  std::function<void()> callback;

  // A damage or heal amount in the kilo format; a critical one reads "…!"
  // in the critical colour whatever colour it is given, a heal "+…".
  void Show(float amount, ::Engine::Color colour, bool isCritical, std::function<void()> done, bool isHealing,
            float scaleFactor);
  // How Show reads and colours an amount.
  static std::string AmountText(float amount, bool isCritical, bool isHealing);
  static ::Engine::Color AmountColour(::Engine::Color colour, bool isCritical, bool isHealing);

  // A text runs the plain number's timing; its time and delay are accepted
  // for its callers and change nothing.
  void ShowText(const std::string& text, ::Engine::Color colour, std::function<void()> done, float time,
                float delay);

 private:
  float Facing() const;
  Orvandel::Localization::TextMeshOutline* Begin(std::function<void()> done);
  void Animate(float scale, bool shake, float timeFactor);
  void FadeEnded();
};

}  // namespace Quenthal
