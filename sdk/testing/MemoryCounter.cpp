/*
 * Runs a one-line memory read-out: the remote switch picks Show or Hide, Show activates the object
 * and starts the refresh loop, and each pass of that loop rebuilds the text.
 */
#include "sdk/testing/MemoryCounter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/TextCase.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/utilities/DeviceInfo.h"

namespace PM {

void MemoryCounter::Awake() {
  // Set before the base Awake, so whatever the base does at creation already finds this place.
  defaultPosition = DisplayPositionEnum::BottomCenter;
  Counter::Awake();
}

void MemoryCounter::UpdateParameters() {
  displayPosition = PositionFromParameter(PositionKey, defaultPosition);
  if (::Engine::ToUpperInvariant(PluginManager::GetRemoteParameter(ShowKey)) == "TRUE") {
    SetPosition(displayPosition);
    Show();
  } else {
    Hide();
  }
}

void MemoryCounter::Show() {
  // The object is activated first, because the refresh routine runs only on an active one.
  Enable();
  Counter::Show();
  displayLinesCount = 1;
  // Stopping the old loop keeps repeated shows from running several at once.
  if (refresh_) StopRoutine(refresh_);
  refresh_ = StartRoutine(Refresh());
}

void MemoryCounter::Hide() {
  Counter::Hide();
  Disable();
}

void MemoryCounter::Reset() {
  physicalMemory = 0;
  RebuildText();
}

void MemoryCounter::RebuildText() { displayString = "RAM: " + std::to_string(physicalMemory) + " MB"; }

::Engine::Routine MemoryCounter::Refresh() {
  for (;;) {
    physicalMemory = DeviceInfo::SystemMemorySize();
    RebuildText();
    // Nearly paused, game seconds hardly pass: refresh each frame instead.
    if (::Engine::Time::TimeScale() <= 0.1f)
      co_await ::Engine::WaitForEndOfFrame{};
    else
      co_await ::Engine::WaitForSeconds{1};
  }
}

}  // namespace PM
