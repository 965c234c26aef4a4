// Skill use: which slot each button uses, the computer opponent's use by
// slot, the real-time press that only sends its input, the short warning of
// a computer opponent, the handlers' tests and the stop operations. The
// skills are plain ones that record each PlaySkill and StopSkill.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/ai/AIProbabilities.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/FighterNeighbours.h"
#include "config/NeighbourSlot.h"
#include "engine/particles/ParticleSystem.h"
#include "net/realtime/Networking.h"
#include "combat/realtime/RealTimeInputController.h"
#include "tests/combat/rig/RigFixture.h"
#include "tests/combat/skills/SkillTestKit.h"
#include "tests/support/ArenaLevelFake.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RecordingConnection.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::RigFighter;
using Quenthal::Testing::RigFixture;
using S = EnumSkillType;

// Stands in for a rig's real skill: a use is noted and then passed on to the base class, while a
// stop is just counted.
class RecordingSkill : public SkillController {
 public:
  struct Use {
    int32_t skillID = -1;
    bool forced = false;
    bool flipX = false;
    CharacterBase* opponent = nullptr;
    // A count, not the list itself; 0 stands for an empty list as well as for no list at all.
    size_t opponents = 0;
  };
  std::vector<Use> uses;
  int stops = 0;

  void PlaySkill(CharacterBase* parent, CharacterBase* opponent,
                 const std::vector<Engine::Handle<CharacterBase>>* opponents, int32_t skillID, bool flipX, bool world,
                 Callback callback, bool forced) override {
    // Noted before the base class runs, so a use counts as soon as the handler has passed its own
    // test and called PlaySkill, whatever happens afterwards.
    uses.push_back({skillID, forced, flipX, opponent, opponents ? opponents->size() : 0});
    // The base call is kept because the rest of the rig's flow depends on it; the callback is
    // moved, so it must not be used after this line.
    SkillController::PlaySkill(parent, opponent, opponents, skillID, flipX, world, std::move(callback), forced);
  }
  // Does not call the base class: the stop tests ask which skill was reached, not what stopping
  // does to the rig.
  void StopSkill() override { ++stops; }
};

// Builds heroes and computer opponents whose skills are RecordingSkill objects, and offers the two
// readings the tests compare: the slot that was played and the inputs that were sent.
class RigSkillUse : public RigFixture {
 protected:
  // Mode and type are static, so a test that switches to a real-time fight would otherwise hand
  // that on to the next one.
  RigSkillUse() {
    GameManager::CurrentGameMode = GameMode::SinglePlayer;
    GameManager::CurrentGameType = GameType::ArenaBattle;
  }

  // A fighter standing on the floor, settled, with the given skills in
  // slots 0, 1, 2 in that order.
  RigFighter Hero(std::vector<EnumSkillType> slots, EnumClass type = EnumClass::WeaponShield) {
    RigFighter f = Make(EnumSkeleton::HumanMale);
    // Heroes share the HumanMale body, so a test that needs another class sets it here, before the
    // skills are given.
    f.rig->Type = type;
    for (size_t i = 0; i < slots.size(); ++i) Give(f, slots[i], static_cast<int32_t>(i));
    host.Step(2);
    return f;
  }
  // A computer opponent in a story arena fight.
  RigFighter Opponent(std::vector<EnumSkillType> slots) {
    RigFighter f = Hero(std::move(slots));
    // Both flags are needed: a fighter with IsAI alone is the player's own in auto battle and
    // gives no warning.
    f.fighter->IsAI = f.fighter->IsEnemy = true;
    f.fighter->AIValues = std::make_shared<AIProbabilities>();
    // The current delay and its maximum differ on purpose. After a skill has started the delay
    // must read 2.5, and as long as none has it must still read 0.
    f.fighter->AIValues->BetweenSkillsDelay = 0;
    f.fighter->AIValues->BetweenSkillsDelayMax = 2.5f;
    return f;
  }

