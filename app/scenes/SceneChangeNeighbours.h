#pragma once
// What a scene change asks of the rest of the game, one call per step, so the
// change's order can be followed and tested on its own. The game's own set
// (game/GameSceneChangeNeighbours.h, given by the first scene's builder)
// reaches the real managers; each call does nothing when its manager is not
// in the current scenes. Until it is given, NoSceneChangeNeighbours stands.
//
// Rules it keeps:
//   - Calls never fail and never throw; an absent manager is skipped.
//   - Callbacks handed to the core and the bundle service may come after the
//     change has been stopped; whoever passes them guards them.
// Main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "app/Forward.h"
#include "app/scenes/EnumTopHudState.h"
#include "engine/core/StdFunction.h"

namespace Quenthal {

class SceneChangeNeighbours {
 public:
  using Done = std::function<void()>;
  using Succeeded = std::function<void(bool)>;
  using Progress = std::function<void(float fraction, int32_t ended, int32_t total)>;

  virtual ~SceneChangeNeighbours() = default;

  // --- before the change is accepted ---
  virtual void PrepareChestWidget() = 0;
  virtual void DisableBackgroundCleaner() = 0;
  // Reloads the game into the hub (time scale, tweens, icons, a core restart).
  virtual void ReloadGame() = 0;

  // --- back key, loading indicator, top HUD ---
  virtual void LockBackButton(bool ignoreDefaultBackButtonLocking) = 0;
  virtual void UnlockBackButton() = 0;
  virtual void ClearBackButtons() = 0;
  // Debug builds: logs as errors the owned back-key locks and input switches
  // taken before the managers were cleared and still held once the old
  // scene's popups are gone, naming their holders.
  virtual void ReportHeldLocks(const std::string& when) { (void)when; }
  virtual void EnableLoading() = 0;
  virtual void DisableLoading() = 0;
  virtual void ToggleTopHUD(EnumTopHudState state) = 0;
  virtual void RefreshTopHUD() = 0;
  virtual void ClearTopHUD() = 0;
  virtual void EnableTopHudElements() = 0;

  // --- managers emptied for the next scene ---
  virtual void PreloadTemplates(EnumState state) = 0;
  virtual void ClearPopups() = 0;
  virtual void ClearEffectMaterials() = 0;
  virtual void DisableCurrencyIcons() = 0;

  // --- module core ---
  virtual void DeinitializeCore(Done done) = 0;
  virtual void InitializeCore(Succeeded done) = 0;
  virtual bool IsCoreInitialized() = 0;

  // --- what the change waits for ---
  virtual bool IsSaveReady() = 0;
  virtual bool IsAssetsReady() = 0;
  // Hands the league to the client when the tutorial's quick fight began and
  // the player has no league yet.
  virtual void LeagueHandOver() = 0;

  // --- content bundles; all false or absent without the bundle service ---
  virtual bool HasBundleService() = 0;
  virtual bool CheckAllAssetsDownloaded() = 0;
  virtual void StartDownloadingAssets(Done done, Progress progress) = 0;
  virtual void CancelAllDownload() = 0;
  virtual bool CheckAllAssetsLoaded() = 0;
  virtual void StartLoadingAssets(Done done) = 0;
  virtual bool AssetBundleExist(const std::string& bundleID) = 0;
  // The first scene path of a loaded bundle; absent when it has none.
  virtual std::optional<std::string> FirstScenePath(const std::string& bundleID) = 0;
  // Seconds without a new whole percent after which a download is cancelled.
  virtual float DownloadTimeout() = 0;

  // --- arriving in the hub ---
  virtual void RefreshClanIfAsked() = 0;
  virtual void ShowModesMap() = 0;
  // The trophy road, the survival tower, the world boss and the colosseum
  // queue holding a back-key level in place of the queue's own, which
  // their entrances give back; the league screen's entrance gives back the
  // change's own level instead.
  virtual void ShowTrophyRoadPopup() = 0;
  virtual void ShowPVPMainViewPopup() = 0;
  virtual void ShowSurvivalTowerPopup() = 0;
  virtual void ShowWorldBossPopup() = 0;
  virtual void ShowColosseumPopup() = 0;
  // Puts the hub heroes back and tweens the hub in; false without the hub's
  // screen animator (nothing done).
  virtual bool TweenHubIn() = 0;
  virtual void ShowCharacters(bool enable) = 0;
  virtual void ClanHandleChangeScenes(const std::string& scene) = 0;
  virtual void ReapplySoundLevel() = 0;

  // --- after the change ---
  virtual void HandlePMState(bool isGamePlay) = 0;
  virtual void SetUseMultiTouch(bool on) = 0;
  virtual void ScheduleLocalNotifications() = 0;
  virtual void SetupAliasesEvents() = 0;
  virtual void DestroyPerksPopup() = 0;
  virtual void SavePreferences() = 0;
  virtual void UnloadUnusedAssets() = 0;
};

}  // namespace Quenthal
