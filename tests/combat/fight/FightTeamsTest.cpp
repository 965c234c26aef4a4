// The two sides of a fight: the heroes fielded for each kind of fight and
// where they stand, the opponents from their records (a quick match side by
// side weakest first, a story level's later opponents waiting, the
// survival runs' pools and walk-ins, summoned opponents), the dummy fight's
// roster read, the raid boss balance, the class achievements and the
// target queries.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/SpecialGameEventsManager.h"
#include "balance/constants/VARNConstants.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/FightTeamObjects.h"
#include "combat/fighters/EnemyController.h"
#include "combat/fighters/PlayerController.h"
#include "combat/records/ModeRunCounters.h"
#include "combat/records/RosterSave.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/resources/Resources.h"
#include "game/content/ItemArtTemplates.h"
#include "tests/combat/fighters/TeamFightFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/FakeMenuHero.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RosterStates.h"
#include "tests/support/TutorialProgressFake.h"
#include "state/SharedManager.h"

namespace {

using namespace Quenthal;

// Fixture for the side-building tests. The base fixture supplies the manager and the host, and
// BuildTeams adds the fighter templates. A test then sets the static game type and the forced
// opponent records, calls InitEnemy for the opponents alone or initCharacters for both sides, and
// reads the resulting lists from the manager. Tests that loop over a table call NewFight first in
// each round, because the lists and counters live on the manager.
class FightTeams : public Testing::TeamFightFixture {
 protected:
  FightTeams() { BuildTeams(); }

  // Needs a manager whose boundaries are already set, since the template's x is checked against
  // them. The check is an EXPECT, so a misplaced template marks the test failed but still lets it
  // run on.
  void BuildTeams() {
    BuildFightTeamObjects(*fight);
    EXPECT_FLOAT_EQ(LocalX(fight->Enemy.Get()), StartX) << "the template stands where the first opponent fights";
  }

  // A fresh fight scene manager with fresh templates, for the next case of
  // a table; the arena and the HUDs stay.
  void NewFight() {
    // Empty handles are skipped, because a case may have filled only some of the lists. A survival
    // run's active opponent is in the pool as well as in Enemies, so the lists can overlap.
    auto destroy = [](auto& handles) {
      for (auto& h : handles)
        if (h) Engine::Object::Destroy(h->GetGameObject());
    };
    destroy(fight->Players);
    destroy(fight->Enemies);
    destroy(fight->survivalChallengeEnemies);
    if (fight->Enemy) Engine::Object::Destroy(fight->Enemy->GetGameObject());
    // The HUD handles are fields of the manager, so they are copied out before it is destroyed and
    // handed to the new one below.
    const Engine::Handle<HUDController> heroHud = fight->HUDPlayerController;
    const Engine::Handle<HUDController> enemyHud = fight->HUDEnemyController;
    Engine::Object::Destroy(fight->GetGameObject());
    // A frame passes after the destroy requests and before the new manager and templates are
    // built.
    host.Step();
    // Run-wide state is reset here, so a case must set its game type and forced records after
    // NewFight, not before it.
    Engine::RunWideState::Reset();
    fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Bounds of -1000 and 1000 put the middle of the arena at 0, which is what makes StartX 175
    // and HeroStartX -175. Other bounds would shift every expected position in these tests.
    fight->LeftBoundary = -1000;
    fight->RightBoundary = 1000;
    fight->HUDPlayerController = heroHud;
    fight->HUDEnemyController = enemyHud;
    BuildTeams();
  }

  // The middle of the arena plus the start distance: the first opponent's
  // x; the first hero's stands as far to the left.
  static constexpr float StartX = 175;
  static constexpr float HeroStartX = -175;

