/*
 * Declares the game's implementation of the scene-change interface, so that the scene-change code
 * can work against SceneChangeNeighbours without including the managers behind it. It has no
 * fields, and the order of calls is the caller's to keep. The methods that take a Done or
 * Succeeded callback report their end through it; the others return nothing or answer at once.
 */
#pragma once
// The scene change's neighbours as the game has them: each call goes to the
// manager's live instance and is skipped when there is none. Main thread.

#include "app/scenes/SceneChangeNeighbours.h"

namespace Quenthal {

class GameSceneChangeNeighbours final : public SceneChangeNeighbours {
 public:
  void PrepareChestWidget() override;
  void DisableBackgroundCleaner() override;
  void ReloadGame() override;

  void LockBackButton(bool ignoreDefaultBackButtonLocking) override;
  void UnlockBackButton() override;
  void ReportHeldLocks(const std::string& when) override;
  void ClearBackButtons() override;
  void EnableLoading() override;
  void DisableLoading() override;
  void ToggleTopHUD(EnumTopHudState state) override;
  void RefreshTopHUD() override;
  void ClearTopHUD() override;
  void EnableTopHudElements() override;

  void PreloadTemplates(EnumState state) override;
  void ClearPopups() override;
  void ClearEffectMaterials() override;
  void DisableCurrencyIcons() override;

  // Deinitialize and initialize are separate requests, each with its own callback;
  // IsCoreInitialized gives the core's state between them.
  void DeinitializeCore(Done done) override;
  void InitializeCore(Succeeded done) override;
  bool IsCoreInitialized() override;

  bool IsSaveReady() override;
  bool IsAssetsReady() override;
  void LeagueHandOver() override;

  // Without a bundle service the two CheckAll queries answer true and the two Start calls finish
  // at once.
  bool HasBundleService() override;
  bool CheckAllAssetsDownloaded() override;
  void StartDownloadingAssets(Done done, Progress progress) override;
  void CancelAllDownload() override;
  bool CheckAllAssetsLoaded() override;
  void StartLoadingAssets(Done done) override;
  bool AssetBundleExist(const std::string& bundleID) override;
  std::optional<std::string> FirstScenePath(const std::string& bundleID) override;
  float DownloadTimeout() override;

  void RefreshClanIfAsked() override;
  void ShowModesMap() override;
  void ShowTrophyRoadPopup() override;
  void ShowPVPMainViewPopup() override;
  void ShowSurvivalTowerPopup() override;
  void ShowWorldBossPopup() override;
  void ShowColosseumPopup() override;
  // Returns false when there is no hub to bring in, and true once the entrance has been started,
  // not when it has ended.
  bool TweenHubIn() override;
  void ShowCharacters(bool enable) override;
  void ClanHandleChangeScenes(const std::string& scene) override;
  void ReapplySoundLevel() override;

  void HandlePMState(bool isGamePlay) override;
  void SetUseMultiTouch(bool on) override;
  void ScheduleLocalNotifications() override;
  void SetupAliasesEvents() override;
  void DestroyPerksPopup() override;
  void SavePreferences() override;
  void UnloadUnusedAssets() override;
};

}  // namespace Quenthal
