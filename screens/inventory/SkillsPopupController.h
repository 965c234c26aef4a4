#pragma once
// The skills screen as the skill allocation sees it: whether one is open,
// and the action that redraws every skill entry of it. The screen's entries
// and buttons come with the screen itself. Instance is set when created and
// cleared when destroyed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"

namespace Quenthal {

class SkillsPopupController : public ::Engine::Behaviour {
 public:
  static SkillsPopupController* Instance() { return instance_; }

  SkillsPopupController() { instance_ = this; }
  ~SkillsPopupController() override {
    if (instance_ == this) instance_ = nullptr;
  }

  // Set by the open screen; empty while nothing is there to redraw.
  static inline ::Engine::Delegate<void()> refreshAllSkills;

 private:
  static inline SkillsPopupController* instance_ = nullptr;
};

}  // namespace Quenthal