  // GiveSkill first fills the rig's slot and action lists with a plain skill; then a recording one
  // takes over its entry in the Skills map. The handlers find their skill by type, so the slot
  // stays valid after the swap.
  static RecordingSkill* Give(RigFighter& f, EnumSkillType type, int32_t slot, float cooldown = 0) {
    SkillController* plain = SkillTestKit::GiveSkill(*f.rig, type, slot, cooldown);
    auto* skill = Engine::GameObject::Create("Skill", f.rig->GetTransform())->AddComponent<RecordingSkill>();
    // Copied while the plain skill still exists, since its object is destroyed at the end of this
    // method.
    skill->Owner = plain->Owner;
    skill->SkillType = type;
    skill->Skill_CD = cooldown;
    f.rig->Skills[type] = skill;
    Engine::Object::Destroy(plain->GetGameObject());
    return skill;
  }
  // The static cast holds only for skills put in by Give, and the skill must be carried, because
  // the pointer is dereferenced without a check.
  static RecordingSkill& Of(const RigFighter& f, EnumSkillType type) {
    return *static_cast<RecordingSkill*>(f.rig->SkillOf(type));
  }
  // The slot whose skill was played, -1 for none, -2 for more than one.
  static int32_t PlayedSlot(const RigFighter& f) {
    // Looks through the slots in order. If slots 0 and 1 were both played, the first turns -1 into
    // 0 and the second gives -2, as does one skill played twice.
    int32_t played = -1;
    for (size_t i = 0; i < f.rig->SkillsTypesList.size(); ++i) {
      const auto& uses = Of(f, f.rig->SkillsTypesList[i]).uses;
      if (uses.empty()) continue;
      if (played != -1 || uses.size() > 1) return -2;
      EXPECT_EQ(uses.front().skillID, static_cast<int32_t>(i)) << "the slot is the skill id";
      played = static_cast<int32_t>(i);
    }
    return played;
  }
  // Turned into plain ints so that a whole sequence can be compared, and printed on failure, in
  // the order of sending.
  std::vector<int> SentFlags() const {
    std::vector<int> flags;
    for (const auto& input : room.inputs) flags.push_back(static_cast<int>(input.flags));
    return flags;
  }

  Testing::RemoteParametersFake remote;
  // Keeps the inputs that a local press sends in a real-time fight, where no skill may run yet.
  Testing::RecordingConnection room;
};

// ---- the buttons and the slots ----

TEST_F(RigSkillUse, EachButtonUsesItsSlot) {
  struct Case {
    const char* name;
    std::vector<EnumSkillType> slots;
    int button;
    int32_t slot;
    bool bossControl = false;
  };
  // Button 2 is the uneven one. Three slots give it the middle one. Of two it takes slot 1 for
  // Charge with PowerField, but slot 0 for other pairs such as {PowerField, A_Fury}, unless the
  // event is BossControl. Button 3 takes the last slot: 2, 1 or 0 for three, two or one skills.
  const Case cases[] = {
      {"button 1", {S::Charge, S::PowerField, S::A_Fury}, 1, 0},
      {"button 2, the default pair", {S::Charge, S::PowerField}, 2, 1},
      {"button 2, the second default and a talisman", {S::PowerField, S::A_Fury}, 2, 0},
      {"button 2, three slots", {S::PowerField, S::Heal, S::A_Fury}, 2, 1},
      {"button 2, one slot", {S::A_Fury}, 2, 0},
      {"button 2, two other skills", {S::Earthquake, S::Bash}, 2, 0},
      {"button 2, two other skills in BossControl", {S::Earthquake, S::Bash}, 2, 1, true},
      {"button 3, three slots", {S::Charge, S::PowerField, S::A_Fury}, 3, 2},
      {"button 3, two slots", {S::PowerField, S::A_Fury}, 3, 1},
      {"button 3, one slot", {S::A_Fury}, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.bossControl) {
      GameManager::CurrentGameType = GameType::SpecialGameEvent;
      GameManager::CurrentSpecialGameEventType = SpecialGameEventType::BossControl;
    }
    RigFighter f = Hero(c.slots);
    if (c.button == 1) f.rig->UseSkill1();
    if (c.button == 2) f.rig->UseSkill2();
    if (c.button == 3) f.rig->UseSkill3();
    EXPECT_EQ(PlayedSlot(f), c.slot);
    // Put back after each row, so that the BossControl row does not change the choice for the rows
    // after it.
    GameManager::CurrentGameType = GameType::ArenaBattle;
    GameManager::CurrentSpecialGameEventType = SpecialGameEventType::Count;
    // The fighter is removed and a frame run, so that the next row starts with its own fighter
    // alone.
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step();
  }
  // Forced presses get past more tests than plain ones, so they are the harder check that empty
  // slot lists are never indexed.
  RigFighter none = Hero({});
  none.rig->UseSkill1(true);
  none.rig->UseSkill2(true);
  none.rig->UseSkill3(true);  // nothing to use, and nothing breaks
}

