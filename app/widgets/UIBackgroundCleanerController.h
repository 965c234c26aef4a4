#pragma once
// Moves the marked HUD elements off screen while a full-screen popup is
// open, and puts them back when it closes.
//
// Rules it keeps:
//   - Two states, disabled at start; Enable and Disable do nothing when the
//     state already holds, so each raises OnStateChange at most once per
//     change.
//   - Each change first drops destroyed elements from the list, then raises
//     OnStateChange so every enabled element joins it, then hides (or shows)
//     every listed element.
//   - An element enabled while the cleaner is on stays visible until the
//     next Enable.
// Main thread; the static instance is set at creation and cleared when
// destroyed.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace Quenthal {

class UIBackgroundCleanerElement;

class UIBackgroundCleanerController final : public Engine::Behaviour,
                                            public ::Engine::SceneSingleton<UIBackgroundCleanerController> {
 public:
  using StateChange = Engine::Delegate<void()>;
  enum class ElementId : int32_t { Undefined = 0, TopHudCurrencies = 1 };

  UIBackgroundCleanerController();
  ~UIBackgroundCleanerController() override;

  static UIBackgroundCleanerController* instance() { return Instance(); }
  // Raised on every change, before the elements move; enabled elements
  // answer by joining the list.
  static inline Engine::Event<> OnStateChange;

  // Read by popups that bring one element back over themselves.
  std::vector<Engine::Handle<UIBackgroundCleanerElement>> backgroundCleanerElements;
  bool isEnabled = false;

  void Enable();
  void Disable();
  // Drops destroyed elements, from the last entry to the first.
  void CleanupElements();

 private:
};

}  // namespace Quenthal
