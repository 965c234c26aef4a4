#pragma once
// The size of the screen (or window) in pixels. The device layer sets it;
// tests set it to what they need. Starts at 1280 x 720.

namespace Engine {

class Screen {
 public:
  static int Width() { return width_; }
  static int Height() { return height_; }
  // Sizes below 1 pixel are taken as 1.
  static void SetResolution(int width, int height) {
    width_ = width < 1 ? 1 : width;
    height_ = height < 1 ? 1 : height;
  }

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
};

}  // namespace Engine
