/*
 * Picks a playable page by adding up the list's chances in order until the running sum reaches a
 * random value.
 */
#include "sdk/crosspromo/PMCrossPromoPlayableDataCollection.h"

#include "engine/random/Random.h"

namespace PM {

std::string PMCrossPromoPlayableDataCollection::getPlayableAdURL_inter() {
  return Draw(playableAds_inter, ::Engine::PresentationRandom::Range(0.0f, 100.0f));
}

std::string PMCrossPromoPlayableDataCollection::getPlayableAdURL_video() {
  return Draw(playableAds_video, ::Engine::PresentationRandom::Range(0.0f, 100.0f));
}

std::string PMCrossPromoPlayableDataCollection::Draw(const std::vector<PMCrossPromoPlayableData>& list, float r) {
  float sum = 0;
  for (const PMCrossPromoPlayableData& playable : list) {
    sum += playable.chance;
    // Chances 30 and 50: r = 60 passes 30 and stops at 80, the second; r = 90 finds nothing.
    if (r <= sum) return playable.playableURL;
  }
  return {};
}

}  // namespace PM
