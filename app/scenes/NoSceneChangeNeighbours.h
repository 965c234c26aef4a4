#pragma once
// The scene change's neighbours before the game has given its own
// (game/GameSceneChangeNeighbours.h, set by the first scene's builder): a
// change made meanwhile reaches no manager. It finds the save, the assets
// and the core ready and no bundle service, so it still runs to its end.
// Main thread.

#include "app/scenes/SceneChangeNeighbours.h"

namespace Quenthal {

class NoSceneChangeNeighbours final : public SceneChangeNeighbours {
 public:
  void PrepareChestWidget() override {}
  void DisableBackgroundCleaner() override {}
  void ReloadGame() override {}

  void LockBackButton(bool) override {}
  void UnlockBackButton() override {}
  void ClearBackButtons() override {}
  void EnableLoading() override {}
  void DisableLoading() override {}
  void ToggleTopHUD(EnumTopHudState) override {}
  void RefreshTopHUD() override {}
  void ClearTopHUD() override {}
  void EnableTopHudElements() override {}

  void PreloadTemplates(EnumState) override {}
  void ClearPopups() override {}
  void ClearEffectMaterials() override {}
  void DisableCurrencyIcons() override {}

  void DeinitializeCore(Done done) override {
    if (done) done();
  }
  void InitializeCore(Succeeded done) override {
    if (done) done(true);
  }
  bool IsCoreInitialized() override { return true; }

  bool IsSaveReady() override { return true; }
  bool IsAssetsReady() override { return true; }
  void LeagueHandOver() override {}

  bool HasBundleService() override { return false; }
  bool CheckAllAssetsDownloaded() override { return true; }
  void StartDownloadingAssets(Done done, Progress) override {
    if (done) done();
  }
  void CancelAllDownload() override {}
  bool CheckAllAssetsLoaded() override { return true; }
  void StartLoadingAssets(Done done) override {
    if (done) done();
  }
  bool AssetBundleExist(const std::string&) override { return false; }
  std::optional<std::string> FirstScenePath(const std::string&) override { return std::nullopt; }
  float DownloadTimeout() override { return 5; }

  void RefreshClanIfAsked() override {}
  void ShowModesMap() override {}
  void ShowTrophyRoadPopup() override {}
  void ShowPVPMainViewPopup() override {}
  void ShowSurvivalTowerPopup() override {}
  void ShowWorldBossPopup() override {}
  void ShowColosseumPopup() override {}
  bool TweenHubIn() override { return false; }
  void ShowCharacters(bool) override {}
  void ClanHandleChangeScenes(const std::string&) override {}
  void ReapplySoundLevel() override {}

  void HandlePMState(bool) override {}
  void SetUseMultiTouch(bool) override {}
  void ScheduleLocalNotifications() override {}
  void SetupAliasesEvents() override {}
  void DestroyPerksPopup() override {}
  void SavePreferences() override {}
  void UnloadUnusedAssets() override {}
};

}  // namespace Quenthal
