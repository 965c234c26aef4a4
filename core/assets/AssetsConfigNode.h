#pragma once
// The "CoreAssets" configuration section: the file server, the download
// time-out, the retention of temporary files and the configured resources
// with their variants.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/config/ConfigNode.h"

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

  // Run-time only: the request whose download runs for this variant. At
  // most one download runs per variant.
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

class AssetsConfigNode : public ::Orvandel::Config::ConfigNode {
 public:
  static constexpr const char* SectionKey = "CoreAssets";
  static constexpr const char* ConfigKey = SectionKey;
  static constexpr const char* DefaultNodeFileName = "Assets Config Node";

  std::string Key() const override { return ConfigKey; }
  bool SupportsGoogleSheets() const override { return false; }

  int32_t timeout = 60000;
  int32_t temporaryResourcesRetention = 7;
  AssetsServerConfig serverConfig;
  std::vector<AssetsResource> resources;

  // temporaryResourcesRetention in whole days, computed on first use and
  // then kept.
  std::chrono::system_clock::duration TemporaryResourcesRetentionPeriod() const;

  // The variant a download was started for, found again by its names (the
  // resource list may have been patched meanwhile); an empty variant
  // identifier on a resource without variants is its default variant.
  AssetsResourceVariant* FindVariantSlot(const std::string& resourceIdentifier,
                                         const std::string& variantIdentifier, bool defaultVariant);

 private:
  mutable std::chrono::system_clock::duration retentionPeriod_ = std::chrono::system_clock::duration::min();
};

}  // namespace Orvandel::Assets
