#pragma once
// The kinds the cross-promotion document speaks of: what a creative is, how
// a screen advertisement is aligned, and how often an application may show.
// The numbers are the document's.

#include <cstdint>

namespace PM {

enum class PMCrossPromoCreativeType : int32_t {
  fullscreen = 1,
  rect = 2,
  banner = 3,
  screen_ad = 4,
  video = 5,
  interstitialVideo = 6,
};

enum class PMCrossPromoCreativeAligment : int32_t {
  center = 1,
  left = 2,
  right = 3,
};

enum class PMCrossPromoFrequention : int32_t {
  once_per_specified_time = -1,
  everytime = 1,
  once_per_hour = 2,
  once_per_day = 3,
};

}  // namespace PM
