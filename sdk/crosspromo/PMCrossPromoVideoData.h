#pragma once
// One video of a promoted application, as the document gives it: handed to
// the native video player unchanged.

#include <cstdint>
#include <string>

namespace PM {

struct PMCrossPromoVideoData {
  // The weight: the document's percentage divided by 100.
  float chance = 0;
  std::string videoURL;
  // The player's own units; passed on as they are.
  int32_t videoDuration = 0;
  int32_t videoExitTime = 0;
  std::string loop;
};

}  // namespace PM
