#pragma once
// The playable advertisements the cross-promotion document names: web pages
// the platform's playable provider loads as an interstitial or as a video.
// Two lists for the whole process, shared by every campaign; an application
// of a document that carries a list replaces it whole, and a list stays
// until a later document replaces it. Main thread.

#include <string>
#include <vector>

#include "engine/core/RunWide.h"

namespace PM {

struct PMCrossPromoPlayableData {
  // A weight on a 0 to 100 scale, as the document gives it.
  float chance = 0;
  std::string playableURL;
};

class PMCrossPromoPlayableDataCollection {
 public:
  static inline std::vector<PMCrossPromoPlayableData> playableAds_inter;
  static inline std::vector<PMCrossPromoPlayableData> playableAds_video;

  // A draw weighted by chance on the 0 to 100 scale; "" when the weights run
  // out before the draw (an empty list among them): unlike a creative's
  // draw, nothing is shown rather than the first.
  static std::string getPlayableAdURL_inter();
  static std::string getPlayableAdURL_video();

  // The draw itself, for a value r in [0, 100].
  static std::string Draw(const std::vector<PMCrossPromoPlayableData>& list, float r);

 private:
  static inline ::Engine::RunWide runWide_{playableAds_inter, playableAds_video};
};

}  // namespace PM
