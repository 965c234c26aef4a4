// The hero's and the opponent's controllers: building from the roster and
// the enemy records (and refusing what is not there), the controls under
// auto battle, the move buttons, the idle timer, the real-time inputs, the
// show-force pose, the raid boss's rage, the opponent's combo timer and the
// fight's buttons following the current hero; and the training dummy.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "combat/ai/FSMSystem.h"
#include "combat/fight/LeftRightButtonsController.h"
#include "combat/fighters/DummyController.h"
#include "combat/fighters/EnemyController.h"
#include "combat/fighters/PlayerController.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIItem.h"
#include "net/realtime/Networking.h"
#include "combat/realtime/RealTimeInputController.h"
#include "tests/combat/fighters/TeamFightFixture.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingConnection.h"

namespace {

using namespace Quenthal;

class FighterControllers : public Testing::TeamFightFixture {
 protected:
  // A missing file is reported and an empty object returned, so the caller goes on to its own
  // checks. ASSERT_TRUE cannot be used here, because it needs a function that returns nothing.
  static Engine::JsonValue EnemyRecord(int32_t id) {
    const std::optional<std::string> text = Engine::Resources::LoadText(EnemyController::EnemyRecordPath(id, true));
    EXPECT_TRUE(text);
    return Json(text.value_or("{}"));
  }
  // A bare opponent object, not yet built.
  EnemyController* NewEnemy() {
    auto* object = Engine::GameObject::Create("Enemy");
    // The rigidbody goes on before the controller, so it is already there when the controller is
    // added. NewHero keeps the same order.
    object->AddComponent<Engine::Rigidbody>();
    return object->AddComponent<EnemyController>();
  }
  PlayerController* NewHero() {
    auto* object = Engine::GameObject::Create("Hero");
    object->AddComponent<Engine::Rigidbody>();
    return object->AddComponent<PlayerController>();
  }
};

TEST_F(FighterControllers, AutoBattleIgnoresAttackJumpAndSkillsButNotTheBlock) {
  struct Case {
    const char* name;
    bool autoBattle;
  };
  for (const Case c : {Case{"auto battle on", true}, Case{"auto battle off", false}}) {
    SCOPED_TRACE(c.name);
    // The flag is static, so each case sets it itself and before its hero is built.
    GameManager::SimulateAI = c.autoBattle;
    PlayerController* hero = NewHero();
    // Heroes and enemies share one record format, so an enemy's record serves to build a hero
    // here.
    ASSERT_TRUE(hero->InitPlayer(EnemyRecord(1), 0, true, false, false, false, false, false, false));
    hero->IsMainCharacter = true;
    host.StepSeconds(0.5);
    SkeletonController* rig = hero->Skeleton.Get();
    ASSERT_NE(rig, nullptr);
    // Further down the first skill's count is read by index, which needs at least one skill.
    ASSERT_FALSE(rig->Skills.empty());

    hero->handleButtonA();
    EXPECT_EQ(hero->isButtonAttackHold, !c.autoBattle);
    // The button is let go and a second passes, so the attack is over and cannot be what keeps the
    // hero from jumping in the next step.
    hero->ButtonARelease();
    host.StepSeconds(1);
    hero->handleButtonB();
    EXPECT_EQ(rig->IsWhileJump, !c.autoBattle);
    host.StepSeconds(1.5);
    const int32_t usedBefore = rig->SkillsCountList[0];
    hero->handleButtonSkill1();
    // The count is compared with the one before the press, because only the change matters and not
    // where it started.
    EXPECT_EQ(rig->SkillsCountList[0] > usedBefore, !c.autoBattle);
    hero->handleButtonC();
    // Blocking works in both cases: the player may still defend while the computer attacks.
    EXPECT_TRUE(hero->isButtonBlockHold);
    hero->handleButtonCRelease();
    EXPECT_FALSE(hero->isButtonBlockHold);
    // The old hero is gone before the next case builds its own, so two heroes never stand in the
    // fight together.
    Engine::Object::Destroy(hero->GetGameObject());
    host.Step();
  }
}

TEST_F(FighterControllers, AHeldBlockIsRenewedEveryFrame) {
  PlayerController* hero = Fighter<PlayerController>(-300, false);
  host.StepSeconds(0.5);
  hero->handleButtonC();
  host.Step();
  EXPECT_TRUE(hero->Skeleton->IsWhileBlock);
  // The rig drops the block while the button is still held. The hero has to raise it again in the
  // next frame, since the held button decides and not the rig's state.
  hero->Skeleton->ReleaseBlock();
  host.Step();
  EXPECT_TRUE(hero->Skeleton->IsWhileBlock);
  hero->handleButtonCRelease();
  host.Step();
  EXPECT_FALSE(hero->Skeleton->IsWhileBlock);
}

TEST_F(FighterControllers, TheMoveButtonsWalkTheHeroAndAMissingWidgetIsSkipped) {
  PlayerController* without = Fighter<PlayerController>(-300, false);
  host.StepSeconds(0.5);
  const float before = without->X();
  host.StepSeconds(0.5);
  // This hero has no move buttons assigned. He must run through his frames without them, and not
  // drift either.
  EXPECT_FLOAT_EQ(without->X(), before);

  PlayerController* hero = Fighter<PlayerController>(0, false);
  hero->Stats->baseMovementSpeed = 10;
  auto* buttons = Engine::GameObject::Create("Buttons")->AddComponent<LeftRightButtonsController>();
  hero->LeftRightButtons = buttons;
  host.StepSeconds(0.5);
  // Held on the right arrow (the buttons' own frames follow no finger here).
  buttons->isDown = true;
  buttons->IsRight = true;
  host.StepSeconds(0.5);
  EXPECT_TRUE(hero->isRunning);
  EXPECT_GT(hero->X(), 10);
  // Letting go clears the held state, and the next frame has to take the hero out of his run and
  // out of walking backward.
  buttons->releaseButtons();
  host.Step();
  EXPECT_FALSE(hero->isRunning);
  EXPECT_FALSE(hero->Skeleton->IsGoingBackward);
  const float stopped = hero->X();
  host.StepSeconds(0.3);
  // One unit of tolerance lets the body settle after the stop; at full speed it would go further
  // in 0.3 s.
  EXPECT_NEAR(hero->X(), stopped, 1);
}

TEST_F(FighterControllers, TwoIdleSecondsTurnAutoBattleOnAndSwitchingItOffStartsAgain) {
  PlayerController* hero = Fighter<PlayerController>(-300, false);
  // The status is updated by hand after each frame, and seconds are turned into frames at 60 a
  // second. Adding 0.5 rounds to the nearest frame, so 1.9 s is 114 frames even if the product
  // comes out slightly below.
  auto idleFor = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
      host.Step();
      hero->UpdateAutoBattleStatus();
    }
  };
  idleFor(1.9f);
  EXPECT_FALSE(GameManager::SimulateAI);
  // A held attack button keeps the timer still.
  hero->isButtonAttackHold = true;
  idleFor(0.5f);
  EXPECT_FALSE(GameManager::SimulateAI);
  hero->isButtonAttackHold = false;
  idleFor(0.2f);
  // The timer was held and not reset: 1.9 s before the press and 0.2 s after it make 2.1 s.
  // Starting again from 0 would leave it at 0.2 s and auto battle off.
  EXPECT_TRUE(GameManager::SimulateAI);

  fight->TurnOffAutoBattle();
  // Without this reset the old time, already past two seconds, would switch auto battle on again
  // in the next frame.
  EXPECT_FLOAT_EQ(hero->timerToStartAutobattle, 0);
  idleFor(1.5f);
  EXPECT_FALSE(GameManager::SimulateAI);
}

