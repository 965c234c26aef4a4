#pragma once
// The player's experience model as the rest of the game reads it: the
// current experience level. There is none until one is created; readers test
// Instance before use. Gaining experience comes with the hub itself.
// Instance is set when created and cleared when destroyed. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Quenthal {

class XPLevelManager : public ::Engine::Behaviour {
 public:
  static XPLevelManager* Instance() { return instance_; }

  XPLevelManager() { instance_ = this; }
  ~XPLevelManager() override {
    if (instance_ == this) instance_ = nullptr;
  }

  // The current experience level; others read it, never write it.
  int32_t _level = 0;

 private:
  static inline XPLevelManager* instance_ = nullptr;
};

}  // namespace Quenthal
