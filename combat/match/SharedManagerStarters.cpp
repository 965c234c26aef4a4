// SharedManager: the story start and its helpers, the single-fight player
// record, the survival tower and the colosseum.
#include <string>

#include "app/popups/VARNPopupManager.h"
#include "app/widgets/holders/EventsManager.h"
#include "balance/utils/Converters.h"
#include "balance/utils/GameUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/PlayerUIController.h"
#include "combat/match/FightSceneLoad.h"
#include "combat/match/StarterNeighbours.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/Enemies.h"
#include "combat/records/RosterSave.h"
#include "combat/records/StoryManager.h"
#include "config/tuning/ModesTunables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/text/DateTime.h"
#include "net/server/MultiplayerState.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace Tuning = PMBindings::Tuning;

void SharedManager::StartGame(int32_t /*staminaCost*/, int32_t levelID, bool isMainLevel, int32_t bossLevelID,
                              int32_t extraLevelID) {
  const std::string level = isMainLevel ? std::to_string(levelID) : "EXTRA_" + std::to_string(extraLevelID);
  EventsManager::LogEvent("LEVEL_" + level);
  if (StoryManager::LastPassedLevelMain() < levelID) EventsManager::LogEvent("LEVEL_NOT_YET_PASSED_ATTEMPT_" + level);

  IsSelectedLevelMain = isMainLevel;
  SelectedLevelBossID = bossLevelID;
  SelectedLevelMain = levelID;
  if (!isMainLevel) SelectedLevelExtra = extraLevelID;

  if (VARNPopupManager* popups = VARNPopupManager::Instance()) {
    popups->OnShowNewPopup.Clear();
    popups->OnHidePopup.Clear();
  }
  LoadFightScene();
}

bool SharedManager::CheckBossArena() const {
  const int32_t level = CurrentArenaLevel();
  return CurrentFight::CurrentGameType == GameType::ArenaBattle && level > 0 && level % 10 == 0;
}

void SharedManager::LoadEnemiesToStoryLevel() {
  // Without a boss record or with no opponents generated the list is left
  // empty, never the last level's: the fight then refuses to start.
  CurrentFight::ForcedEnemiesJSON = ::Engine::JsonValue::MakeArray();
  if (CheckBossArena()) {
    if (std::optional<::Engine::JsonValue> boss = GameUtils::CreateBossJSON(GetCurrentTier()))
      CurrentFight::ForcedEnemiesJSON.Append(std::move(*boss));
  } else if (::Engine::JsonValue opponents = GMCalculator::Enemies::Instance()->GetEnemyList(); !opponents.Empty()) {
    CurrentFight::ForcedEnemiesJSON = std::move(opponents);
  }
  if (CurrentFight::ForcedEnemiesJSON.Empty())
    ::Engine::Debug::LogError("SharedManager: story level " + std::to_string(CurrentArenaLevel()) +
                              " has no opponents in the balance");
}

int32_t SharedManager::GetSkeletonId(int32_t enemyClass) const {
  if (enemyClass > static_cast<int32_t>(EnumClass::Mage)) return Converters::SkeletonIDByTierAndClass(0, enemyClass);
  const int32_t tier = GetCurrentTier();
  // Past level 60 the looks start over at tier 1.
  return Converters::SkeletonIDByTierAndClass(tier < 6 ? tier + 1 : tier % 6 + 1, enemyClass);
}

::Engine::JsonValue SharedManager::GetCharacterJson(EnumClass characterClass) {
  std::optional<::Engine::JsonValue> roster = RosterSave::Parse(GetAllCharactersData(), "GetCharacterJson");
  const size_t position = static_cast<size_t>(Converters::GetIdInJSONByClass(characterClass));
  // A roster shorter than the class's position holds no record of it.
  if (!roster || position >= roster->Size() || !(*roster)[position].IsObject()) return {};
  return (*roster)[position];
}