TEST_F(RigSkillUse, SkillsSwitchedOffStopTheButtonsAndOnlyForcedButtonOneGoesOn) {
  RigFighter f = Hero({S::Charge, S::PowerField, S::A_Fury});
  f.fighter->IsSkillsAvailable = false;
  f.rig->UseSkill1();
  // Forcing does not help buttons 2 and 3 while skills are switched off; it does for button 1, as
  // the last press shows.
  f.rig->UseSkill2(true);
  f.rig->UseSkill3(true);
  // The direct call reports the refusal through its result as well as by playing nothing.
  EXPECT_FALSE(f.rig->UseSkillX(0));
  EXPECT_EQ(PlayedSlot(f), -1);
  f.rig->UseSkill1(true);
  EXPECT_EQ(PlayedSlot(f), 0);
}

TEST_F(RigSkillUse, UseSkillXInvokesOnlyAValidSlotUnforced) {
  RigFighter f = Hero({S::Charge, S::PowerField});
  // With two skills the valid ids are 0 and 1, so 2 is the first one past the end. The one valid
  // id comes last, after which exactly slot 1 must have been played.
  const std::pair<int32_t, bool> cases[] = {{-1, false}, {2, false}, {3, false}, {1, true}};
  for (auto [id, used] : cases) EXPECT_EQ(f.rig->UseSkillX(id), used) << id;
  EXPECT_EQ(PlayedSlot(f), 1);
  EXPECT_FALSE(Of(f, S::PowerField).uses.front().forced);
}

// ---- the real-time fight ----

TEST_F(RigSkillUse, InARealTimeFightTheLocalPressOnlySendsItsInput) {
  // Set before the hero is made, so that the whole fight, set-up included, is a real-time one.
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  RigFighter f = Hero({S::Charge, S::PowerField, S::A_Fury});
  // Lets the test press several times in a row as if each earlier input had already made its way
  // back.
  const auto press = [&](int button) {
    RealTimeInputController::isNetworkingInputDirty = false;  // the last one came back
    if (button == 1) f.rig->UseSkill1();
    if (button == 2) f.rig->UseSkill2();
    if (button == 3) f.rig->UseSkill3();
  };
  press(1);
  press(2);
  press(3);
  // Each button has its own bit, 1 << 4, 1 << 5 and 1 << 6, and the inputs arrive in the order of
  // the presses.
  EXPECT_EQ(SentFlags(), (std::vector<int>{16, 32, 64}));
  EXPECT_EQ(PlayedSlot(f), -1);

  // Nothing goes out for a slot that could not be used now.
  Of(f, S::PowerField).Skill_CD_Timer = 3;
  // Button 2 means slot 1 here, and that skill is cooling down, although the other two are ready.
  press(2);
  // Charge itself is ready, so it is the hit that keeps button 1 from sending.
  f.rig->IsWhileHit = true;
  press(1);
  // Still the three inputs from above, as both later presses were held back before the connection.
  EXPECT_EQ(SentFlags().size(), 3u);
}

TEST_F(RigSkillUse, ButtonTwoSendsNothingWhileItsSlotCoolsDownThoughSlotZeroIsReady) {
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  // For this pair button 2 belongs to slot 1, so that slot's cool-down decides; the ready Charge
  // in slot 0 must not let the input through.
  RigFighter f = Hero({S::Charge, S::PowerField});
  Of(f, S::PowerField).Skill_CD_Timer = 3;
  f.rig->UseSkill2();
  EXPECT_TRUE(SentFlags().empty());
  RigFighter one = Hero({S::PowerField});
  Of(one, S::PowerField).Skill_CD_Timer = 3;
  one.rig->UseSkill3();  // one slot: button 3 asks slot 0
  EXPECT_TRUE(SentFlags().empty());
}