TEST_F(FighterControllers, EnemiesLoadTheirRecordsByNumber) {
  struct Case {
    int32_t id;
    bool mainLevel;
    const char* path;
    const char* name;
  };
  // The number is filled up to four digits. The same enemy has a second record with another name
  // outside the main level, and its path differs only in the prefix of the file name.
  const Case cases[] = {
      {5, true, "JSONs/Enemies/json_enemy_0005", "Ashkar the Burning"},
      {5, false, "JSONs/Enemies/_extra_json_enemy_0005", "Ashkar Reborn"},
      {1, true, "JSONs/Enemies/json_enemy_0001", "Grukk the Scout"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(EnemyController::EnemyRecordPath(c.id, c.mainLevel), c.path);
    EnemyController* enemy = NewEnemy();
    ASSERT_TRUE(enemy->InitEnemy(c.id, true, c.mainLevel, true, false));
    EXPECT_EQ(enemy->Name, c.name);
    EXPECT_EQ(enemy->GetEnemyID(), c.id);
    EXPECT_EQ(enemy->isMainLevel, c.mainLevel);
    EXPECT_TRUE(enemy->IsEnemy);
    ASSERT_NE(enemy->Skeleton.Get(), nullptr);
    // Until the computer opponent comes, its machine stands in Idle.
    ASSERT_TRUE(enemy->FSMController);
    EXPECT_EQ(enemy->FSMController->CurrentStateID(), StateID::Idle);
  }
}

TEST_F(FighterControllers, AMissingOrMalformedRecordIsRefusedAndTheFighterLeftUnbuilt) {
  struct Case {
    const char* name;
    // Lambdas that capture nothing turn into plain function pointers, so each case can call a
    // different overload on the one fighter it needs and ignore the other.
    bool (*init)(EnemyController&, PlayerController&);
    const char* log;
  };
  const Case cases[] = {
      {"no such enemy", [](EnemyController& e, PlayerController&) { return e.InitEnemy(9999, true, true, true, true); },
       "no enemy record \"JSONs/Enemies/json_enemy_9999\""},
      {"an enemy text that is no object",
       [](EnemyController& e, PlayerController&) { return e.InitEnemy(std::string("[1,2]"), true, true, true); },
       "is not a JSON object"},
      {"an enemy text that is no JSON",
       [](EnemyController& e, PlayerController&) { return e.InitEnemy(std::string("{oops"), true, true, true); },
       "is not a JSON object"},
      {"an enemy record that is no object",
       [](EnemyController& e, PlayerController&) {
         return e.InitEnemy(Engine::JsonValue(3), true, true, false, true);
       },
       "is not a JSON object"},
      {"a hero id in neither roster",
       [](EnemyController&, PlayerController& p) { return p.InitPlayer(77, true); },
       "no hero 77 in the roster save or the default roster"},
      {"a hero record that is no object",
       [](EnemyController&, PlayerController& p) {
         return p.InitPlayer(Engine::JsonValue("x"), 3, true, false, true, false, true, false, false);
       },
       "is not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case keeps a message of an earlier one from satisfying the check.
    Testing::LogCapture log;
    EnemyController* enemy = NewEnemy();
    PlayerController* hero = NewHero();
    EXPECT_FALSE(c.init(*enemy, *hero));
    EXPECT_TRUE(log.Contains(c.log));
    // A refusal has to come before anything is built. Rig and stats are both checked, so a fighter
    // that was half set up would be noticed.
    EXPECT_FALSE(enemy->Skeleton);
    EXPECT_FALSE(hero->Skeleton);
    EXPECT_FALSE(enemy->Stats);
    EXPECT_FALSE(hero->Stats);
  }
}

TEST_F(FighterControllers, AHeroFromTheDefaultRosterWhenTheSaveHasNone) {
  PlayerController* hero = NewHero();
  ASSERT_TRUE(hero->InitPlayer(1, false));
  // The fixture offers no saved hero 1, so the name and class come from the default roster, and
  // the state machine is still set up, standing in Idle.
  EXPECT_EQ(hero->Name, "Archer");
  EXPECT_EQ(hero->Skeleton->Type, EnumClass::Archer);
  ASSERT_TRUE(hero->FSMController);
  EXPECT_EQ(hero->FSMController->CurrentStateID(), StateID::Idle);
}

TEST_F(FighterControllers, AForcedRecordGivesNoBossNoAdditionalEnemyAndNoRaidBoss) {
  struct Case {
    const char* name;
    bool forcedArgument;
    bool forcedByTheFight;
    bool asRecorded;
  };
  const Case cases[] = {
      {"the record as the fight's own", false, false, true},
      {"forced by the caller", true, false, false},
      {"forced by the fight", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The forced record of an earlier case would still be set without this reset. It has to come
    // first, since the lines below put the raid settings in again.
    Engine::RunWideState::Reset();
    GameManager::CurrentGameType = GameType::RaidBoss;
    GameManager::bossRaidHPPercent = 1;
    // It is enough that the fight holds a forced record. The enemy is still built from record 4,
    // and number 2 is given to nobody here.
    if (c.forcedByTheFight) GameManager::ForcedEnemyJSON = EnemyRecord(2);
    // The list starts empty, so its size tells whether the enemy brought another one along.
    fight->Enemies.clear();
    EnemyController* enemy = NewEnemy();
    ASSERT_TRUE(enemy->InitEnemy(EnemyRecord(4), true, true, c.forcedArgument, false));
    EXPECT_EQ(enemy->IS_FORCED_MAX_HP, c.asRecorded);
    EXPECT_EQ(enemy->isRaidBoss, c.asRecorded);
    // Enemy 4 brings enemy 1 along.
    ASSERT_EQ(fight->Enemies.size(), c.asRecorded ? 1u : 0u);
    if (c.asRecorded) {
      CharacterBase* additional = fight->Enemies[0].Get();
      EXPECT_EQ(additional->Name, "Grukk the Scout");
      // The additional enemy stands further right than the one that brought it, so the two do not
      // start on the same spot.
      EXPECT_GT(additional->X(), enemy->X());
    }
  }
}

TEST_F(FighterControllers, TheNetworkedModesAndWorldBossesGetTheIdleMachineEvenWithTheAI) {
  const GameMode modes[] = {GameMode::MultiPlayerRealTime, GameMode::MultiPlayerAppleTV, GameMode::SinglePlayer};
  for (const GameMode mode : modes) {
    Engine::RunWideState::Reset();
    GameManager::CurrentGameMode = mode;
    // The last mode is an ordinary single player fight and gets the idle machine because of the
    // world boss type alone; the first two get it by their mode.
    if (mode == GameMode::SinglePlayer) GameManager::CurrentGameType = GameType::WorldBoss;
    EnemyController* enemy = NewEnemy();
    ASSERT_TRUE(enemy->InitEnemy(EnemyRecord(3), true, true, false, false));
    ASSERT_TRUE(enemy->FSMController);
    EXPECT_EQ(enemy->FSMController->CurrentStateID(), StateID::Idle);
    // The values for the computer opponent are still loaded, even though the machine that is
    // running does not go beyond Idle at the start.
    ASSERT_TRUE(enemy->AIValues);
  }
}

TEST_F(FighterControllers, TheRaidBossGrowsAngrierByItsTiers) {
  struct Case {
    // These three are written into the boss to start it close to a step, so a tier that begins
    // after 40 s does not need 40 s of frames.
    const char* name;
    float fullTimeBefore;
    float timerBefore;
    float multiplierBefore;
    float seconds;
    float multiplierAfter;
  };
  // A step comes every 2.5 s and its size depends on the full time: 0.25 at first, 0.5 after 20 s
  // and 1 after 40 s. In the third case 2.49 + 0.05 = 2.54 passes the mark, so 3 becomes 3.5. The
  // multiplier stops at 1000, however long the fight goes on.
  const Case cases[] = {
      {"not before 2.5 s", 0, 0, 1, 2.4f, 1},
      {"the first step at 2.5 s", 0, 0, 1, 2.55f, 1.25f},
      {"after 20 s", 21, 2.49f, 3, 0.05f, 3.5f},
      {"after 40 s", 41, 2.49f, 3, 0.05f, 4},
      {"not past 1000", 100, 2.49f, 1000, 0.05f, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fight->isGameStarted = true;
    EnemyController* boss = Fighter<EnemyController>(300, true);
    host.Step();
    // Being a raid boss is switched on by hand, because this fighter does not come from a raid's
    // record.
    boss->isRaidBoss = true;
    boss->increaseDamageTimerFull = c.fullTimeBefore;
    boss->increaseDamageTimer = c.timerBefore;
    boss->BossRaidDamageMultiplier = c.multiplierBefore;
    host.StepSeconds(c.seconds);
    EXPECT_FLOAT_EQ(boss->BossRaidDamageMultiplier, c.multiplierAfter);
    Engine::Object::Destroy(boss->GetGameObject());
    host.Step();
  }
  // Rage counts only once the fight has started.
  fight->isGameStarted = false;
  EnemyController* waiting = Fighter<EnemyController>(300, true);
  waiting->isRaidBoss = true;
  host.StepSeconds(3);
  EXPECT_FLOAT_EQ(waiting->BossRaidDamageMultiplier, 1);
  // After 3 s a running clock would have passed its first step. The full time must stand still as
  // well, or the waiting would count toward the higher tiers.
  EXPECT_FLOAT_EQ(waiting->increaseDamageTimerFull, 0);
}

TEST_F(FighterControllers, TheOpponentsComboEndsASecondAfterItsLastHit) {
  EnemyController* enemy = Fighter<EnemyController>(300, true);
  host.Step();
  enemy->isWhileReceivingComboChain = true;
  // The chain is started by hand with no time passed. It still holds at 0.9 s and is over at 1.1
  // s, on either side of the one second limit.
  enemy->timeSinceLastHit = 0;
  host.StepSeconds(0.9);
  EXPECT_TRUE(enemy->isWhileReceivingComboChain);
  host.StepSeconds(0.2);
  EXPECT_FALSE(enemy->isWhileReceivingComboChain);
}

TEST_F(FighterControllers, TheRealTimeLayerRunsOneActionPerInput) {
  // The mode has to be set before the fighters are made, since the handler for network input is
  // added as they start.
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  PlayerController* hero = Fighter<PlayerController>(-300, false);
  EnemyController* remote = Fighter<EnemyController>(300, true);
  host.StepSeconds(0.5);
  // Two fighters are on the stage but there is one handler, which passes each input to the right
  // one. A second handler would run every input twice.
  ASSERT_EQ(Networking::executeInput.Count(), 1u);
  EXPECT_FLOAT_EQ(Networking::maxInputDelay, 0.2f);
  Testing::RecordingConnection room;
  const std::shared_ptr<IPlayer> me = room.GetPlayer(1);
  const std::shared_ptr<IPlayer> other = room.AddPlayer(2);

  struct Case {
    const char* name;
    CharacterInputFlags flags;
    bool jumps;
  };
  // When a jump and a skill arrive in one input the jump gives way. The attack, the empty input
  // and the roll must not lift the hero off the ground either.
  const Case cases[] = {
      {"a jump", CharacterInputFlags::Jump, true},
      {"a jump and a skill at once", CharacterInputFlags::Jump | CharacterInputFlags::Skill1, false},
      {"the attack", CharacterInputFlags::Attack, false},
      {"none", CharacterInputFlags::NONE, false},
      // A roll is a second press: nothing to roll on the ground.
      {"a roll to the left on the ground", CharacterInputFlags::JumpRollL, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterGameInput input;
    input.flags = c.flags;
    // The flag is raised before every input, so finding it lowered afterwards shows that this very
    // input has done it.
    RealTimeInputController::isNetworkingInputDirty = true;
    Networking::executeInput.Raise(*me, input);
    EXPECT_FALSE(RealTimeInputController::isNetworkingInputDirty);
    EXPECT_EQ(hero->Skeleton->IsWhileJump, c.jumps);
    EXPECT_FALSE(remote->Skeleton->IsWhileJump);
    // Two seconds let the action end, so a jump from one case is not mistaken for a result of the
    // next.
    host.StepSeconds(2);
  }
  // The other player's input moves the opponent.
  CharacterGameInput jump;
  jump.flags = CharacterInputFlags::Jump;
  RealTimeInputController::isNetworkingInputDirty = true;
  Networking::executeInput.Raise(*other, jump);
  // Only the player's own input lowers the flag; one from the other player moves the opponent and
  // leaves it raised.
  EXPECT_TRUE(RealTimeInputController::isNetworkingInputDirty);
  EXPECT_TRUE(remote->Skeleton->IsWhileJump);

  Engine::Object::Destroy(hero->GetGameObject());
  host.Step();
  // The hero takes the handler away when he is destroyed. The event is static and would otherwise
  // go on calling into an object that no longer exists.
  EXPECT_EQ(Networking::executeInput.Count(), 0u);
}

TEST_F(FighterControllers, TheShowForcePoseEndsInIdleOrInTheLobbyIdle) {
  PlayerController* hero = Fighter<PlayerController>(-300, false);
  host.StepSeconds(0.5);
  hero->PlayShowForceAnimation(false);
  EXPECT_TRUE(hero->isShowForceAnimation);
  EXPECT_FALSE(hero->Skeleton->randomStartAnimation);
  EXPECT_EQ(hero->Skeleton->CurrentAnimation, EnumSkeletonAnimation::ShowForce01);
  // The pose ends by itself when its animation is over. The limit of 600 frames makes the test
  // fail and not hang if that never happens.
  ASSERT_TRUE(host.RunUntil([&] { return !hero->isShowForceAnimation; }, 600));
  EXPECT_EQ(hero->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Idle);

  hero->PlayShowForceAnimationInLobby();
  ASSERT_TRUE(host.RunUntil([&] { return !hero->isShowForceAnimation; }, 600));
  // In the lobby the idle animation is checked a quarter of a second after the pose has ended,
  // which gives the change time to happen.
  host.StepSeconds(0.25);
  EXPECT_EQ(hero->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Idle_LobbyBase);
}

TEST_F(FighterControllers, TheFightsButtonsFollowTheCurrentHero) {
  PlayerController* first = Fighter<PlayerController>(-300, false);
  PlayerController* second = Fighter<PlayerController>(-350, false);
  // The buttons have to be in place before a current hero is chosen, because that is when they are
  // connected to him.
  fight->AttackButton = Engine::GameObject::Create("Attack")->AddComponent<Engine::UIItem>();
  fight->JumpButton = Engine::GameObject::Create("Jump")->AddComponent<Engine::UIItem>();
  host.StepSeconds(0.5);
  fight->SetAsCurrentPlayer(0);
  // Raising the events directly stands for a press and a release, so no touch has to be placed
  // over the button.
  fight->AttackButton->OnDown.Raise();
  EXPECT_TRUE(first->isButtonAttackHold);
  fight->AttackButton->OnRelease.Raise();
  EXPECT_FALSE(first->isButtonAttackHold);

  fight->SetAsCurrentPlayer(1);
  EXPECT_EQ(fight->Player.Get(), second);
  // A reserve acts once its walk-in is over.
  second->GoIntoScreen = false;
  second->isControlsAvailable = true;
  fight->AttackButton->OnDown.Raise();
  fight->JumpButton->OnDown.Raise();
  EXPECT_FALSE(first->isButtonAttackHold);
  EXPECT_TRUE(second->isButtonAttackHold);
  EXPECT_FALSE(first->Skeleton->IsWhileJump);
  EXPECT_TRUE(second->Skeleton->IsWhileJump);
  // Changing the hero replaces the handler and does not add another; with two of them the first
  // hero would attack along with the second.
  EXPECT_EQ(fight->AttackButton->OnDown.Count(), 1u);
}

TEST_F(FighterControllers, TheDummyPlaysItsClipsByName) {
  auto* object = Engine::GameObject::Create("Dummy");
  auto* dummy = object->AddComponent<DummyController>();
  // The animation player sits on a child object, and the dummy has to find it there.
  auto* player = Engine::GameObject::Create("Body", object->GetTransform())->AddComponent<Engine::Animation>();
  player->AddClip(Engine::AnimationClip::Create("Idle", 1, Engine::WrapMode::Loop), "Idle");
  // Clips are found by the names of the enum's values, so these names have to match them exactly.
  player->AddClip(Engine::AnimationClip::Create("Hit", 0.4f), "Hit");
  host.Step();

  dummy->SetAnimation(EnumDummyAnimation::Hit, false, true, 0, 0.5f, true, Engine::PlayMode::StopAll, true, 2, 0);
  EXPECT_EQ(dummy->CurrentAnimation, EnumDummyAnimation::Hit);
  // Besides the clip itself the checks cover its layer and its speed, the 2 near the end of the
  // call.
  EXPECT_TRUE(player->IsPlaying("Hit"));
  EXPECT_EQ(player->GetState("Hit")->Layer(), 1);
  EXPECT_FLOAT_EQ(player->GetState("Hit")->Speed(), 2);

  // All three are changed first, so going back to idle has something to undo: the hit ends, the
  // dummy can be hurt again and the damage factor returns to 1.
  dummy->IsWhileHit = true;
  dummy->isVulnerable = false;
  dummy->ReceivedDamageFactor = 0.5f;
  dummy->Idle(true);
  // At double speed the hit of 0.4 s takes 0.2 s, so it is long over by now and the looping idle
  // clip is what plays.
  host.StepSeconds(0.6);
  EXPECT_FALSE(dummy->IsWhileHit);
  EXPECT_TRUE(dummy->IsVulnerable());
  EXPECT_FLOAT_EQ(dummy->ReceivedDamageFactor, 1);
  EXPECT_EQ(dummy->CurrentAnimation, EnumDummyAnimation::Idle);
  EXPECT_TRUE(player->IsPlaying("Idle"));
  dummy->IsWhileCharge = true;
  // A charge protects the dummy even though isVulnerable was just restored, so callers should ask
  // the method and not read the field.
  EXPECT_FALSE(dummy->IsVulnerable());
}

// The roster save read through the cloud container, with the game's own
// resources for the rigs and the default roster.
class HeroFromTheRosterSave : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    // The root is noted before the base fixture and the core start, and set again after them, so
    // rigs and rosters load from the game's resources whatever the setup did to the root.
    const std::filesystem::path shipped = Engine::Resources::Root();
    CloudSaveFixture::SetUp();
    StartCore();
    Engine::Resources::SetRoot(shipped);
  }
};

TEST_F(HeroFromTheRosterSave, TheSavedRecordWinsAndTheDefaultRosterFillsIn) {
  const std::string archer = Engine::Resources::LoadText(EnemyController::EnemyRecordPath(2, true)).value_or("{}");
  Engine::JsonValue saved = Engine::JsonReader::Parse(archer).value;
  std::string roster = saved.ToJson();
  // The entry for hero 1 is an enemy's record with an ID put in right after its opening brace. It
  // stands second in the list, behind a hero 7 whose ID is text, so the search has to pass one
  // entry and cope with both ways of writing the number.
  roster = R"([{"ID":"7","Skeleton":"0"},)" + roster.insert(1, R"("ID":1,)") + "]";
  VARNSaveLoadManager::Instance().SetStringFromCore(std::string(VARNConstants::Quenthal_Save_AllCharacters), roster);

  auto hero = [] {
    auto* object = Engine::GameObject::Create("Hero");
    object->AddComponent<Engine::Rigidbody>();
    return object->AddComponent<PlayerController>();
  };
  PlayerController* fromSave = hero();
  ASSERT_TRUE(fromSave->InitPlayer(1, false));
  // The default roster has an Archer under the same number, so this name can only come from the
  // save.
  EXPECT_EQ(fromSave->Name, "Veyra Shadeblade");
  // The fighter is a hero by the way he was built, even though his record was written for an
  // enemy.
  EXPECT_FALSE(fromSave->IsEnemy);
  // Not in the save: the default roster's warrior.
  PlayerController* fromDefault = hero();
  ASSERT_TRUE(fromDefault->InitPlayer(0, false));
  EXPECT_EQ(fromDefault->Name, "Warrior");
}

}  // namespace
