#include "combat/fight/GameManager.h"

#include "combat/rig/SkeletonController.h"

#include <cmath>

#include <fmt/format.h>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/OfflineGameMode.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/types/EnumClass.h"
#include "combat/fight/FightPauseBlockers.h"
#include "combat/fighters/CharacterBase.h"
#include "config/CurrentSource.h"
#include "config/EnumNames.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"

namespace Quenthal {

// The current fight scene is also the analytics' opponent source, for as
// long as it is the Instance.
GameManager::GameManager() { CurrentSource<IFightOpponent>::Set(*this); }

GameManager::~GameManager() { CurrentSource<IFightOpponent>::Clear(*this); }

void GameManager::OnDestroy() {
  ReleaseInstance();
  CurrentSource<IFightOpponent>::Clear(*this);
}

bool GameManager::OpponentIsBoss() const {
  const CharacterBase* enemy = Enemy.Get();
  const SkeletonController* rig = enemy ? enemy->Skeleton.Get() : nullptr;
  return rig && rig->IsBoss();
}

// ---- what the fight is ----

bool GameManager::IsRealTimePvP() {
  if (CurrentGameMode == GameMode::MultiPlayerRealTime) return true;
  return CurrentGameMode == GameMode::SinglePlayer && CurrentGameType == GameType::QuickMatch && !IsOldQuickFight &&
         (IsMatchmakingGame || OfflineGameMode::IsOfflineGameMode);
}

bool GameManager::IsRealTimePvPBot() {
  return CurrentGameMode == GameMode::SinglePlayer && CurrentGameType == GameType::QuickMatch && !IsOldQuickFight &&
         IsMatchmakingGame;
}

bool GameManager::IsPredefinedPlayer() {
  if (CurrentGameType == GameType::Competitive || IsBigEvent) return true;
  if (CurrentGameType != GameType::SpecialGameEvent) return false;
  switch (CurrentSpecialGameEventType) {
    case SpecialGameEventType::BossControl:
    case SpecialGameEventType::EvasionMaster:
    case SpecialGameEventType::Sumo:
    case SpecialGameEventType::ArcaneMarksman:
    case SpecialGameEventType::ClimbFast:
      return true;
    default:
      return false;
  }
}

// ---- the fight's end ----

namespace {

bool StillStanding(const CharacterBase* fighter) {
  if (!fighter || fighter->HP <= 0) return false;
  const SkeletonController* rig = fighter->Skeleton.Get();
  return !rig || !rig->IsWhileDying;
}

}  // namespace

void GameManager::LateUpdate() {
  // A death that another fighter steps in for clears the flag within the
  // same call, so a flag still set here is the end.
  if (!IsGameFinished) {
    fightEnd.reset();
    return;
  }
  if (fightEnd) return;
  // A winner only where exactly one side still stands (a fight that ends
  // with both standing, on time for one, has none).
  const bool heroStands = StillStanding(Player.Get());
  const bool opponentStands = StillStanding(Enemy.Get());
  CharacterBase* winner = heroStands == opponentStands ? nullptr : heroStands ? Player.Get() : Enemy.Get();
  fightEnd = FightEnd{Engine::Handle<CharacterBase>(winner), Engine::Time::FrameCount()};
  if (!winner) {
    Engine::Debug::Log(fmt::format("Fight over: no winner at frame {}", fightEnd->frame));
    return;
  }
  const SkeletonController* rig = winner->Skeleton.Get();
  Engine::Debug::Log(fmt::format("Fight over: {} ({}) won at frame {}", winner->Name,
                                 rig ? EnumName(rig->Type) : std::string_view("no rig"), fightEnd->frame));
}

}  // namespace Quenthal
