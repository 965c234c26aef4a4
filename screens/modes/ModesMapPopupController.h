#pragma once
// The modes map screen of the hub. For now Show counts its entrances; the map
// and its animation come with the modes hub. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Quenthal {

class ModesMapPopupController final : public ::Engine::Behaviour {
 public:
  // Tweens the modes map in.
  void Show() { ++showCount_; }
  int32_t ShowCount() const { return showCount_; }

 private:
  int32_t showCount_ = 0;
};

}  // namespace Quenthal
