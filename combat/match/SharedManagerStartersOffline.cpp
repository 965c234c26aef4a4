// SharedManager: the offline mode with the hero trial, and the payout of
// the gold won in it.
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "combat/match/FightSceneLoad.h"
#include "combat/match/StarterNeighbours.h"
#include "combat/records/CurrentFight.h"
#include "engine/scene/SceneManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

// Both fighters of the offline fight, from the draws.
void buildOfflineFighters(const SharedManager::OfflineFightDraws& draws, bool isTraining, EnumClass forcedHeroType) {
  constexpr EnumItemRarity random = EnumItemRarity::Count;
  CurrentFight::ForcedPlayerJSON = SharedManager::CreateRandomCharacterJson(
      draws.power1, SharedManager::OfflineBotLevel, draws.trophies, true, draws.passedLevel, draws.PlayerHp(),
      static_cast<float>(draws.PlayerHits(isTraining)), false, 0, 0, forcedHeroType, isTraining, random, random,
      random, random, true);
  CurrentFight::ForcedEnemyJSON = SharedManager::CreateRandomCharacterJson(
      draws.power2, SharedManager::OfflineBotLevel, draws.trophies, true, draws.passedLevel, draws.forceHp,
      static_cast<float>(draws.forceHits), false, 0, 0, EnumClass::Count, isTraining, random, random, random, random,
      true);
}

// The hub's overlays go, then the fight loads; a scene change in progress
// is stopped first unless the game has only just loaded.
void startOfflineFight(const SharedManager::OfflineFightDraws& draws, bool isTraining, EnumClass forcedHeroType,
                       bool stopSceneChange, TransitionType intro) {
  VARNScenesManager* scenes = VARNScenesManager::Instance();
  if (scenes) scenes->Neighbours().ToggleTopHUD(EnumTopHudState::Hidden);
  StarterNeighbours::HideNoInternetIndicator.IfPresent();
  SharedManager::OnSharedManagerLoaded.Clear();
  if (scenes && stopSceneChange) scenes->StopChangingScenes();
  if (scenes) scenes->Neighbours().DisableLoading();
  buildOfflineFighters(draws, isTraining, forcedHeroType);
  LoadFightScene({}, intro);
}

}  // namespace

SharedManager::OfflineFightDraws SharedManager::DrawOfflineFight() {
  OfflineFightDraws draws;
  draws.power1 = RandomFloat(1, 100);
  draws.power2 = RandomFloat(1, 100);
  draws.trophies = RandomInt(10, 500);
  draws.passedLevel = RandomInt(0, 50);
  draws.forceHp = RandomFloat(1500, 2000);
  draws.forceHits = RandomInt(17, 20);
  return draws;
}

void SharedManager::LaunchOfflineMode(bool fromMainMenu, bool isTraining, EnumClass forcedHeroType) {
  // Offline mode is entered once per process.
  if (IsOfflineGameMode || IsLaunchingOfflineGameMode) return;
  IsTraining = isTraining;
  StarterNeighbours::StopReachabilityCheck.IfPresent();
  IsOfflineGameMode = true;
  IsLaunchingOfflineGameMode = true;
  const OfflineFightDraws draws = DrawOfflineFight();
  CurrentFight::IsOldQuickFight = false;
  CurrentFight::CurrentGameMode = GameMode::SinglePlayer;
  CurrentFight::CurrentGameType = GameType::QuickMatch;

  if (!Instance()) {
    // Chosen before the game finished starting: the fight starts once the
    // central state has loaded.
    OnSharedManagerLoaded.Clear();
    OnSharedManagerLoaded += [draws, isTraining, forcedHeroType] {
      startOfflineFight(draws, isTraining, forcedHeroType, false, TransitionType::BackgroundIn);
    };
    ::Engine::SceneManager::LoadScene("SplashScene");
    return;
  }
  startOfflineFight(draws, isTraining, forcedHeroType, true,
                    fromMainMenu ? TransitionType::BackgroundIn : TransitionType::Skip);
}

void SharedManager::TryHero(EnumClass heroClass) { LaunchOfflineMode(true, true, heroClass); }

void SharedManager::HandleOfflineTrainingReward() {
  const int32_t amount = VARNSaveLoadManager::Instance().GetInt(OfflineGoldKey, 0);
  if (amount < 1) return;
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) return;
  // The key is cleared only as the gold is paid, so a popup that never
  // shows keeps it for the next return; what the key holds then is paid,
  // so a second popup queued meanwhile pays nothing twice.
  popups->ShowGoldReceivedPopup(
      amount, {},
      [] {
        VARNSaveLoadManager& saves = VARNSaveLoadManager::Instance();
        const int32_t owed = saves.GetInt(OfflineGoldKey, 0);
        SharedManager* state = Instance();
        if (owed < 1 || !state) return;
        saves.SetInt(OfflineGoldKey, 0);
        state->SetGold(state->Gold() + static_cast<float>(owed), "OfflineTraining", true);
        saves.Save();
        SharedManagerNeighbours::UpdateTopHUD.IfPresent();
      },
      {}, "ID_CONGRATULATIONS", "ID_GOLD_FROM_OFFLINE_TRAINING");
}

}  // namespace Quenthal
