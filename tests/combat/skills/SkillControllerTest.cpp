// What every skill shares: readiness, the start of a use, the cool-down
// tick, the cool-down reduction and the target query by position.

#include "combat/skills/SkillController.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "combat/fight/GameManager.h"
#include "combat/records/CurrentFight.h"
#include "combat/skills/SkillButtonController.h"
#include "engine/core/GameObject.h"
#include "combat/realtime/RealTimeInputController.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/combat/rig/RigFixture.h"
#include "tests/combat/skills/SkillTestKit.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::RigFighter;

// Fixture for the skill base class on a bare rig: one living main fighter, a GameManager and no
// button unless a test adds one. Tests give the rig a skill, set the timer, owner and fight state
// by hand, then play, tick or query it. Mode, game type and the bypass flag are static, so tests
// that depend on them set them for each case.
class SkillBase : public Quenthal::Testing::RigFixture {
 protected:
  SkillBase() {
    host.Step();
    fighter = Make(EnumSkeleton::OrcMale);
    fighter.fighter->IsMainCharacter = true;
    fighter.fighter->HP = 100;
  }

  SkillController* Give(float cooldown) {
    // Puts a Charge skill in slot 0, the slot whose use count the tests read.
    return SkillTestKit::GiveSkill(*fighter.rig, EnumSkillType::Charge, 0, cooldown);
  }

  // Members are built in this order and before the constructor's body, so the remote parameters
  // exist when the GameManager is added, and both exist when the fighter is made.
  Quenthal::Testing::RemoteParametersFake remote;
  GameManager* fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  RigFighter fighter;
};

TEST_F(SkillBase, ReadinessFollowsTheTimerExceptForTheRemotePlayerInRealTime) {
  struct Case {
    const char* name;
    GameMode mode;
    bool ownerIsEnemy, rigInSkill, bypass;
    float timer;
    bool forcedReady;
    bool ready;
  };
  // A skill is ready when its timer is at zero or it is forced ready. Beyond that, a running timer
  // is overlooked only when four things hold together: real-time mode, an enemy owner, the bypass
  // on, and a rig not already in a skill. The last three rows each take away one of them.
  const Case cases[] = {
      {"timer running", GameMode::SinglePlayer, true, false, true, 2, false, false},
      {"timer at zero", GameMode::SinglePlayer, false, false, true, 0, false, true},
      {"forced ready", GameMode::SinglePlayer, false, false, true, 2, true, true},
      {"remote player in real time, bypass on", GameMode::MultiPlayerRealTime, true, false, true, 2, false, true},
      {"remote player in real time, bypass off", GameMode::MultiPlayerRealTime, true, false, false, 2, false, false},
      {"remote player already in a skill", GameMode::MultiPlayerRealTime, true, true, true, 2, false, false},
      {"own fighter in real time", GameMode::MultiPlayerRealTime, false, false, true, 2, false, false},
  };
  // One skill serves all the rows, so each row must set every input that readiness depends on.
  SkillController* skill = Give(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::CurrentGameMode = c.mode;
    RealTimeInputController::UseByPassSkillCDReadyOnAction = c.bypass;
    fighter.fighter->IsEnemy = c.ownerIsEnemy;
    fighter.rig->isWhileSkill = c.rigInSkill;
    skill->Skill_CD_Timer = c.timer;
    skill->IsForcedSkillReady = c.forcedReady;
    EXPECT_EQ(skill->IsSkillReady(), c.ready);
  }
}

