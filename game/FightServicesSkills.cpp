#include "combat/skills/SkillNeighbours.h"
#include "game/FightServices.h"
#include "screens/tutorial/TutorialManager.h"

namespace Quenthal {

// The tutorial's first-fight track as the skill buttons read it: without a
// tutorial there is no first fight to hold their icons still.
void RegisterFightSkillServices() {
  static const NeighbourEntry<bool()> entryFinished{SkillNeighbours::IsEntryTutorialFinished, [] {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return !tutorial || tutorial->currentTutorialEntryStep == EnumTutorialEntryStep::Finished;
  }};
}

}  // namespace Quenthal
