/*
 * Resolves a configured resource or a URL to a local file and downloads, loads, checks or deletes
 * it. Calls by name find the resource, pick a variant and throw until OnInitialize has set
 * configNode. Downloads and loads then try the shipped copy and the cache before they turn to the
 * server. A variant's DownloadRequest slot is the shared state that limits it to one download: it
 * is filled when a download starts and freed by the handlers of its end. Temporary files are found
 * by their URL and use no slot.
 */
#include "core/assets/AssetsService.h"

#include <fmt/format.h>

#include <filesystem>
#include <set>
#include <utility>

#include "core/Core.h"
#include "core/assets/AssetFileDownloadRequest.h"
#include "core/assets/AssetsRequestStatusCode.h"
#include "core/assets/AssetsResourcesLoader.h"
#include "core/assets/AssetsUtility.h"
#include "core/assets/Cache.h"
#include "core/config/Config.h"
#include "core/logging/Log.h"
#include "core/utility/FileUtility.h"
#include "core/utility/SystemExceptions.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Time.h"

namespace Orvandel::Assets {

using Utility::FileUtility;
using Utility::TargetDirectory;

namespace {

constexpr const char* kAlreadyDownloading =
    "Another request is already downloading the resource variant. Check if any request is downloading the variant "
    "before starting the download. ";

// A cache file name made of one identifier: no climbing, no separators.
bool IsPlainName(const std::string& name) {
  // Only the whole names "." and ".." are refused, so "a..b" passes while "a/b" does not. An empty
  // name passes too, because a default variant may have no identifier; VariantCachePath refuses an
  // empty resource identifier itself.
  if (name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

// The text begins with a space so that it can directly follow the quoted resource name in a
// message. A variant without an identifier adds nothing.
std::string Label(const AssetsResourceVariant& variant) {
  return variant.identifier.empty() ? std::string() : fmt::format(" variant \"{0}\"", variant.identifier);
}

// The path of a temporary file without the extension its download gave it:
// a new download of the same URL is saved there, so it replaces the old copy
// and its metadata instead of growing a second extension.
std::string TemporarySavePath(const std::string& url) {
  std::optional<AssetMetadata> metadata;
  std::string path = AssetsUtility::GetTemporaryCachePathForUrl(url, metadata);
  // The size check keeps the subtraction from wrapping when the path is shorter than the
  // extension. For a path of 20 characters ending in an extension of 4, the comparison starts at
  // 16 and the erase leaves the first 16. Without metadata, or with another ending, the path stays
  // whole.
  if (metadata && !metadata->fileExtension.empty() && path.size() >= metadata->fileExtension.size() &&
      path.compare(path.size() - metadata->fileExtension.size(), std::string::npos, metadata->fileExtension) == 0) {
    path.erase(path.size() - metadata->fileExtension.size());
  }
  return path;
}

// Starts a download that nobody else keeps: the download holds itself
// through its own callbacks, which it lets go of once it has ended.
void StartKeptAlive(const std::shared_ptr<AssetFileDownloadRequest>& download,
                    IAssetFileDownloadRequest::ProgressCallback progressChangedTo,
                    IAssetFileDownloadRequest::Callback succeeded, IAssetFileDownloadRequest::Callback failed) {
  // Both wrappers are passed even when the caller's callbacks are empty, because the pointer they
  // capture is what keeps the download alive.
  download->StartDownload(
      std::move(progressChangedTo),
      [download, succeeded = std::move(succeeded)](const std::shared_ptr<IAssetFileDownloadRequest>& done) {
        if (succeeded) succeeded(done);
      },
      [download, failed = std::move(failed)](const std::shared_ptr<IAssetFileDownloadRequest>& done) {
        if (failed) failed(done);
      });
}

// Must run before the load is started: a load may end the request before it returns, and a handler
// added afterwards would miss that. Empty callbacks are not added to the events.
template <class R, class C>
void Subscribe(const std::shared_ptr<R>& request, const C& ended, const C& progressUpdated) {
  if (ended) request->Finished() += ended;
  if (progressUpdated) request->ProgressUpdated() += progressUpdated;
}

}  // namespace

void AssetsService::OnInitialize() {
  if (auto config = Core::Config()) configNode = config->GetDeserializedPropertyTree<AssetsConfigNode>(AssetsConfigNode::ConfigKey);
  // With no configuration or no section, a default section takes its place, so Section() works
  // with an empty resource list and a timeout of 60000.
  if (!configNode) configNode = std::make_shared<AssetsConfigNode>();
  // Names added before initialization are dropped here, so AddDefaultVariant has to be called
  // after it.
  defaultVariants.clear();
  upToDateVariants_.clear();
  try {
    ClearCache();
  } catch (const std::exception& e) {
    // A cache that cannot be cleaned still serves; the start goes on.
    Log::ErrorFormat("Could not clear the assets cache: {0}", std::string(e.what()));
  }
}

void AssetsService::OnDeinitialize() {
  defaultVariants.clear();
  // Cancelling goes through Section(), which throws once configNode is empty, so it has to come
  // before the reset. The end handlers hold the section weakly and might not find their slot
  // afterwards either.
  if (configNode) CancelAllDownloads();
  configNode.reset();
  upToDateVariants_.clear();
}

AssetsConfigNode& AssetsService::Section() {
  // Turns a call before initialization or after shutdown into an exception instead of a null
  // dereference. The reference is good only as long as something holds this section.
  if (!configNode) throw InvalidOperationException("The assets service is not initialized.");
  return *configNode;
}

// ---- resolution

AssetsResource& AssetsService::FindResource(const std::string& resourceIdentifier) {
  // The first match wins if two resources share an identifier. The result refers into the
  // section's vector and must not be kept across a change of that vector.
  for (auto& resource : Section().resources)
    if (resource.identifier == resourceIdentifier) return resource;
  throw ArgumentException(fmt::format("Could not find resource named \"{0}\" in Assets config.", resourceIdentifier));
}

AssetsResourceVariant& AssetsService::GetVariant(AssetsResource& resource) {
  if (!resource.HasVariants()) return resource.defaultVariant;
  // The order of the resource's variants decides, not the order in which default names were added.
  // With variants "hd", "sd" and default names "sd", "hd", the outer loop reaches "hd" first and
  // returns it.
  for (auto& variant : resource.variants)
    for (const auto& name : defaultVariants)
      if (variant.identifier == name) return variant;
  throw ArgumentException(fmt::format(
      "Resource with identifier \"{0}\" contains at least one variant. None from default variants were found. Use "
      "GetVariant with variantName instead.",
      resource.identifier));
}

AssetsResourceVariant& AssetsService::GetVariant(AssetsResource& resource, const std::string& variantIdentifier) {
  // The default variant is not searched, so a resource without variants throws here for any name,
  // the empty one included.
  for (auto& variant : resource.variants)
    if (variant.identifier == variantIdentifier) return variant;
  throw ArgumentException(fmt::format("Variant with identifier \"{0}\" does not exist in \"{1}\" resource.",
                                      variantIdentifier, resource.identifier));
}

const AssetsServerConfig& AssetsService::GetServerConfig(const AssetsResourceVariant& variant) const {
  // A variant with its own server does not need the section, so configNode is tested only when the
  // common server is wanted.
  if (!variant.customServerConfig.url.empty()) return variant.customServerConfig;
  if (!configNode) throw InvalidOperationException("The assets service is not initialized.");
  return configNode->serverConfig;
}

std::string AssetsService::VariantCachePath(const AssetsResource& resource, const AssetsResourceVariant& variant) {
  // Identifiers become part of a path in the cache, and one with a separator could lead to another
  // place. Checking here, before the path is built, covers lookups, downloads and deletions alike.
  // The variant's identifier may be empty, the resource's may not.
  if (resource.identifier.empty() || !IsPlainName(resource.identifier)) {
    throw ArgumentException(
        fmt::format("Resource identifier \"{0}\" cannot name a file in the assets cache.", resource.identifier),
        "resourceIdentifier");
  }
  if (!IsPlainName(variant.identifier)) {
    throw ArgumentException(
        fmt::format("Variant identifier \"{0}\" cannot name a file in the assets cache.", variant.identifier),
        "variantIdentifier");
  }
  return AssetsUtility::GetVariantCachePath(resource, variant);
}

bool AssetsService::ShippedCopySuffices(const AssetsResourceVariant& variant) {
  // The disk is asked last, and only for a copy whose version will do. Shipped version 2 serves a
  // required version of 1 or 2; for 3 the result is false without a look at the file.
  return !variant.streamingAssetsPath.empty() && variant.versionInStreamingAssets >= variant.requiredVersion &&
         FileUtility::FileExists(variant.streamingAssetsPath, TargetDirectory::StreamingAssets);
}

bool AssetsService::IsVariantUpToDate(const AssetsResource& resource, const AssetsResourceVariant& variant) {
  if (ShippedCopySuffices(variant)) return true;
  // Remembered answers belong to one generation of the cache; when the number differs, all of them
  // are dropped. Only positive answers are remembered, so a variant that is out of date is checked
  // against the cache again on each call.
  if (upToDateGeneration_ != Cache::Generation()) {
    upToDateVariants_.clear();
    upToDateGeneration_ = Cache::Generation();
  }
  std::string key;
  key.reserve(resource.identifier.size() + variant.identifier.size() + 1);
  // The newline keeps different pairs from joining into the same key: without it, "ab" with "c"
  // and "a" with "bc" would both give "abc".
  key.append(resource.identifier).append(1, '\n').append(variant.identifier);
  const int64_t frame = ::Engine::Time::FrameCount();
  if (auto known = upToDateVariants_.find(key); known != upToDateVariants_.end()) {
    UpToDateVariant& entry = known->second;
    std::error_code error;
    // An entry confirmed in this frame is trusted without touching the disk; in a later frame the
    // file must still exist. The entry's version is the one required when the cache was checked:
    // an entry for 3 also answers for 2, but a requirement raised to 4 drops it and asks the cache
    // again. With the error argument, a file system error counts as a missing file and does not
    // throw.
    if (entry.version >= variant.requiredVersion &&
        (entry.presentInFrame == frame || std::filesystem::is_regular_file(entry.dataFile, error))) {
      entry.presentInFrame = frame;
      return true;
    }
    upToDateVariants_.erase(known);
  }
  const std::string path = VariantCachePath(resource, variant);
  if (!Cache::IsCachedVersionUpToDate(path, variant.requiredVersion)) return false;
  // Keeps the full path of the data file, so that later calls can test the file without building
  // the path again.
  upToDateVariants_[key] = {variant.requiredVersion,
                            FileUtility::GetGlobalPathToFile(Cache::DataFilePath(path), Cache::CacheTargetDirectory),
                            frame};
  return true;
}

// ---- default variants and running downloads

void AssetsService::AddDefaultVariant(const std::string& variantIdentifier) {
  defaultVariants.push_back(variantIdentifier);
}

bool AssetsService::IsDownloadingResource(const std::string& resourceIdentifier) {
  auto& resource = FindResource(resourceIdentifier);
  // A resource with variants needs one that matches a default name; otherwise GetVariant throws
  // and the caller gets no false.
  return GetVariant(resource).IsDownloading();
}

bool AssetsService::IsDownloadingResource(const std::string& resourceIdentifier, const std::string& variantIdentifier) {
  auto& resource = FindResource(resourceIdentifier);
  return GetVariant(resource, variantIdentifier).IsDownloading();
}

std::shared_ptr<AssetRequest> AssetsService::GetCurrentDownloadRequest(const std::string& resourceIdentifier) {
  auto& resource = FindResource(resourceIdentifier);
  // Null when no download runs for the variant. The caller gets a share in the request, which
  // therefore stays valid after the slot is freed.
  return GetVariant(resource).DownloadRequest;
}

std::shared_ptr<AssetRequest> AssetsService::GetCurrentDownloadRequest(const std::string& resourceIdentifier,
                                                                       const std::string& variantIdentifier) {
  auto& resource = FindResource(resourceIdentifier);
  return GetVariant(resource, variantIdentifier).DownloadRequest;
}

void AssetsService::CancelVariantDownload(const AssetsResource& resource, const AssetsResourceVariant& variant,
                                          bool named) {
  // Cancelling with nothing in the slot is not an error and only logs a warning; named selects the
  // wording.
  if (!variant.DownloadRequest) {
    if (named) {
      Log::WarningFormat("There is no asset download request being active for the resource: {0} with variant {1}.",
                         resource.identifier, variant.identifier);
    } else {
      Log::WarningFormat("There is no asset download request being active for the resource: {0}.",
                         resource.identifier);
    }
    return;
  }
  // The cancel may end the request and free the slot at once.
  std::shared_ptr<AssetRequest> request = variant.DownloadRequest;
  // The slot can hold a request that has already moved on to Loading, because the loader frees it
  // only after starting the load. Such a request is left to finish.
  if (request->State() == AssetRequestState::Downloading) request->CancelDownload();
}

void AssetsService::CancelDownload(const std::string& resourceIdentifier) {
  auto& resource = FindResource(resourceIdentifier);
  CancelVariantDownload(resource, GetVariant(resource), false);
}

void AssetsService::CancelDownload(const std::string& resourceIdentifier, const std::string& variantIdentifier) {
  auto& resource = FindResource(resourceIdentifier);
  CancelVariantDownload(resource, GetVariant(resource, variantIdentifier), true);
}

void AssetsService::CancelAllDownloads() {
  for (auto& resource : Section().resources) {
    for (AssetsResourceVariant* variant : resource.GetVariants()) {
      // The local copy keeps the request alive while it is being cancelled, even if the slot is
      // emptied during the call. Unlike CancelVariantDownload, this loop does not look at the
      // request's state first.
      std::shared_ptr<AssetRequest> request = variant->DownloadRequest;
      if (request) request->CancelDownload();
    }
  }
}

// ---- cache state

bool AssetsService::IsResourceUpToDate(const std::string& resourceIdentifier) {
  auto& resource = FindResource(resourceIdentifier);
  return IsVariantUpToDate(resource, GetVariant(resource));
}

bool AssetsService::IsResourceUpToDate(const std::string& resourceIdentifier, const std::string& variantIdentifier) {
  auto& resource = FindResource(resourceIdentifier);
  return IsVariantUpToDate(resource, GetVariant(resource, variantIdentifier));
}

// Bundles are named and cached like other resources, so the bundle variants of these calls only
// forward.
bool AssetsService::IsBundleUpToDate(const std::string& resourceIdentifier) {
  return IsResourceUpToDate(resourceIdentifier);
}

bool AssetsService::IsBundleUpToDate(const std::string& resourceIdentifier, const std::string& variantIdentifier) {
  return IsResourceUpToDate(resourceIdentifier, variantIdentifier);
}

void AssetsService::DeleteCachedResource(const std::string& resourceIdentifier) {
  auto& resource = FindResource(resourceIdentifier);
  // Removes the cached copy only. A variant whose shipped copy suffices still counts as up to date
  // afterwards.
  Cache::DeleteFile(VariantCachePath(resource, GetVariant(resource)), true);
}

void AssetsService::DeleteCachedResource(const std::string& resourceIdentifier, const std::string& variantIdentifier) {
  auto& resource = FindResource(resourceIdentifier);
  Cache::DeleteFile(VariantCachePath(resource, GetVariant(resource, variantIdentifier)), true);
}

void AssetsService::DeleteCachedBundle(const std::string& resourceIdentifier) {
  DeleteCachedResource(resourceIdentifier);
}

void AssetsService::DeleteCachedBundle(const std::string& resourceIdentifier, const std::string& variantIdentifier) {
  DeleteCachedResource(resourceIdentifier, variantIdentifier);
}

std::string AssetsService::GetCachedResourcePath(const std::string& resourceIdentifier) {
  auto& resource = FindResource(resourceIdentifier);
  // No check for a cached copy is made here, so a variant that was never downloaded does not give
  // an empty result.
  return FileUtility::GetGlobalPathToFile(VariantCachePath(resource, GetVariant(resource)),
                                          Cache::CacheTargetDirectory);
}

std::string AssetsService::GetCachedResourcePath(const std::string& resourceIdentifier,
                                                 const std::string& variantIdentifier) {
  auto& resource = FindResource(resourceIdentifier);
  return FileUtility::GetGlobalPathToFile(VariantCachePath(resource, GetVariant(resource, variantIdentifier)),
                                          Cache::CacheTargetDirectory);
}

void AssetsService::ClearCache() {
  AssetsConfigNode& section = Section();
  // The set has to be complete before the first deletion, since a file that is not found in it is
  // taken for a leftover. A variant with an unusable identifier is logged and skipped, so that it
  // does not stop the cleaning.
  std::set<std::string> configured;
  for (auto& resource : section.resources) {
    for (AssetsResourceVariant* variant : resource.GetVariants()) {
      try {
        configured.insert(VariantCachePath(resource, *variant));
      } catch (const ArgumentException& e) {
        // Such a variant can have no file in the cache to keep.
        Log::Error(e.what());
      }
    }
  }
  for (const auto& file : Cache::GetFilesInDirectory(AssetsUtility::ResourcesRelativePath)) {
    // A variant is configured by its metadata name, without the extension its
    // download gave the data file.
    const std::string variantPath = file.path.substr(0, file.path.size() - file.fileExtension.size());
    // Both forms of the name are looked up. A path of 14 characters with an extension of 4 is also
    // tried as its first 10 characters; with no extension the two forms are the same.
    if (configured.count(file.path) || configured.count(variantPath)) continue;
    Log::InfoFormat("Removed undefined assets resource from the cache: {0}", file.path);
    Cache::DeleteFile(file.path, true);
  }
  const auto now = std::chrono::system_clock::now();
  const auto retention = section.TemporaryResourcesRetentionPeriod();
  for (const auto& file : Cache::GetFilesInDirectory(AssetsUtility::TemporaryFilesRelativePath)) {
    // All files are measured against the same moment, read once before the loop. With the default
    // retention of 7 days, a file last used exactly 168 hours ago stays and an older one is
    // removed.
    if (now - Cache::GetLastAccessTimeToFile(file.path) <= retention) continue;
    Log::InfoFormat("Removed unused assets temporary file from the cache: {0}", file.path);
    Cache::DeleteFile(file.path, false);
  }
}

// ---- downloads

void AssetsService::DownloadResource(const std::string& resourceIdentifier, ProgressCallback progressChangedTo,
                                     DownloadCallback succeeded, DownloadCallback failed) {
  auto& resource = FindResource(resourceIdentifier);
  DownloadVariant(resource, GetVariant(resource), std::move(progressChangedTo), std::move(succeeded),
                  std::move(failed));
}

void AssetsService::DownloadResource(const std::string& resourceIdentifier, const std::string& variantIdentifier,
                                     ProgressCallback progressChangedTo, DownloadCallback succeeded,
                                     DownloadCallback failed) {
  auto& resource = FindResource(resourceIdentifier);
  DownloadVariant(resource, GetVariant(resource, variantIdentifier), std::move(progressChangedTo),
                  std::move(succeeded), std::move(failed));
}

void AssetsService::DownloadBundle(const std::string& resourceIdentifier, ProgressCallback progressChangedTo,
                                   DownloadCallback succeeded, DownloadCallback failed) {
  DownloadResource(resourceIdentifier, std::move(progressChangedTo), std::move(succeeded), std::move(failed));
}

void AssetsService::DownloadBundle(const std::string& resourceIdentifier, const std::string& variantIdentifier,
                                   ProgressCallback progressChangedTo, DownloadCallback succeeded,
                                   DownloadCallback failed) {
  DownloadResource(resourceIdentifier, variantIdentifier, std::move(progressChangedTo), std::move(succeeded),
                   std::move(failed));
}

void AssetsService::DownloadVariant(AssetsResource& resource, AssetsResourceVariant& variant,
                                    ProgressCallback progressChangedTo, DownloadCallback succeeded,
                                    DownloadCallback failed) {
  // These three steps come before the first callback, so a missing section or an unusable
  // identifier reaches the caller as an exception and not through failed.
  const int32_t timeout = Section().timeout;
  const std::string url = AssetsUtility::CombineUri(GetServerConfig(variant).url, variant.serverRelativePath);
  const std::string variantPath = VariantCachePath(resource, variant);
  // Reports success within the call, with progress 1 ahead of it, so callers must be ready for
  // callbacks before DownloadVariant returns. It captures by reference and must not be kept beyond
  // this call.
  const auto upToDate = [&] {
    if (progressChangedTo) progressChangedTo(1);
    auto done = AssetFileDownloadRequest::Finalized(url, variantPath, variant.requiredVersion, timeout, true);
    if (succeeded) succeeded(done);
  };
  if (IsVariantUpToDate(resource, variant)) {
    upToDate();
    return;
  }
  const std::string label = Label(variant);
  const std::string oldPath = AssetsUtility::GetFilePathInCache(variant.serverRelativePath);
  // A copy may still lie under the path made from serverRelativePath. If its version will do, it
  // is moved to the path made from the identifiers and not fetched again. Equal paths need no
  // second look, as IsVariantUpToDate has just checked that one.
  if (oldPath != variantPath && Cache::IsCachedVersionUpToDate(oldPath, variant.requiredVersion)) {
    Log::InfoFormat("Moving resource \"{0}\"{1} to the new path...", resource.identifier, label);
    Cache::MoveFile(oldPath, variantPath);
    upToDate();
    return;
  }
  // A second caller is not joined to the running download. It gets progress 1 and then failed at
  // once, so progress 1 means ended here, not succeeded.
  if (variant.IsDownloading()) {
    auto refused = AssetFileDownloadRequest::Finalized(url, variantPath, variant.requiredVersion, timeout, false);
    if (progressChangedTo) progressChangedTo(1);
    if (failed) failed(refused);
    return;
  }

  auto request = std::make_shared<AssetRequest>();
  request->SetState(AssetRequestState::Downloading);
  auto download = std::make_shared<AssetFileDownloadRequest>(url, variantPath, variant.requiredVersion, timeout);
  // The service's own handlers go first, so the slot is free by the time
  // the caller hears of the end.
  std::weak_ptr<AssetRequest> weakRequest = request;
  // The request holds the download through FileDownloadRequest, so handlers on the download that
  // held either of them strongly would close a cycle and keep both alive. If the request is gone
  // by the time a handler runs, that handler does nothing.
  std::weak_ptr<AssetFileDownloadRequest> weakDownload = download;
  std::weak_ptr<AssetsConfigNode> owner = configNode;
  // The variant is looked up again by name because a reference to it could dangle if the resource
  // list changed during the download. The comparison with ended leaves a newer request in the slot
  // alone.
  auto clearSlot = [owner, resourceIdentifier = resource.identifier, variantIdentifier = variant.identifier,
                    isDefault = !resource.HasVariants()](const std::shared_ptr<AssetRequest>& ended) {
    auto node = owner.lock();
    if (!node) return;
    AssetsResourceVariant* slot = node->FindVariantSlot(resourceIdentifier, variantIdentifier, isDefault);
    if (slot && slot->DownloadRequest == ended) slot->DownloadRequest.reset();
  };
  auto& file = download->FileDownload();
  file.DownloadProgressChangedTo() += ::Engine::Delegate<void(float)>([weakRequest](float progress) {
    if (auto r = weakRequest.lock()) r->SetProgress(progress);
  });
  // A request that was cancelled earlier is not finished a second time, but its slot is still
  // freed. The local pointer keeps the request alive while the slot lets go of it.
  file.Succeded() += ::Engine::Delegate<void()>([weakRequest, clearSlot] {
    auto r = weakRequest.lock();
    if (!r) return;
    if (!r->IsDone()) {
      r->SetStatusCode(AssetsRequestStatusCode::Success);
      r->Finish(true);
      r->SetState(AssetRequestState::Idle);
    }
    clearSlot(r);
  });
  // The slot is freed before the test for a cancelled request, or it would stay taken after a
  // cancel. Error and code are filled in before Finish, so they are there when the request ends; a
  // downloader code of 102, for example, is stored as 100.
  file.Failed() += ::Engine::Delegate<void()>([weakRequest, weakDownload, clearSlot] {
    auto r = weakRequest.lock();
    if (!r) return;
    clearSlot(r);
    // A cancelled request has ended already; the download's report of it
    // changes nothing.
    if (r->IsDone()) return;
    if (auto d = weakDownload.lock()) {
      r->SetError(d->FileDownload().Error);
      r->SetStatusCode(AssetsRequestStatusCode::AnalyzeFileDownloaderStatusCode(d->FileDownload().StatusCode));
    }
    r->SetState(AssetRequestState::Idle);
    r->Finish(false);
  });
  request->FileDownloadRequest = download;
  // The slot is filled before the start, so that a handler running during the start would find
  // this request there and could clear it.
  variant.DownloadRequest = request;
  Log::InfoFormat("Downloading resource \"{0}\"{1} from remote server...", resource.identifier, label);
  StartKeptAlive(download, std::move(progressChangedTo), std::move(succeeded), std::move(failed));
}

void AssetsService::DownloadTemporaryResource(const std::string& url, uint32_t resourceVersion,
                                              ProgressCallback progressChangedTo, DownloadCallback succeeded,
                                              DownloadCallback failed) {
  if (url.empty()) {
    Log::ErrorFormat("Invalid url `{0}`.", url);
    if (progressChangedTo) progressChangedTo(1);
    // There is no download to hand over, so failed receives null here and has to allow for it.
    if (failed) failed(nullptr);
    return;
  }
  const int32_t timeout = Section().timeout;
  bool upToDate = false;
  const auto cached = Cache::GetCachedFilePathForUrl(url, resourceVersion, upToDate);
  // A path alone is not enough: a cached file that is not up to date for resourceVersion is
  // downloaded again.
  if (cached && upToDate) {
    if (progressChangedTo) progressChangedTo(1);
    auto done = AssetFileDownloadRequest::Finalized(url, *cached, resourceVersion, timeout, true);
    if (succeeded) succeeded(done);
    return;
  }
  Log::InfoFormat("Downloading resource \"{0}\" from remote server...", url);
  // This download is recorded in no variant slot, so CancelAllDownloads does not reach it. It
  // lives through its own callbacks until it ends.
  auto download = std::make_shared<AssetFileDownloadRequest>(url, TemporarySavePath(url), resourceVersion, timeout);
  StartKeptAlive(download, std::move(progressChangedTo), std::move(succeeded), std::move(failed));
}

bool AssetsService::IsTemporaryResourceUpToDate(const std::string& url, uint32_t resourceVersion) {
  bool upToDate = false;
  // Only the flag passed by reference counts, and the returned path is ignored. The flag starts as
  // false, so it stays false if the lookup leaves it alone.
  Cache::GetCachedFilePathForUrl(url, resourceVersion, upToDate);
  return upToDate;
}

void AssetsService::DeleteTemporaryResource(const std::string& url) {
  Cache::DeleteFile(AssetsUtility::GetTemporaryCachePathForUrl(url), true);
}

std::optional<std::string> AssetsService::GetCachedTemporaryResourcePath(const std::string& url) {
  std::optional<AssetMetadata> metadata;
  const std::string path = AssetsUtility::GetTemporaryCachePathForUrl(url, metadata);
  // Metadata is the sign of a cached copy, so without it there is no path to give. The version is
  // not compared, and the path may belong to an outdated copy.
  if (!metadata) return std::nullopt;
  return FileUtility::GetGlobalPathToFile(path, Cache::CacheTargetDirectory);
}

// ---- loads

void AssetsService::LoadResource(const std::shared_ptr<AssetRequest>& request, AssetsResource& resource,
                                 AssetsResourceVariant& variant) {
  const std::string label = Label(variant);
  if (ShippedCopySuffices(variant)) {
    // With shipped version 3 and required version 2 the copy is used, but a warning is logged: if
    // the requirement later rose to 3, this copy would still meet it and no download would start.
    if (variant.versionInStreamingAssets > variant.requiredVersion) {
      Log::WarningFormat(
          "Resource \"{0}\"{1} version in streaming assets is higher than required. It can cause unexpected error "
          "in future updates.",
          resource.identifier, label);
    }
    Log::InfoFormat("Loading resource \"{0}\"{1} from streaming assets...", resource.identifier, label);
    AssetsResourcesLoader::LoadResourceFromFile(request, variant.streamingAssetsPath, TargetDirectory::StreamingAssets);
    return;
  }
  const std::string oldPath = AssetsUtility::GetFilePathInCache(variant.serverRelativePath);
  const std::string variantPath = VariantCachePath(resource, variant);
  // The path made from serverRelativePath is tried first, then the one made from the identifiers.
  // If either copy will do, control goes on to the load at the end, after a move where needed;
  // only when neither will do is the server asked.
  if (Cache::IsCachedVersionUpToDate(oldPath, variant.requiredVersion)) {
    if (oldPath != variantPath) {
      Log::InfoFormat("Moving resource \"{0}\"{1} to the new path...", resource.identifier, label);
      Cache::MoveFile(oldPath, variantPath);
    }
  } else if (!Cache::IsCachedVersionUpToDate(variantPath, variant.requiredVersion)) {
    // The running download belongs to another request and is not shared, so this request ends as a
    // failure with code 402. The details are set before Finish, so they are in place when the
    // request ends.
    if (variant.IsDownloading()) {
      request->SetStatusCode(AssetsRequestStatusCode::AlreadyDownloading);
      request->SetState(AssetRequestState::Idle);
      request->SetError(kAlreadyDownloading);
      request->Finish(false);
      return;
    }
    const AssetsServerConfig& server = GetServerConfig(variant);
    Log::InfoFormat("Downloading resource \"{0}\"{1} from remote server...", resource.identifier, label);
    // The request is still open when this returns: the loader takes the slot, downloads, and loads
    // the file in its success callback. It gets configNode as a shared pointer so that it can keep
    // a weak one to find the slot again.
    AssetsResourcesLoader::DownloadResourceFromRemoteAndLoad(request, server, configNode, resource, variant,
                                                             Section().timeout);
    return;
  }
  Log::InfoFormat("Loading resource \"{0}\"{1} from local cache...", resource.identifier, label);
  // The data file may carry an extension from its download, which variantPath lacks, so the path
  // is resolved first.
  AssetsResourcesLoader::LoadResourceFromFile(request, Cache::DataFilePath(variantPath), Cache::CacheTargetDirectory);
}

std::shared_ptr<TextureRequest> AssetsService::LoadTexture(const std::string& resourceIdentifier,
                                                           TextureCallback ended, TextureCallback progressUpdated) {
  // An unknown resource or variant throws before a request exists, so ended is not called for it.
  auto& resource = FindResource(resourceIdentifier);
  auto& variant = GetVariant(resource);
  auto request = std::make_shared<TextureRequest>();
  // A texture that is shipped or cached is loaded completely inside LoadResource, so ended can run
  // before the caller has received the returned request.
  Subscribe(request, ended, progressUpdated);
  LoadResource(request, resource, variant);
  return request;
}

std::shared_ptr<TextureRequest> AssetsService::LoadTexture(const std::string& resourceIdentifier,
                                                           const std::string& variantIdentifier,
                                                           TextureCallback ended, TextureCallback progressUpdated) {
  auto& resource = FindResource(resourceIdentifier);
  auto& variant = GetVariant(resource, variantIdentifier);
  auto request = std::make_shared<TextureRequest>();
  Subscribe(request, ended, progressUpdated);
  LoadResource(request, resource, variant);
  return request;
}

void AssetsService::LoadBundleVariant(const std::shared_ptr<BundleRequest>& request, AssetsResource& resource,
                                      AssetsResourceVariant& variant) {
  // A bundle already in memory under the same name is handed out again without touching a file,
  // and requiredVersion is not compared. A variant without a resourceName skips this search. The
  // request keeps its initial status code 0, which is Success.
  if (!variant.resourceName.empty()) {
    for (const auto& bundle : ::Engine::ContentBundle::GetAllLoadedBundles()) {
      if (bundle->Name() != variant.resourceName) continue;
      Log::InfoFormat("Loading asset bundle \"{0}\" from memory...", variant.resourceName);
      request->SetBundle(bundle);
      request->Finish(true);
      return;
    }
  }
  LoadResource(request, resource, variant);
}

std::shared_ptr<BundleRequest> AssetsService::LoadBundle(const std::string& resourceIdentifier, BundleCallback ended,
                                                         BundleCallback progressUpdated) {
  auto& resource = FindResource(resourceIdentifier);
  auto& variant = GetVariant(resource);
  auto request = std::make_shared<BundleRequest>();
  // For a bundle found in memory, or a download refused because another is running, ended is
  // called before LoadBundle returns. A load from a file is handed to a routine and goes on in
  // later frames.
  Subscribe(request, ended, progressUpdated);
  LoadBundleVariant(request, resource, variant);
  return request;
}

std::shared_ptr<BundleRequest> AssetsService::LoadBundle(const std::string& resourceIdentifier,
                                                         const std::string& variantIdentifier, BundleCallback ended,
                                                         BundleCallback progressUpdated) {
  auto& resource = FindResource(resourceIdentifier);
  auto& variant = GetVariant(resource, variantIdentifier);
  auto request = std::make_shared<BundleRequest>();
  Subscribe(request, ended, progressUpdated);
  LoadBundleVariant(request, resource, variant);
  return request;
}

void AssetsService::LoadTemporary(const std::shared_ptr<AssetRequest>& request, const std::string& url,
                                  uint32_t resourceVersion) {
  bool upToDate = false;
  const auto cached = Cache::GetCachedFilePathForUrl(url, resourceVersion, upToDate);
  // The loader tells textures from bundles by the request's type, so this one path serves both. An
  // outdated copy is not loaded as a fallback; it leads to a new download.
  if (cached && upToDate) {
    Log::InfoFormat("Will load resource '{0}' from local cache under path '{1}'.", url, *cached);
    AssetsResourcesLoader::LoadResourceFromFile(request, *cached, Cache::CacheTargetDirectory);
    return;
  }
  Log::InfoFormat("Will download resource '{0}' from remote server.", url);
  // The path goes in without the old extension, so the new file replaces the outdated copy. The
  // loader then loads the saved file itself when the download succeeds.
  AssetsResourcesLoader::DownloadResourceFromRemoteAndLoad(request, TemporarySavePath(url), url, resourceVersion,
                                                           Section().timeout);
}

std::shared_ptr<TextureRequest> AssetsService::LoadTemporaryTexture(const std::string& url, uint32_t resourceVersion,
                                                                    TextureCallback ended,
                                                                    TextureCallback progressUpdated) {
  auto request = std::make_shared<TextureRequest>();
  Subscribe(request, ended, progressUpdated);
  LoadTemporary(request, url, resourceVersion);
  return request;
}

std::shared_ptr<BundleRequest> AssetsService::LoadTemporaryBundle(const std::string& url, uint32_t resourceVersion,
                                                                  BundleCallback ended,
                                                                  BundleCallback progressUpdated) {
  auto request = std::make_shared<BundleRequest>();
  Subscribe(request, ended, progressUpdated);
  // Bundles already in memory are not searched here, unlike in LoadBundle, since a URL brings no
  // resourceName to compare.
  LoadTemporary(request, url, resourceVersion);
  return request;
}

}  // namespace Orvandel::Assets
