#pragma once
// The top bar's animations. For now the switch that shows the container of
// the bar's elements; the request to bring the currency counters to the
// front does nothing yet (virtual, so a test can record it), and the slides
// and depths come with the top HUD.
// Main thread; Instance is set when created and cleared when destroyed.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class TopHUDTweens : public ::Engine::Behaviour, public ::Engine::SceneSingleton<TopHUDTweens> {
 public:
  TopHUDTweens();
  ~TopHUDTweens() override;

  // Content: the container of the bar's counters and buttons.
  ::Engine::Handle<::Engine::GameObject> topHudElements;

  // Shows the container of the bar's elements.
  void EnableTopHudElements();
  // Brings the currency counters in front of the open screens.
  virtual void SetCurreciesZOrderOnTop() {}

 private:
};

}  // namespace Quenthal
