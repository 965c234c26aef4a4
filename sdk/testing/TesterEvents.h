#pragma once
// What the tester overlay tells the rest of the plug-in manager. Its reset
// button raises ResetInappsEvent so that the purchases can be bought again;
// until the overlay is built nothing raises it. Class-wide for the run.

#include "engine/core/Event.h"
#include "engine/core/RunWide.h"

namespace PM {

class TesterEvents {
 public:
  static ::Engine::Event<>& ResetInappsEvent() { return resetInappsEvent_; }

 private:
  static inline ::Engine::Event<> resetInappsEvent_;

 public:
  static inline ::Engine::RunWide runWide_{resetInappsEvent_};
};

}  // namespace PM
