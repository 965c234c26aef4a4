#pragma once
// The top bar's animations. For now the switch that shows the container of
// the bar's elements and a count of the requests to bring the currency
// counters to the front; the slides and depths come with the top HUD.
// Main thread; Instance is set when created and cleared when destroyed.

#include <cstdint>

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
  void SetCurreciesZOrderOnTop() { ++currenciesOnTopCount_; }
  int32_t CurrenciesOnTopCount() const { return currenciesOnTopCount_; }

 private:
  int32_t currenciesOnTopCount_ = 0;
};

}  // namespace Quenthal
