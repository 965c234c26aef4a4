/*
 * Picks one image index from a list by comparing shapes and sizes with the screen's. Rect and
 * banner share a single search and differ in the target shape and in whether the side of square
 * counts; fullscreen and screen advertisement scan the list their own way. The functions keep no
 * state, and an empty list gives nothing.
 */
#include "sdk/crosspromo/PMCrossPromoImageChoice.h"

#include <cmath>

namespace PM {
namespace {

bool Near(float a, float b) { return std::fabs(a - b) <= PMCrossPromoImageChoice::Tolerance; }

// Rect and banner: the screen's (or strip's) shape first, nearest width
// among those, else the nearest shape.
std::optional<size_t> NearestShape(const std::vector<PMCrossPromoImage>& images, int screenWidth, float target,
                                   bool sameSideOfSquare) {
  std::optional<size_t> best;
  // Both -1 values mean that nothing is chosen yet. The shape also sets the first gap to beat: for
  // a target of 1.78 it is 2.78, so an image of shape 4.6, with a gap of 2.82, is not taken.
  float bestWidth = -1;
  float bestRatio = -1;
  const auto widthGap = [screenWidth](float width) { return std::fabs(static_cast<float>(screenWidth) - width); };
  for (size_t i = 0; i < images.size(); ++i) {
    const PMCrossPromoImage& image = images[i];
    if (Near(bestRatio, target)) {
      // With a matching shape already found, only a strictly nearer width replaces it. On a 1080 x
      // 1920 screen a 750 x 1334 image (gap 330) gives way to a 1242 x 2208 one (gap 162).
      if (Near(image.ratio, target) && widthGap(image.width) < widthGap(bestWidth)) {
        best = i;
        bestWidth = image.width;
        bestRatio = target;
      }
    } else if (Near(image.ratio, target)) {
      best = i;
      bestWidth = image.width;
      // Storing the target instead of the image's own shape marks the shape as matched; from here
      // on the first branch decides by width alone.
      bestRatio = target;
    } else {
      // A square image counts as being on either side, and a square target accepts any shape.
      const bool sameSide = (target >= 1 && image.ratio >= 1) || (target <= 1 && image.ratio <= 1);
      if ((!sameSideOfSquare || sameSide) && std::fabs(target - image.ratio) < std::fabs(target - bestRatio)) {
        best = i;
        bestWidth = image.width;
        bestRatio = image.ratio;
      }
    }
  }
  return best;
}

float ScreenRatio(int screenWidth, int screenHeight) {
  // The casts come before the division: as whole numbers 1920 / 1080 would be 1, not 1.78.
  return static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
}

}  // namespace

std::optional<size_t> PMCrossPromoImageChoice::Fullscreen(const std::vector<PMCrossPromoImage>& images,
                                                          int screenWidth, int screenHeight) {
  const float ratio = ScreenRatio(screenWidth, screenHeight);
  std::optional<size_t> chosen;
  for (size_t i = 0; i < images.size(); ++i) {
    const PMCrossPromoImage& image = images[i];
    // An exact size ends the search, even when an earlier image already matched by shape.
    if (image.width == static_cast<float>(screenWidth) && image.height == static_cast<float>(screenHeight)) return i;
    if (Near(image.ratio, ratio)) chosen = i;
  }
  return chosen;
}

std::optional<size_t> PMCrossPromoImageChoice::Rect(const std::vector<PMCrossPromoImage>& images, int screenWidth,
                                                    int screenHeight) {
  return NearestShape(images, screenWidth, ScreenRatio(screenWidth, screenHeight), true);
}

std::optional<size_t> PMCrossPromoImageChoice::Banner(const std::vector<PMCrossPromoImage>& images, int screenWidth,
                                                      int screenHeight) {
  // On a 1080 x 1920 screen the strip is 192 high, so the target shape is 192 / 1080, about 0.178.
  return NearestShape(images, screenWidth, 0.1f * ScreenRatio(screenWidth, screenHeight), false);
}

std::optional<size_t> PMCrossPromoImageChoice::ScreenAd(const std::vector<PMCrossPromoImage>& images, int screenWidth,
                                                        int screenHeight, float heightShare) {
  const float targetHeight = static_cast<float>(screenHeight) * heightShare;
  const float width = static_cast<float>(screenWidth);
  std::optional<size_t> chosen;
  for (size_t i = 0; i < images.size(); ++i) {
    const PMCrossPromoImage& image = images[i];
    if (Near(targetHeight, image.height)) {
      // An image of the right height that is too wide is dropped and not considered for scaling,
      // which would leave its width as it is.
      if (image.width <= width) return i;
    } else if (!chosen && image.height != 0 && width >= targetHeight * image.width / image.height) {
      chosen = i;
    }
  }
  // Worked example: a share of 0.25 on a 1080 x 1920 screen asks for a height of 480. An image 960
  // wide and 640 high would be 720 wide at that height, so it fits and is returned unless an image
  // exactly 480 high and narrow enough turns up.
  return chosen;
}

}  // namespace PM
