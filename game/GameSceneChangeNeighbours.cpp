/*
 * Forwards each step of a scene change to the part of the game that carries it out: back key,
 * popups, top HUD, core, asset bundles, hub, sound and saves. The class keeps no state; managers
 * are looked up afresh on every call, since one may come or go between two calls. Where a manager
 * is missing, a command does nothing and a query gives an answer that lets the caller go on.
 * Completion callbacks are moved on to the service that does the work, or run on the spot when
 * there is no bundle service. Screens to reopen go through one helper that queues them with the
 * back key held.
 */
#include "game/GameSceneChangeNeighbours.h"

#include <filesystem>
#include <string>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/UIBackgroundCleanerController.h"
#include "combat/fight/EffectMaterialsManager.h"
#include "config/tuning/ServicesTunables.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIManager.h"
#include "game/content/CutsceneScenes.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfile.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/clans/ClanManager.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "screens/hub/LoadingIndicatorController.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"
#include "screens/modes/ModesMapPopupController.h"
#include "screens/modes/PerksPopupController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {
// May be null: the bundle methods below treat that as a game with nothing to download or load, not
// as an error.
DownloadAssetsManagerSpace::DownloadAssetsManager* Bundles() { return SharedManager::AssetsManager(); }
VARNPopupManager* Popups() { return VARNPopupManager::Instance(); }

// A mode's screen reopened (over the modes map), holding the back key
// until its entrance ends.
void ReopenHolding(const std::string& screen, void (*show)(VARNPopupManager&)) {
  // The text names the queued entry, for example "Scene change: reopening the trophy road". As
  // show is a plain function pointer, the callers' lambdas can capture nothing and must work on
  // the popup manager handed to them.
  QueueHoldingBackKey("Scene change: reopening " + screen, show);
}
}  // namespace

void GameSceneChangeNeighbours::PrepareChestWidget() {
  if (auto* chests = UIChestProgressMini::Instance()) chests->PrepareMainModeIndependent();
}

// Unlike its neighbours this singleton's accessor is spelled with a small i, so a search for
// Instance() misses it.
void GameSceneChangeNeighbours::DisableBackgroundCleaner() {
  if (auto* cleaner = UIBackgroundCleanerController::instance()) cleaner->Disable();
}

void GameSceneChangeNeighbours::ReloadGame() { SharedManager::ReloadGame(); }

void GameSceneChangeNeighbours::LockBackButton(bool ignoreDefaultBackButtonLocking) {
  if (auto* back = VARNBackButtonManager::Instance()) back->Lock(ignoreDefaultBackButtonLocking);
}

void GameSceneChangeNeighbours::UnlockBackButton() {
  if (auto* back = VARNBackButtonManager::Instance()) back->Unlock();
}

// Goes through a static call, so the report does not depend on a live back-button manager as Lock,
// Unlock and Clear do.
void GameSceneChangeNeighbours::ReportHeldLocks(const std::string& when) {
  VARNBackButtonManager::ReportHeldLocks(when, true);
}

void GameSceneChangeNeighbours::ClearBackButtons() {
  if (auto* back = VARNBackButtonManager::Instance()) back->Clear();
}

void GameSceneChangeNeighbours::EnableLoading() {
  if (auto* loading = LoadingIndicatorController::Instance()) loading->EnableLoading();
}

void GameSceneChangeNeighbours::DisableLoading() {
  if (auto* loading = LoadingIndicatorController::Instance()) loading->DisableLoading();
}

// The HUD is reached three ways here: its state is switched through the menu manager, its content
// through TopHUDController and its elements through TopHUDTweens. Any one of them can be absent
// while the others still work.
void GameSceneChangeNeighbours::ToggleTopHUD(EnumTopHudState state) {
  if (auto* menu = MenuManager::Instance()) menu->ToggleTopHUD(state);
}

void GameSceneChangeNeighbours::RefreshTopHUD() {
  if (auto* hud = TopHUDController::Instance()) hud->Refresh();
}

void GameSceneChangeNeighbours::ClearTopHUD() {
  if (auto* hud = TopHUDController::Instance()) hud->Clear();
}

void GameSceneChangeNeighbours::EnableTopHudElements() {
  if (auto* tweens = TopHUDTweens::Instance()) tweens->EnableTopHudElements();
}

void GameSceneChangeNeighbours::PreloadTemplates(EnumState state) {
  if (auto* popups = Popups()) popups->PreloadTemplates(state);
}

