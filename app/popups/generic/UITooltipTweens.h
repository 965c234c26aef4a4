#pragma once
// The pop-in and pop-out of a tooltip panel: the scale of its anchor grows
// from 0 to the size that cancels the scale of the button hierarchy it hangs
// in, and shrinks back to 0, after which the panel's object is deactivated.
//
// Rules it keeps:
//   - Whenever the panel's object becomes active, the anchor starts at 0
//     and pops in (so a panel left active in its template pops in too).
//   - isTweeningOut holds from the start of a pop-out to its end; a pop-in
//     clears it.
//   - A grandparent whose x scale is 0, or no grandparent at all, counts as
//     scale 1, so the panel never scales to infinity.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Quenthal {

class UITooltipTweens final : public Engine::Behaviour {
 public:
  enum class EnumTweenDirection : int32_t { In = 0, Out = 1 };

  Engine::Handle<Engine::Transform> scaleAnchor;
  bool isTweeningOut = false;

  // Out pops out; any other direction pops in.
  void TweenTooltip(EnumTweenDirection direction);
  void InTooltip();
  void OutTooltip();

 protected:
  void OnEnable() override;

 private:
  void ScaleIn();
  // 1 over the x scale of the panel's grandparent.
  float ShownScale() const;
};

}  // namespace Quenthal
