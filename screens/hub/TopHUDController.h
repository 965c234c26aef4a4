#pragma once
// The hub's top bar: currency counters, the friends notification and the
// mark that the bar belongs to the hub screen. Its counters and buttons come
// with the top HUD itself; for now it keeps what the framework asks of it:
// how often the friends notification was re-checked and the hub-visible mark.
// Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Quenthal {

class TopHUDController : public ::Engine::Behaviour {
 public:
  // Re-checks the friends notification of the bar.
  void Refresh();
  // Clears the hub-visible mark.
  void Clear();

  // Set while the bar shows as part of the hub screen.
  bool isVisibleInHub = false;
  int32_t RefreshCount() const { return refreshCount_; }

 private:
  int32_t refreshCount_ = 0;
};

}  // namespace Quenthal
