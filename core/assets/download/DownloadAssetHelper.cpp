#include "core/assets/download/DownloadAssetHelper.h"

#include <exception>

#include "core/Core.h"
#include "core/assets/AssetRequest.h"
#include "core/assets/IAssetsService.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Debug.h"

namespace DownloadAssetsManagerSpace {

using ::Orvandel::Assets::BundleRequest;
using ::Orvandel::Assets::IAssetFileDownloadRequest;
using ::Orvandel::Assets::IAssetsService;

DownloadAssetHelper::DownloadAssetHelper(std::string assetName, std::string variantID)
    : assetName(std::move(assetName)), variantID(std::move(variantID)) {}

void DownloadAssetHelper::DownloadBundle(Callback onSuccesfullDownload, Callback onFailedDownload) {
  if (downloadFinished) return;
  onSuccesfullDownload_ = std::move(onSuccesfullDownload);
  onFailedDownload_ = std::move(onFailedDownload);
  const uint64_t download = ++download_;
  downloadRunning_ = true;
  cancelRequested_ = false;
  IAssetsService* assets = ::Orvandel::Core::Assets();
  if (!assets) {
    ::Engine::Debug::LogError("No assets service to download " + assetName + " - Download");
    OnDownloadFailed(download, nullptr, nullptr);
    return;
  }
  std::weak_ptr<DownloadAssetHelper> self = weak_from_this();
  try {
    assets->DownloadBundle(
        assetName, variantID,
        [self, download](float progress) {
          if (auto entry = self.lock(); entry && entry->download_ == download && entry->downloadRunning_)
            entry->currentDownloadProgress = progress;
        },
        [self, download](const std::shared_ptr<IAssetFileDownloadRequest>&) {
          if (auto entry = self.lock()) entry->OnDownloadSucceeded(download);
        },
        [self, download](const std::shared_ptr<IAssetFileDownloadRequest>& request) {
          auto entry = self.lock();
          if (!entry) return;
          if (request) {
            const std::string error = request->Error();
            const int32_t statusCode = request->StatusCode();
            entry->OnDownloadFailed(download, &error, &statusCode);
          } else {
            entry->OnDownloadFailed(download, nullptr, nullptr);
          }
        });
  } catch (const std::exception& e) {
    // A resource the assets service refuses ends like a failed download, so
    // the pass waiting for it still ends.
    ::Engine::Debug::LogError(std::string(e.what()) + " - " + assetName + " - Download");
    OnDownloadFailed(download, nullptr, nullptr);
  }
}

void DownloadAssetHelper::OnDownloadSucceeded(uint64_t download) {
  if (download != download_ || !downloadRunning_) return;
  downloadRunning_ = false;
  currentDownloadProgress = 1;
  downloadFinished = true;
  downloadFailed = false;
  if (auto callback = std::move(onSuccesfullDownload_)) callback(*this);
  onFailedDownload_ = nullptr;
}

void DownloadAssetHelper::OnDownloadFailed(uint64_t download, const std::string* error, const int32_t* statusCode) {
  if (download != download_ || !downloadRunning_) return;
  downloadRunning_ = false;
  downloadFinished = true;
  downloadFailed = true;
  currentDownloadProgress = 1;
  auto callback = std::move(onFailedDownload_);
  onSuccesfullDownload_ = nullptr;
  if (callback) callback(*this);
  if (error && statusCode)
    ::Engine::Debug::LogError(*error + " - " + assetName + " - Download: " + std::to_string(*statusCode));
}

void DownloadAssetHelper::CancelDownload() {
  IAssetsService* assets = ::Orvandel::Core::Assets();
  if (!assets) return;
  if (downloadRunning_) cancelRequested_ = true;
  assets->CancelDownload(assetName, variantID);
}

void DownloadAssetHelper::LoadBundle() {
  if (loadFinished && !loadFailed) return;
  const uint64_t load = ++load_;
  for (const auto& bundle : ::Engine::ContentBundle::GetAllLoadedBundles()) {
    if (bundle->Name() != assetName) continue;
    // Already in memory (loaded before this entry knew of it): take it as
    // this entry's bundle instead of leaving the load unfinished.
    OnLoadEnded(load, true, bundle, {}, 0);
    return;
  }
  IAssetsService* assets = ::Orvandel::Core::Assets();
  if (!assets) {
    OnLoadEnded(load, false, nullptr, "No assets service", 1);
    return;
  }
  std::weak_ptr<DownloadAssetHelper> self = weak_from_this();
  try {
    assets->LoadBundle(
        assetName, variantID,
        IAssetsService::BundleCallback([self, load](BundleRequest& request) {
          if (auto entry = self.lock())
            entry->OnLoadEnded(load, request.IsSuccessful(), request.Bundle(), request.Error(), request.StatusCode());
        }),
        IAssetsService::BundleCallback([self, load](BundleRequest& request) {
          if (auto entry = self.lock(); entry && entry->load_ == load && !entry->loadFinished)
            entry->currentLoadProgress = request.Progress();
        }));
  } catch (const std::exception& e) {
    OnLoadEnded(load, false, nullptr, e.what(), 1);
  }
}

void DownloadAssetHelper::OnLoadEnded(uint64_t load, bool success, std::shared_ptr<::Engine::ContentBundle> bundle,
                                      const std::string& error, int32_t statusCode) {
  if (load != load_ || loadFinished) return;
  loadFinished = true;
  currentLoadProgress = 1;
  if (success && bundle) {
    assetBundle = std::move(bundle);
    loadFailed = false;
    return;
  }
  loadFailed = true;
  // The cached copy did not load: the next check downloads it again.
  if (IAssetsService* assets = ::Orvandel::Core::Assets()) {
    try {
      assets->DeleteCachedBundle(assetName, variantID);
    } catch (const std::exception& e) {
      ::Engine::Debug::LogError(e.what());
    }
  }
  ::Engine::Debug::LogError(error + " - " + assetName + " - Load: " + std::to_string(statusCode));
}

bool DownloadAssetHelper::IsBundleInMemory(const std::string& bundleName) {
  for (const auto& bundle : ::Engine::ContentBundle::GetAllLoadedBundles())
    if (bundle->Name() == bundleName) return true;
  return false;
}

void DownloadAssetHelper::ResetBundle() {
  if (assetBundle) {
    assetBundle->Unload(false);
    assetBundle.reset();
  }
  // A load still running belongs to the bundle's old state.
  ++load_;
  currentDownloadProgress = 0;
  currentLoadProgress = 0;
  downloadFinished = false;
  downloadFailed = false;
  loadFinished = false;
  loadFailed = false;
}

}  // namespace DownloadAssetsManagerSpace
