#pragma once
// The panel animation the small generic popups share (the rewards list and
// the info popup): at creation the panel is hidden, lifted to sPosContainer
// and shrunk to 0.7; the entrance brings the overlay to overlayAlpha and the
// panel down to ePosContainer at full size, the exit takes both back. Each
// popup's animation class adds what runs around these moves.
//
// Rules it keeps:
//   - Every move runs on unscaled time, so popups play while the game is
//     paused.
//   - A new move replaces one still running; the replaced move's end never
//     runs. A move stops, end and all, when its object goes.
// Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Sprite.h"

namespace Quenthal {

class GenericPopupTweens : public ::Engine::Behaviour {
 public:
  enum class EnumTweenDirection : int32_t { In = 0, Out = 1 };
  using Callback = ::Engine::Delegate<void()>;

  // ---- Set by the template's builder ----
  ::Engine::Handle<::Engine::Transform> container;
  // The dimming overlay; any sprite kind, sliced or not.
  ::Engine::Handle<::Engine::Sprite> overlay;
  float overlayAlpha = 0.75f;
  float sPosContainer = 500;
  float ePosContainer = 0;

  // Hidden, lifted and shrunk, ready for the entrance.
  void PrepareScreen();
  bool IsTweening() const { return move_.IsActive(); }

 protected:
  void Awake() override { PrepareScreen(); }
  void OnDestroy() override { move_.Kill(); }

  // Entrance and exit moves; `end` runs when the move is over.
  void MoveIn(std::function<void()> end);
  void MoveOut(std::function<void()> end);

 private:
  ::Engine::Sequence move_;
};

}  // namespace Quenthal
