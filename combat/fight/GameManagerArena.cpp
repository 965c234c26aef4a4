// GameManager: the arena by number, the camera's connection to it, and the
// special events' layout.

#include <fmt/format.h>

#include <optional>
#include <string>

#include "app/scenes/VARNScenesManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/fight/ArenaLookup.h"
#include "combat/fight/EnvironmentController.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/presentation/HUDController.h"
#include "combat/rig/SkeletonController.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "engine/bundles/BundledTemplate.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

// True until both tutorial steps are finished, so a player who has done only the entry fight still
// counts as being in the tutorial.
bool InTutorial() { return !TutorialProgress::IsEntryFinished() || !TutorialProgress::IsFightAndInventoryFinished(); }

// A null assets manager counts as a missing bundle, so a true result also tells the caller that
// AssetsManager() can be dereferenced.
bool BundleExists(const std::string& bundleID) {
  const auto* assets = SharedManager::AssetsManager();
  return assets && assets->AssetBundleExist(bundleID);
}

bool QuickMatchFromMatchmaking() {
  return GameManager::CurrentGameType == GameType::QuickMatch && !GameManager::IsOldQuickFight;
}

bool OfflineOrTraining() { return SharedManager::IsOfflineGameMode || SharedManager::IsTraining; }

}  // namespace

// Gives nullopt when the bundle is absent or cannot be fetched, and leaves the fallback to the
// caller. The bundle and the number are separate arguments because the world boss arenas are
// looked up by number inside one shared bundle.
std::optional<std::string> ArenaLookup::Bundled(const std::string& bundleID, int32_t environmentID) {
  if (!BundleExists(bundleID)) return std::nullopt;
  const auto bundle = SharedManager::AssetsManager()->GetAssetBundleForID(bundleID);
  if (!bundle) return std::nullopt;
  return Engine::BundledTemplatePath(*bundle, fmt::format(GameManager::ArenaAssetFormat, environmentID),
                                     GameManager::EnvironmentTemplatesFolder);
}

// Pads the number to three digits, so 7 becomes the prefix followed by "007".
std::string ArenaLookup::BuiltIn(int32_t environmentID) {
  return fmt::format("{}{:03}", GameManager::EnvironmentPrefabPrefix, environmentID);
}

// The checks run from weakest to strongest and the last match wins, so their order is the
// priority. An offline survival tower fight first gets SurvivalTowerEnvironmentID and then 0,
// while a competitive fight ends with TutorialEnvironmentID even offline. The result is only a
// wish: ArenaTemplateToLoad may replace it with an arena that can be loaded.
int32_t GameManager::ChooseEnvironmentID() const {
  const SharedManager* state = SharedManager::Instance();
  int32_t id = VARNConstants::GetInGameBGID(state ? state->SelectedLevelMain : 0);
  // With the entry finished but the rest of the tutorial still open, the arena is 0 whatever level
  // is selected.
  if (InTutorial()) id = TutorialProgress::IsEntryFinished() ? 0 : TutorialEnvironmentID;
  if (CurrentGameMode == GameMode::MultiPlayerRealTime) id = ForcedRealTimePvPEnvironmentID;
  if (CurrentGameType == GameType::WorldBoss) id = WorldBossEnvironmentID;
  if (CurrentGameType == GameType::SurvivalTower) id = SurvivalTowerEnvironmentID;
  if (QuickMatchFromMatchmaking()) id = QuickMatchEnvironmentID;
  // Comes after the matchmaking rule so that a big event replaces the fixed quick match arena with
  // a random one.
  if (CurrentGameType == GameType::QuickMatch && IsBigEvent) id = SharedManager::RandomInt(0, 7);
  if (OfflineOrTraining()) id = 0;
  if (CurrentGameType == GameType::Competitive) id = TutorialEnvironmentID;
  return id;
}

// Turns the chosen number into a template path and rewrites EnvironmentID whenever it falls back,
// so the member names the arena actually used. Only the sumo branch can return nullopt; every
// other route ends in a built-in arena.
std::optional<std::string> GameManager::ArenaTemplateToLoad() {
  if (CurrentFight::IsSpecialEvent(SpecialGameEventType::Sumo) || EnvironmentID == SumoEnvironmentID) {
    EnvironmentID = SumoEnvironmentID;
    return ArenaLookup::Bundled(fmt::format(ArenaBundleFormat, EnvironmentID), EnvironmentID);
  }
  // A downloaded arena takes precedence over the game type rules below. If its bundle exists but
  // yields no template, arena 0 is used at once; if there is no bundle, the number goes on to
  // those rules.
  if (EnvironmentID >= 2 && EnvironmentID <= 99) {
    const std::string bundleID = fmt::format(ArenaBundleFormat, EnvironmentID);
    if (BundleExists(bundleID)) {
      if (auto bundled = ArenaLookup::Bundled(bundleID, EnvironmentID)) return bundled;
      EnvironmentID = 0;
      return ArenaLookup::BuiltIn(EnvironmentID);
    }
  }
  if (CurrentGameType == GameType::Competitive || !TutorialProgress::IsEntryFinished()) {
    EnvironmentID = TutorialEnvironmentID;
  } else if (CurrentGameType == GameType::SurvivalTower) {
    EnvironmentID = SurvivalTowerEnvironmentID;
  } else if (QuickMatchFromMatchmaking()) {
    EnvironmentID = OfflineOrTraining() ? 0 : QuickMatchEnvironmentID;
  } else if (CurrentGameType == GameType::WorldBoss && BundleExists(WorldBossesBundle)) {
    if (auto bundled = ArenaLookup::Bundled(WorldBossesBundle, EnvironmentID)) return bundled;
    EnvironmentID = 0;
  } else {
    // Without a bundle the number is clamped to 0 or 1: 37 becomes 1 and -1 becomes 0. A world
    // boss fight whose bundle is missing ends here too.
    EnvironmentID = EnvironmentID < 0 ? 0 : (EnvironmentID > 1 ? 1 : EnvironmentID);
  }
  return ArenaLookup::BuiltIn(EnvironmentID);
}

