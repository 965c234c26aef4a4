#pragma once
// One file download into the asset cache: on success the ".meta" file is
// written and the data file gets the extension of its content type; on
// failure the partial file and its metadata go. Starts once.

#include <cstdint>
#include <memory>
#include <string>

#include "core/assets/IAssetFileDownloadRequest.h"
#include "core/web/FileDownloadRequest.h"
#include "engine/core/Delegate.h"

namespace Orvandel::Assets {

class AssetFileDownloadRequest : public IAssetFileDownloadRequest,
                                 public std::enable_shared_from_this<AssetFileDownloadRequest> {
 public:
  AssetFileDownloadRequest(std::string url, std::string relativeSavePath, uint32_t version, int32_t timeout);

  // A request that is already over and never starts (answers from the cache).
  static std::shared_ptr<AssetFileDownloadRequest> Finalized(std::string url, std::string relativeSavePath,
                                                             uint32_t version, int32_t timeout, bool success);

  // The extension that a Content-Type gives the cached file; empty for any
  // other type.
  static std::string FileExtensionFor(const std::optional<std::string>& contentType);

  bool IsDone() const override { return isDone_; }
  bool IsSuccessful() const override { return isSuccessful_; }
  int32_t StatusCode() const override { return statusCode_; }
  void SetStatusCode(int32_t statusCode) override { statusCode_ = statusCode; }
  const std::string& Error() const override { return fileDownload_->Error; }
  std::string DestinationPath() const override;
  const std::string& FileUrl() const override { return fileDownload_->fileUrl; }
  const std::string& RelativeSavePath() const { return relativeSavePath_; }
  uint32_t Version() const { return version_; }
  // The download underneath, for handlers that must run before the callers'.
  Web::FileDownloadRequest& FileDownload() { return *fileDownload_; }

  void StartDownload(ProgressCallback progressChangedTo, Callback succeeded, Callback failed) override;
  void StartDownload() override;
  void CancelDownload() override;

 private:
  void OnSucceeded();
  void OnFailed();
  void FinalizeDownload(bool success);

  std::shared_ptr<Web::FileDownloadRequest> fileDownload_;
  std::string relativeSavePath_;
  uint32_t version_;
  bool isDone_ = false;
  bool isSuccessful_ = false;
  int32_t statusCode_ = 0;
  bool downloadStarted_ = false;
  Callback succeeded_, failed_;
  ::Engine::Delegate<void(float)> progress_;
};

}  // namespace Orvandel::Assets
