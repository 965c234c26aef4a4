#pragma once
// Pictures made while the game runs (a colour, a downloaded picture), drawn
// by the window under a resource path as if a file of the resources held
// them: "Sprites/<collection>/<sprite>" or "Textures/<name>". Registering a
// path again replaces its picture from the next frame on. Pixels may be
// handed over shared, so that showing a picture its owner keeps copies
// nothing; the owner then copies before it changes them. Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RunWide.h"

namespace Engine {

struct RuntimePicture {
  int width = 0, height = 0;
  std::shared_ptr<const std::vector<uint8_t>> pixels;  // rows from the top
  uint64_t version = 0;                                // changes with every registration
  const std::vector<uint8_t>& Rgba() const { return *pixels; }
};

class RuntimePictures {
 public:
  // False (and nothing kept) when the pixels do not fill the size.
  static bool Register(const std::string& resourcePath, int width, int height, std::vector<uint8_t> rgba);
  static bool Register(const std::string& resourcePath, int width, int height,
                       std::shared_ptr<const std::vector<uint8_t>> rgba);
  static void Unregister(std::string_view resourcePath);
  static const RuntimePicture* Find(std::string_view resourcePath);

 private:
  static inline std::map<std::string, RuntimePicture, std::less<>> pictures_;
  static inline uint64_t versions_ = 0;

 public:
  static inline RunWide runWide_{pictures_};
};

}  // namespace Engine
