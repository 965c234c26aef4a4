// A colosseum run in a fight scene with its prepared opponents: each death
// brings in the next one at once, except after every third victory, when
// the next one waits shielded through the perk choice.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/fight/FightResultNeighbours.h"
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

// Each case plays a run of seven prepared opponents in a full fight scene and steps game time to
// look between the stages of a perk choice. A death first sets the victory count and then reports
// the beaten opponent, after which the run brings in the next one, opens a choice or ends the
// fight. After a third victory the next opponent comes after 1 s and the screen 0.1 s later, so
// the cases step 1.05 s to stand between the two and another 1.5 s to have the screen up. The
// records, seed and remote chain length are set before the run's Init.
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
    // The opponents reuse five enemy records in turn: ids 0 to 6 load records 1, 2, 3, 4, 5, 1, 2.
    // Their HP and damage are then overwritten, so the cases do not depend on the stats in those
    // records.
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
    // With 1000 HP against a damage of 10 the hero lasts through the seconds stepped here, and he
    // falls where a case calls Die on him.
    hero->HP = 1000;
  }
  static constexpr int32_t kChain = 7;
  // An opponent's death as the fighter's death rule reports it.
  void Victory() {
    // enemyId counts the opponents that have come in, so while the latest one is being beaten it
    // equals the victories including this one: with the first opponent in the scene it is 1.
    FighterNeighbours::CompetitiveSetValue(CompetitiveGameplayManager::enemyId);
    FighterNeighbours::CompetitiveOnEnemyDie(fight->Enemy.Get());
  }
  // The scores the result asks to report, by the victories counted then;
  // made after the run, whose own entry it stands in front of.
  struct ScoreReports {
    std::vector<int32_t> wins;
    // The entry's callback writes into wins, so wins is declared first: it exists before the entry
    // is made and is destroyed after it.
    NeighbourEntry<void()> entry{FightResultNeighbours::CompetitiveReportScore,
                                 [this] { wins.push_back(CompetitiveGameplayManager::WIN); }};
  };
  // Victories up to the perk choice after the third.
  void WinUpToTheChoice() {
    // InitEnemy brings in the first opponent and raises enemyId to 1.
    ASSERT_TRUE(fight->InitEnemy(false));
    fight->isGameStarted = true;
    // fight->Enemy is read anew on each pass, because the first two deaths replace it at once. The
    // third starts the wait for the choice, so enemyId stays at 3.
    for (int32_t victory = 1; victory <= 3; ++victory) fight->Enemy->Die(1, false, false, false);
    ASSERT_EQ(CompetitiveGameplayManager::enemyId, 3);
  }
  // The holder is looked up by its name, since the back key can also be locked by something other
  // than the choice; a plain check for a lock could not tell them apart.
  static bool ChoiceHoldsTheBackKey() {
    const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
    if (!back) return false;
    for (const std::string& holder : back->LockHolders())
      if (holder == "colosseum: perk choice") return true;
    return false;
  }
  static bool PerksUp() {
    // The instance may not exist before the first choice, which counts as not up.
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
  // No time is stepped between these two victories, so the opponents must be replaced within the
  // report of the death itself.
  Victory();
  Victory();
  EXPECT_EQ(CompetitiveGameplayManager::WIN, 2);
  EXPECT_EQ(CompetitiveGameplayManager::enemyId, 3) << "the second and third came in at once";
  CharacterBase* third = fight->Enemy.Get();
  ASSERT_NE(third, first);

  // The camera is set to follow first, so that the stop seen while the opponent waits is the
  // choice's doing.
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

  // The release of the opponent, camera and back key comes with the screen's hide, not with the
  // click, so time has to pass after the pick.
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
  // This is made after the fixture has created the run, so its entry is the one that answers the
  // result's score report.
  const ScoreReports scores;
  ASSERT_TRUE(fight->InitEnemy(false));
  fight->isGameStarted = true;
  for (int32_t victory = 1; victory < kChain; ++victory) {
    SCOPED_TRACE(victory);
    CharacterBase* beaten = fight->Enemy.Get();
    ASSERT_NE(beaten, nullptr);
    beaten->Die(1, false, false, false);
    EXPECT_EQ(CompetitiveGameplayManager::WIN, victory);
    EXPECT_FALSE(fight->IsResultPopupShown);
    // Victories 1, 2, 4 and 5 bring the next opponent without any time passing; 3 and 6 go on to
    // the timed choice below.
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
  // The seventh death is not stepped either: with no opponent left to wait for, the result has to
  // be up when Die returns.
  fight->Enemy->Die(1, false, false, false);
  EXPECT_EQ(CompetitiveGameplayManager::WIN, kChain);
  EXPECT_TRUE(fight->IsResultPopupShown) << "the last victory's result comes at once";
  // Three more seconds give a late choice or a second score report time to appear before they are
  // ruled out.
  StepGameSeconds(3);
  EXPECT_FALSE(PerksUp());
  for (const char* line : {"Colosseum: perk choice after 3 victories", "Colosseum: perk choice after 6 victories"})
    EXPECT_EQ(log.Count(Engine::LogType::Info, line), 1u) << line;
  EXPECT_FALSE(log.Contains("perk choice after 7"));
  EXPECT_EQ(CompetitiveGameplayManager::enemyId, kChain) << "no opponent after the last";
  EXPECT_EQ(scores.wins, std::vector<int32_t>{kChain}) << "one score, though the death camera asks again";
  EXPECT_EQ(log.Count(Engine::LogType::Info, "Fight result: won"), 1u) << "won, though the last one's HP is not 0 yet";
}

// A bleed or a late projectile while the choice waits: before the
// opponent comes, or in the 0.1 s after it came.
struct FallCase {
  const char* name;
  // Seconds between the third victory and the hero's fall; 0 means the fall comes with no time
  // stepped at all.
  float fallsAfter;
  // The value of enemyId at the fall, which must not change afterwards.
  int32_t opponentsCome;
};

class ColosseumRunFightFall : public ColosseumRunFight, public ::testing::WithParamInterface<FallCase> {};

TEST_P(ColosseumRunFightFall, AHeroWhoFallsBeforeTheScreenGetsNeitherItNorAHeldCamera) {
  const FallCase& c = GetParam();
  WinUpToTheChoice();
  follow->IsActive = true;
  // At 1.05 s the opponent has just come and the camera has been stopped, so the fall must also
  // start the camera again; without a step neither has happened yet.
  if (c.fallsAfter > 0) StepGameSeconds(c.fallsAfter);
  ASSERT_EQ(CompetitiveGameplayManager::enemyId, c.opponentsCome);
  ASSERT_FALSE(PerksUp());
  hero->Die(-1, false, false, false);
  // Three seconds reach well past the 1.1 s at which the screen would have opened.
  StepGameSeconds(3);
  EXPECT_EQ(CompetitiveGameplayManager::enemyId, c.opponentsCome) << "no opponent came after the fall";
  EXPECT_FALSE(PerksUp());
  EXPECT_FALSE(ChoiceHoldsTheBackKey());
  EXPECT_TRUE(follow->IsActive) << "the death shot follows the hero";
  EXPECT_TRUE(fight->IsResultPopupShown);
}

INSTANTIATE_TEST_SUITE_P(Moments, ColosseumRunFightFall,
                         ::testing::Values(FallCase{"BeforeTheOpponentComes", 0, 3},
                                           FallCase{"AfterTheOpponentCame", 1.05f, 4}),
                         [](const ::testing::TestParamInfo<FallCase>& info) { return std::string(info.param.name); });

// The screen does not stop the fight: the hero can fall while it is up.
TEST_F(ColosseumRunFight, AHeroWhoFallsWhileTheScreenIsUpLeavesTheWaitingOpponentHeldAfterThePick) {
  WinUpToTheChoice();
  // 1.05 s and 1.5 s in one step: the opponent has come and the screen is fully up.
  StepGameSeconds(2.55f);
  PerksPopupController* perks = PerksPopupController::Instance();
  ASSERT_TRUE(PerksUp());
  CharacterBase* waiting = fight->Enemy.Get();
  hero->Die(-1, false, false, false);
  StepGameSeconds(3);
  ASSERT_TRUE(fight->IsResultPopupShown);

  // The screen still takes a pick after the hero's fall. Its hide lets go of the back key and
  // leaves the camera following, but the opponent stays shielded and without controls.
  perks->PickPerk1();
  StepGameSeconds(1.5f);
  EXPECT_FALSE(waiting->isControlsAvailable) << "the fight is over";
  EXPECT_FALSE(waiting->GoIntoScreen);
  EXPECT_TRUE(waiting->Skeleton->IsProtectedByShield);
  EXPECT_TRUE(follow->IsActive);
  EXPECT_FALSE(ChoiceHoldsTheBackKey());
}

// A next opponent that does not come (fewer records than the run's
// length) ends the run with its result, whether it was to come at once or
// after a perk choice.
struct MissingOpponentCase {
  const char* name;
  int32_t records;
  // True when the result is expected within the last death, false when it comes after the one
  // second wait of a choice.
  bool atOnce;
};

class ColosseumRunFightMissing : public ColosseumRunFight,
                                 public ::testing::WithParamInterface<MissingOpponentCase> {};

TEST_P(ColosseumRunFightMissing, WithoutANextOpponentTheRunEndsWithItsResultAndNoChoice) {
  const MissingOpponentCase& c = GetParam();
  Testing::LogCapture log;
  const ScoreReports scores;
  Engine::JsonValue kept = Engine::JsonValue::MakeArray();
  // The first records are copied into a shorter array while the run's length stays at seven, so
  // the run asks for an opponent that has no record.
  for (int32_t id = 0; id < c.records; ++id) kept.Append(*GameManager::ForcedEnemiesJSON.At(static_cast<size_t>(id)));
  GameManager::ForcedEnemiesJSON = std::move(kept);
  follow->IsActive = true;
  ASSERT_TRUE(fight->InitEnemy(false));
  fight->isGameStarted = true;
  for (int32_t victory = 1; victory <= c.records; ++victory) fight->Enemy->Die(1, false, false, false);
  // After the last death no one replaces the beaten opponent, so fight->Enemy still points to him
  // and is compared again after the wait.
  CharacterBase* beaten = fight->Enemy.Get();
  EXPECT_EQ(fight->IsResultPopupShown, c.atOnce);
  StepGameSeconds(1.05f);
  EXPECT_EQ(fight->Enemy.Get(), beaten) << "no next one came";
  EXPECT_TRUE(fight->IsResultPopupShown);
  EXPECT_TRUE(fight->IsGameFinished);
  StepGameSeconds(3);
  EXPECT_FALSE(PerksUp());
  EXPECT_FALSE(ChoiceHoldsTheBackKey());
  EXPECT_FALSE(beaten->Skeleton->IsProtectedByShield) << "the beaten one does not wait";
  EXPECT_TRUE(follow->IsActive);
  EXPECT_EQ(scores.wins, std::vector<int32_t>{c.records}) << "one score";
  EXPECT_EQ(log.Count(Engine::LogType::Info, "Fight result: won"), 1u);
}

// With two records the second death asks for a third opponent at once and fails there. With three
// the third death starts a choice, and the failure shows when the fourth should come.
INSTANTIATE_TEST_SUITE_P(Chains, ColosseumRunFightMissing,
                         ::testing::Values(MissingOpponentCase{"WhereTheNextComesAtOnce", 2, true},
                                           MissingOpponentCase{"AfterTheThirdVictorysChoice", 3, false}),
                         [](const ::testing::TestParamInfo<MissingOpponentCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Quenthal
