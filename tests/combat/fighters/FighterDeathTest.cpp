// A fighter's death: the team's next fighter or the run's next enemy steps
// in, or the death camera ends the fight; the modes' counters, the kill
// bonus of big events, what the dead fighter leaves behind, and the ground
// rules of the fighter's collider.

#include <gtest/gtest.h>

#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/SpecialGameEventsManager.h"
#include "combat/effects/EffectBase.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/FightResultNeighbours.h"
#include "combat/fight/TimerInGameplay.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/fighters/EnemyController.h"
#include "combat/presentation/FootStepsManager.h"
#include "combat/records/ModeRunCounters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/UIProgressBar.h"
#include "state/SharedManager.h"
#include "tests/combat/fighters/TeamFightFixture.h"
#include "tests/support/FootprintPool.h"

namespace {

using namespace Quenthal;

// Counts, across the fight's run, how often the fight asks for its result. StartReachabilityCheck
// is replaced by a counter for the fixture's lifetime, so a test can tell a death that leads to
// the result screen from one that passes the fight on. The entry captures this and writes
// resultCalls, which is therefore declared before it.
class FighterDeath : public Testing::TeamFightFixture {
 protected:
  // The central state, with the slow motion of a death switched on.
  SharedManager* SlowMotionOnDeath() {
    // The remote value goes in before the component is added, so a SharedManager that reads its
    // settings while starting up already finds the slow motion switched on.
    remote.remote["_GAME_USE_SLOW_MOTION_EFFECT_ON_DIE"] = "true";
    return Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  }
  // The death zoom ran: the game slowed down from its normal speed.
  static bool Zoomed() { return Engine::Time::TimeScale() < 1; }

