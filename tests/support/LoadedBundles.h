#pragma once
// Content bundles the downloader is told by hand are downloaded and loaded:
// written to a test's folder from named text assets, loaded and entered
// under their id. Needs the core's downloader running.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "engine/bundles/ContentBundle.h"

namespace Quenthal::Testing {

// False when the downloader is missing or the bundle does not write.
inline bool LoadBundle(const std::filesystem::path& folder, const std::string& id,
                       const std::vector<std::pair<std::string, std::string>>& assets) {
  auto* downloads = Orvandel::Core::GetService<DownloadAssetsManagerSpace::DownloadAssetsManager>();
  if (!downloads) return false;
  Engine::ContentBundleWriter writer(id);
  for (const auto& [name, text] : assets) writer.AddAsset(name, text);
  const auto file = folder / (id + ".bundle");
  if (!writer.Write(file)) return false;
  auto entry = std::make_shared<DownloadAssetsManagerSpace::DownloadAssetHelper>(id, "android");
  entry->downloadFinished = true;
  entry->loadFinished = true;
  entry->assetBundle = Engine::ContentBundle::LoadFromFile(file);
  downloads->allBundlesDictionary.Append(id, entry);
  return true;
}

}  // namespace Quenthal::Testing
