#pragma once
// Which image of a creative entry suits this screen. An entry lists the same
// picture in several shapes and sizes; each kind of creative picks its own
// way (W and H are the screen's width and height in pixels):
//   - fullscreen: an image of exactly W x H, else the last of the screen's
//     shape;
//   - rect: an image of the screen's shape, the width nearest W among those,
//     else the nearest shape on the same side of square;
//   - banner: as rect, for a full-width strip a tenth of the screen high, and
//     any side of square;
//   - screen advertisement: an image exactly as high as the asked share of
//     the screen that fits its width, else the first that, scaled to that
//     height, fits.
// Shapes are height over width; two match within 0.01. The first of equals
// stays.

#include <optional>
#include <string>
#include <vector>

namespace PM {

struct PMCrossPromoImage {
  float ratio = 0;  // height / width
  float width = 0;
  float height = 0;
  std::string path;
};

class PMCrossPromoImageChoice {
 public:
  static constexpr float Tolerance = 0.01f;

  // The index of the chosen image; nothing when none suits.
  static std::optional<size_t> Fullscreen(const std::vector<PMCrossPromoImage>& images, int screenWidth,
                                          int screenHeight);
  static std::optional<size_t> Rect(const std::vector<PMCrossPromoImage>& images, int screenWidth, int screenHeight);
  static std::optional<size_t> Banner(const std::vector<PMCrossPromoImage>& images, int screenWidth, int screenHeight);
  static std::optional<size_t> ScreenAd(const std::vector<PMCrossPromoImage>& images, int screenWidth,
                                        int screenHeight, float heightShare);
};

}  // namespace PM
