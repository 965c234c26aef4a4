#include "game/FightServices.h"

#include <string>

#include "combat/fight/FightNeighbours.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "tools/debug/VARNDebugManager.h"

namespace Quenthal {

namespace {

static_assert(static_cast<int32_t>(EnumTutorialEntryStep::StartEasyFight) ==
              FightNeighbours::TutorialEntryStartEasyFight);
static_assert(static_cast<int32_t>(EnumTutorialEntryStep::Finished) == FightNeighbours::TutorialEntryFinished);
static_assert(static_cast<int32_t>(EnumTutorialFightAndInventoryStep::SeventhFight) ==
              FightNeighbours::TutorialFightSeventhFight);

// Without a tutorial there is none to play.
int32_t TutorialEntryStep() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial ? static_cast<int32_t>(tutorial->currentTutorialEntryStep) : FightNeighbours::TutorialEntryFinished;
}

// The scripted fights' fixed fighters; none without a tutorial.
Engine::JsonValue TutorialPlayerJSON() {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial ? tutorial->GetPlayerJSON() : Engine::JsonValue();
}
std::string TutorialOpponent(int32_t index, bool isQuickMatch) {
  const TutorialManager* tutorial = TutorialManager::Instance();
  return tutorial ? tutorial->GetOpponent(index, isQuickMatch) : std::string();
}

}  // namespace

// Debt: the chests' just-added counts, the modes' run
// managers and the world boss fill theirs as they come.
void RegisterFightStartServices() {
  static NeighbourEntry<int32_t()> entryStep{FightNeighbours::TutorialEntryStep, &TutorialEntryStep};
  static NeighbourEntry<Engine::JsonValue()> player{FightNeighbours::TutorialPlayerJSON, &TutorialPlayerJSON};
  static NeighbourEntry<std::string(int32_t, bool)> opponent{FightNeighbours::TutorialOpponent, &TutorialOpponent};
  // A fight needs no connectivity checks: the monitor stops and answers online.
  static NeighbourEntry<void()> stopMonitor{FightNeighbours::StopReachabilityCheck, [] {
    if (InternetReachabilityManager* monitor = InternetReachabilityManager::Instance()) monitor->StopCheck();
  }};
  static NeighbourEntry<bool()> cheatImmortal{FightNeighbours::IsCheatImmortal,
                                              [] { return VARNDebugManager::IsCheatImmortal; }};
}

}  // namespace Quenthal