void GameSceneChangeNeighbours::ClearPopups() {
  // The pool outlives the scene, but an icon a popup still holds would go
  // with the popup's subtree: it comes home before the popups are destroyed.
  if (auto* icons = ItemIconManager::Instance()) {
    // Both steps cover the whole pool: the icons are first taken back from their parents and then
    // switched off. Each manager is checked on its own, so popups are cleared even when there is
    // no icon pool.
    icons->ResetAllParents();
    icons->DisableAllIcons();
  }
  if (auto* popups = Popups()) popups->Clear();
}

void GameSceneChangeNeighbours::ClearEffectMaterials() { EffectMaterialsManager::ClearEffectMaterials(); }

void GameSceneChangeNeighbours::DisableCurrencyIcons() {
  if (auto* icons = ItemIconManager::Instance()) icons->DisableAllIcons(nullptr, true);
}

// The callback is moved into the core, which from then on is the one to run it; nothing here waits
// for the result or calls it a second time.
void GameSceneChangeNeighbours::DeinitializeCore(Done done) { Orvandel::Core::Deinitialize(std::move(done)); }

void GameSceneChangeNeighbours::InitializeCore(Succeeded done) { Orvandel::Core::Initialize(std::move(done)); }

bool GameSceneChangeNeighbours::IsCoreInitialized() { return Orvandel::Core::IsInitialized(); }

bool GameSceneChangeNeighbours::IsSaveReady() { return SharedManager::IsSaveReady(); }

bool GameSceneChangeNeighbours::IsAssetsReady() { return SharedManager::IsAssetsReady(); }

void GameSceneChangeNeighbours::LeagueHandOver() {
  // The step is read from the core's save with 0 as the default, so a player without a stored step
  // counts as not having begun and the hand-over is skipped. A stored 1 or more lets it through.
  if (VARNSaveLoadManager::Instance().GetIntFromCore("currentTutorialQuickFightStep", 0) < 1) return;
  OPLUX::Client::ManageLeagueByClient();
}

// Tells a missing service apart from a finished one: the two CheckAll queries below answer true in
// both cases.
bool GameSceneChangeNeighbours::HasBundleService() { return Bundles() != nullptr; }

bool GameSceneChangeNeighbours::CheckAllAssetsDownloaded() {
  auto* bundles = Bundles();
  // Without a service there is nothing to fetch, so the answer is true; false would leave a caller
  // that waits for the downloads waiting for good.
  return !bundles || bundles->CheckAllAssetsDownloaded();
}

void GameSceneChangeNeighbours::StartDownloadingAssets(Done done, Progress progress) {
  // With no service the download counts as finished: done runs before this method returns, and
  // progress is not called. Callers must therefore be ready for done to arrive inside the call
  // itself.
  if (auto* bundles = Bundles()) bundles->StartDownloadingAssets(std::move(done), std::move(progress));
  else if (done) done();
}

void GameSceneChangeNeighbours::CancelAllDownload() {
  if (auto* bundles = Bundles()) bundles->CancelAllDownload();
}

bool GameSceneChangeNeighbours::CheckAllAssetsLoaded() {
  auto* bundles = Bundles();
  return !bundles || bundles->CheckAllAssetsLoaded();
}

void GameSceneChangeNeighbours::StartLoadingAssets(Done done) {
  // An empty callback is swapped for one that does nothing, so the service gets something it can
  // call and the branch without a service needs no check. There, too, done runs before the method
  // returns.
  if (!done) done = [] {};
  if (auto* bundles = Bundles()) bundles->StartLoadingAssets(std::move(done));
  else done();
}

// A downloaded bundle first; the cutscenes the game ships built in answer
// for a bundle not downloaded (yet, or ever, as without a content server).
bool GameSceneChangeNeighbours::AssetBundleExist(const std::string& bundleID) {
  auto* bundles = Bundles();
  // The built-in table is asked only when the service is missing or does not have the bundle. True
  // promises a bundle or a built-in scene, but not a scene path: see FirstScenePath.
  return (bundles && bundles->AssetBundleExist(bundleID)) || BuiltInCutsceneBundleScene(bundleID).has_value();
}

std::optional<std::string> GameSceneChangeNeighbours::FirstScenePath(const std::string& bundleID) {
  auto* bundles = Bundles();
  // Follows the same order as AssetBundleExist, so a bundle reported there through the built-in
  // cutscenes gets its path from the same table.
  if (!bundles || !bundles->AssetBundleExist(bundleID)) return BuiltInCutsceneBundleScene(bundleID);
  auto bundle = bundles->GetAssetBundleForID(bundleID);
  // A bundle the service has is final: if it cannot be fetched or lists no scenes, the result is
  // empty and the built-in scene is not tried. The check also guards front(), which must not be
  // called on an empty list.
  if (!bundle || bundle->GetAllScenePaths().empty()) return std::nullopt;
  return bundle->GetAllScenePaths().front();
}

