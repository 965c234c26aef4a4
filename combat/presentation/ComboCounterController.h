#pragma once
// The combo counter of the player's HUD: "x2", "x3", ... pops in on the
// second counted hit, punches on every further one and turns from white to
// red as the combo grows. The fighters decide what counts and when the
// combo ends; the counter has no timer of its own. All its tweens carry the
// id "ComboTween". The display reads the count one frame after the hit, so
// hits landing in one frame show once, at their total. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class GameObject;
}

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ComboCounterController : public ::Engine::Behaviour {
 public:
  static constexpr const char* TweenId = "ComboTween";
  static constexpr float PopInTime = 0.35f;
  static constexpr float PunchTime = 0.3f;
  static constexpr float PunchAmount = 0.15f;
  static constexpr float FadeTime = 0.5f;

  // Set in the scene. The container holds both labels and is what shows,
  // scales and punches; the second label always takes the first's colour.
  ::Engine::Handle<::Engine::GameObject> Container;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> ComboLabel;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> ComboLabelText;

  // Hits in the current combo; 0 when idle.
  int32_t comboCounter = 0;
  ::Engine::Color comboColor = ::Engine::Color::white();

  // One more hit; from the second one the counter shows.
  void IncreaseCombo();
  // The combo is over: the count goes back to 0, the labels fade out and
  // the container hides.
  void HideComboCounter();

  // The label's colour for a count: white up to 4, redder by steps, pure
  // red from 25 on.
  static ::Engine::Color ColorFor(int32_t count);

 protected:
  void Start() override;

 private:
  void ShowCount();
  void SetLabelColor(::Engine::Color color);
};

}  // namespace Quenthal
