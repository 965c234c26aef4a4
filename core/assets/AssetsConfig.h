#pragma once
// The "CoreAssets" configuration section: the file server, the download
// time-out, the retention of temporary files and the configured resources.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Orvandel::Assets {

class AssetRequest;

struct AssetsServerConfig {
  std::string url;
};

struct AssetsResourceVariant {
  std::string identifier;
  std::string resourceName;
  uint32_t requiredVersion = 1;
  std::string serverRelativePath;
  AssetsServerConfig customServerConfig;
  std::string streamingAssetsPath;
  uint32_t versionInStreamingAssets = 1;

  // Run-time only: the request whose download runs for this variant.
  std::shared_ptr<AssetRequest> DownloadRequest;
  bool IsDownloading() const { return DownloadRequest != nullptr; }
};

struct AssetsResource {
  std::string identifier;
  AssetsResourceVariant defaultVariant;
  std::vector<AssetsResourceVariant> variants;

  bool HasVariants() const { return !variants.empty(); }
  // The variants, or the default variant alone when there are none.
  std::vector<AssetsResourceVariant*> GetVariants();
};

struct AssetsConfigNode {
  static constexpr const char* SectionKey = "CoreAssets";
  int32_t timeout = 60000;
  int32_t temporaryResourcesRetention = 7;
  AssetsServerConfig serverConfig;
  std::vector<AssetsResource> resources;
};

}  // namespace Orvandel::Assets
