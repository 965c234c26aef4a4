#include "game/FightServices.h"

#include "combat/fight/FightNeighbours.h"
#include "screens/tutorial/TutorialManager.h"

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

}  // namespace

// Debt: the chests' just-added counts, the connectivity monitor's stop, the
// debug menu, the modes' run managers and the world boss fill theirs as
// they come.
void RegisterFightStartServices() {
  static NeighbourEntry<int32_t()> entryStep{FightNeighbours::TutorialEntryStep, &TutorialEntryStep};
}

}  // namespace Quenthal