  static Engine::JsonValue EnemyRecord(int32_t id) {
    // A record that cannot be loaded fails the EXPECT and is replaced by an empty object. A fatal
    // ASSERT is not possible in a function that returns a value.
    const std::optional<std::string> text = Engine::Resources::LoadText(EnemyController::EnemyRecordPath(id, true));
    EXPECT_TRUE(text);
    return Json(text.value_or("{}"));
  }
  // Keeps the order of the ids, so a test decides which record comes first in the forced list.
  // With forced set, each record also gets fixed HP and damage.
  static Engine::JsonValue Records(std::initializer_list<int32_t> ids, bool forced = false) {
    Engine::JsonValue list = Engine::JsonValue::MakeArray();
    for (int32_t id : ids) list.Append(forced ? ForcedRecord(id) : EnemyRecord(id));
    return list;
  }
  // A run's opponent record: the runs bring their opponents' stats.
  static Engine::JsonValue ForcedRecord(int32_t id) {
    // The record is read anew for each call, so the stats written here do not leak into later
    // EnemyRecord results.
    Engine::JsonValue record = EnemyRecord(id);
    record.Set("MAX_HP", Engine::JsonValue(500));
    record.Set("HP", Engine::JsonValue(500));
    record.Set("DMG", Engine::JsonValue(10));
    return record;
  }
  // A null fighter counts as not shown, so an EXPECT_FALSE on Shown also passes for a missing one.
  // Tests that rely on it check the list size first.
  static bool Shown(const CharacterBase* f) { return f && f->GetGameObject()->ActiveSelf(); }
  static float LocalX(const CharacterBase* f) { return f->GetTransform()->LocalPosition().x; }
};

// ---- the opponents ----

TEST_F(FightTeams, AQuickMatchShowsThreeOpponentsSideBySideWeakestFirst) {
  // The pieces' art, so the opponents wear their items and have their power.
  RegisterItemArtTemplates();
  GameManager::CurrentGameType = GameType::QuickMatch;
  GameManager::ForcedEnemiesJSON = Records({5, 1, 3});
  // The result is kept in a variable because a failing ASSERT returns from the test at once.
  // Asserting on the call directly would skip the unregistering and leave the templates
  // registered.
  const bool made = fight->InitEnemy(false);
  UnregisterItemArtTemplates();
  ASSERT_TRUE(made);

  ASSERT_EQ(fight->Enemies.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const CharacterBase* e = fight->Enemies[i].Get();
    ASSERT_TRUE(e);
    EXPECT_TRUE(Shown(e));
    // Side by side means x = 175, 350 and 525, all inside the arena's right bound of 1000.
    EXPECT_FLOAT_EQ(LocalX(e), StartX + 175.0f * static_cast<float>(i));
    // The line-up is flattened to a depth scale of 0.01. SetSkeletonsZPosition brings it back to
    // 1, as the depth test further down checks.
    EXPECT_FLOAT_EQ(e->GetTransform()->LocalScale().z, 0.01f);
  }
  EXPECT_EQ(fight->Enemy.Get(), fight->Enemies[0].Get()) << "the weakest fights first";
  // Strictly less between first and last: the loop below accepts equal neighbours, so three equal
  // powers would pass it without showing any sorting.
  EXPECT_LT(fight->Enemies[0]->POWER(), fight->Enemies[2]->POWER()) << "the records differ in power";
  for (size_t i = 1; i < 3; ++i) EXPECT_LE(fight->Enemies[i - 1]->POWER(), fight->Enemies[i]->POWER()) << i;
  EXPECT_EQ(fight->deadEnemiesCount, 0);
}

TEST_F(FightTeams, AStoryLevelKeepsItsLaterOpponentsHiddenToTheRight) {
  GameManager::CurrentGameType = GameType::ArenaBattle;
  GameManager::ForcedEnemiesJSON = Records({1, 2, 3, 5});
  ASSERT_TRUE(fight->InitEnemy(false));

  ASSERT_EQ(fight->Enemies.size(), 4u);
  EXPECT_EQ(fight->Enemy.Get(), fight->Enemies[0].Get());
  EXPECT_TRUE(Shown(fight->Enemy.Get()));
  EXPECT_FLOAT_EQ(LocalX(fight->Enemy.Get()), StartX);
  for (size_t i = 1; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(Shown(fight->Enemies[i].Get()));
    // 175 + 1100 = 1275, beyond the right bound of 1000, so a waiting opponent is both inactive
    // and outside the arena.
    EXPECT_FLOAT_EQ(LocalX(fight->Enemies[i].Get()), StartX + 1100);
  }

  // The fourth steps in later and walks in.
  fight->SetAsCurrentEnemy(3, true);
  EXPECT_TRUE(Shown(fight->Enemies[3].Get()));
  EXPECT_TRUE(fight->Enemies[3]->GoIntoScreen);
  EXPECT_TRUE(fight->Enemies[3]->IsMainCharacter);
  EXPECT_FALSE(fight->Enemies[0]->IsMainCharacter);
  // The count goes up by one for the change of opponent, not by the index: stepping from opponent
  // 0 straight to 3 gives 1, though nobody's HP was touched here.
  EXPECT_EQ(fight->deadEnemiesCount, 1);
}

// A story level whose balance gave no opponents is refused, not fought
// against whoever the last level left behind.
TEST_F(FightTeams, AStoryLevelWithoutOpponentsIsRefused) {
  GameManager::CurrentGameType = GameType::ArenaBattle;
  GameManager::ForcedEnemiesJSON = Engine::JsonValue::MakeArray();
  // The return value is left unchecked on purpose of this test: the outcome is read from Refusal,
  // which has to hold a value before it is dereferenced.
  fight->InitEnemy(false);
  ASSERT_TRUE(fight->Refusal());
  EXPECT_EQ(fight->Refusal()->reason, FightRefusalReason::Opponents);
  // rfind with position 0 can match only at the very start, so this is a prefix test. The level
  // number that follows the prefix is left open.
  EXPECT_EQ(Describe(*fight->Refusal()).rfind("opponent list refused: story level ", 0), 0u);
}

TEST_F(FightTeams, TheSurvivalEventPreparesTwentyThenAtMostOneMore) {
  GameManager::CurrentGameType = GameType::SpecialGameEvent;
  GameManager::CurrentSpecialGameEventType = SpecialGameEventType::Survival;
  // Collects the ids the generator is asked for, so its size tells how many opponents were made,
  // apart from how many are in the pool.
  std::vector<int32_t> generated;
  NeighbourEntry<Engine::JsonValue(int32_t, int32_t, float)> generator{
      FightNeighbours::SurvivalEventEnemyJSON, [&](int32_t id, int32_t, float) {
        generated.push_back(id);
        // Any id maps onto records 1 to 3: id 0 gives 1, id 2 gives 3 and id 3 gives 1 again, so
        // twenty opponents need only three record files.
        return ForcedRecord(1 + id % 3);
      }};

  ASSERT_TRUE(fight->InitEnemy(false));
  // The whole pool is made in the first call, but only its first member joins Enemies; the others
  // stay hidden until their turn.
  EXPECT_EQ(generated.size(), 20u);
  EXPECT_EQ(fight->survivalChallengeEnemies.size(), 20u);
  ASSERT_EQ(fight->Enemies.size(), 1u);
  EXPECT_EQ(fight->Enemy.Get(), fight->survivalChallengeEnemies[0].Get());
  EXPECT_FALSE(Shown(fight->survivalChallengeEnemies[1].Get()));
  // The counter holds the index of the next opponent: with number 0 in the fight it reads 1.
  EXPECT_EQ(SpecialGameEventsManager::CurrentSpecialGameEvent_Survival_EnemyId, 1);

  // The next call takes a prepared one.
  ASSERT_TRUE(fight->InitEnemy(false));
  EXPECT_EQ(generated.size(), 20u);
  EXPECT_EQ(fight->Enemy.Get(), fight->survivalChallengeEnemies[1].Get());
  EXPECT_TRUE(fight->Enemy->GoIntoScreen);

  // Past the pool each call makes exactly one.
  SpecialGameEventsManager::CurrentSpecialGameEvent_Survival_EnemyId = 20;
  ASSERT_TRUE(fight->InitEnemy(false));
  ASSERT_TRUE(fight->InitEnemy(false));
  // With the counter moved to 20, just past the last prepared index of 19, the two calls add one
  // opponent each: 20 + 1 + 1 = 22. The active one is then the newest, at index 21.
  EXPECT_EQ(generated.size(), 22u);
  EXPECT_EQ(fight->survivalChallengeEnemies.size(), 22u);
  EXPECT_EQ(fight->Enemy.Get(), fight->survivalChallengeEnemies[21].Get());
}

TEST_F(FightTeams, LaterRunOpponentsWalkInFromARandomOrTheFarSide) {
  struct Case {
    const char* name;
    GameType type;
    float roll;     // the tower's draw
    float playerX;  // the colosseum reads the player's side
    bool fromRight;
  };
  // The tower rows sit on both sides of the threshold: a draw of exactly 0.5 still means the
  // right, 0.51 the left. The colosseum rows show the opponent coming from the side away from the
  // player: a player at -100 meets it from the right.
  const Case cases[] = {
      {"tower, roll 0.5", GameType::SurvivalTower, 0.5f, 0, true},
      {"tower, roll 0.51", GameType::SurvivalTower, 0.51f, 0, false},
      {"colosseum, player left", GameType::Competitive, 0, -100, true},
      {"colosseum, player right", GameType::Competitive, 0, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewFight();
    GameManager* f = fight;
    GameManager::CurrentGameType = c.type;
    // The forced stats are used because both of these modes are runs, whose records carry their
    // opponents' HP and damage.
    GameManager::ForcedEnemiesJSON = Records({1, 2, 3}, true);
    f->Player->GetTransform()->SetPosition({c.playerX, -70, 0});
    ASSERT_TRUE(f->InitEnemy(false));
    ASSERT_EQ(f->survivalChallengeEnemies.size(), 3u);
    CharacterBase* first = f->Enemy.Get();
    EXPECT_EQ(first, f->survivalChallengeEnemies[0].Get());
    EXPECT_FALSE(first->GoIntoScreen) << "the first one stands at the start";
    EXPECT_FLOAT_EQ(LocalX(first), StartX);

    // The tower's side is the second call's first draw.
    auto scripted = std::make_shared<Engine::ScriptedRandom>();
    // The script is installed only after the first opponent is in, so draws made during that call
    // cannot use up the roll. It goes out of scope at the end of the round, before the next
    // NewFight.
    Engine::ScopedRandomSource source(scripted);
    scripted->PushValues({c.roll});
    ASSERT_TRUE(f->InitEnemy(false));
    CharacterBase* second = f->Enemy.Get();
    EXPECT_EQ(second, f->survivalChallengeEnemies[1].Get());
    EXPECT_TRUE(second->GoIntoScreen);
    // Compares sides only: being right of 0 must agree with fromRight. The exact x is printed on
    // failure but not fixed by the test.
    EXPECT_EQ(LocalX(second) > 0, c.fromRight) << LocalX(second);
    // Each mode keeps its own counter. After two calls it reads 2, the index of the next opponent
    // in the pool.
    EXPECT_EQ((c.type == GameType::SurvivalTower ? SurvivalTowerGameplayCounters::enemyId
                                                 : CompetitiveGameplayCounters::enemyId),
              2);
  }
}

TEST_F(FightTeams, ASummonedOpponentStandsBesideTheActiveOneOnTheSecondHud) {
  fight->HUDEnemy2Controller = Engine::GameObject::Create("HUDEnemy2")->AddComponent<HUDController>();
  // The second HUD starts inactive, so finding it active later shows that the summon switched it
  // on.
  fight->HUDEnemy2Controller->GetGameObject()->SetActive(false);
  GameManager::CurrentGameType = GameType::ArenaBattle;
  GameManager::ForcedEnemiesJSON = Records({1});
  ASSERT_TRUE(fight->InitEnemy(false));
  ASSERT_EQ(fight->Enemies.size(), 1u);

  // The active opponent is passed as the reference for the placement: with it at x = 175 the
  // summoned one stands at 475, and 4 further along z.
  CharacterBase* summoned = fight->CreateAdditionalEnemy(EnemyRecord(2), fight->Enemy.Get());
  ASSERT_TRUE(summoned);
  ASSERT_EQ(fight->Enemies.size(), 2u);
  const Engine::Vector3 at = summoned->GetTransform()->LocalPosition();
  const Engine::Vector3 active = fight->Enemy->GetTransform()->LocalPosition();
  EXPECT_FLOAT_EQ(at.x, active.x + 300);
  EXPECT_FLOAT_EQ(at.z, active.z + 4);
  EXPECT_EQ(summoned->ReferencedHUD.Get(), fight->HUDEnemy2Controller.Get());
  EXPECT_TRUE(fight->HUDEnemy2Controller->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(summoned->HP, summoned->MaxHP());
  EXPECT_NE(fight->Enemy.Get(), summoned) << "the active opponent stays";

  // A record that is no fighter makes none and leaves the list as it was.
  Testing::LogCapture log;
  // A bare number is valid JSON but no fighter record. The call answers null, and the unchanged
  // list size shows that no half-made fighter was added.
  EXPECT_EQ(fight->CreateAdditionalEnemy(Engine::JsonValue(3), fight->Enemy.Get()), nullptr);
  EXPECT_EQ(fight->Enemies.size(), 2u);
}

// An opponent counts as active only with HP above 0 and no running death. Both conditions are read
// afresh on each call, so changing a field is enough to change the count.
TEST_F(FightTeams, OnlyStandingOpponentsCountAsActive) {
  CharacterBase* standing = Fighter(100, true);
  CharacterBase* beaten = Fighter(200, true);
  CharacterBase* dying = Fighter(300, true);
  beaten->HP = 0;
  dying->Skeleton->IsWhileDying = true;
  // Of the three, one has no HP and one is falling with HP left, so a single opponent remains.
  EXPECT_EQ(fight->AmountOfActiveEnemies(), 1);
  dying->Skeleton->IsWhileDying = false;
  EXPECT_EQ(fight->AmountOfActiveEnemies(), 2);
  standing->HP = -1;
  // Negative HP counts as beaten just like 0. The one left is the fighter whose dying flag was
  // cleared above.
  EXPECT_EQ(fight->AmountOfActiveEnemies(), 1);
}

// ---- the target queries ----

TEST_F(FightTeams, TargetQueriesPickByDistanceOrHpAndKeepTheEarlierOnATie) {
  // From the hero at 0 the distances are 50 for a and for b, 200 for c and 10 for the beaten one.
  // A search that forgot to skip the beaten would therefore pick it as the nearest.
  CharacterBase* hero = Fighter(0, false);
  CharacterBase* a = Fighter(-50, true);
  CharacterBase* b = Fighter(50, true);   // as near as a
  CharacterBase* c = Fighter(200, true);  // the farthest
  CharacterBase* gone = Fighter(10, true);
  gone->HP = 0;
  a->HP = 300;
  b->HP = 300;
  c->HP = 100;
  gone->HP = 0;
  using List = std::vector<Engine::Handle<CharacterBase>>;
  // The beaten fighter comes first and has the lowest HP too, so the living ones win only if it is
  // skipped. The order of a before b decides the ties.
  const List all{gone, a, b, c};
  const List fallen{gone};

  struct Case {
    const char* name;
    CharacterBase* got;
    CharacterBase* expected;
  };
  // The queries run while this table is being filled, so they see c with 100 HP. Raising it to 300
  // afterwards does not touch these results.
  const Case cases[] = {
      {"nearest, tie keeps the earlier", GameManager::ClosestOpponent(all, hero, false, false), a},
      {"farthest", GameManager::ClosestOpponent(all, hero, true, false), c},
      {"empty list answers the asker", GameManager::ClosestOpponent({}, hero, false, false), hero},
      {"none living answers the first", GameManager::ClosestOpponent(fallen, hero, false, false), gone},
      {"lowest HP", GameManager::LowestHpOpponent(all, hero, false), c},
      {"lowest HP, empty list", GameManager::LowestHpOpponent({}, hero, false), hero},
      {"lowest HP, none living", GameManager::LowestHpOpponent(fallen, hero, false), gone},
      {"an opponent searches the heroes", fight->GetClosestOpponent(c), hero},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(k.got, k.expected);
  }
  // Now a, b and c all have 300 HP, and a stands first among the living ones in the list.
  c->HP = 300;
  EXPECT_EQ(GameManager::LowestHpOpponent(all, hero, false), a) << "an HP tie keeps the earlier";
  // A hero searches the opponents; the fixture's team lists hold both
  // sides' fighters.
  fight->Enemies = {c, b};
  // The farther c is listed first, so b can only be chosen for its distance: 50 against 200.
  EXPECT_EQ(fight->GetClosestOpponent(hero), b);
}

// ---- the player's side ----

TEST_F(FightTeams, ALockedFormationSlotInAStoryFightWeakensTheOpponents) {
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  // The slots hold WeaponShield, Archer and Mage in this order, so a row that locks Mage locks the
  // third slot and one that locks Archer the second.
  for (size_t i = 0; i < 3; ++i)
    shared->PlayerUI[i] = MenuHeroView(TestSupport::FakeMenuHero::Make(std::array{
        EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage}[i]));
  struct Case {
    const char* name;
    GameType type;
    bool tutorialDone;
    EnumClass locked;  // Count: none
    const char* remoteHP;
    const char* remoteDmg;
    bool smaller;
    float hp, dmg;
  };
  // HP and damage have separate factors, which the 0.5 and 0.25 row tells apart. The last two rows
  // lock the same slot as the second but keep both factors at 1, because the rule holds only for
  // story fights after the tutorial.
  const Case cases[] = {
      {"all unlocked", GameType::ArenaBattle, true, EnumClass::Count, "", "", false, 1, 1},
      {"third locked, defaults", GameType::ArenaBattle, true, EnumClass::Mage, "", "", true, 0.7f, 0.7f},
      {"second locked, remote", GameType::ArenaBattle, true, EnumClass::Archer, "0.5", "0.25", true, 0.5f, 0.25f},
      {"a quick match", GameType::QuickMatch, true, EnumClass::Mage, "", "", false, 1, 1},
      {"during the tutorial", GameType::ArenaBattle, false, EnumClass::Mage, "", "", false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewFight();
    GameManager::CurrentGameType = c.type;
    // The fake lives for one round of the loop, so each case sees only its own tutorial state.
    Testing::TutorialProgressFake tutorial(c.tutorialDone, true);
    remote.remote["_GAME_REDUCED_HP_ON_SMALLER_TEAM"] = c.remoteHP;
    remote.remote["_GAME_REDUCED_DMG_ON_SMALLER_TEAM"] = c.remoteDmg;
    // All three classes are set to state 2 before one is put back to 0, so a lock from an earlier
    // row cannot carry over.
    Testing::SetRosterStates({{EnumClass::WeaponShield, 2}, {EnumClass::Archer, 2}, {EnumClass::Mage, 2}});
    if (c.locked != EnumClass::Count) CharactersManager::GetCharacterInfo(c.locked).state = 0;
    // The team's size and both factors are read only after this call, which works them out from
    // the formation.
    fight->handlePlayerTeam();
    EXPECT_EQ(fight->IsPlayerTeamSmallerThanThree(), c.smaller);
    EXPECT_FLOAT_EQ(fight->EnemiesHPReductionWhileSmallerTeam(), c.hp);
    EXPECT_FLOAT_EQ(fight->EnemiesDmgReductionWhileSmallerTeam(), c.dmg);
  }
  // An opponent in the fight scene carries the factors.
  NewFight();
  GameManager::CurrentGameType = GameType::ArenaBattle;
  Testing::TutorialProgressFake tutorial(true, true);
  remote.remote["_GAME_REDUCED_HP_ON_SMALLER_TEAM"] = "0.5";
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}});
  CharacterBase* enemy = Fighter(100, true);
  // Read before handlePlayerTeam, because MaxHP includes the factor from then on. Read later, it
  // would already be halved and the comparison below would fail.
  const float full = enemy->MaxHP();
  fight->handlePlayerTeam();
  EXPECT_FLOAT_EQ(enemy->MaxHP(), full * 0.5f);
  Engine::Object::Destroy(shared->GetGameObject());
}

// Both kinds of fight field the three formation heroes and make the first one active. They differ
// in how the two reserves wait: visible and leaving the arena in a quick match, hidden and already
// outside in a clan fight.
TEST_F(FightTeams, RosterFightsFieldTheFormationWithReservesOffTheArena) {
  struct Case {
    const char* name;
    GameType type;
  };
  for (const Case c : {Case{"quick match", GameType::QuickMatch}, Case{"clan fight", GameType::ClanFight}}) {
    SCOPED_TRACE(c.name);
    NewFight();
    GameManager* f = fight;
    GameManager::CurrentGameType = c.type;
    GameManager::ForcedEnemiesJSON = Records({1});
    // Sets up both sides in one call: the heroes in Players and, from the forced records, the
    // opponents in Enemies.
    f->initCharacters();

    ASSERT_EQ(f->Players.size(), 3u);
    EXPECT_EQ(f->Player.Get(), f->Players[0].Get());
    EXPECT_TRUE(f->Player->IsMainCharacter);
    EXPECT_TRUE(f->Player->used);
    EXPECT_FLOAT_EQ(LocalX(f->Player.Get()), HeroStartX) << "the hero starts left of the middle";
    for (size_t i = 1; i < 3; ++i) {
      SCOPED_TRACE(i);
      const CharacterBase* reserve = f->Players[i].Get();
      EXPECT_FALSE(reserve->IsMainCharacter);
      EXPECT_FALSE(reserve->isControlsAvailable);
      if (c.type == GameType::QuickMatch) {
        EXPECT_TRUE(Shown(reserve));
        EXPECT_TRUE(reserve->GoOutOfScreen);
        // Each reserve gets its own depth, -1 for the first and -2 for the second, so they do not
        // share one plane while they are still in view.
        EXPECT_FLOAT_EQ(reserve->GetTransform()->LocalPosition().z, -static_cast<float>(i));
        EXPECT_FLOAT_EQ(reserve->GetTransform()->LocalScale().z, 0.01f);
      } else {
        EXPECT_FALSE(Shown(reserve));
        // -175 - 1200 = -1375, left of the arena's bound of -1000.
        EXPECT_FLOAT_EQ(LocalX(reserve), HeroStartX - 1200);
      }
    }
    EXPECT_EQ(f->Enemy.Get(), f->Enemies[0].Get());
  }
}

TEST_F(FightTeams, AStoryLevelListingFourHeroesCopiesTheFirstForTheFourth) {
  GameManager::CurrentGameType = GameType::ArenaBattle;
  GameManager::ForcedEnemiesJSON = Records({1});
  // Answers every level with the same four entries. Hero 0 is listed twice, so the last entry
  // cannot use a template that is already taken and needs a copy.
  NeighbourEntry<std::vector<int32_t>(int32_t)> heroes{FightNeighbours::StoryLevelHeroes,
                                                       [](int32_t) { return std::vector<int32_t>{0, 1, 2, 0}; }};
  fight->initCharacters();

  ASSERT_EQ(fight->Players.size(), 4u);
  for (size_t i = 1; i < 4; ++i) {
    SCOPED_TRACE(i);
    // Story reserves wait at -175 - 1000 = -1175. The copied fourth hero is placed like the
    // others, not on top of the one it was copied from.
    EXPECT_FLOAT_EQ(LocalX(fight->Players[i].Get()), HeroStartX - 1000);
    EXPECT_FALSE(Shown(fight->Players[i].Get()));
  }
  EXPECT_TRUE(Shown(fight->Player.Get()));

  // Two listed heroes leave the third template out.
  NewFight();
  GameManager::CurrentGameType = GameType::ArenaBattle;
  GameManager::ForcedEnemiesJSON = Records({1});
  // Declared while the four-hero entry is still in scope. The team of two shows that the newer
  // entry is the one that answers.
  NeighbourEntry<std::vector<int32_t>(int32_t)> pair{FightNeighbours::StoryLevelHeroes,
                                                     [](int32_t) { return std::vector<int32_t>{0, 1}; }};
  fight->initCharacters();
  EXPECT_EQ(fight->Players.size(), 2u);
}

// Whoever steps in later shows on its side's HUD: the scene's reserve
// heroes, a story team's extra hero and the opponents copied from the
// first one's object.
TEST_F(FightTeams, EveryLaterFighterShowsOnItsSidesHud) {
  GameManager::CurrentGameType = GameType::ArenaBattle;
  GameManager::ForcedEnemiesJSON = Records({1, 2, 3});
  NeighbourEntry<std::vector<int32_t>(int32_t)> heroes{FightNeighbours::StoryLevelHeroes,
                                                       [](int32_t) { return std::vector<int32_t>{0, 1, 2, 0}; }};
  fight->initCharacters();
  ASSERT_EQ(fight->Players.size(), 4u);
  ASSERT_EQ(fight->Enemies.size(), 3u);
  // Index 3 is the hero copied from the first, so the loop covers copies as well as the scene's
  // own heroes.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(fight->Players[i]->ReferencedHUD.Get(), fight->HUDPlayerController.Get()) << i;
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(fight->Enemies[i]->ReferencedHUD.Get(), fight->HUDEnemyController.Get()) << i;
}

// The roster's best HP and damage are the party's, whoever the fight fields;
// without the game state there is no party and both are 0.
TEST_F(FightTeams, TheBestTeamHpAndDamageAreThePartysMaxima) {
  // This half has to run before the SharedManager is created below, as it is the case without any
  // game state.
  GameManager::CurrentGameType = GameType::ClanFight;
  GameManager::ForcedEnemiesJSON = Records({1});
  fight->initCharacters();
  EXPECT_FLOAT_EQ(fight->highestTeamHP, 0);
  EXPECT_FLOAT_EQ(fight->highestTeamDamage, 0);

  NewFight();
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  // Pairs of HP and average damage. The best HP (5200, second hero) and the best damage (210,
  // third hero) belong to different heroes, so taking both values from one strongest hero would
  // fail.
  const std::array<std::pair<float, float>, 3> party{{{4100, 160}, {5200, 120}, {3900, 210}}};
  for (size_t i = 0; i < 3; ++i) {
    auto* hero = TestSupport::FakeMenuHero::Make(EnumClass::WeaponShield);
    hero->maxHP = party[i].first;
    hero->averageDamage = party[i].second;
    shared->PlayerUI[i] = MenuHeroView(hero);
  }
  GameManager::CurrentGameType = GameType::ClanFight;
  GameManager::ForcedEnemiesJSON = Records({1});
  fight->initCharacters();
  ASSERT_FALSE(fight->Players.empty());
  // Guards the next check: if a fielded hero had 5200 HP itself, the result would not show where
  // the maximum comes from.
  EXPECT_LT(fight->Player->MaxHP(), 5200) << "the fielded heroes are weaker than the party's best";
  EXPECT_FLOAT_EQ(fight->highestTeamHP, 5200);
  EXPECT_FLOAT_EQ(fight->highestTeamDamage, 210);
  Engine::Object::Destroy(shared->GetGameObject());
}

TEST_F(FightTeams, ARaidBossLiftsTheHeroesTowardsItsScale) {
  GameManager::CurrentGameType = GameType::RaidBoss;
  Engine::JsonValue boss = EnemyRecord(1);
  // The huge HP pulls the heroes' damage up, while a boss damage of 1 keeps the HP target tiny (15
  // x 1 = 15). One boss thus shows one value being forced and the other left alone.
  boss.Set("MAX_HP", Engine::JsonValue(1000000));
  boss.Set("DMG", Engine::JsonValue(1));
  GameManager::ForcedEnemiesJSON = Engine::JsonValue::MakeArray();
  GameManager::ForcedEnemiesJSON.Append(boss);
  fight->initCharacters();

  ASSERT_FALSE(fight->Players.empty());
  const CharacterBase* bossFighter = fight->Enemy.Get();
  ASSERT_TRUE(bossFighter);
  // The expected damage rests on the boss keeping exactly the HP of its record, so this is settled
  // first.
  ASSERT_FLOAT_EQ(bossFighter->MaxHP(), 1000000);
  const CharacterBase* hero = fight->Players[0].Get();
  ASSERT_TRUE(hero->IS_FORCED_DAMAGE);
  // 30 % of the way from the hero's own damage towards 2,000.
  EXPECT_GT(hero->FORCED_DAMAGE, 0.3f * 2000);
  // The forced value is own + 0.3 x (2000 - own). An own damage of 100 would give 100 + 570 = 670:
  // above 600 for any positive damage and below 2000 as long as the hero's own is.
  EXPECT_LT(hero->FORCED_DAMAGE, 2000);
  // While the forced flag is set, Damage answers the forced value itself, with nothing added on
  // top.
  EXPECT_FLOAT_EQ(hero->Damage(), hero->FORCED_DAMAGE);
  // 15 x the boss's damage is below every hero's HP: their HP stands.
  EXPECT_FALSE(hero->IS_FORCED_MAX_HP);
}

TEST_F(FightTeams, TheActiveHerosClassCountsItsAchievementAndAReserveWalksIn) {
  // Records each achievement step as a pair of id and amount, in the order of the calls.
  std::vector<std::pair<int32_t, int32_t>> advanced;
  NeighbourEntry<void(int32_t, int32_t)> achievements{SharedManagerNeighbours::AdvanceAchievement,
                                                      [&](int32_t a, int32_t v) { advanced.emplace_back(a, v); }};
  GameManager::CurrentGameType = GameType::ClanFight;
  GameManager::ForcedEnemiesJSON = Records({1});
  fight->initCharacters();
  ASSERT_EQ(fight->Players.size(), 3u);
  // Three heroes are fielded but only the active one counts. Reserves are counted when they step
  // in.
  ASSERT_EQ(advanced.size(), 1u);
  const std::pair<EnumClass, int32_t> table[] = {
      {EnumClass::WeaponShield, 14}, {EnumClass::Spearman, 17}, {EnumClass::Reaper, 19}, {EnumClass::Assassin, 18},
      {EnumClass::Archer, 15},       {EnumClass::Mage, 16},     {EnumClass::Paladin, 20}, {EnumClass::Shinobi, 21}};
  auto achievementOf = [&](EnumClass heroClass) {
    for (auto [c, a] : table)
      if (c == heroClass) return a;
    // A class outside the table yields -1, which matches none of the ids listed, so it shows up as
    // a failed comparison.
    return -1;
  };
  EXPECT_EQ(advanced[0], std::make_pair(achievementOf(fight->Player->RigClass()), 1));

  CharacterBase* reserve = fight->Players[1].Get();
  // The swap does several things at once: it counts a fallen hero, takes the main role from the
  // old one, shows the reserve, starts its walk-in and advances the achievement of its class.
  fight->SetAsCurrentPlayer(1);
  EXPECT_EQ(fight->Player.Get(), reserve);
  EXPECT_EQ(fight->deadPlayersCount, 1);
  EXPECT_TRUE(reserve->GoIntoScreen);
  EXPECT_FALSE(reserve->isControlsAvailable) << "not before its walk-in ends";
  EXPECT_TRUE(Shown(reserve));
  EXPECT_FALSE(fight->Players[0]->IsMainCharacter);
  ASSERT_EQ(advanced.size(), 2u);
  EXPECT_EQ(advanced[1].first, achievementOf(reserve->RigClass()));
}

// Depth goes by side and parking by role: every fighter gets its side's z and a full depth scale,
// but only those that are not the main character are moved out of the arena.
TEST_F(FightTeams, DepthAndParkingPutEachSideInItsPlace) {
  CharacterBase* hero = Fighter(0, false);
  CharacterBase* reserve = Fighter(10, false);
  CharacterBase* enemy = Fighter(20, true);
  CharacterBase* waiting = Fighter(30, true);
  reserve->IsMainCharacter = false;
  waiting->IsMainCharacter = false;
  // Starts from the flattened scale of the line-up, so a final scale of 1 shows that the depth
  // step restored it.
  for (CharacterBase* f : {hero, reserve, enemy, waiting}) f->GetTransform()->SetLocalScale({1, 1, 0.01f});

  fight->SetSkeletonsZPosition();
  fight->manuallyMovePlayersOutOfScreen();
  for (CharacterBase* f : {hero, reserve}) EXPECT_FLOAT_EQ(f->GetTransform()->LocalPosition().z, 0);
  for (CharacterBase* f : {enemy, waiting}) EXPECT_FLOAT_EQ(f->GetTransform()->LocalPosition().z, 5);
  for (CharacterBase* f : {hero, reserve, enemy, waiting}) EXPECT_FLOAT_EQ(f->GetTransform()->LocalScale().z, 1);
  EXPECT_FLOAT_EQ(LocalX(hero), 0);
  EXPECT_FLOAT_EQ(LocalX(enemy), 20);
  // 2 x (-1000 + 10 + 200) = -1580, well past the left bound; the waiting opponent mirrors it at
  // 1580. The result depends only on the bounds, not on where the reserve stood before.
  EXPECT_FLOAT_EQ(LocalX(reserve), 2 * (-1000 + 10 + 200));
  EXPECT_FLOAT_EQ(LocalX(waiting), 2 * (1000 - 10 - 200));
}

// The dummy fight reads the roster save, so it runs with the game's save.
class DummyFightRoster : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    // The resource root is remembered before the base set-up runs and put back after StartCore, so
    // the fight reads the shipped records whatever root the save fixture leaves behind.
    const std::filesystem::path shipped = Engine::Resources::Root();
    CloudSaveFixture::SetUp();
    StartCore();
    Engine::Resources::SetRoot(shipped);
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("FightScene"));
    fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    fight->LeftBoundary = -1000;
    fight->RightBoundary = 1000;
    fight->HUDPlayerController = Engine::GameObject::Create("HUDPlayer")->AddComponent<HUDController>();
    fight->HUDEnemyController = Engine::GameObject::Create("HUDEnemy")->AddComponent<HUDController>();
    // Comes last, because the templates are placed from the boundaries and need a complete
    // manager.
    BuildFightTeamObjects(*fight);
  }
  GameManager* fight = nullptr;
};