float GameSceneChangeNeighbours::DownloadTimeout() {
  // Read from the tunables on each call and not cached, so a changed value counts from the next
  // call on.
  return PMBindings::Tuning::Read(PMBindings::Tuning::Services::DOWNLOAD_ASSETS_TIMEOUT);
}

void GameSceneChangeNeighbours::RefreshClanIfAsked() {
  // The flag is only read here; clearing it is left to the clan manager.
  if (auto* clans = ClanManager::Instance(); clans && clans->clanRefresh) clans->GetMyClan();
}

void GameSceneChangeNeighbours::ShowModesMap() {
  if (auto* map = ModesMapPopupController::Instance()) map->Show();
}

void GameSceneChangeNeighbours::ShowTrophyRoadPopup() {
  // The lambda uses the manager it is given and does not look one up, because it is queued and not
  // run directly by this method. The other four reopening methods work the same way.
  ReopenHolding("the trophy road", [](VARNPopupManager& p) { p.ShowTrophyRoadPopup(); });
}

void GameSceneChangeNeighbours::ShowPVPMainViewPopup() {
  ReopenHolding("the league screen", [](VARNPopupManager& p) { p.ShowPVPMainViewPopup(); });
}

void GameSceneChangeNeighbours::ShowSurvivalTowerPopup() {
  ReopenHolding("the survival tower", [](VARNPopupManager& p) { p.ShowSurvivalTowerPopup(); });
}

void GameSceneChangeNeighbours::ShowWorldBossPopup() {
  ReopenHolding("the world boss", [](VARNPopupManager& p) { p.ShowWorldBossPopup(); });
}

void GameSceneChangeNeighbours::ShowColosseumPopup() {
  ReopenHolding("the colosseum", [](VARNPopupManager& p) { p.ShowColosseumPopup(); });
}

bool GameSceneChangeNeighbours::TweenHubIn() {
  MainMenuTweens* hub = MainMenuTweens::Instance();
  // False tells the caller that no entrance was started, so it must not wait for one to end.
  if (!hub) return false;
  // The heroes are put back before the screen's tween starts, so the entrance does not begin with
  // them where an earlier one left them. The hub still comes in when they are absent.
  if (auto* heroes = MainMenuCharactersTweens::Instance()) heroes->ResetCharactersPosition();
  hub->TweenScreen(MainMenuTweens::EnumTweenDirection::In);
  return true;
}

void GameSceneChangeNeighbours::ShowCharacters(bool enable) {
  if (auto* shared = SharedManager::Instance()) shared->ShowCharacters(enable);
}

void GameSceneChangeNeighbours::ClanHandleChangeScenes(const std::string& scene) {
  if (auto* clans = ClanManager::Instance()) clans->HandleChangeScenes(scene);
}

void GameSceneChangeNeighbours::ReapplySoundLevel() {
  // Sets the level to the value it already has: the aim is to run the setter again, not to change
  // the volume.
  if (auto* audio = VARNAudioManager::Instance()) audio->SetSoundVolumeLevel(audio->SoundVolumeLevel());
}

void GameSceneChangeNeighbours::HandlePMState(bool isGamePlay) {
  if (auto* shared = SharedManager::Instance()) shared->HandlePMState(isGamePlay);
}

void GameSceneChangeNeighbours::SetUseMultiTouch(bool on) {
  // The UI manager hangs on the running engine and has no Instance() of its own here, so it is
  // reached through the current runtime; with no runtime the setting is dropped.
  if (auto* runtime = Engine::Runtime::Current()) Engine::UIManager::Install(*runtime).SetUseMultiTouch(on);
}

void GameSceneChangeNeighbours::ScheduleLocalNotifications() {
  if (auto* shared = SharedManager::Instance()) shared->ScheduleLocalNotifications_Manually();
}

void GameSceneChangeNeighbours::SetupAliasesEvents() {
  if (auto* shared = SharedManager::Instance()) shared->SetupAliasesEvents();
}

void GameSceneChangeNeighbours::DestroyPerksPopup() {
  // Destroys the popup's whole game object, not just the controller component on it.
  if (auto* perks = PerksPopupController::Instance()) Engine::Object::Destroy(perks->GetGameObject());
}

void GameSceneChangeNeighbours::SavePreferences() { Engine::PlayerPrefs::Save(); }

void GameSceneChangeNeighbours::UnloadUnusedAssets() { Engine::Resources::UnloadUnusedAssets(); }

}  // namespace Quenthal
