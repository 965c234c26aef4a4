#pragma once
// The desktop platform of a runtime: an SDL window with an OpenGL 3.3 core
// context, the window renderer that draws the engine's cameras into it, the
// SDL input source (mouse, touch, keys, text, window events) and the sound
// backend. Open fails, with a log line, where there is no display or no
// suitable OpenGL, so the caller can run headless instead.
//
// Frames are drawn into an off-screen picture of the window's pixel size and
// then shown, so the last frame can be read back or saved at any time, also
// after the runtime has shut down. Closing the window asks the runtime to
// quit; the window must be destroyed before its runtime.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Runtime;
class WindowRenderer;

struct DesktopWindowOptions {
  int width = 1280;   // window size in screen points
  int height = 720;
  std::string title = "Quenthal";
  bool vsync = true;  // where the driver offers it
  bool sound = true;  // open the sound device (silent when there is none)
};

// What a window shows: 8-bit RGBA, rows from the top.
struct WindowPixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  // The colour at (x, y), y counted from the top; zero outside.
  uint32_t At(int x, int y) const;
};

class DesktopWindow {
 public:
  static std::unique_ptr<DesktopWindow> Open(Runtime& runtime, DesktopWindowOptions options = {});
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // The window's size in pixels (high-DPI screens have more pixels than points).
  int PixelWidth() const;
  int PixelHeight() const;
  // Resizes the window (as the user dragging its border would).
  void Resize(int width, int height);

  // The last drawn frame.
  WindowPixels ReadPixels() const;
  // Writes the last drawn frame as PNG; false with a log line on failure.
  bool WriteScreenshot(const std::filesystem::path& file) const;

  WindowRenderer& Renderer();

  struct Impl;
  explicit DesktopWindow(std::unique_ptr<Impl> impl);

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
