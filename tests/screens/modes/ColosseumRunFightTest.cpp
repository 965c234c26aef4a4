// A colosseum run in a fight scene with its prepared opponents: each death
// brings in the next one at once, except after every third victory, when
// the next one waits shielded through the perk choice.

#include <gtest/gtest.h>

#include <string>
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
#include "tests/support/LogCapture.h"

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
    // A short chain: choices after 3 and 6, the end after 7.
    remote.remote["_GAME_COMPETITIVE_MODE_MAX_AMOUNT_OF_ENEMIES"] = std::to_string(kChain);
    for (int32_t id = 0; id < kChain; ++id) {
      Engine::JsonValue record =
          Json(Engine::Resources::LoadText(EnemyController::EnemyRecordPath(id % 5 + 1, true)).value_or("{}"));
      record.Set("MAX_HP", Engine::JsonValue(500));
      record.Set("HP", Engine::JsonValue(500));
      record.Set("DMG", Engine::JsonValue(10));
      GameManager::ForcedEnemiesJSON.Append(std::move(record));
    }
    CompetitiveGameplayManager::SetupSeed(4, 0);
    run = Engine::GameObject::Create("Colosseum")->AddComponent<CompetitiveGameplayManager>();
    run->Init();
    hero = fight->Player.Get();
    hero->HP = 1000;
  }
  static constexpr int32_t kChain = 7;
  // An opponent's death as the fighter's death rule reports it.
  void Victory() {
    FighterNeighbours::CompetitiveSetValue(CompetitiveGameplayManager::enemyId);
    FighterNeighbours::CompetitiveOnEnemyDie(fight->Enemy.Get());
  }
  static bool PerksUp() {
    const PerksPopupController* perks = PerksPopupController::Instance();
    return perks && perks->isPerksPopupActive;
  }
  CompetitiveGameplayManager* run = nullptr;
  CharacterBase* hero = nullptr;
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
  EXPECT_FALSE(PerksUp()) << "the screen comes 0.1 s after the opponent";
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

TEST_F(ColosseumRunFight, AChainOfSevenOffersAChoiceAfterThreeAndSixAndShowsTheResultAtOnceAfterSeven) {
  Testing::LogCapture log;
  ASSERT_TRUE(fight->InitEnemy(false));
  fight->isGameStarted = true;
  for (int32_t victory = 1; victory < kChain; ++victory) {
    SCOPED_TRACE(victory);
    CharacterBase* beaten = fight->Enemy.Get();
    ASSERT_NE(beaten, nullptr);
    beaten->Die(1, false, false, false);
    EXPECT_EQ(CompetitiveGameplayManager::WIN, victory);
    EXPECT_FALSE(fight->IsResultPopupShown);
    if (victory % 3 != 0) {
      EXPECT_NE(fight->Enemy.Get(), beaten) << "the next comes at once";
      EXPECT_FALSE(PerksUp());
      continue;
    }
    StepGameSeconds(1.05f);
    EXPECT_FALSE(PerksUp());
    StepGameSeconds(1.5f);
    PerksPopupController* perks = PerksPopupController::Instance();
    ASSERT_TRUE(PerksUp());
    perks->PickPerk1();
    StepGameSeconds(1.5f);
    EXPECT_FALSE(PerksUp());
    EXPECT_NE(fight->Enemy.Get(), beaten);
  }
  fight->Enemy->Die(1, false, false, false);
  EXPECT_EQ(CompetitiveGameplayManager::WIN, kChain);
  EXPECT_TRUE(fight->IsResultPopupShown) << "the last victory's result comes at once";
  StepGameSeconds(3);
  EXPECT_FALSE(PerksUp());
  for (const char* line : {"Colosseum: perk choice after 3 victories", "Colosseum: perk choice after 6 victories"})
    EXPECT_EQ(log.Count(Engine::LogType::Info, line), 1u) << line;
  EXPECT_FALSE(log.Contains("perk choice after 7"));
  EXPECT_EQ(CompetitiveGameplayManager::enemyId, kChain) << "no opponent after the last";
}

TEST_F(ColosseumRunFight, AHeroWhoFallsWhileTheChoiceWaitsGetsNeitherTheNextOpponentNorTheScreen) {
  ASSERT_TRUE(fight->InitEnemy(false));
  fight->isGameStarted = true;
  for (int32_t victory = 1; victory <= 3; ++victory) fight->Enemy->Die(1, false, false, false);
  ASSERT_EQ(CompetitiveGameplayManager::enemyId, 3);
  // A bleed or a late projectile.
  hero->Die(-1, false, false, false);
  StepGameSeconds(3);
  EXPECT_EQ(CompetitiveGameplayManager::enemyId, 3) << "no opponent came";
  EXPECT_FALSE(PerksUp());
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  ASSERT_NE(back, nullptr);
  for (const std::string& holder : back->LockHolders()) EXPECT_NE(holder, "colosseum: perk choice");
  EXPECT_TRUE(fight->IsResultPopupShown);
}

TEST_F(ColosseumRunFight, WithoutANextOpponentTheBeatenOneIsNotTheOneWhoWaits) {
  Engine::JsonValue three = Engine::JsonValue::MakeArray();
  for (size_t id = 0; id < 3; ++id) three.Append(*GameManager::ForcedEnemiesJSON.At(id));
  GameManager::ForcedEnemiesJSON = std::move(three);
  ASSERT_TRUE(fight->InitEnemy(false));
  fight->isGameStarted = true;
  for (int32_t victory = 1; victory <= 3; ++victory) fight->Enemy->Die(1, false, false, false);
  CharacterBase* beaten = fight->Enemy.Get();
  StepGameSeconds(1.05f);
  ASSERT_EQ(fight->Enemy.Get(), beaten) << "no fourth came";
  EXPECT_FALSE(beaten->Skeleton->IsProtectedByShield);
  StepGameSeconds(1.5f);
  ASSERT_TRUE(PerksUp());
  EXPECT_FALSE(beaten->Skeleton->IsProtectedByShield);
}

}  // namespace
}  // namespace Quenthal
