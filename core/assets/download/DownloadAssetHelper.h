#pragma once
// One content bundle as the downloader follows it: its download and its load
// through the assets service, and the bundle once it is in memory.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/StdFunction.h"

namespace Engine {
class ContentBundle;
}

namespace DownloadAssetsManagerSpace {

class DownloadAssetHelper : public std::enable_shared_from_this<DownloadAssetHelper> {
 public:
  using Callback = std::function<void(DownloadAssetHelper&)>;

  DownloadAssetHelper(std::string assetName, std::string variantID);

  std::string assetName;  // the resource identifier in the "CoreAssets" section
  std::string variantID;
  float currentDownloadProgress = 0;
  // The download ended (with or without success), or the cached copy is up to date.
  bool downloadFinished = false;
  bool downloadFailed = false;
  float currentLoadProgress = 0;
  bool loadFinished = false;  // with or without success
  bool loadFailed = false;
  std::shared_ptr<::Engine::ContentBundle> assetBundle;

  // Nothing when the download already finished. Each callback runs at most
  // once per download.
  void DownloadBundle(Callback onSuccesfullDownload, Callback onFailedDownload);
  void CancelDownload();
  // Nothing when the load already succeeded. A bundle of this name that the
  // engine already holds is taken as this entry's bundle, so a load pass
  // waiting for it ends.
  void LoadBundle();
  static bool IsBundleInMemory(const std::string& bundleName);
  // Unloads the bundle (objects loaded from it stay) and clears the
  // progress and the flags.
  void ResetBundle();

  // A download of this entry runs and has not been cancelled here.
  bool IsDownloadRunning() const { return downloadRunning_ && !cancelRequested_; }

 private:
  void OnDownloadSucceeded(uint64_t download);
  void OnDownloadFailed(uint64_t download, const std::string* error, const int32_t* statusCode);
  void OnLoadEnded(uint64_t load, bool success, std::shared_ptr<::Engine::ContentBundle> bundle,
                   const std::string& error, int32_t statusCode);

  Callback onSuccesfullDownload_;
  Callback onFailedDownload_;
  uint64_t download_ = 0;  // which download the assets service's reports belong to
  uint64_t load_ = 0;
  bool downloadRunning_ = false;
  bool cancelRequested_ = false;
};

}  // namespace DownloadAssetsManagerSpace