TEST_F(SkillBase, AUseStartsTheCoolDownCountsTheSlotAndOnlyThePlayersSideAdvancesTheAchievement) {
  struct Case {
    const char* name;
    bool ownerIsEnemy;
    float timerBefore;
    bool forced, useVO;
    bool played;
    int32_t slotUses;
  };
  // Being forced overrides a running timer. A silent use still plays, cools down and advances the
  // achievement, but leaves the slot's count at 0.
  const Case cases[] = {
      {"player's ready skill", false, 0, false, true, true, 1},
      {"enemy's ready skill", true, 0, false, true, true, 1},
      {"not ready", false, 2, false, true, false, 0},
      {"not ready but forced", false, 2, true, true, true, 1},
      {"silent use", false, 0, false, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<int32_t, int32_t>> advanced;
    NeighbourEntry<void(int32_t, int32_t)> achievements{
        SharedManagerNeighbours::AdvanceAchievement,
        [&](int32_t achievement, int32_t value) { advanced.emplace_back(achievement, value); }};
    SkillController* skill = Give(6);
    skill->UseVO = c.useVO;
    skill->Skill_CD_Timer = c.timerBefore;
    fighter.fighter->IsEnemy = c.ownerIsEnemy;
    // Count serves as a marker that no use would leave here, so a refused use can be told from one
    // that wrote its type.
    fighter.rig->lastUsedSkill = EnumSkillType::Count;
    // Attack and block are switched on first, so that the checks below can show that a use ends
    // both.
    fighter.rig->IsWhileAttack = true;
    fighter.rig->IsWhileBlock = true;
    // The use counts by slot index, so the list needs an entry for slot 0 before the skill is
    // played.
    fighter.rig->SkillsCountList.assign(1, 0);
    RigFighter opponent = Make(EnumSkeleton::OrcMale, 200, !c.ownerIsEnemy);
    const std::vector<Engine::Handle<CharacterBase>> opponents{opponent.fighter};

    skill->PlaySkill(fighter.fighter, opponent.fighter, &opponents, 0, false, true, {}, c.forced);

    EXPECT_EQ(fighter.rig->SkillsCountList[0], c.slotUses);
    // A refused use must leave no trace: the timer keeps its old value, and neither the
    // achievement nor the last used skill changes.
    if (!c.played) {
      EXPECT_FLOAT_EQ(skill->Skill_CD_Timer, c.timerBefore);
      EXPECT_TRUE(advanced.empty());
      EXPECT_EQ(fighter.rig->lastUsedSkill, EnumSkillType::Count);
      continue;
    }
    // The full cool-down of 6 is set afresh. In the forced case it replaces the 2 that was still
    // running and is not added to it.
    EXPECT_FLOAT_EQ(skill->Skill_CD_Timer, 6);
    EXPECT_EQ(fighter.rig->lastUsedSkill, EnumSkillType::Charge);
    EXPECT_FALSE(fighter.rig->IsWhileAttack);
    EXPECT_FALSE(fighter.rig->IsWhileBlock);
    EXPECT_EQ(skill->Opponent.Get(), opponent.fighter);
    ASSERT_EQ(skill->Opponents.size(), 1u);
    if (c.ownerIsEnemy)
      EXPECT_TRUE(advanced.empty());
    else
      EXPECT_EQ(advanced, (std::vector<std::pair<int32_t, int32_t>>{{SharedManagerNeighbours::UseSkillAchievement, 1}}));
  }
}

TEST_F(SkillBase, AMultiUseSkillWithAButtonCoolsDownOnlyEveryMaxCounterthUse) {
  SkillController* withButton = Give(4);
  withButton->useCounter = true;
  withButton->maxCounter = 2;
  // The button has none of its parts here; its presence alone makes the skill count its uses.
  withButton->SetupSkillButton(Engine::GameObject::Create("Button")->AddComponent<SkillButtonController>());
  withButton->PlaySkill(fighter.fighter, nullptr, nullptr, 0, false, true, {}, false);
  EXPECT_TRUE(withButton->IsSkillReady()) << "the first of two uses";
  // Not forced, so this use goes through only because the first one left the skill ready. It is
  // use 2 of 2 and sets the timer to 4.
  withButton->PlaySkill(fighter.fighter, nullptr, nullptr, 0, false, true, {}, false);
  EXPECT_FLOAT_EQ(withButton->Skill_CD_Timer, 4) << "the second use starts the cool-down";

  // A computer opponent has no button: every use cools down.
  SkillController* without = SkillTestKit::GiveSkill(*fighter.rig, EnumSkillType::PowerField, 1, 4);
  without->useCounter = true;
  // Null for both the target and the opponent list is accepted: the use still starts its
  // cool-down.
  without->PlaySkill(fighter.fighter, nullptr, nullptr, 1, false, true, {}, false);
  EXPECT_FLOAT_EQ(without->Skill_CD_Timer, 4);
}

TEST_F(SkillBase, TheCoolDownRunsOnlyForTheActiveFighterOfAStartedFight) {
  struct Case {
    const char* name;
    bool active, started;
    bool runs;
  };
  const Case cases[] = {
      {"active fighter, fight started", true, true, true},
      {"on the bench", false, true, false},
      {"before the fight starts", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkillController* skill = Give(1);
    skill->Skill_CD_Timer = 1;
    fighter.fighter->IsMainCharacter = c.active;
    fight->isGameStarted = c.started;
    // A running timer goes from 1 to about 0.5; a stopped one must stay at exactly 1.
    host.StepSeconds(0.5f);
    if (c.runs)
      EXPECT_NEAR(skill->Skill_CD_Timer, 0.5f, 0.03f);
    else
      EXPECT_FLOAT_EQ(skill->Skill_CD_Timer, 1);
    // 1.1 s in all, more than the cool-down of 1, so a skill still not ready shows that its timer
    // never ran.
    host.StepSeconds(0.6f);
    EXPECT_EQ(skill->IsSkillReady(), c.runs);
  }
}

TEST_F(SkillBase, TheCoolDownReductionAndTheEventsFactors) {
  struct Case {
    const char* name;
    float cooldown, reduction;
    GameType type;
    SpecialGameEventType event;
    bool enemy;
    float expected;
  };
  // Outside the events the result is cooldown * (1 - reduction): 10 * 0.8 = 8. The event rows fit
  // a further factor: Skillsinger 0.3 (10 * 0.8 * 0.3 = 2.4), Sumo 0.5 for the player and 0.425
  // for an enemy (8 * 0.425 = 3.4). Only the events have a floor of 1: 2 * 0.3 = 0.6 becomes 1,
  // while 0.5 outside them stays 0.5.
  const Case cases[] = {
      {"items' reduction", 10, 0.2f, GameType::ArenaBattle, SpecialGameEventType::Sumo, false, 8},
      {"no floor outside the events", 1, 0.5f, GameType::ArenaBattle, SpecialGameEventType::Sumo, false, 0.5f},
      {"Skillsinger", 10, 0.2f, GameType::SpecialGameEvent, SpecialGameEventType::Skillsinger, false, 2.4f},
      {"Skillsinger floor", 2, 0, GameType::SpecialGameEvent, SpecialGameEventType::Skillsinger, false, 1},
      {"Sumo, player", 8, 0, GameType::SpecialGameEvent, SpecialGameEventType::Sumo, false, 4},
      {"Sumo, enemy", 8, 0, GameType::SpecialGameEvent, SpecialGameEventType::Sumo, true, 3.4f},
      {"Sumo floor", 1, 0, GameType::SpecialGameEvent, SpecialGameEventType::Sumo, false, 1},
  };
  SkillController* skill = Give(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::CurrentGameType = c.type;
    GameManager::CurrentSpecialGameEventType = c.event;
    fighter.fighter->IsEnemy = c.enemy;
    fighter.fighter->Passive_Cooldown_Reduction = c.reduction;
    // ApplyItemsStats changes Skill_CD in place, so it is written again for each row; otherwise
    // the factors would pile up from row to row.
    skill->Skill_CD = c.cooldown;
    skill->ApplyItemsStats(fighter.fighter);
    EXPECT_NEAR(skill->Skill_CD, c.expected, 1e-5f);
  }
}

TEST_F(SkillBase, ThePlainSkillTakesItsTemplatesCoolDownAtEveryLevelLessTheReduction) {
  SkillController* skill = Give(0);
  skill->TemplateCD = 10;
  fighter.fighter->Passive_Cooldown_Reduction = 0.2f;
  // The points are optional, so a map must be put in before the loop dereferences it.
  fighter.fighter->SkillsDistributedPoints.emplace();
  for (int32_t level : {-1, 1, 3}) {
    (*fighter.fighter->SkillsDistributedPoints)[EnumSkillType::Charge] = level;
    // Set-up must start from TemplateCD each time, giving 10 * 0.8 = 8 in every round. Starting
    // from the last result would give 8, 6.4 and then 5.12.
    skill->PostSetup(fighter.fighter);
    EXPECT_NEAR(skill->Skill_CD, 8, 1e-5f) << level;
  }
}

TEST_F(SkillBase, TheOpponentNearestToAPointStandsAndFightsAndALaterOneWinsATie) {
  struct Case {
    const char* name;
    // Takes one quality away from the later fighter, which would otherwise win the tie, so the
    // earlier one must be chosen.
    void (*spoil)(CharacterBase& later);
    bool givesList;
    int expected;  // 0 the earlier, 1 the later, 2 the last main opponent
  };
  const Case cases[] = {
      {"a tie", [](CharacterBase&) {}, true, 1},
      {"the later one is dead", [](CharacterBase& b) { b.HP = 0; }, true, 0},
      {"the later one is on the bench", [](CharacterBase& b) { b.IsMainCharacter = false; }, true, 0},
      {"the later one walks in", [](CharacterBase& b) { b.GoIntoScreen = true; }, true, 0},
      {"the later one walks out", [](CharacterBase& b) { b.GoOutOfScreen = true; }, true, 0},
      {"no list from the last use", [](CharacterBase&) {}, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkillController* skill = Give(0);
    // Seen from x = 0, the first two are both 100 away, which makes the tie. The third stands at
    // 500 and is not in the list, so it can be returned only as the fallback.
    RigFighter earlier = Make(EnumSkeleton::OrcMale, -100, true);
    RigFighter later = Make(EnumSkeleton::OrcMale, 100, true);
    RigFighter main = Make(EnumSkeleton::OrcMale, 500, true);
    for (CharacterBase* f : {earlier.fighter, later.fighter, main.fighter}) {
      f->HP = 50;
      f->IsMainCharacter = true;
    }
    // Must come after the loop above, which would overwrite the HP and the main character flag
    // again.
    c.spoil(*later.fighter);
    const std::vector<Engine::Handle<CharacterBase>> list{earlier.fighter, later.fighter};
    // The query takes no list of its own: it works on the opponents and the main target that this
    // call stores. A null list leaves it only the main target.
    skill->BasePlaySkill(fighter.fighter, main.fighter, c.givesList ? &list : nullptr);
    // The point shares the fighters' height, so only the distance along x counts.
    const Engine::Vector2 point{0, earlier.fighter->Position2D().y};
    CharacterBase* expected[] = {earlier.fighter, later.fighter, main.fighter};
    EXPECT_EQ(skill->GetNearestOpponentToPosition(point), expected[c.expected]);
  }
  // Nobody qualifies: the last main opponent.
  SkillController* skill = Give(0);
  RigFighter dead = Make(EnumSkeleton::OrcMale, 10, true);
  RigFighter main = Make(EnumSkeleton::OrcMale, 500, true);
  // The one candidate is 10 away but keeps the HP and flags that Make gave it, which do not
  // qualify. Being nearest is not enough, and the query falls back to the main opponent at 500.
  const std::vector<Engine::Handle<CharacterBase>> list{dead.fighter};
  skill->BasePlaySkill(fighter.fighter, main.fighter, &list);
  EXPECT_EQ(skill->GetNearestOpponentToPosition({0, 0}), main.fighter);
}

}  // namespace
