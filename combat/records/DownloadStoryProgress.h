#pragma once
// The content-bundle downloader's view of the story progress, answered by
// the game's story manager, so bundles open at the same reward level as the
// rest of the game sees.

#include "combat/records/StoryManager.h"
#include "core/assets/download/DownloadAssetsNeighbours.h"

namespace Quenthal {

class DownloadStoryProgress : public DownloadAssetsManagerSpace::IStoryManager {
 public:
  int32_t LastPassedLevelMain_ForRewards() override { return StoryManager::LastPassedLevelMain_ForRewards(); }
};

}  // namespace Quenthal
