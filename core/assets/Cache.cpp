#include "core/assets/Cache.h"

#include <algorithm>
#include <atomic>

#include <sys/stat.h>

#include <filesystem>

#include "core/assets/AssetsUtility.h"
#include "core/logging/Log.h"
#include "core/utility/SystemExceptions.h"

namespace Orvandel::Assets {

namespace fs = std::filesystem;
using Utility::FileUtility;
using Utility::TargetDirectory;

namespace {

std::string MetaPath(std::string_view relativePath) { return std::string(relativePath) + std::string(Cache::MetaExtension); }

fs::path Global(std::string_view relativePath, TargetDirectory target) {
  return fs::path(FileUtility::GetGlobalPathToFile(relativePath, target));
}

std::atomic<uint64_t> generation{0};

}  // namespace

std::string Cache::DataFilePath(std::string_view relativePath, TargetDirectory targetDirectory) {
  std::string path(relativePath);
  if (FileUtility::FileExists(path, targetDirectory)) return path;
  const auto metadata = LoadFileMeta(MetaPath(relativePath), targetDirectory);
  if (metadata && !metadata->fileExtension.empty() &&
      FileUtility::FileExists(path + metadata->fileExtension, targetDirectory)) {
    path += metadata->fileExtension;
  }
  return path;
}

bool Cache::ContainsFile(std::string_view relativePath, TargetDirectory targetDirectory) {
  return FileUtility::FileExists(MetaPath(relativePath), targetDirectory) &&
         FileUtility::FileExists(DataFilePath(relativePath, targetDirectory), targetDirectory);
}

uint32_t Cache::GetFileVersion(std::string_view relativePath, TargetDirectory targetDirectory) {
  const auto notFound = [&] {
    return Exception("File \"" + std::string(relativePath) + "\" could not be found in cache.");
  };
  if (!ContainsFile(relativePath, targetDirectory)) throw notFound();
  const auto metadata = LoadFileMeta(MetaPath(relativePath), targetDirectory);
  if (!metadata) throw notFound();
  return metadata->fileVersion;
}

bool Cache::IsCachedVersionUpToDate(std::string_view relativePath, uint32_t requiredVersion) {
  if (!ContainsFile(relativePath)) return false;
  const auto metadata = LoadFileMeta(MetaPath(relativePath), CacheTargetDirectory);
  if (!metadata) return false;
  if (metadata->fileVersion > requiredVersion) {
    Log::WarningFormat(
        "Cached resource '{0}' version is higher than required. It can cause unexpected error in future updates.",
        std::string(relativePath));
  }
  return metadata->fileVersion >= requiredVersion;
}

std::optional<std::string> Cache::GetCachedFilePathForUrl(std::string_view remoteUrl, uint32_t version,
                                                          bool& isUpToDate) {
  std::optional<AssetMetadata> metadata;
  const std::string path = AssetsUtility::GetTemporaryCachePathForUrl(remoteUrl, metadata);
  isUpToDate = false;
  if (!metadata || !FileUtility::FileExists(path, CacheTargetDirectory)) return std::nullopt;
  if (metadata->fileVersion > version) {
    Log::WarningFormat(
        "Cached resource for URL '{0}' version is higher than required. It can cause unexpected error in future "
        "updates.",
        std::string(remoteUrl));
  }
  isUpToDate = metadata->fileVersion >= version;
  return path;
}

void Cache::CreateFileMeta(std::string_view relativePath, uint32_t version, std::optional<std::string> mimeType,
                           std::string fileExtension) {
  if (!FileUtility::FileExists(relativePath, CacheTargetDirectory)) {
    throw InvalidOperationException("Meta file cannot be created for non existing file: \"" +
                                    std::string(relativePath) + "\".");
  }
  AssetMetadata metadata{version, std::move(mimeType), std::move(fileExtension)};
  SaveFileMeta(metadata, MetaPath(relativePath), CacheTargetDirectory);
}

uint64_t Cache::Generation() { return generation.load(std::memory_order_acquire); }
void Cache::MarkChanged() { generation.fetch_add(1, std::memory_order_acq_rel); }

void Cache::SaveFileMeta(const AssetMetadata& metadata, std::string_view metaPath, TargetDirectory targetDirectory) {
  MarkChanged();
  FileUtility::WriteTextFile(metaPath, metadata.ToJson(), targetDirectory);
}

std::optional<AssetMetadata> Cache::LoadFileMeta(std::string_view metaPath, TargetDirectory targetDirectory) {
  const auto text = FileUtility::ReadTextFile(metaPath, targetDirectory);
  if (!text || text->empty()) return std::nullopt;
  return AssetMetadata::FromJson(*text);
}

void Cache::DeleteFile(std::string_view relativePath, bool deleteEmptyParentDirectories) {
  MarkChanged();
  const std::string meta = MetaPath(relativePath);
  if (FileUtility::FileExists(meta, CacheTargetDirectory)) {
    FileUtility::DeleteFile(meta, CacheTargetDirectory);
  } else {
    const fs::path p(relativePath);
    const std::string stemMeta = (p.parent_path() / p.stem()).generic_string() + std::string(MetaExtension);
    if (FileUtility::FileExists(stemMeta, CacheTargetDirectory)) FileUtility::DeleteFile(stemMeta, CacheTargetDirectory);
  }
  if (FileUtility::FileExists(relativePath, CacheTargetDirectory)) FileUtility::DeleteFile(relativePath, CacheTargetDirectory);
  if (deleteEmptyParentDirectories) RemoveEmptyParentDirectories(relativePath, CacheTargetDirectory);
}

void Cache::RemoveEmptyParentDirectories(std::string_view relativePath, TargetDirectory targetDirectory) {
  fs::path p = fs::path(relativePath).lexically_normal();
  while (!p.empty() && p != p.root_path()) {
    const fs::path full = Global(p.generic_string(), targetDirectory);
    if (full.empty()) return;
    std::error_code ec;
    if (fs::is_directory(full, ec)) {
      if (!fs::is_empty(full, ec) || ec) return;
      fs::remove(full, ec);
      if (ec) return;
    }
    p = p.parent_path();
  }
}

void Cache::MoveFile(std::string_view oldRelativePath, std::string_view newRelativePath,
                     TargetDirectory targetDirectory) {
  MarkChanged();
  if (!FileUtility::FileExists(oldRelativePath, targetDirectory) ||
      !FileUtility::FileExists(MetaPath(oldRelativePath), targetDirectory)) {
    return;
  }
  const auto move = [&](const std::string& from, const std::string& to) {
    const fs::path source = Global(from, targetDirectory), target = Global(to, targetDirectory);
    if (source.empty() || target.empty()) return;
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    fs::rename(source, target, ec);
    if (ec) Log::ErrorFormat("Could not move '{0}' to '{1}': {2}", from, to, ec.message());
  };
  // The data file keeps its extension; the metadata file never has one.
  const std::string dataFile = DataFilePath(oldRelativePath, targetDirectory);
  const std::string extension = dataFile.substr(oldRelativePath.size());
  move(dataFile, std::string(newRelativePath) + extension);
  move(MetaPath(oldRelativePath), MetaPath(newRelativePath));
}

std::vector<Cache::CachedFile> Cache::GetFilesInDirectory(std::string_view relativePathToSearch) {
  std::vector<CachedFile> files;
  if (!FileUtility::DirectoryExists(relativePathToSearch, CacheTargetDirectory)) return files;
  const fs::path base = Global("", CacheTargetDirectory);
  const fs::path folder = Global(relativePathToSearch, CacheTargetDirectory);
  std::error_code ec;
  std::vector<fs::path> metas;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == MetaExtension) metas.push_back(it->path());
  }
  std::sort(metas.begin(), metas.end());
  for (const auto& meta : metas) {
    std::string relative = meta.lexically_relative(base).generic_string();
    const auto metadata = LoadFileMeta(relative, CacheTargetDirectory);
    if (!metadata) continue;
    for (size_t at; (at = relative.find(MetaExtension)) != std::string::npos;) relative.erase(at, MetaExtension.size());
    files.push_back({relative + metadata->fileExtension, metadata->fileExtension});
  }
  return files;
}

std::chrono::system_clock::time_point Cache::GetLastAccessTimeToFile(std::string_view relativePath,
                                                                     TargetDirectory targetDirectory) {
  const fs::path full = Global(relativePath, targetDirectory);
  struct stat info {};
  if (full.empty() || ::stat(full.c_str(), &info) != 0) return {};
  return std::chrono::system_clock::from_time_t(info.st_atim.tv_sec) +
         std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(info.st_atim.tv_nsec));
}

}  // namespace Orvandel::Assets
