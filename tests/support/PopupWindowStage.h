#pragma once
// A popup's window test stage: the shipped core on 50 ms frames, a real
// 1280 x 720 window on the test process's virtual display, the UI atlases
// and popup templates, a scene and the popup managers. When it goes, the
// runtime is shut down and run-wide state reset, also after a failed check,
// so the next test starts clean. Declare a test's remote-parameter fake
// before the stage: the core reads it as it starts.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/platform/DesktopWindow.h"
#include "tests/support/ShippedCoreHost.h"

namespace Engine {
class GameObject;
class TestHost;
}

namespace Quenthal {
class VARNPopupManager;
}

namespace Quenthal::Testing {

// A read-back pixel's colour bytes.
struct PixelRgb {
  int r, g, b;
};
inline PixelRgb Channels(uint32_t rgba) {
  return {static_cast<int>((rgba >> 24) & 0xFF), static_cast<int>((rgba >> 16) & 0xFF),
          static_cast<int>((rgba >> 8) & 0xFF)};
}

class PopupWindowStage {
 public:
  PopupWindowStage() = default;
  ~PopupWindowStage();
  PopupWindowStage(const PopupWindowStage&) = delete;
  PopupWindowStage& operator=(const PopupWindowStage&) = delete;

  // Opens the window titled `title` over a new active scene `scene`; says
  // what failed when it cannot.
  ::testing::AssertionResult Open(const char* title, const char* scene);

  Engine::TestHost& Host() { return core_->Host(); }
  Engine::DesktopWindow& Window() { return *window_; }
  VARNPopupManager& Popups() { return *popups_; }

 private:
  std::optional<ShippedCoreHost> core_;
  std::unique_ptr<Engine::DesktopWindow> window_;
  VARNPopupManager* popups_ = nullptr;
};

}  // namespace Quenthal::Testing