void SharedManager::SetPlayerForSingleFight(EnumClass enumClass) {
  PlayerUIController* helper = playerHelper.Get();
  // The hub keeps no spare hero model: one is made out of every camera's
  // sight only to write the chosen hero's record, so that he, not the
  // party's first, fights, and it leaves with this frame.
  ::Engine::GameObject* spare = nullptr;
  if (!helper) {
    spare = ::Engine::GameObject::Create("PlayerHelper");
    spare->GetTransform()->SetPosition({0, 100000, 0});
    spare->AddComponent<::Engine::Rigidbody>()->SetGravityScale(0);
    helper = spare->AddComponent<PlayerUIController>();
  }
  const ::Engine::JsonValue record = GetCharacterJson(enumClass);
  // Without a saved record the fight brings no hero of its own.
  if (record.IsNull()) {
    CurrentFight::ForcedPlayerJSON = {};
  } else {
    helper->BaseInitializeFromSave(record, false, -1, true, true, false, false);
    CurrentFight::ForcedPlayerJSON = CharacterBase::ToJSON(*helper);
  }
  if (spare) ::Engine::Object::Destroy(spare);
}

void SharedManager::StartSurvivalTower() {
  CurrentFight::CurrentGameType = GameType::SurvivalTower;
  CurrentFight::CurrentGameMode = GameMode::SinglePlayer;
  // The ticket is spent and the wave drawn only once the scene change
  // reaches its job: a second request during the change is dropped whole.
  LoadFightScene([] {
    StarterNeighbours::SetSurvivalTowerQueueId.IfPresent(RandomInt(0, 8));
    const int32_t count = StarterNeighbours::SurvivalTowerMaxAmountOfEnemies
                              ? StarterNeighbours::SurvivalTowerMaxAmountOfEnemies()
                              : Tuning::Read(Tuning::Modes::SURVIVAL_TOWER_MODE_MAX_AMOUNT_OF_ENEMIES);
    CurrentFight::ForcedEnemiesJSON = ::Engine::JsonValue::MakeArray();
    for (int32_t i = 0; i < count; ++i)
      CurrentFight::ForcedEnemiesJSON.Append(StarterNeighbours::SurvivalTowerEnemyJSON
                                                 ? StarterNeighbours::SurvivalTowerEnemyJSON(i)
                                                 : ::Engine::JsonValue{});
    StarterNeighbours::SpendSurvivalTowerTicket.IfPresent();
  });
}

int32_t SharedManager::GetWeekSeed() {
  int32_t week = 0;
  // The colosseum's week is its leaderboard's: the highscore reset of that name.
  for (const OPLUX::HighscoreResetTimer& timer : OPLUX::MultiplayerState::highscoreResetTimers)
    if (timer.Name == "colosseum") {
      week = timer.Week();
      break;
    }
  // A timer that has no week yet reads -1: the run is week 0's.
  if (week < 0) week = 0;
  StarterNeighbours::SetupColosseumSeed.IfPresent(week, ::Engine::DateTime::Now().DayOfYear());
  return week;
}

void SharedManager::StartCompetitiveGameMode() {
  const int32_t week = GetWeekSeed();
  CurrentFight::ForcedPlayerJSON =
      StarterNeighbours::ColosseumPlayerJSON ? StarterNeighbours::ColosseumPlayerJSON(week) : ::Engine::JsonValue{};
  CurrentFight::CurrentGameType = GameType::Competitive;
  CurrentFight::CurrentGameMode = GameMode::SinglePlayer;
  // The entry is spent only once the scene change reaches its job.
  LoadFightScene([] {
    StarterNeighbours::SpendColosseumEntry.IfPresent();
    auto count = [] {
      return StarterNeighbours::CompetitiveMaxAmountOfEnemies
                 ? StarterNeighbours::CompetitiveMaxAmountOfEnemies()
                 : Tuning::Read(Tuning::Modes::COMPETITIVE_MODE_MAX_AMOUNT_OF_ENEMIES);
    };
    CurrentFight::ForcedEnemiesJSON = ::Engine::JsonValue::MakeArray();
    for (int32_t i = 0; i < count(); ++i)
      CurrentFight::ForcedEnemiesJSON.Append(StarterNeighbours::ColosseumEnemyJSON
                                                 ? StarterNeighbours::ColosseumEnemyJSON(i)
                                                 : ::Engine::JsonValue{});
  });
}

}  // namespace Quenthal
