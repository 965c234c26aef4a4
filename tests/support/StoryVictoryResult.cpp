/*
 * Prepares the state a result screen shows after a won story fight, in two calls:
 * MakeResultScreenManagers creates the manager objects, and WinBestStoryLevel takes them and adds
 * icons, a fight and the victory values.
 */
#include "tests/support/StoryVictoryResult.h"

#include "balance/calculator/LevelRewards.h"
#include "combat/fight/GameManager.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/TestHost.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "tests/support/PopupWindowStage.h"
#include "tests/support/ShippedIconPool.h"
#include "tests/support/StoryProgressSave.h"

namespace Quenthal::Testing {

ResultScreenManagers MakeResultScreenManagers() {
  ResultScreenManagers managers;
  managers.shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  managers.tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  // Created but not handed back, since WinBestStoryLevel needs only the other two.
  Engine::GameObject::Create("Rewards")->AddComponent<GMCalculator::LevelRewards>();
  return managers;
}

GameManager* WinBestStoryLevel(PopupWindowStage& stage, const ResultScreenManagers& managers) {
  Engine::TestHost& host = stage.Host();
  MakeShippedIconPool();
  GameManager* fight = nullptr;
  {
    Engine::Runtime::BuildScope scope(host.GetRuntime());
    fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Disabled inside the build scope, so the fight is already off when the host steps.
    fight->SetEnabled(false);
  }
  host.Step();
  // The values are written after the step, so nothing that runs in it can overwrite them.
  managers.tutorial->currentTutorialFightAndInventoryStep = EnumTutorialFightAndInventoryStep::Finished;
  CurrentFight::CurrentGameMode = GameMode::SinglePlayer;
  CurrentFight::CurrentGameType = GameType::ArenaBattle;
  managers.shared->SetCurrentArenaLevel(22);
  StoryManager::SetLastPassedLevelMain(22);
  // Goes through the save, so a started core must be there. The floor matches the passed level,
  // 22.
  SetRewardLevel(22);
  managers.shared->SetjustWinBestArena(true);
  fight->justAchivedStars = 2;
  return fight;
}

}  // namespace Quenthal::Testing
