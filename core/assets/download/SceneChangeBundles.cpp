#include "core/assets/download/SceneChangeBundles.h"

#include <memory>

#include "core/assets/download/DownloadAssetsManager.h"

namespace DownloadAssetsManagerSpace {

::Engine::Routine SceneChangeBundles::Prepare(DownloadAssetsManager& manager) {
  if (!manager.CheckAllAssetsDownloaded()) {
    // Shared with the callback: it may outlive this routine if the routine is stopped.
    auto downloaded = std::make_shared<bool>(false);
    manager.StartDownloadingAssets([downloaded] { *downloaded = true; }, nullptr);
    while (!*downloaded) co_await ::Engine::NextFrame{};
  }
  if (!manager.CheckAllAssetsLoaded()) {
    manager.StartLoadingAssets([] {});
    while (!manager.CheckAllAssetsLoaded()) co_await ::Engine::NextFrame{};
  }
}

}  // namespace DownloadAssetsManagerSpace
