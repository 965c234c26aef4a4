#pragma once
// Where the asset cache keeps its files, and how addresses are joined. Every
// path here is relative to the persistent data folder.

#include <optional>
#include <string>
#include <string_view>

#include "core/assets/AssetMetadata.h"

namespace Orvandel::Assets {

struct AssetsResource;
struct AssetsResourceVariant;

class AssetsUtility {
 public:
  static constexpr std::string_view ResourcesRelativePath = "AssetBundles";
  static constexpr std::string_view TemporaryFilesRelativePath = "Temp";

  // "AssetBundles" joined with the path stripped of leading separators. A
  // path that climbs out of the cache folder is refused with an
  // ArgumentException: names come from configuration and servers.
  static std::string GetFilePathInCache(std::string_view relativePath);
  static std::string GetVariantCachePath(std::string_view resourceIdentifier, std::string_view variantIdentifier);
  static std::string GetVariantCachePath(const AssetsResource& resource,
                                         const AssetsResourceVariant& variant);
  // Fails with "Server url cannot be empty." for an empty base.
  static std::string CombineUri(std::string_view baseUri, std::string_view relativeUri);
  // "Temp/<file name without extension>_<|hash|>", plus the stored extension
  // when a metadata file exists (then given in metadata).
  static std::string GetTemporaryCachePathForUrl(std::string_view url, std::optional<AssetMetadata>& metadata);
  static std::string GetTemporaryCachePathForUrl(std::string_view url);
  // A 32-bit hash of the text that is the same on every run.
  static int32_t StableHash(std::string_view text);
};

}  // namespace Orvandel::Assets
