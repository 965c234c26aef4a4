#pragma once
// The hub's top bar: currency counters, the friends notification and the
// mark that the bar belongs to the hub screen. Its counters and buttons come
// with the top HUD itself; for now it keeps what the framework asks of it:
// how often the friends notification was re-checked, the hub-visible mark,
// its animation part and the last request to hide the diamond button.
// Main thread; Instance is set when created and cleared when destroyed.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "screens/hub/TopHUDTweens.h"

namespace Quenthal {

class TopHUDController : public ::Engine::Behaviour, public ::Engine::SceneSingleton<TopHUDController> {
 public:
  TopHUDController();
  ~TopHUDController() override;

  // Re-checks the friends notification of the bar.
  void Refresh();
  // Clears the hub-visible mark.
  void Clear();

  // Hides the diamond button; disablePlusSign also hides its plus sign,
  // disableColliderOnly only stops it reacting to touches.
  void DisableDiamondsButton(bool disableColliderOnly, bool disablePlusSign);

  // Set while the bar shows as part of the hub screen.
  bool isVisibleInHub = false;
  // The bar's animation part, set by the bar's builder.
  ::Engine::Handle<TopHUDTweens> tweensController;
  int32_t RefreshCount() const { return refreshCount_; }

  // What the diamond-button requests asked for, until the button itself comes.
  struct DiamondsButtonRequest {
    bool disableColliderOnly = false;
    bool disablePlusSign = false;
  };
  int32_t DisableDiamondsButtonCount() const { return disableDiamondsButtonCount_; }
  DiamondsButtonRequest LastDiamondsButtonRequest() const { return lastDiamondsButtonRequest_; }

 private:
  int32_t refreshCount_ = 0;
  int32_t disableDiamondsButtonCount_ = 0;
  DiamondsButtonRequest lastDiamondsButtonRequest_;
};

}  // namespace Quenthal
