#include "core/assets/AssetsUtility.h"

#include <cstdlib>
#include <filesystem>

#include "core/assets/AssetsConfig.h"
#include "core/assets/Cache.h"
#include "core/utility/FileUtility.h"
#include "core/utility/SystemExceptions.h"

namespace Orvandel::Assets {

namespace fs = std::filesystem;


std::string AssetsUtility::GetFilePathInCache(std::string_view relativePath) {
  while (!relativePath.empty() && (relativePath.front() == '/' || relativePath.front() == '\\')) {
    relativePath.remove_prefix(1);
  }
  if (!Utility::FileUtility::StaysInside(relativePath) || relativePath.find('\\') != std::string_view::npos) {
    throw ArgumentException("Path '" + std::string(relativePath) + "' leaves the asset cache and is refused.",
                            "relativePath");
  }
  if (relativePath.empty()) return std::string(ResourcesRelativePath);
  return (fs::path(ResourcesRelativePath) / fs::path(relativePath)).generic_string();
}

std::string AssetsUtility::GetVariantCachePath(std::string_view resourceIdentifier,
                                               std::string_view variantIdentifier) {
  if (variantIdentifier.empty()) return GetFilePathInCache(resourceIdentifier);
  return GetFilePathInCache((fs::path(resourceIdentifier) / fs::path(variantIdentifier)).generic_string());
}

std::string AssetsUtility::GetVariantCachePath(const AssetsResource& resource,
                                               const AssetsResourceVariant& variant) {
  return GetVariantCachePath(resource.identifier, variant.identifier);
}

std::string AssetsUtility::CombineUri(std::string_view baseUri, std::string_view relativeUri) {
  if (baseUri.empty()) throw ArgumentException("Server url cannot be empty.");
  while (!baseUri.empty() && baseUri.back() == '/') baseUri.remove_suffix(1);
  while (!relativeUri.empty() && relativeUri.front() == '/') relativeUri.remove_prefix(1);
  return std::string(baseUri) + "/" + std::string(relativeUri);
}

int32_t AssetsUtility::StableHash(std::string_view text) {
  // FNV-1a: fixed across runs and builds, unlike std::hash.
  uint32_t h = 2166136261u;
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int32_t>(h);
}

std::string AssetsUtility::GetTemporaryCachePathForUrl(std::string_view url, std::optional<AssetMetadata>& metadata) {
  std::string_view path = url;
  if (auto q = path.find_first_of("?#"); q != std::string_view::npos) path = path.substr(0, q);
  std::string_view fileName = path;
  if (auto slash = fileName.find_last_of("/\\"); slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
  std::string stem(fileName);
  if (auto dot = stem.rfind('.'); dot != std::string::npos && dot != 0) stem.erase(dot);
  // The name comes from a server address; keep only what cannot steer the
  // path out of the temporary folder.
  if (stem == "." || stem == "..") stem.clear();
  const int32_t hash = StableHash(url);
  const int64_t magnitude = hash == INT32_MIN ? static_cast<int64_t>(hash) : std::llabs(static_cast<int64_t>(hash));
  const std::string base =
      std::string(TemporaryFilesRelativePath) + "/" + stem + "_" + std::to_string(magnitude);
  metadata.reset();
  const std::string metaPath = base + std::string(Cache::MetaExtension);
  if (Utility::FileUtility::FileExists(metaPath, Cache::CacheTargetDirectory)) {
    metadata = Cache::LoadFileMeta(metaPath, Cache::CacheTargetDirectory);
    if (metadata) return base + metadata->fileExtension;
  }
  return base;
}

std::string AssetsUtility::GetTemporaryCachePathForUrl(std::string_view url) {
  std::optional<AssetMetadata> ignored;
  return GetTemporaryCachePathForUrl(url, ignored);
}

}  // namespace Orvandel::Assets