// Returns false only when there is no path, after the ticket refund and the request to go back to
// the hub. True does not promise a new arena: a missing layer or template keeps the scene's own
// floor, and the boundaries stay as they were.
bool GameManager::initEnvironment() {
  EnvironmentID = ChooseEnvironmentID();
  const std::optional<std::string> path = ArenaTemplateToLoad();
  if (!path) {
    Engine::Debug::LogError(fmt::format("GameManager.initEnvironment: the arena {} is not downloaded.", EnvironmentID));
    FightNeighbours::RefundSpecialEventTicket.IfPresent();
    if (VARNScenesManager* scenes = VARNScenesManager::Instance())
      scenes->LoadLevel(HubScene, {}, TransitionType::BackgroundIn, TransitionType::BackgroundOut, {}, {}, false,
                        0.25f, 0.25f);
    return false;
  }
  Engine::Transform* layer = EnvironmentLayer.Get();
  // Checked before the old floor is destroyed, so an unknown template does not leave the scene
  // empty.
  if (!layer || !Engine::Templates::Contains(*path)) return true;
  // The arena replaces the floor the scene was built with.
  for (Engine::Transform* child : layer->Children()) Engine::Object::Destroy(child->GetGameObject());
  Engine::GameObject* arena = Engine::Templates::Instantiate(*path, layer);
  if (!arena) return true;
  Environment = arena;
  Engine::Transform* placed = arena->GetTransform();
  // The placement is reset before the boundaries are read, because their world positions depend on
  // it.
  placed->SetLocalScale({1, 1, 1});
  placed->SetLocalEulerZ(0);
  placed->SetLocalPosition({0, 0, 0});
  // The first child is the arena's base; the rest is scenery.
  if (SharedManager::disableEnvironmentInGameplay)
    for (int i = 1; i < placed->ChildCount(); ++i) placed->GetChild(i)->GetGameObject()->SetActive(false);

  auto* environment = arena->GetComponent<EnvironmentController>();
  Engine::Transform* left = placed->Find("LeftBoundary");
  Engine::Transform* right = placed->Find("RightBoundary");
  if (environment) {
    // Objects set on the controller win over children found by name. The children fill only empty
    // fields, which initGameplayCamera later hands to the camera.
    if (!environment->LeftBoundary && left) environment->LeftBoundary = left->GetGameObject();
    if (!environment->RightBoundary && right) environment->RightBoundary = right->GetGameObject();
    if (environment->LeftBoundary) left = environment->LeftBoundary->GetTransform();
    if (environment->RightBoundary) right = environment->RightBoundary->GetTransform();
  }
  if (!left || !right) {
    Engine::Debug::LogError(fmt::format("GameManager.initEnvironment: the arena \"{}\" has no boundaries.", *path));
    return true;
  }
  LeftBoundary = left->Position().x;
  RightBoundary = right->Position().x;
  return true;
}

// Must run after initEnvironment, which sets Environment and both boundaries. The camera is
// centred between them on x only: boundaries at -12 and 20 put it at 4.
void GameManager::initGameplayCamera() {
  GamePlayCameraManager* cameras = GamePlayCameraManager::Instance();
  CameraFollowController* follow = cameras ? cameras->CameraFollowScript.Get() : nullptr;
  if (!follow) return;
  if (const EnvironmentController* environment =
          Environment ? Environment->GetComponent<EnvironmentController>() : nullptr) {
    follow->LeftBoundaryObject = environment->LeftBoundary;
    follow->RightBoundaryObject = environment->RightBoundary;
  }
  Engine::Transform* at = follow->GetTransform();
  Engine::Vector3 position = at->Position();
  position.x = (LeftBoundary + RightBoundary) / 2;
  at->SetPosition(position);
}

// Hides the container first, so a fight of another type never shows it. Climbing platforms are
// attached to Environment, so the arena has to be in place before this call.
void GameManager::initSpecialEvents() {
  if (Engine::GameObject* container = SpecialGameEventUI_Container.Get()) container->SetActive(false);
  if (CurrentGameType != GameType::SpecialGameEvent) return;
  if (Engine::GameObject* container = SpecialGameEventUI_Container.Get()) container->SetActive(true);

  if (CurrentSpecialGameEventType == SpecialGameEventType::ClimbFast) {
    for (const auto& hud : {HUDPlayerController, HUDEnemyController})
      if (HUDController* h = hud.Get()) h->GetGameObject()->SetActive(false);
    if (Engine::Templates::Contains(PlatformsTemplate)) {
      Engine::GameObject* platforms = Engine::Templates::Instantiate(PlatformsTemplate);
      if (platforms && Environment) platforms->GetTransform()->SetParent(Environment->GetTransform(), true);
    }
    const CharacterBase* player = Player.Get();
    if (SkeletonController* rig = player ? player->Skeleton.Get() : nullptr) {
      if (Engine::BoxCollider* legs = rig->legsBoxCollider.Get()) legs->GetGameObject()->SetTag(LegsTag);
    }
  }
  if (CurrentSpecialGameEventType == SpecialGameEventType::Survival) {
    if (Engine::GameObject* panel = SpecialGameEventUI_Survival.Get()) {
      panel->SetActive(true);
      FightNeighbours::SurvivalPanelInit.IfPresent(panel);
    }
  }
}

}  // namespace Quenthal
