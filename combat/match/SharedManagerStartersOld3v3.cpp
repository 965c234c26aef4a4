// SharedManager: the old 3v3 quick fight against another player's stored
// party, with the player's own party mirrored when none is found.
#include <optional>
#include <string>
#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/VARNUtils.h"
#include "combat/match/FightSceneLoad.h"
#include "combat/match/StarterNeighbours.h"
#include "combat/records/CurrentFight.h"
#include "combat/records/RosterSave.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/PvpTunables.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace Tuning = PMBindings::Tuning;

void SharedManager::StartOld3v3PvPGame(std::function<void()> callback) {
  cancelSearchOpponent = false;
  StarterNeighbours::ToggleOpponentSearchOverlay.IfPresent(true);
  VARNUtils::WaitForSecondsGlobal(this, 1.0f, [this, callback = std::move(callback)] {
    // The stored-party search names a guest opponent, then looks for a
    // ranked party near the player's level. Debt: the search of the league's
    // stored parties comes with the league screens; until then none is
    // found and the player's own party is mirrored.
    if (cancelSearchOpponent) return;
    CurrentFight::opponentName = "Guest_" + std::to_string(RandomInt(10000, 99999));
    CurrentFight::opponentID.clear();
    if (callback) callback();
    SetRandomOpponentOld3v3PvP();
  });
}

void SharedManager::SetRandomOpponentOld3v3PvP() {
  if (cancelSearchOpponent) return;
  CurrentFight::ForcedEnemiesJSON = ::Engine::JsonValue::MakeArray();
  std::optional<::Engine::JsonValue> roster = RosterSave::Parse(GetAllCharactersData(), "SetRandomOpponentOld3v3PvP");
  // An unreadable save still gets the fight its team: the built-in roster.
  if (!roster) roster = RosterSave::Parse(GetDefaultSaveCharactersData(), "SetRandomOpponentOld3v3PvP");
  // Counted toward the limit; the mirrored team keeps its size.
  HandleAvailableToReduceAmountOfEnemies();

  auto append = [&](int32_t position) {
    // A roster too short for the slot's class adds nobody.
    if (!roster || position < 0 || static_cast<size_t>(position) >= roster->Size()) return;
    ::Engine::JsonValue record = (*roster)[static_cast<size_t>(position)];
    if (!record.IsObject()) return;
    record.Set("Skeleton", std::to_string(GetQuickMatchSkeletonID(RosterSave::RecordClass(record))));
    CurrentFight::ForcedEnemiesJSON.Append(std::move(record));
  };
  auto unlocked = [&](size_t slot) {
    const IMenuHero* hero = PlayerUI[slot].Get();
    return hero && CharactersManager::CheckIfClassIsUnlocked(hero->HeroClass());
  };
  append(CharactersManager::firstCharacterID());
  if (unlocked(1)) append(CharactersManager::secondCharacterID());
  if (unlocked(2)) append(CharactersManager::thirdCharacterID());

  VARNSaveLoadManager& saves = VARNSaveLoadManager::Instance();
  saves.SetInt(Old3v3CounterKey, saves.GetInt(Old3v3CounterKey, 0) + 1);
  CurrentFight::CurrentGameType = GameType::QuickMatch;
  LoadFightScene([] { StarterNeighbours::ToggleOpponentSearchOverlay.IfPresent(false); });
}

bool SharedManager::HandleAvailableToReduceAmountOfEnemies() {
  if (!PMBindings::PM_RemoteParameters::USE_ONLY_ONE_CHARACTER()) return false;
  VARNSaveLoadManager& saves = VARNSaveLoadManager::Instance();
  const int32_t granted = saves.GetIntFromCore(ReducedOpponentTeamsKey, 0);
  if (granted > Tuning::Read(Tuning::Pvp::OHERO_LOWER_OPPONENT_TEAM_FAMOUNT)) return false;
  saves.SetIntFromCore(ReducedOpponentTeamsKey, granted + 1);
  return true;
}

}  // namespace Quenthal
