#include "game/FightServices.h"

#include <map>

#include "combat/fight/FightNeighbours.h"
#include "net/server/models/WorldBossArgs.h"
#include "screens/chests/ChestManager.h"
#include "screens/clans/RequestManager.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

void HideMentor() {
  if (MentorController* mentor = MentorController::Instance()) mentor->Hide();
}

// Without a chest manager there is no chest to fill.
int32_t AddTokensFormArena(bool justWinBestArena) {
  ChestManager* chests = ChestManager::Instance();
  return chests ? chests->AddTokensFormArena(justWinBestArena) : 0;
}

void UnlockSkillsTutorial() {
  TutorialManager* tutorial = TutorialManager::Instance();
  if (tutorial && tutorial->currentTutorialSkillsStep == EnumTutorialSkillsStep::Locked)
    tutorial->SetTutorialSkillsStep(EnumTutorialSkillsStep::EnterToSkills);
}

// Leaving the fight from the pause menu reports the damage so far by its
// own request, without a failure callback; the game state may be gone by
// the answer, which refreshes it as a fight result's report does.
void ReportWorldBossFightResult(float damageDealt) {
  RequestManager::ReportWorldBossFightResult(
      damageDealt, [](const OPLUX::ReportWorldBossFightResultAndGetHighscoresArgs& reply) {
        SharedManager* state = SharedManager::Instance();
        if (!state) return;
        state->worldBossData.UpdateWorldBossInfo(reply.bossFreeFights, {}, reply.bossHeroesDamage,
                                                 reply.bossFightersAmount);
      });
}

}  // namespace

void RegisterFightAutoBattleServices() {
  static NeighbourEntry<void()> hideMentor{FightNeighbours::HideMentor, &HideMentor};
  static NeighbourEntry<int32_t(bool)> chestTokens{FightNeighbours::AddTokensFormArena, &AddTokensFormArena};
  static NeighbourEntry<void()> skillsTutorial{FightNeighbours::UnlockSkillsTutorial, &UnlockSkillsTutorial};
  static NeighbourEntry<void(float)> worldBossReport{FightNeighbours::ReportWorldBossFightResult,
                                                     &ReportWorldBossFightResult};
}

}  // namespace Quenthal
