#pragma once
// Decides when a button's tooltip shows: a Hold tooltip 0.3 s after the
// button is pressed (cancelled by an earlier release), a Click tooltip when
// the button is clicked. Bound to the button's events only while enabled.
// Without a controller nothing shows.

#include <cstdint>

#include "app/popups/generic/UITooltipController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIItem.h"

namespace Quenthal {

class UITooltipManager final : public Engine::Behaviour {
 public:
  enum class EnumTooltipType : int32_t { Hold = 0, Click = 1 };

  static constexpr float HoldDelay = 0.3f;

  Engine::Handle<Engine::UIItem> buttonShow;
  EnumTooltipType tooltipType = EnumTooltipType::Hold;
  Engine::Handle<UITooltipController> tooltipController;

  // Schedules Show after HoldDelay; BreakCountShow cancels it.
  void StartCountToShow();
  void BreakCountShow();
  void Show();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The button the handlers were added to, so they leave the same one.
  Engine::Handle<Engine::UIItem> boundButton_;
  Engine::Tween scheduledShow_;
};

}  // namespace Quenthal
