#pragma once
// A private X display for tests that open a window: starts Xvfb on a free
// display number (Xvfb picks it), points DISPLAY at it and selects Mesa's
// software OpenGL and the silent sound driver; stops the server and restores
// DISPLAY when destroyed. The leaks of the GL driver and of the libraries
// behind SDL are left out of leak reports by the list the engine carries in
// the sanitizer build (engine/platform/SdlLibrary.cpp).
// Available() is false, with the reason, when Xvfb cannot start.
//
// A window keeps its process connected to the display it first used, so
// in-process window tests share one display for the whole process (Shared).

#include <string>
#include <sys/types.h>

namespace Quenthal::Testing {

class VirtualDisplay {
 public:
  VirtualDisplay();
  // The display of this test process, started on first use.
  static VirtualDisplay& Shared();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool Available() const { return pid_ > 0; }
  const std::string& Error() const { return error_; }
  // ":N"
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
  std::string error_;
  std::string previousDisplay_;
  bool hadDisplay_ = false;
};

}  // namespace Quenthal::Testing