TEST_F(DummyFightRoster, AnUnusableSaveFacesTheBuiltInFirstHeroWithOneErrorLine) {
  const std::string key(VARNConstants::Quenthal_Save_AllCharacters);
  const Engine::JsonValue builtIn = *RosterSave::Parse(RosterSave::DefaultText(), "test");
  // The saved hero is the second built-in record, so a usable save gives a different class from
  // the fallback, which is the first.
  Engine::JsonValue saved = builtIn.Items()[1];
  struct Case {
    const char* name;
    std::string stored;
    size_t errors;
    int32_t heroClass;
  };
  // The three unusable texts fail at different points: valid JSON of the wrong kind, text that
  // does not parse, and a proper list with nobody in it. Each must end with the first built-in
  // hero and exactly one error.
  const Case cases[] = {
      {"a usable save", "[" + saved.ToJson() + "]", 0, RosterSave::RecordClass(saved)},
      {"not a list", R"({"Class":"1"})", 1, RosterSave::RecordClass(builtIn.Items().front())},
      {"not JSON", "[{", 1, RosterSave::RecordClass(builtIn.Items().front())},
      {"an empty list", "[]", 1, RosterSave::RecordClass(builtIn.Items().front())},
  };
  ASSERT_NE(cases[0].heroClass, cases[1].heroClass) << "the cases tell the records apart";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VARNSaveLoadManager::Instance().SetStringFromCore(key, c.stored);
    // Makes sure the stored text is what the roster reader gets; otherwise a case could pass on
    // the text of the round before.
    ASSERT_EQ(RosterSave::RawText(), c.stored);
    GameManager::CurrentGameType = GameType::Dummy;
    // The dummy fight writes its opponent into this static, and the same manager is used for all
    // cases. Clearing it keeps a record from the previous round from passing as this one's result.
    GameManager::ForcedEnemiesJSON = Engine::JsonValue();
    // Created after the save is written, so it collects only what initCharacters logs.
    Testing::LogCapture log;
    fight->initCharacters();
    const Engine::JsonValue forced = GameManager::ForcedEnemiesJSON;
    // Counts only error lines that mention the roster save, so unrelated messages from setting up
    // the fighters do not disturb the exact count.
    const auto rosterErrors = std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& line) {
      return line.type == Engine::LogType::Error && line.message.find("roster save") != std::string::npos;
    });
    EXPECT_EQ(static_cast<size_t>(rosterErrors), c.errors);
    ASSERT_TRUE(forced.IsArray());
    // The size is asserted before the first element is dereferenced. It also shows that a dummy
    // fight has a single opponent.
    ASSERT_EQ(forced.Size(), 1u);
    const Engine::JsonValue& record = *forced.At(0);
    EXPECT_EQ(record.Find("Skeleton")->AsInt(-1), 0);
    EXPECT_EQ(RosterSave::RecordClass(record), c.heroClass);
  }
}

}  // namespace
