/*
 * Wraps one web file download and turns its result into a cache entry. StartDownload subscribes to
 * the inner download, whose outcome arrives in OnSucceeded or OnFailed; both settle the files
 * first, then the request's state through FinalizeDownload, and call the caller last, so a
 * callback sees the final path and status. The request must be owned by a shared_ptr, since the
 * handlers reach it through weak and shared references to itself.
 */
#include "core/assets/AssetFileDownloadRequest.h"

#include <filesystem>
#include <utility>

#include "core/assets/AssetsRequestStatusCode.h"
#include "core/assets/Cache.h"
#include "core/logging/Log.h"
#include "core/utility/SystemExceptions.h"

namespace Orvandel::Assets {

namespace fs = std::filesystem;

// The path is copied into the inner download and moved only afterwards: fileDownload_ is declared
// before relativeSavePath_ and so is initialized first. Swapping the members would hand the
// download an emptied string.
AssetFileDownloadRequest::AssetFileDownloadRequest(std::string url, std::string relativeSavePath, uint32_t version,
                                                   int32_t timeout)
    : fileDownload_(std::make_shared<Web::FileDownloadRequest>(std::move(url), relativeSavePath,
                                                               Cache::CacheTargetDirectory, timeout)),
      relativeSavePath_(std::move(relativeSavePath)),
      version_(version) {
  fileDownload_->DispatchEventsInMainThread = true;
  fileDownload_->OverwriteIfExists = true;
}

// Setting isDone_ is what makes a later StartDownload log an error and return without running any
// callback.
std::shared_ptr<AssetFileDownloadRequest> AssetFileDownloadRequest::Finalized(std::string url,
                                                                              std::string relativeSavePath,
                                                                              uint32_t version, int32_t timeout,
                                                                              bool success) {
  auto request = std::make_shared<AssetFileDownloadRequest>(std::move(url), std::move(relativeSavePath), version, timeout);
  request->isDone_ = true;
  request->isSuccessful_ = success;
  request->statusCode_ = AssetsRequestStatusCode::Success;
  return request;
}

// The comparison is exact. An empty result means that the file keeps the name it was downloaded
// under.
std::string AssetFileDownloadRequest::FileExtensionFor(const std::optional<std::string>& contentType) {
  if (!contentType) return {};
  if (*contentType == "video/mp4") return ".mp4";
  if (*contentType == "text/html") return ".html";
  if (*contentType == "image/png") return ".png";
  if (*contentType == "image/gif") return ".gif";
  if (*contentType == "image/jpg" || *contentType == "image/jpeg") return ".jpg";
  return {};
}

// Follows relativeSavePath_, so after a successful download the result may include an extension
// that it lacked before.
std::string AssetFileDownloadRequest::DestinationPath() const {
  return Utility::FileUtility::GetGlobalPathToFile(relativeSavePath_, Cache::CacheTargetDirectory);
}

void AssetFileDownloadRequest::StartDownload(ProgressCallback progressChangedTo, Callback succeeded, Callback failed) {
  if (isDone_) {
    Log::Error("The download process has already been finalized.");
    return;
  }
  if (downloadStarted_) {
    Log::Error("The download process has already been started");
    return;
  }
  downloadStarted_ = true;
  // The file at the save path is about to be overwritten.
  Cache::MarkChanged();
  if (progressChangedTo) {
    // Kept in a member because FinalizeDownload needs the same delegate to unsubscribe it.
    progress_ = ::Engine::Delegate<void(float)>(progressChangedTo);
    fileDownload_->DownloadProgressChangedTo() += progress_;
  }
  succeeded_ = std::move(succeeded);
  failed_ = std::move(failed);
  // The inner download is owned by this request, so a strong reference in its handlers would form
  // a cycle. If the request is gone when the download ends, the result is dropped.
  std::weak_ptr<AssetFileDownloadRequest> weak = weak_from_this();
  fileDownload_->Succeded() += ::Engine::Delegate<void()>([weak] {
    if (auto self = weak.lock()) self->OnSucceeded();
  });
  fileDownload_->Failed() += ::Engine::Delegate<void()>([weak] {
    if (auto self = weak.lock()) self->OnFailed();
  });
  fileDownload_->StartDownload();
}

void AssetFileDownloadRequest::StartDownload() { StartDownload({}, {}, {}); }

void AssetFileDownloadRequest::CancelDownload() { fileDownload_->CancelDownload(); }

void AssetFileDownloadRequest::FinalizeDownload(bool success) {
  // The callbacks hold the caller's request, which holds this one: let go
  // of them once the download is over.
  if (progress_) fileDownload_->DownloadProgressChangedTo() -= progress_;
  progress_ = {};
  isDone_ = true;
  isSuccessful_ = success;
  statusCode_ = AssetsRequestStatusCode::AnalyzeFileDownloaderStatusCode(fileDownload_->StatusCode);
}

void AssetFileDownloadRequest::OnSucceeded() {
  // Keeps the request alive to the end of the method, even if a callback releases the caller's
  // last reference.
  auto self = shared_from_this();
  std::optional<std::string> contentType;
  for (const auto& header : fileDownload_->ResponseHeaders) {
    // Header names are compared in lower case, so "Content-Type" matches as well; the first match
    // wins.
    std::string name = header.name;
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "content-type") {
      contentType = header.value;
      break;
    }
  }
  const std::string extension = FileExtensionFor(contentType);
  try {
    // The metadata is written under the path without extension, before the rename. With path
    // "a/pic" and type "image/png", the metadata goes by "a/pic" while the data file becomes
    // "a/pic.png".
    Cache::CreateFileMeta(relativeSavePath_, version_, contentType, extension);
    if (!extension.empty()) {
      const std::string target = relativeSavePath_ + extension;
      const fs::path from = Utility::FileUtility::GetGlobalPathToFile(relativeSavePath_, Cache::CacheTargetDirectory);
      const fs::path to = Utility::FileUtility::GetGlobalPathToFile(target, Cache::CacheTargetDirectory);
      std::error_code ec;
      // The error_code form does not throw a filesystem error; a failed move is rethrown below as
      // the exception type that the catch handles. relativeSavePath_ changes only after a
      // successful move, so on failure it still names the original file.
      fs::rename(from, to, ec);
      Cache::MarkChanged();
      if (ec) throw InvalidOperationException("Could not move the downloaded file: " + ec.message());
      relativeSavePath_ = target;
    }
  } catch (const InvalidOperationException&) {
    Log::ErrorFormat("Could not create meta file for asset '{0}' in version '{1}'. The file might be corrupted.",
                     relativeSavePath_, version_);
    FinalizeDownload(false);
    // The member is emptied before the call, so the request no longer holds the callback while it
    // runs.
    if (auto failed = std::exchange(failed_, {})) failed(self);
    succeeded_ = {};
    return;
  }
  FinalizeDownload(true);
  failed_ = {};
  if (auto succeeded = std::exchange(succeeded_, {})) succeeded(self);
}

void AssetFileDownloadRequest::OnFailed() {
  auto self = shared_from_this();
  // Comes before the callback, so cleanup does not touch a file that the callback may begin to
  // download again.
  Cache::DeleteFile(relativeSavePath_, true);
  FinalizeDownload(false);
  succeeded_ = {};
  if (auto failed = std::exchange(failed_, {})) failed(self);
}

}  // namespace Orvandel::Assets
