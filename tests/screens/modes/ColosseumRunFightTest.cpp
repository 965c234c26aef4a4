// A colosseum run in a fight scene with its prepared opponents: each death
// brings in the next one at once, except after every third victory, when
// the next one waits shielded through the perk choice.

#include <gtest/gtest.h>

#include <utility>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/fight/FightTeamObjects.h"
#include "combat/fighters/EnemyController.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "screens/modes/CompetitiveGameplayManager.h"
#include "screens/modes/PerksPopupController.h"
#include "tests/combat/fighters/TeamFightFixture.h"

namespace Quenthal {
namespace {

class ColosseumRunFight : public Testing::TeamFightFixture {
 protected:
  ColosseumRunFight() {
    RegisterUIAtlases();
    RegisterPopupTemplates();
    BuildPopupManagers(*scenes->GetGameObject());
    BuildFightTeamObjects(*fight);
    GameManager::CurrentGameType = GameType::Competitive;
    GameManager::ForcedEnemiesJSON = Engine::JsonValue::MakeArray();
    for (int32_t id = 1; id <= 5; ++id) {
      Engine::JsonValue record =
          Json(Engine::Resources::LoadText(EnemyController::EnemyRecordPath(id, true)).value_or("{}"));
      record.Set("MAX_HP", Engine::JsonValue(500));
      record.Set("HP", Engine::JsonValue(500));
      record.Set("DMG", Engine::JsonValue(10));
      GameManager::ForcedEnemiesJSON.Append(std::move(record));
    }
    CompetitiveGameplayManager::SetupSeed(4, 0);
    run = Engine::GameObject::Create("Colosseum")->AddComponent<CompetitiveGameplayManager>();
    run->Init();
  }
  // An opponent's death as the fighter's death rule reports it.
  void Victory() {
    FighterNeighbours::CompetitiveSetValue(CompetitiveGameplayManager::enemyId);
    FighterNeighbours::CompetitiveOnEnemyDie(fight->Enemy.Get());
  }
  CompetitiveGameplayManager* run = nullptr;
};

TEST_F(ColosseumRunFight, TheNextOpponentComesAtOnceOrWaitsShieldedThroughTheThirdVictorysChoice) {
  ASSERT_TRUE(fight->InitEnemy(false));
  CharacterBase* first = fight->Enemy.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->GetTransform()->LocalPosition().z, 5) << "the run's depth";
  Victory();
  Victory();
  EXPECT_EQ(CompetitiveGameplayManager::WIN, 2);
  EXPECT_EQ(CompetitiveGameplayManager::enemyId, 3) << "the second and third came in at once";
  CharacterBase* third = fight->Enemy.Get();
  ASSERT_NE(third, first);

  follow->IsActive = true;
  Victory();
  EXPECT_EQ(fight->Enemy.Get(), third) << "the fourth waits a second";
  StepGameSeconds(1.05f);
  CharacterBase* fourth = fight->Enemy.Get();
  ASSERT_NE(fourth, third);
  EXPECT_TRUE(fourth->Skeleton->IsProtectedByShield);
  EXPECT_FALSE(fourth->isControlsAvailable);
  EXPECT_FALSE(fourth->GoIntoScreen);
  EXPECT_FALSE(follow->IsActive);
  StepGameSeconds(1.5f);
  PerksPopupController* perks = PerksPopupController::Instance();
  ASSERT_TRUE(perks && perks->isPerksPopupActive);
  EXPECT_TRUE(perks->healContainer->ActiveSelf()) << "a heal after a victory";
  EXPECT_TRUE(VARNBackButtonManager::IsLockedNow());

  perks->PickPerk1();
  StepGameSeconds(1.5f);
  EXPECT_FALSE(fourth->Skeleton->IsProtectedByShield);
  EXPECT_TRUE(fourth->isControlsAvailable);
  EXPECT_TRUE(fourth->GoIntoScreen);
  EXPECT_TRUE(follow->IsActive);
  EXPECT_FALSE(VARNBackButtonManager::IsLockedNow());
}

}  // namespace
}  // namespace Quenthal
