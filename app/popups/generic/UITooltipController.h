#pragma once
// The panel of a tooltip: shows once, closes at the next release of the
// primary pointer anywhere on the screen, and keeps one tooltip open at a
// time through the shared HideAllTooltips event.
//
// Rules it keeps:
//   - Setup on an active tooltip does nothing (and hides no other one).
//   - HideAllTooltips holds the Hide of every tooltip shown through Setup
//     whose object is still active; deactivating removes it.
//   - The release that completed the click which opened the tooltip does
//     not close it: the release test starts with the next frame.
// Main thread only, the static event included.

#include <cstdint>

#include "app/popups/generic/UITooltipTweens.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class UITooltipController final : public Engine::Behaviour {
 public:
  static inline Engine::Event<> HideAllTooltips;

  Engine::Handle<UITooltipTweens> tooltipTweens;

  // The type says why the tooltip opens; showing does not depend on it.
  void Setup(int32_t tooltipType);
  // Starts the pop-out unless it already runs.
  void Hide();

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  Engine::Delegate<void()> HideHandler() { return Engine::Delegate<void()>::Bind(this, &UITooltipController::Hide); }

  int64_t shownInFrame_ = -1;
};

}  // namespace Quenthal
