#include "game/FightServices.h"

#include <map>

#include "combat/fight/FightNeighbours.h"
#include "engine/text/NumberParse.h"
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

// The answer has no paid fights; the game state may be gone by then.
void ReportWorldBossFightResult(float damageDealt) {
  RequestManager::ReportWorldBossFightResult(
      damageDealt, [](const OPLUX::ReportWorldBossFightResultAndGetHighscoresArgs& reply) {
        SharedManager* state = SharedManager::Instance();
        if (!state) return;
        // The reply keys its maps by the class id as text and carries no
        // count of fighters: the boss information's count stays.
        std::map<int32_t, int32_t> freeFights;
        for (const auto& [hero, fights] : reply.bossFreeFights)
          if (const auto id = ::Engine::ParseInt(hero)) freeFights[*id] = fights;
        std::map<int32_t, float> heroesDamage;
        for (const auto& [hero, damage] : reply.bossHeroesDamage)
          if (const auto id = ::Engine::ParseInt(hero)) heroesDamage[*id] = damage;
        state->worldBossData.UpdateWorldBossInfo(std::move(freeFights), {}, std::move(heroesDamage),
                                                 state->worldBossData.numberOfFighters);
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
