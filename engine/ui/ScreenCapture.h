#pragma once
// What the screen showed at the last drawn frame, for tools that save it.
// The window fills the reader while it is open; without one (a headless
// run, a test) the picture is the screen's size and blank (every pixel
// transparent black), since nothing was drawn. Main thread.

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

struct ScreenPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, rows from the top
};

class ScreenCapture {
 public:
  static ScreenPicture LastFrame();
  // Filled by the desktop window while it is open; an empty reader clears it.
  // The token names this reader, so only the one who installed it clears it.
  static uint64_t SetReader(std::function<ScreenPicture()> reader);
  // Clears the reader if the token's is still the one installed: a window
  // that closes after another opened leaves the newer window's reader.
  static void ClearReader(uint64_t token);
  static bool HasReader();
};

}  // namespace Engine
