#pragma once
// The on-disk asset cache: data files with a ".meta" file beside each,
// under the persistent data folder.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/AssetMetadata.h"
#include "core/utility/FileUtility.h"

namespace Orvandel::Assets {

class Cache {
 public:
  static constexpr std::string_view MetaExtension = ".meta";
  static constexpr Utility::TargetDirectory CacheTargetDirectory = Utility::TargetDirectory::PersistentDataPath;

  struct CachedFile {
    std::string path;  // the data file, relative to the persistent data folder
    std::string fileExtension;
  };

  // The data file and its ".meta" both exist.
  static bool ContainsFile(std::string_view relativePath, Utility::TargetDirectory targetDirectory = CacheTargetDirectory);
  // The data file kept under a metadata name: the download's extension (as
  // ".png") is on the data file only, so a cached picture "logo" is in
  // "logo.png" beside "logo.meta". The path itself when it names the file.
  static std::string DataFilePath(std::string_view relativePath,
                                  Utility::TargetDirectory targetDirectory = CacheTargetDirectory);
  // Throws a not-found error when the file is not cached.
  static uint32_t GetFileVersion(std::string_view relativePath,
                                 Utility::TargetDirectory targetDirectory = CacheTargetDirectory);
  static bool IsCachedVersionUpToDate(std::string_view relativePath, uint32_t requiredVersion);
  static std::optional<std::string> GetCachedFilePathForUrl(std::string_view remoteUrl, uint32_t version,
                                                            bool& isUpToDate);
  // Throws InvalidOperationException when the data file is missing.
  static void CreateFileMeta(std::string_view relativePath, uint32_t version, std::optional<std::string> mimeType,
                             std::string fileExtension);
  static void SaveFileMeta(const AssetMetadata& metadata, std::string_view metaPath,
                           Utility::TargetDirectory targetDirectory);
  static std::optional<AssetMetadata> LoadFileMeta(std::string_view metaPath, Utility::TargetDirectory targetDirectory);
  static void DeleteFile(std::string_view relativePath, bool deleteEmptyParentDirectories);
  static void RemoveEmptyParentDirectories(std::string_view relativePath, Utility::TargetDirectory targetDirectory);
  static void MoveFile(std::string_view oldRelativePath, std::string_view newRelativePath,
                       Utility::TargetDirectory targetDirectory = CacheTargetDirectory);
  static std::vector<CachedFile> GetFilesInDirectory(std::string_view relativePathToSearch);
  // Counts the changes made to cached files and metadata through this class
  // (and by finished downloads), so callers may remember what they read
  // until the next change.
  static uint64_t Generation();
  static void MarkChanged();

  static std::chrono::system_clock::time_point GetLastAccessTimeToFile(
      std::string_view relativePath, Utility::TargetDirectory targetDirectory = CacheTargetDirectory);
};

}  // namespace Orvandel::Assets
