#pragma once
// What the scene manager runs before a scene change: the downloader's
// check, download and load passes, one after the other, waiting frame by
// frame. A download that stalls is the scene manager's to cancel
// (DownloadAssetsManager::CancelAllDownload); the pass then goes on.

#include "engine/core/Routine.h"

namespace DownloadAssetsManagerSpace {

class DownloadAssetsManager;

class SceneChangeBundles {
 public:
  // The manager must outlive the routine.
  static ::Engine::Routine Prepare(DownloadAssetsManager& manager);
};

}  // namespace DownloadAssetsManagerSpace