  // A test that runs several fights has to set this back to 0 itself, as
  // EachModeDecidesWhetherItsRunGoesOn does for each row.
  int resultCalls = 0;
  NeighbourEntry<void()> resultCall{FightResultNeighbours::StartReachabilityCheck, [this] { ++resultCalls; }};
};

// The three opponents sit at indices 0, 1 and 2 of the team. When the first dies, the search
// passes over index 1, whose HP is 0, and settles on index 2. After that one dies nobody is left,
// so the same call finishes the fight and aims the camera.
TEST_F(FighterDeath, ATeamFightBringsInTheNextLivingEnemyUntilTheLastOneDies) {
  CharacterBase* hero = Fighter(-300, false);
  CharacterBase* first = Fighter(300, true);
  CharacterBase* fallen = Fighter(350, true);
  // The HP is written directly instead of through Die, so this fighter is dead for the search but
  // adds nothing to the hero's kills.
  fallen->HP = 0;
  CharacterBase* last = Fighter(400, true);
  fight->isGameStarted = true;
  SharedManager* shared = SlowMotionOnDeath();

  first->Die(1, false, false, false);
  EXPECT_EQ(fight->Enemy.Get(), last);
  EXPECT_EQ(fight->currentEnemy, 2);
  EXPECT_FALSE(fight->IsGameFinished);
  // No camera target yet: the death camera belongs to the end of a fight, and here a successor
  // stepped in. The slow motion below runs all the same.
  EXPECT_EQ(Aimed(), nullptr);
  EXPECT_TRUE(shared->isWhileSlowMotionEffect);
  EXPECT_FLOAT_EQ(shared->slowMotionEffectTime, 0.75f);
  EXPECT_EQ(hero->char_kills, 1);
  EXPECT_FLOAT_EQ(first->HP, 0);
  // The body keeps playing its death after the fight has moved on to the next enemy, so it must
  // neither be hit again nor take controls.
  EXPECT_TRUE(first->Skeleton->IsWhileDying);
  EXPECT_FALSE(first->Skeleton->isVulnerable);
  EXPECT_FALSE(first->isControlsAvailable);
  EXPECT_EQ(first->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Die02);

  last->Die(1, true, false, false);
  EXPECT_TRUE(fight->IsGameFinished);
  EXPECT_EQ(Aimed(), last);
  EXPECT_TRUE(Zoomed());
  // The result is not expected at the moment of death. It has a game second to arrive, which
  // leaves the camera time to show the death first.
  StepGameSeconds(1);
  EXPECT_EQ(resultCalls, 1);
  // The last blow ends the fight, and a death after the end is always Die01.
  EXPECT_EQ(last->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Die01);
  // One kill for each call of Die, 1 + 1, with nothing for the opponent whose HP was set to 0.
  EXPECT_EQ(hero->char_kills, 2);
}

// The mirror of the previous test for the other side: the fight's Player moves to the second hero,
// the kill goes to the enemy, and the camera waits until no hero is left.
TEST_F(FighterDeath, TheHerosTeamGoesOnWithItsNextLivingHero) {
  CharacterBase* hero = Fighter(-300, false);
  CharacterBase* second = Fighter(-350, false);
  CharacterBase* enemy = Fighter(300, true);
  hero->Die(-1, false, false, false);
  EXPECT_EQ(fight->Player.Get(), second);
  EXPECT_FALSE(fight->IsGameFinished);
  EXPECT_EQ(Aimed(), nullptr);
  EXPECT_EQ(enemy->char_kills, 1);
  second->Die(-1, false, false, false);
  EXPECT_EQ(Aimed(), second);
}

// The blow that fells a fighter brings its team's next one in on the same
// bar: from then on the bar shows the newcomer's health, and the fallen
// fighter's drain, which that blow would start, never plays on it.
TEST_F(FighterDeath, ANewcomersBarShowsItsOwnHealthWhileTheFallenOnesDrainWouldRun) {
  for (const bool heroFalls : {true, false}) {
    SCOPED_TRACE(heroFalls ? "a hero falls" : "an opponent falls");
    CharacterBase* hero = Fighter(-300, false);
    CharacterBase* enemy = Fighter(300, true);
    CharacterBase* fallen = heroFalls ? hero : enemy;
    // The newcomer joins the same side, 50 units further out than the one who falls. It must exist
    // before the blow, as the fight picks the successor while the death is handled.
    CharacterBase* newcomer = Fighter(heroFalls ? -350 : 350, !heroFalls);
    HUDController* hud = fallen->ReferencedHUD.Get();
    // The whole test rests on the two sharing one HUD. With a bar each, the drain could not show
    // up on the newcomer's and the checks below would prove nothing.
    ASSERT_EQ(newcomer->ReferencedHUD.Get(), hud);
    // Both bars are built by hand, the front one and the one behind it, because the drain could
    // show on either.
    for (auto* bar : {&hud->HPProgressBar, &hud->HPBackgroundProgressBar}) {
      auto* object = Engine::GameObject::Create("Bar", hud->GetTransform());
      auto* progress = object->AddComponent<Engine::UIProgressBar>();
      progress->clippedSpriteBar = object->AddComponent<Engine::ClippedSprite>();
      *bar = progress;
    }
    fight->isGameStarted = true;
    fallen->HP = 10;
    // A blow of 100 against 10 HP goes through the normal damage path, which is what would start
    // the drain. Calling Die directly would skip that part.
    fallen->GotDamage(heroFalls ? enemy : hero, 100);
    ASSERT_EQ((heroFalls ? fight->Player : fight->Enemy).Get(), newcomer);
    // Longer than the drain's 0.7 s: the bar stays full all along.
    for (int frame = 0; frame < 60; ++frame) {
      SCOPED_TRACE(frame);
      // The bars hold the missing share, not the remaining one: a newcomer at full health has
      // HPPercent 1, so both values must read 0 in each frame.
      ASSERT_FLOAT_EQ(hud->HPProgressBar->Value(), 1 - newcomer->HPPercent());
      ASSERT_FLOAT_EQ(hud->HPBackgroundProgressBar->Value(), 1 - newcomer->HPPercent());
      host.Step();
    }
    EXPECT_FLOAT_EQ(newcomer->HPPercent(), 1);
    // The bars hang on the HUD and not on a fighter, so they are taken off by hand and their
    // references cleared before the next pass builds new ones.
    for (auto* bar : {&hud->HPProgressBar, &hud->HPBackgroundProgressBar}) {
      Engine::Object::Destroy((*bar)->GetGameObject());
      *bar = nullptr;
    }
    // The fight outlives the pass. Its teams, current fighters and finished flag are cleared so
    // that the second pass starts with only its own two sides, then one step lets the destroyed
    // bars go.
    fight->Players.clear();
    fight->Enemies.clear();
    fight->Player = nullptr;
    fight->Enemy = nullptr;
    fight->IsGameFinished = false;
    host.Step();
  }
}

// Runs one death per row and compares whether the fight finishes, whether the camera zooms and
// whether the result is asked for. The ids stand on both sides of each mode's end: 3 and 250 in
// the colosseum, 19 and 20 in the Survival event, 10 and 50 in the tower.
TEST_F(FighterDeath, EachModeDecidesWhetherItsRunGoesOn) {
  struct Case {
    const char* name;
    GameMode mode;
    GameType type;
    SpecialGameEventType event;
    int32_t enemyId;  // of the colosseum, the tower or the Survival event
    bool enemyDies;
    // Kept apart from resultScreen because the two are not opposites: the clan fight ends and
    // zooms in but asks for no result, so both are false there.
    bool runGoesOn;
    bool resultScreen;  // when the camera runs
  };
  // BossControl fills the event column of the rows that are no special event. The Survival checks
  // further down look at that column alone, so a row must not name Survival unless it plays that
  // event.
  const Case cases[] = {
      {"colosseum before its last enemy", GameMode::SinglePlayer, GameType::Competitive,
       SpecialGameEventType::BossControl, 3, true, true, false},
      {"colosseum at its last enemy", GameMode::SinglePlayer, GameType::Competitive, SpecialGameEventType::BossControl,
       250, true, false, true},
      {"colosseum hero", GameMode::SinglePlayer, GameType::Competitive, SpecialGameEventType::BossControl, 3, false,
       false, true},
      {"Survival event's enemy 5", GameMode::SinglePlayer, GameType::SpecialGameEvent, SpecialGameEventType::Survival,
       5, true, true, false},
      {"Survival event's enemy 19", GameMode::SinglePlayer, GameType::SpecialGameEvent,
       SpecialGameEventType::Survival, 19, true, true, false},
      {"Survival event's enemy 20", GameMode::SinglePlayer, GameType::SpecialGameEvent,
       SpecialGameEventType::Survival, 20, true, false, true},
      {"tower before its last enemy", GameMode::SinglePlayer, GameType::SurvivalTower,
       SpecialGameEventType::BossControl, 10, true, true, false},
      {"tower at its last enemy", GameMode::SinglePlayer, GameType::SurvivalTower, SpecialGameEventType::BossControl,
       50, true, false, true},
      {"clan fights end without a result", GameMode::ClanFights, GameType::ArenaBattle,
       SpecialGameEventType::BossControl, 0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A row in which the run goes on can follow one that ended it, so the shared state is reset
    // first. The mode, type and ids are set afterwards, or the reset would wipe them.
    Engine::RunWideState::Reset();
    GameManager::CurrentGameMode = c.mode;
    GameManager::CurrentGameType = c.type;
    GameManager::CurrentSpecialGameEventType = c.event;
    // The same id goes into the counters of all three modes, which spares a branch per mode; the
    // row's game type decides which one matters.
    CompetitiveGameplayCounters::enemyId = c.enemyId;
    SurvivalTowerGameplayCounters::enemyId = c.enemyId;
    SpecialGameEventsManager::CurrentSpecialGameEvent_Survival_EnemyId = c.enemyId;
    // No row uses -1 as an id, so a later match with enemyId proves that the counter on the screen
    // was really told.
    int32_t shown = -1;
    NeighbourEntry<void(int32_t)> colosseum(FighterNeighbours::CompetitiveSetValue, [&](int32_t v) { shown = v; });
    NeighbourEntry<void(int32_t)> survival(FighterNeighbours::SurvivalChallengeSetValue,
                                           [&](int32_t v) { shown = v; });
    // The event's generator makes its next enemies.
    NeighbourEntry<Engine::JsonValue(int32_t, int32_t, float)> generator(FightNeighbours::SurvivalEventEnemyJSON,
                                                                          SurvivalEventOpponent);
    // The fighters of the row before are dropped from the fight, or a survivor among them could
    // step in and keep a run going that should end.
    fight->Players.clear();
    fight->Enemies.clear();
    fight->Player = nullptr;
    fight->Enemy = nullptr;
    CharacterBase* hero = Fighter(-300, false);
    CharacterBase* enemy = Fighter(300, true);
    const size_t enemiesBefore = fight->Enemies.size();
    // Set back after the fighters are made, so that only this row's death can raise it.
    resultCalls = 0;

    (c.enemyDies ? enemy : hero)->Die(1, false, false, false);
    EXPECT_EQ(fight->IsGameFinished, !c.runGoesOn);
    EXPECT_EQ(Zoomed(), !c.runGoesOn) << "the run's end zooms in on the death";
    // Both tower rows count the kill as a win, the last enemy as well as the one before the end.
    if (c.type == GameType::SurvivalTower) {
      EXPECT_EQ(SurvivalTowerGameplayCounters::WIN, 1);
    }
    if (c.type == GameType::Competitive && c.enemyDies) {
      EXPECT_EQ(shown, c.enemyId);
    }
    if (c.event == SpecialGameEventType::Survival) {
      EXPECT_EQ(shown, c.enemyId);
      // The event's next enemy comes in and is its only one.
      EXPECT_EQ(fight->Enemies.size(), c.runGoesOn ? 1 : enemiesBefore);
      // The team has one member both before and after the change, so the size alone would not show
      // a replacement. The current enemy must also be a different fighter.
      if (c.runGoesOn) {
        EXPECT_NE(fight->Enemy.Get(), enemy);
      }
    }
    // Time passes before the result is judged in the rows that expect none, too, so a late request
    // would still be caught.
    StepGameSeconds(1);
    EXPECT_EQ(resultCalls > 0, c.resultScreen);
  }
}

// When the event's next enemy cannot be made, the fight ends with its result
// instead of going on with a dead current enemy.
TEST_F(FighterDeath, TheSurvivalEventEndsWhenItsNextEnemyCannotBeMade) {
  GameManager::CurrentGameType = GameType::SpecialGameEvent;
  GameManager::CurrentSpecialGameEventType = SpecialGameEventType::Survival;
  SpecialGameEventsManager::CurrentSpecialGameEvent_Survival_EnemyId = 5;
  Fighter(-300, false);
  CharacterBase* enemy = Fighter(300, true);
  // No generator of the event's enemies: the next cannot be made.
  for (int i = 0; i < 5; ++i) Fighter(400 + 10.0f * i, true)->HP = 0;
  // The dead extras must not have become the current enemy, or the death below would be that of a
  // bystander.
  ASSERT_EQ(fight->Enemy.Get(), enemy);
  enemy->Die(1, false, false, false);
  EXPECT_TRUE(fight->IsGameFinished);
  // The whole team of 1 + 5 is still there: the list is not emptied for a newcomer that never
  // arrives.
  EXPECT_EQ(fight->Enemies.size(), 6u);
  EXPECT_EQ(Aimed(), enemy);
  StepGameSeconds(1);
  EXPECT_EQ(resultCalls, 1);
}

TEST_F(FighterDeath, TheTowersFallenEnemyLeavesTheTeamAfterItsFade) {
  GameManager::CurrentGameType = GameType::SurvivalTower;
  Fighter(-300, false);
  CharacterBase* enemy = Fighter(300, true);
  Fighter(400, true);
  enemy->Die(1, false, false, false);
  // The battlefield counter drops at the death itself, while the team list keeps the body until
  // its fade is over.
  EXPECT_EQ(SurvivalTowerGameplayCounters::amountOfEnemiesOnBattlefield, 1);
  // Two seconds, then the fade of two more.
  host.StepSeconds(3.9);
  EXPECT_EQ(fight->Enemies.size(), 2u);
  host.StepSeconds(0.3);
  ASSERT_EQ(fight->Enemies.size(), 1u);
  EXPECT_NE(fight->Enemies[0].Get(), enemy);
}

// Starts from a streak of 3, a longest streak of 3, 5 wins and 2 losses. A dead computer raises
// the streak to 4 and takes the record along with it; a dead player sets the streak to 0, leaves
// the record at 3 and adds a loss.
TEST_F(FighterDeath, MultiPlayerKeepsTheStreaksWinsAndLosses) {
  struct Case {
    const char* name;
    bool computerDies;
    int32_t streak, longest, wins, losses;
  };
  const Case cases[] = {
      {"the computer dies", true, 4, 4, 6, 2},
      {"the player dies", false, 0, 3, 5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::RunWideState::Reset();
    GameManager::CurrentGameMode = GameMode::MultiPlayer;
    VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
    save.SetInt(CharacterBase::PvpCurrentWinStreakKey, 3);
    save.SetInt(CharacterBase::PvpLongestWinStreakKey, 3);
    save.SetInt(CharacterBase::PvpWinsKey, 5);
    save.SetInt(CharacterBase::PvpLosesKey, 2);
    CharacterBase* dying = Fighter(0, c.computerDies);
    dying->Die(1, false, false, false);
    // Written with the constants but read back under the literal names, so a renamed key fails
    // here instead of losing the players' saved numbers. The default of -1 makes a missing entry
    // fail as well.
    EXPECT_EQ(save.GetInt("Quenthal_PVP_CurrentWinStreak", -1), c.streak);
    EXPECT_EQ(save.GetInt("Quenthal_PVP_LongestWinStreak", -1), c.longest);
    EXPECT_EQ(save.GetInt("Quenthal_PVP_Wins", -1), c.wins);
    EXPECT_EQ(save.GetInt("Quenthal_PVP_Loses", -1), c.losses);
  }
}

TEST_F(FighterDeath, TheDeathEndsTheFightersNegativeEffectsOnly) {
  CharacterBase* hero = Fighter(-300, false);
  HUDController* hud = hero->ReferencedHUD.Get();
  // Returns a handle rather than a pointer because the death may destroy the effect; a handle can
  // still be tested afterwards, where a raw pointer would dangle.
  auto effect = [&](EnumEffectType sign, EnumEffect kind) {
    auto* e = Engine::GameObject::Create("Effect", hero->GetTransform())->AddComponent<EffectBase>();
    e->EffectType = sign;
    e->Effect = kind;
    hud->AddEffect(e);
    return Engine::Handle<EffectBase>(e);
  };
  effect(EnumEffectType::Negative, EnumEffect::LethalPoison);
  const Engine::Handle<EffectBase> regen = effect(EnumEffectType::Positive, EnumEffect::HPRegen);
  hero->Die(-1, false, false, false);
  // The step gives destroyed effects the time to disappear before the list is read.
  host.Step();
  EXPECT_TRUE(hud->NegativeEffectsList().empty());
  EXPECT_TRUE(regen);
  bool regenListed = false;
  // The regeneration has to survive as an object and also stay listed in the HUD, which are two
  // separate things.
  for (const auto& e : hud->EffectsList) regenListed = regenListed || e.Get() == regen.Get();
  EXPECT_TRUE(regenListed);
}

TEST_F(FighterDeath, WhatTheFightAroundTheDeathIsTold) {
  // A world boss fight's timer stops when a hero dies.
  GameManager::CurrentGameType = GameType::WorldBoss;
  fight->timerInGameplay = Engine::GameObject::Create("Timer")->AddComponent<TimerInGameplay>();
  fight->timerInGameplay->duration = 60;
  // The timer has to be running before the death, or the check that it stopped would pass without
  // anything having stopped it.
  fight->timerInGameplay->StartTimer();
  CharacterBase* hero = Fighter(-300, false);
  CharacterBase* enemy = Fighter(300, true);
  hero->Die(-1, false, false, false);
  EXPECT_FALSE(fight->timerInGameplay->IsRunning());

  // A special event counts its fallen enemies; in a Sumo event the camera
  // shows the winner.
  Engine::RunWideState::Reset();
  GameManager::CurrentGameType = GameType::SpecialGameEvent;
  GameManager::CurrentSpecialGameEventType = SpecialGameEventType::Sumo;
  // The teams are rebuilt for the second half: the earlier enemy becomes the one opponent, and a
  // fresh hero replaces the dead one as Player.
  fight->Enemies = {Engine::Handle<CharacterBase>(enemy)};
  CharacterBase* winner = Fighter(-200, false);
  fight->Player = winner;
  enemy->Die(1, false, false, false);
  EXPECT_EQ(GameManager::CurrentSpecialGameEventScore, 1);
  // Elsewhere the camera aims at the dying fighter. Here the dead one is the enemy, and the target
  // must be the hero still standing.
  EXPECT_EQ(Aimed(), winner);
}

TEST_F(FighterDeath, NobodyDiesInTheCharacterGallery) {
  // With the gallery reported as open, Die returns without effect: full HP, no death animation and
  // a fight that goes on, although this was the sole enemy.
  NeighbourEntry<bool()> gallery(FighterNeighbours::IsCharacterGallery, [] { return true; });
  CharacterBase* enemy = Fighter(300, true);
  enemy->Die(1, false, false, false);
  EXPECT_FLOAT_EQ(enemy->HP, kMaxHP);
  EXPECT_FALSE(enemy->Skeleton->IsWhileDying);
  EXPECT_FALSE(fight->IsGameFinished);
}

TEST_F(FighterDeath, ABigEventKillHealsTheHeroAndRestartsItsImmunity) {
  GameManager::IsBigEvent = true;
  CharacterBase* hero = Fighter(-300, false);
  hero->IS_FORCED_HEAL_AFTER_KILL = true;
  hero->FORCED_HEAL_AFTER_KILL = 0.3f;
  hero->FORCED_IMMUNE_TO_HITS_RECEIVED = 2;
  hero->HP = 500;
  Fighter(300, true)->Die(1, false, false, false);
  // The bonus is a share of the maximum: 500 + 0.3 of 1000 gives 800.
  EXPECT_FLOAT_EQ(hero->HP, 800);
  EXPECT_EQ(hero->FORCED_IMMUNE_TO_HITS_RECEIVED, 0);
  // Capped at the maximum.
  hero->OnEnemyDie(nullptr);
  EXPECT_FLOAT_EQ(hero->HP, kMaxHP);
}

TEST_F(FighterDeath, ADeadlyGroundKillsWithADistanceDeathWhateverTheHP) {
  // A pit beside the floor, its top at the floor's height.
  Engine::GameObject* pit = Engine::GameObject::Create("Pit");
  pit->SetTag("GroundDead");
  // Centred at -120 with a height of 100, the pit reaches up to -70. Its width of 400 spans x from
  // 2800 to 3200, so the enemy at 3000 drops into it.
  pit->GetTransform()->SetPosition({3000, -120, 0});
  pit->AddComponent<Engine::BoxCollider>()->SetSize({400, 100});
  Fighter(-300, false);
  CharacterBase* enemy = Fighter(3000, true);
  enemy->GetTransform()->SetPosition({3000, -40, 0});
  // Nobody strikes the enemy, so HP at or below 0 can only come from touching the pit.
  ASSERT_TRUE(host.RunUntil([&] { return enemy->HP <= 0; }, 120));
  EXPECT_TRUE(enemy->Skeleton->IsWhileDying);
  // The last enemy's death ends the fight, and a death after the end is Die01.
  EXPECT_EQ(enemy->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Die01);
  EXPECT_EQ(Aimed(), enemy);
  // Touching the pit again kills nobody twice.
  const int32_t kills = fight->Player->char_kills;
  // The contact is repeated by hand on the dead body, as a corpse lying in the pit would keep
  // touching it. The kill count must not move.
  enemy->GroundContact(pit);
  EXPECT_EQ(fight->Player->char_kills, kills);
}

TEST_F(FighterDeath, AJumpingFighterLandsOnTheGround) {
  CharacterBase* hero = Fighter(0, false);
  host.StepSeconds(0.5);
  // A deliberately wrong height. It is 5 away from -70 while the check allows 3, so the test
  // passes only if the landing writes the value anew.
  hero->landOnGroundLocalY = -75;
  ASSERT_TRUE(hero->Skeleton->Jump());
  // Waits until the fighter has clearly left the ground; otherwise the next wait could be met
  // before the jump had begun.
  ASSERT_TRUE(host.RunUntil([&] { return hero->Y() > -60; }, 60));
  ASSERT_TRUE(host.RunUntil([&] { return !hero->Skeleton->IsWhileJump; }, 180));
  EXPECT_NEAR(hero->landOnGroundLocalY, -70, 3);
  EXPECT_FALSE(hero->isUpFoot);
}

TEST_F(FighterDeath, StandingOnTheGroundLeavesOnePairOfFootprints) {
  Testing::FootStepTemplateScope footStep;
  auto* prints = Engine::GameObject::Create("FootSteps")->AddComponent<FootStepsManager>();
  CharacterBase* hero = Fighter(0, false);
  // Two seconds of standing mean many frames on the ground, and still one pair is expected:
  // contact that simply continues leaves no further prints.
  host.StepSeconds(2);
  // Placed footprints have left the pool's origin, faded or not.
  int placed = 0;
  // The fighter stands at x 0 as well, so this count relies on each print being placed to one side
  // of its centre.
  for (const auto& print : prints->Pool) placed += print->GetTransform()->Position().x != 0 ? 1 : 0;
  EXPECT_EQ(placed, 2);
  EXPECT_NEAR(hero->landOnGroundLocalY, hero->GetTransform()->LocalPosition().y, 1);
}

TEST_F(FighterDeath, AClimbFastLedgeAboveTheFeetIsNoLanding) {
  GameManager::CurrentGameType = GameType::SpecialGameEvent;
  GameManager::CurrentSpecialGameEventType = SpecialGameEventType::ClimbFast;
  CharacterBase* hero = Fighter(0, false);
  host.StepSeconds(0.5);
  // A marker no landing here could produce, so an unchanged 123 means the contact was ignored.
  hero->landOnGroundLocalY = 123;
  Engine::GameObject* ledge = Engine::GameObject::Create("Ledge");
  ledge->SetTag("Ground");
  // Centred at 0 and 100 high, the ledge has its top at 50, far above a fighter standing near -70.
  // The contact comes from the side or from below and must not count.
  ledge->GetTransform()->SetPosition({0, 0, 0});
  ledge->AddComponent<Engine::BoxCollider>()->SetSize({200, 100});
  hero->GroundContact(ledge);
  EXPECT_FLOAT_EQ(hero->landOnGroundLocalY, 123);
  // Lowered to -110, the top lies at -60 and the same call counts as a landing. The value written
  // is the fighter's own height of about -70, not the ledge's.
  ledge->GetTransform()->SetPosition({0, -110, 0});
  hero->GroundContact(ledge);
  EXPECT_NEAR(hero->landOnGroundLocalY, -70, 5);
}

}  // namespace
