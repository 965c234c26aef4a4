#pragma once
// The game's content-bundle downloader: decides which of the bundles
// configured for the assets service the player needs now (story progress,
// remote switches, the holiday season, the running special offer and
// event), downloads the missing ones with at most three at a time, loads
// them and hands them out by bundle identifier. A core service that
// requires the assets service; its passes run as routines of the engine
// host. Main thread only.
//
// The scene manager's order: CheckAllAssetsDownloaded; when false,
// StartDownloadingAssets and wait for onDownloadFinish; then
// CheckAllAssetsLoaded; when false, StartLoadingAssets and poll
// CheckAllAssetsLoaded once a frame; then AssetBundleExist and
// GetAssetBundleForID (a scene in a bundle goes by its lower-case name).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreService.h"
#include "core/assets/AssetsConfig.h"
#include "core/assets/download/DownloadAssetHelper.h"
#include "core/config/OrderedMap.h"
#include "engine/core/Routine.h"
#include "engine/core/StdFunction.h"

namespace DownloadAssetsManagerSpace {

class DownloadAssetsManager : public ::Orvandel::CoreService {
 public:
  using FinishCallback = std::function<void()>;
  using ProgressCallback = std::function<void(float meanProgress, int32_t finished, int32_t total)>;
  using Entry = std::shared_ptr<DownloadAssetHelper>;

  static constexpr const char* Variant = "android";
  static constexpr const char* FailCounterKey = "AB_FAIL";
  static constexpr const char* NewEventLevelKey = "_GAME_NEW_EVENT_LEVEL";
  static constexpr int32_t DefaultNewEventLevel = 20;
  static constexpr const char* TutorialStepKey = "currentTutorialFightAndInventoryStep";

  ~DownloadAssetsManager() override;

  // The bundles needed now, in configuration order, "shaders" last.
  std::vector<const ::Orvandel::Assets::AssetsResource*> GetAvailableBundles();
  // True when every needed bundle is up to date; fills downloadList otherwise.
  bool CheckAllAssetsDownloaded();
  void StartDownloadingAssets(FinishCallback onDownloadFinish, ProgressCallback updateDownloadProgress);
  // Cancels the first entry of downloadList whose download runs (one per call).
  void CancelAllDownload();
  bool CheckAllAssetsLoaded() { return AllLoaded(); }
  // onLoadFinish must be given.
  void StartLoadingAssets(FinishCallback onLoadFinish);
  bool AllDownloaded() const;
  bool AllLoaded() const;
  bool AssetBundleExist(const std::string& bundleID) const;
  // The identifier must be known (test AssetBundleExist first).
  std::shared_ptr<::Engine::ContentBundle> GetAssetBundleForID(const std::string& bundleID) const;
  // Whether to show the failure popup; after three asks, never again.
  bool FailedPopup();
  void DeleteCachedBundle();
  void DeleteCachedBundle(const std::string& bundleID);
  void OnSuccesfullDownloadAction(DownloadAssetHelper& entry);
  void OnFailedDownloadAction(DownloadAssetHelper& entry);

  // The "CoreAssets" section, read on the first check.
  std::shared_ptr<::Orvandel::Assets::AssetsConfigNode> assetsConfig;
  std::vector<Entry> downloadList;
  ::Orvandel::OrderedMap<Entry> allBundlesDictionary;
  int32_t maxDownloading = 3;
  std::vector<Entry> curentlyDownloaded;
  FinishCallback onDownloadFinish;
  ProgressCallback updateDownloadProgress;
  FinishCallback onLoadFinish;
  // Empty until initialised, then "android": the one variant requested.
  std::string variantID;

 protected:
  void OnInitialize() override;
  void OnDeinitialize() override;

 private:
  void ReadAssetsConfig();
  ::Engine::Routine DownloadPass();
  ::Engine::Routine LoadPass();
  void StopPasses();

  ::Engine::RoutineHandle downloadPass_;
  ::Engine::RoutineHandle loadPass_;
};

}  // namespace DownloadAssetsManagerSpace
