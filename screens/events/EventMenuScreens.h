#pragma once
// The motion the event menu's screens share (each screen's controller and
// its animation class live in their own files). The entry locks the back key once and switches touch input off for
// its run, and gives both back at its end. Main thread.

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/tween/Sequence.h"
#include "screens/ScreenStandIn.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Quenthal {

// The motion the event screens share. The panel (`container`) waits at its
// hidden height, small, and rises to its shown height at full size while the
// background dims; it leaves the same way back. A screen that grows in place
// (summary, statistics) waits at its shown height at scale 0. The entrance
// holds the back key and the input off for its run and gives both back at its
// end; the exit leaves them to whoever closes the screen. Parts a template
// lacks are skipped, and a run lasts its time all the same.
class EventScreenTweens : public ScreenTweens {
 public:
  // Where the event menu's currency counter goes while the screen is shown.
  enum class CounterPlace : int32_t { Untouched = 0, Back = 1, Front = 2 };
  static constexpr float BackgroundAlpha = 0.85f;

  // ---- set by the template ----
  ::Engine::Handle<::Engine::Transform> container;
  float sPosContainer = 520;
  float ePosContainer = 0;
  ::Engine::Handle<::Engine::Sprite> spriteBackground;
  float hiddenScale = 0.9f;
  bool growsInPlace = false;
  CounterPlace counterPlace = CounterPlace::Untouched;
  // A close button that follows the panel in after it (the upgrade screen).
  ::Engine::Handle<::Engine::Transform> buttonClose;
  float sPosButtonClose = 40;
  float ePosButtonClose = -40;

  // Whether the counter was at the front when the entrance began.
  bool isFrontPosition = false;

  // The panel (and the close button) inactive in their waiting place.
  void PrepareScreen();
  // `done` runs when the run is over (the exit's closing step).
  void TweenScreen(EnumTweenDirection direction, Callback done = {});

 protected:
  void OnDestroy() override;

 private:
  void MoveCounter(bool entering);
  ::Engine::Sequence run_;
  ::Engine::LockToken entryLock_;
  ::Engine::LockToken entryInputOff_;
};


}  // namespace Quenthal
