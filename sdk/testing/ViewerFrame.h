#pragma once
// What the tester overlay's two read-only viewers share: the plain white
// text (a tag in a document is text), the teal background and the centred
// buttons they draw with, and the re-lay three frames after the screen
// turns, once its new size has settled. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/StdFunction.h"
#include "engine/device/Device.h"
#include "engine/ui/ImmediateGui.h"

namespace PM {

class ViewerFrame {
 public:
  ::Engine::GUIStyle textStyle, backgroundStyle, buttonStyle;

  void PrepareStyles();
  // Called in each pass: when the screen has turned since the viewer was
  // made or last re-laid, starts the wait on the viewer, which then lays
  // itself out again through relayout. A wait cut short (the viewer switched
  // off meanwhile) starts over at the next pass.
  void FollowTurn(::Engine::Behaviour& viewer, std::function<void()> relayout);
  bool Settling() const { return settling_.IsRunning(); }

 private:
  ::Engine::Routine Settle(std::function<void()> relayout);

  ::Engine::RoutineHandle settling_;
  ::Engine::Device::ScreenOrientation orientation_ = ::Engine::Device::Orientation();
};

}  // namespace PM