TEST_F(RigSkillUse, TheInputThatComesBackRunsTheSlotUnforcedUnderTheDoubleConfirmation) {
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  struct Case {
    const char* name;
    bool remote, doubleCheck, forced;
  };
  // A confirmed input runs as an ordinary use, so the handler's own test still applies. Without
  // the confirmation the forced flag reaches the skill.
  const Case cases[] = {
      {"the local fighter, confirmed", false, true, false},
      {"the local fighter, not confirmed", false, false, true},
      {"the remote fighter, confirmed", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RigFighter f = Hero({S::Charge, S::PowerField});
    f.fighter->IsRealTimePVPEnemy = c.remote;
    // The first argument marks the press as one that came back, the second as confirmed; neither
    // may be sent again, or it would come back once more.
    f.rig->UseSkill2(true, c.doubleCheck);
    EXPECT_TRUE(SentFlags().empty());
    ASSERT_EQ(PlayedSlot(f), 1);
    EXPECT_EQ(Of(f, S::PowerField).uses.front().forced, c.forced);
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step();
  }
  // The remote fighter's own press is its room's input: it runs at once.
  RigFighter remoteFighter = Hero({S::Charge});
  // Set after the hero is made and before the press, since it is read when the button is used: the
  // same unforced press by a local fighter would send an input and play nothing.
  remoteFighter.fighter->IsRealTimePVPEnemy = true;
  remoteFighter.rig->UseSkill1();
  EXPECT_EQ(PlayedSlot(remoteFighter), 0);
  EXPECT_TRUE(SentFlags().empty());
}

// ---- the warning before a computer opponent's skill ----

TEST_F(RigSkillUse, AComputerOpponentWarnsUnlessItIsStrongOrTheFightIsLiveOrAnEvent) {
  struct Case {
    const char* name;
    GameType type;
    int32_t arenaLevel;
    int32_t raidLevel;
    bool warns;
    // Null leaves the parameter out altogether, so those rows run with the default, under which
    // the level limits hold.
    const char* remoteSwitch = nullptr;
    GameMode mode = GameMode::SinglePlayer;
  };
  // The limits are tried on both sides: arena level 119 warns and 120 does not, raid boss 99 warns
  // and 100 does not. With the switch at "false" the same 120 and 100 warn again. The clan fight
  // warns even at 500, so neither limit reaches it.
  const Case cases[] = {
      {"story, level 119", GameType::ArenaBattle, 119, 0, true},
      {"story, level 120", GameType::ArenaBattle, 120, 0, false},
      {"story, level 120, switch off", GameType::ArenaBattle, 120, 0, true, "false"},
      {"raid boss 99", GameType::RaidBoss, 1, 99, true},
      {"raid boss 100", GameType::RaidBoss, 1, 100, false},
      {"raid boss 100, switch off", GameType::RaidBoss, 1, 100, true, "false"},
      {"quick match", GameType::QuickMatch, 1, 0, false},
      {"special event", GameType::SpecialGameEvent, 1, 0, false},
      {"real time", GameType::ArenaBattle, 1, 0, false, nullptr, GameMode::MultiPlayerRealTime},
      {"a clan fight", GameType::ClanFight, 500, 500, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::CurrentGameType = c.type;
    GameManager::CurrentGameMode = c.mode;
    // The fake lives through all the rows, so a row without a value has to erase what an earlier
    // one left.
    if (c.remoteSwitch)
      remote.remote["_GAME_ADDITIONAL_REQUIREMENTS_TO_WARN_BEFORE_SKILL"] = c.remoteSwitch;
    else
      remote.remote.erase("_GAME_ADDITIONAL_REQUIREMENTS_TO_WARN_BEFORE_SKILL");
    // This and the raid level entry live for one row and are gone before the next one sets its
    // own.
    Testing::ArenaLevel arena(c.arenaLevel);
    NeighbourEntry<int32_t()> raid(FighterNeighbours::ClanRaidBossLevel, [&] { return c.raidLevel; });
    RigFighter f = Opponent({S::Charge});
    // In a real-time fight the opponent is the remote player's fighter.
    f.fighter->IsRealTimePVPEnemy = c.mode == GameMode::MultiPlayerRealTime;
    RecordingSkill& charge = Of(f, S::Charge);
    f.rig->UseSkill1();
    // During the warning the skill has not run, the controls are taken away and the opponent's
    // delay is untouched. Nothing has run after 0.36 seconds, and by 0.42 it has, so the warning
    // ends between the two.
    if (c.warns) {
      EXPECT_TRUE(charge.uses.empty());
      EXPECT_EQ(f.rig->CurrentAnimation, EnumSkeletonAnimation::PrepareSkill);
      EXPECT_FALSE(f.fighter->isControlsAvailable);
      EXPECT_FLOAT_EQ(f.fighter->AIValues->BetweenSkillsDelay, 0);
      host.StepSeconds(0.36);
      EXPECT_TRUE(charge.uses.empty());
      host.StepSeconds(0.06);
    } else {
      EXPECT_NE(f.rig->CurrentAnimation, EnumSkeletonAnimation::PrepareSkill);
    }
    // From here both paths must agree: exactly one use and free controls, whether the skill waited
    // for the warning or started at once.
    EXPECT_EQ(charge.uses.size(), 1u);
    EXPECT_TRUE(f.fighter->isControlsAvailable);
    // The opponent's pause before its next skill starts anew.
    EXPECT_FLOAT_EQ(f.fighter->AIValues->BetweenSkillsDelay, 2.5f);
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step();
  }
}

TEST_F(RigSkillUse, ThePlayersOwnFighterNeverWarns) {
  RigFighter f = Hero({S::Charge});
  // The story opponent in the same kind of fight does warn, so the missing IsEnemy is what makes
  // the difference.
  f.fighter->IsAI = true;  // auto battle: computer-driven, but on the player's side
  f.rig->UseSkill1();
  EXPECT_EQ(Of(f, S::Charge).uses.size(), 1u);
  EXPECT_NE(f.rig->CurrentAnimation, EnumSkeletonAnimation::PrepareSkill);
}

TEST_F(RigSkillUse, AWarnedSkillIsDroppedWhenTheRigCannotActAsTheWarningEnds) {
  struct Case {
    const char* name;
    // A plain function pointer, so the functions in the table cannot capture anything and work on
    // the fighter they are given.
    void (*set)(RigFighter&);
  };
  // The jump row asserts inside its function, so a failed jump leaves that function but not the
  // test; the checks below still run.
  const Case cases[] = {
      {"frozen", [](RigFighter& f) { f.fighter->IsWhileFreeze = true; }},
      {"jumping", [](RigFighter& f) { ASSERT_TRUE(f.rig->Jump(true)); }},
      {"charging", [](RigFighter& f) { f.rig->IsWhileCharge = true; }},
      {"dying", [](RigFighter& f) { f.rig->IsWhileDying = true; }},
      {"lying", [](RigFighter& f) { f.rig->SetAnimation(EnumSkeletonAnimation::Lay, true); }},
      {"standing up", [](RigFighter& f) { f.rig->SetAnimation(EnumSkeletonAnimation::Stand, true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RigFighter f = Opponent({S::ElectricField});
    f.rig->UseSkill1();
    // The state changes at 0.36 seconds, still within the warning, and the 0.06 after it passes
    // the end. The press was therefore allowed, and it is the test at the end that drops the
    // skill.
    host.StepSeconds(0.36);
    c.set(f);
    host.StepSeconds(0.06);
    EXPECT_TRUE(Of(f, S::ElectricField).uses.empty());
    EXPECT_TRUE(f.fighter->isControlsAvailable) << "the controls come back all the same";
    // No skill started, so the pause before the next one must not start either: 0 remains and not
    // 2.5.
    EXPECT_FLOAT_EQ(f.fighter->AIValues->BetweenSkillsDelay, 0);
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step();
  }
}

TEST_F(RigSkillUse, AWarnedSkillTakesTheOpponentsAndFacingOfTheMomentItStarts) {
  GameManager* manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  RigFighter first = Make(EnumSkeleton::HumanMale, 300);
  RigFighter second = Make(EnumSkeleton::HumanMale, -300);
  // At the press the manager knows one player. Everything below changes during the warning, so
  // values kept from the press would show up as the first fighter, one opponent and no flip.
  manager->Player = first.fighter;
  manager->Players = {first.fighter};
  RigFighter f = Opponent({S::Charge});
  f.rig->UseSkill1();
  host.StepSeconds(0.2);
  manager->Player = second.fighter;
  manager->Players = {first.fighter, second.fighter};
  f.rig->IsFlipped = true;
  // 0.2 and 0.25 seconds make 0.45, which is past the end of the warning.
  host.StepSeconds(0.25);
  ASSERT_EQ(Of(f, S::Charge).uses.size(), 1u);
  const RecordingSkill::Use& use = Of(f, S::Charge).uses.front();
  EXPECT_EQ(use.opponent, second.fighter);
  EXPECT_EQ(use.opponents, 2u);
  EXPECT_TRUE(use.flipX);
}

// ---- the handlers ----

TEST_F(RigSkillUse, EachHandlerMakesItsOwnTestFirst) {
  struct Case {
    const char* name;
    EnumSkillType type;
    void (*set)(RigFighter&);
    bool forced;
    bool plays;
  };
  const auto jumping = [](RigFighter& f) { f.rig->IsWhileJump = true; };
  const auto hit = [](RigFighter& f) { f.rig->IsWhileHit = true; };
  // The rows show different kinds of test. Nova refuses in the air even when forced; Charge
  // refuses there unless forced; SpearThrow and ShurikenToss ignore the jump and refuse while hit;
  // PowerField and ElectricField play while hit.
  const Case cases[] = {
      {"Nova in the air", S::Nova, jumping, false, false},
      {"Nova in the air, forced", S::Nova, jumping, true, false},
      {"Nova while hit", S::Nova, hit, false, true},
      {"Charge in the air", S::Charge, jumping, false, false},
      {"Charge in the air, forced", S::Charge, jumping, true, true},
      {"SpearThrow while hit", S::SpearThrow, hit, false, false},
      {"SpearThrow while hit, forced", S::SpearThrow, hit, true, true},
      {"SpearThrow in the air", S::SpearThrow, jumping, false, true},
      {"ShurikenToss in the air", S::ShurikenToss, jumping, false, true},
      {"ShurikenToss while hit", S::ShurikenToss, hit, false, false},
      {"ShadowJump in a shadow jump", S::ShadowJump, [](RigFighter& f) { f.rig->IsWhileShadowJump = true; }, false,
       false},
      {"ShadowJump in a shadow jump, forced", S::ShadowJump,
       [](RigFighter& f) { f.rig->IsWhileShadowJump = true; }, true, true},
      {"Stabs in a mage charge", S::Stabs, [](RigFighter& f) { f.rig->IsWhileMageCharge = true; }, false, false},
      {"PowerField while hit", S::PowerField, hit, false, true},
      {"ElectricField while hit", S::ElectricField, hit, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The skill under test is the only one carried, so its handler is called with skill id 0.
    RigFighter f = Hero({c.type});
    c.set(f);
    (f.rig->*SkeletonController::UseSkillHandler(c.type))(c.forced, 0);
    EXPECT_EQ(Of(f, c.type).uses.size(), c.plays ? 1u : 0u);
    if (c.plays) {
      EXPECT_EQ(Of(f, c.type).uses.front().forced, c.forced);
    }
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step();
  }
  // A handler whose skill the rig does not carry does nothing.
  RigFighter bare = Hero({});
  // Forced, so no state test stands in the way and the handler itself has to cope with the missing
  // skill.
  bare.rig->UseSkill_Charge(true, 0);
}

TEST_F(RigSkillUse, TheAirRulesOfWhirldwindAndShadowStrike) {
  struct Case {
    const char* name;
    EnumSkillType type;
    // The exceptions sit in different places: ignoreJump goes to the skill, mythic to the fighter.
    bool ignoreJump, mythic, allowed;
  };
  const Case cases[] = {
      {"Whirldwind", S::Whirldwind, false, false, false},
      {"Whirldwind that ignores the jump", S::Whirldwind, true, false, true},
      {"ShadowStrike", S::ShadowStrike, false, false, false},
      {"ShadowStrike of a mythic fighter", S::ShadowStrike, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RigFighter f = Hero({c.type}, EnumClass::Shinobi);
    Of(f, c.type).IgnoreJumpRestriction = c.ignoreJump;
    f.fighter->isMythic = c.mythic;
    f.rig->IsWhileJump = true;
    // The skill is carried and ready, so CheckSkill depends here on the state test alone and both
    // have to agree.
    EXPECT_EQ(f.rig->CheckIfCanUseSkill(c.type), c.allowed);
    EXPECT_EQ(f.rig->CheckSkill(c.type), c.allowed);
    // The jump is cleared first, so that the refusal below comes from the charge and from nothing
    // else. It also covers the rows that were allowed in the air.
    f.rig->IsWhileJump = false;
    f.rig->IsWhileCharge = true;
    EXPECT_FALSE(f.rig->CheckIfCanUseSkill(c.type)) << "never while charging";
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step();
  }
}

TEST_F(RigSkillUse, CheckSkillAsksForTheSkillAndItsReadiness) {
  RigFighter f = Hero({S::Charge});
  EXPECT_TRUE(f.rig->CheckSkill(S::Charge));
  EXPECT_FALSE(f.rig->CheckSkill(S::PowerField)) << "not carried";
  // CheckIfCanUseSkill looks at the rig's state and not at what it carries; CheckSkill is the one
  // to ask before a skill is used.
  EXPECT_TRUE(f.rig->CheckIfCanUseSkill(S::PowerField)) << "its state test alone passes";
  Of(f, S::Charge).Skill_CD_Timer = 1;
  EXPECT_FALSE(f.rig->CheckSkill(S::Charge));
}

TEST_F(RigSkillUse, WarnedAndDirectFamiliesOfAComputerOpponent) {
  struct Case {
    EnumSkillType type;
    // The two flags are separate because Stabs shows the mark without waiting; one flag for both
    // would not fit it.
    bool warned;
    bool indicator;
  };
  const Case cases[] = {
      {S::ElectricField, true, true},
      {S::Bash, true, true},
      {S::PowerField, false, false},
      {S::ShadowJump, false, false},
      // Stabs starts at once but still shows the coming-skill mark.
      {S::Stabs, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    RigFighter f = Opponent({c.type});
    auto* indicator = Engine::GameObject::Create("Indicator", f.rig->GetTransform());
    auto* particles = indicator->AddComponent<Engine::ParticleSystem>();
    // Stopped and cleared before the press, so that particles found playing later were started by
    // the skill's use.
    particles->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    f.rig->useSkillIndicatorParticle = indicator;
    f.rig->UseSkill1();
    // Read before any time passes: a warned skill has no use yet, a direct one already has its
    // own.
    EXPECT_EQ(Of(f, c.type).uses.size(), c.warned ? 0u : 1u);
    EXPECT_EQ(f.rig->CurrentAnimation == EnumSkeletonAnimation::PrepareSkill, c.warned);
    EXPECT_EQ(particles->IsPlaying(), c.indicator);
    // Past the end of a warning every row must stand at one use, so a direct skill must not be
    // played a second time by a warning that started as well.
    host.StepSeconds(0.45);
    EXPECT_EQ(Of(f, c.type).uses.size(), 1u);
    Engine::Object::Destroy(f.fighter->GetGameObject());
    host.Step();
  }
}

// ---- the stop operations ----

TEST_F(RigSkillUse, EachStopOperationStopsItsOwnSkill) {
  const std::pair<EnumSkillType, void (SkeletonController::*)()> cases[] = {
      {S::Charge, &SkeletonController::StopSkill_StopCharge},
      {S::Whirldwind, &SkeletonController::StopSkill_Whirldwind},
      {S::ShadowStrike, &SkeletonController::StopSkill_ShadowStrike},
      {S::LightStun, &SkeletonController::StopSkill_LightStun},
      {S::PreciseBlow, &SkeletonController::StopSkill_PreciseBlow},
  };
  // Five skills at once, more than there are buttons, so that each stop operation could reach a
  // wrong one.
  RigFighter f = Hero({S::Charge, S::Whirldwind, S::ShadowStrike, S::LightStun, S::PreciseBlow});
  for (auto [type, stop] : cases) {
    (f.rig->*stop)();
    // All five counts are checked after each stop, which catches an operation that stops another
    // skill besides its own.
    for (auto [other, unused] : cases) EXPECT_EQ(Of(f, other).stops, other == type ? 1 : 0) << static_cast<int>(type);
    // Back to zero, so that the next operation is compared with clean counts.
    Of(f, type).stops = 0;
  }
  RigFighter bare = Hero({});
  for (auto [type, stop] : cases) (bare.rig->*stop)();  // nothing carried, nothing stopped
}

}  // namespace
