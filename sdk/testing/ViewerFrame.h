#pragma once
// What the tester overlay's two read-only viewers share: the plain white
// text (a tag in a document is text), the teal background and the centred
// buttons they draw with, and the re-lay three frames after the screen
// turns, once its new size has settled. Main thread.

#include <functional>

#include "engine/core/Routine.h"
#include "engine/device/Device.h"
#include "engine/ui/ImmediateGui.h"

namespace PM {

class ViewerFrame {
 public:
  ::Engine::GUIStyle textStyle, backgroundStyle, buttonStyle;

  void PrepareStyles();
  // The screen has turned since the last lay-out, and no re-lay waits yet.
  bool Turned() const { return !settling && ::Engine::Device::Orientation() != orientation; }
  bool Settling() const { return settling; }
  // Run on the viewer: waits three ends of frame, then lays the viewer out
  // again through relayout.
  ::Engine::Routine Settle(std::function<void()> relayout);

 private:
  bool settling = false;
  ::Engine::Device::ScreenOrientation orientation = ::Engine::Device::Orientation();
};

}  // namespace PM
