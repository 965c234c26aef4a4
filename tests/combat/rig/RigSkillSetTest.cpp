// The rig's skill set: which skills a fighter's points make, in which slots,
// the class's default skills without points, the skills' clips and the
// cool-down operations over the whole set.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "combat/fight/GameManager.h"
#include "combat/records/CurrentFight.h"
#include "combat/skills/SkillController.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/SkillsFactory.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "tests/combat/rig/RigFixture.h"
#include "tests/support/RemoteParametersFake.h"

namespace {

using namespace Quenthal;
using Quenthal::Testing::RigFighter;
using Points = std::map<EnumSkillType, int32_t>;
using Slots = std::vector<std::pair<EnumSkillType, int32_t>>;

// Works on the set PostSetup builds from a fighter's distributed points. The default-skills rule
// reads a remote parameter, so the fixture owns a fake for it.
class RigSkillSet : public Quenthal::Testing::RigFixture {
 protected:
  // Runs after every test, so that templates a test registers itself, as the last one does, are
  // not carried into the next.
  ~RigSkillSet() override { SkillTemplates::Unregister(); }

  // Stops before PostSetup, which each test calls itself, so that modes, switches or the fighter's
  // own values can still be changed first.
  RigFighter Fighter(const Points& points, bool enemy = false) {
    RigFighter f = Make(EnumSkeleton::OrcMale, 0, enemy);
    f.fighter->SkillsDistributedPoints = points;
    return f;
  }
  // The slots in order, each with the fighter's level of its skill.
  static Slots SlotsOf(const RigFighter& f) {
    Slots slots;
    // Reading with at() throws for a slotted skill that has no entry in the points. A default
    // skill must therefore get its -1 written into the fighter's points too: with the points {}
    // the slots still have to read as {Charge, -1}, {PowerField, -1}.
    for (EnumSkillType type : f.rig->SkillsTypesList) slots.emplace_back(type, f.fighter->SkillsDistributedPoints->at(type));
    return slots;
  }
  void SwitchDefaults(bool on) { remote.remote["_GAME_ENABLE_SKILL_LEVEL_0_WHEN_NO_SKILLS_USED"] = on ? "true" : "false"; }

  Quenthal::Testing::RemoteParametersFake remote;
};

TEST_F(RigSkillSet, TheSlotsFollowThePointsAndTheClassDefaultsJoinAtMinusOneWhereTheRuleHolds) {
  using T = EnumSkillType;
  struct Case {
    const char* name;
    bool enemy, defaultsSwitch;
    GameMode mode;
    GameType type;
    // The arena rows carry Sumo as a mere filler; the one row that is a special event uses
    // BossControl.
    SpecialGameEventType event;
    Points points;
    Slots expected;
  };
  const GameMode single = GameMode::SinglePlayer, realTime = GameMode::MultiPlayerRealTime;
  const GameType arena = GameType::ArenaBattle, special = GameType::SpecialGameEvent;
  const SpecialGameEventType sumo = SpecialGameEventType::Sumo, boss = SpecialGameEventType::BossControl;
  // The expected slots run in order without gaps. With the switch off, {Charge 0, PowerField 2}
  // leaves PowerField in slot 0. With it on, {Charge 3, PowerField 0, A_Earthquake 1} keeps Charge
  // at 3, adds PowerField at -1 and so puts the talisman in slot 2.
  const Case cases[] = {
      {"hero, no points, switch on", false, true, single, arena, sumo, {{T::Charge, 0}, {T::PowerField, 0}},
       {{T::Charge, -1}, {T::PowerField, -1}}},
      {"hero, no points, switch off", false, false, single, arena, sumo, {{T::Charge, 0}, {T::PowerField, 0}}, {}},
      {"hero, points only in the second, switch off", false, false, single, arena, sumo,
       {{T::Charge, 0}, {T::PowerField, 2}}, {{T::PowerField, 2}}},
      {"hero without a points table entry", false, true, single, arena, sumo, {}, {{T::Charge, -1}, {T::PowerField, -1}}},
      {"hero keeps its points and its talisman in slot 2", false, true, single, arena, sumo,
       {{T::Charge, 3}, {T::PowerField, 0}, {T::A_Earthquake, 1}},
       {{T::Charge, 3}, {T::PowerField, -1}, {T::A_Earthquake, 1}}},
      {"story opponent", true, true, single, arena, sumo, {{T::Charge, 0}, {T::PowerField, 0}, {T::Earthquake, 2}},
       {{T::Earthquake, 2}}},
      {"real-time opponent", true, true, realTime, arena, sumo, {{T::Charge, 0}, {T::PowerField, 0}},
       {{T::Charge, -1}, {T::PowerField, -1}}},
      {"BossControl event", false, true, single, special, boss, {{T::Charge, 0}, {T::PowerField, 0}}, {}},
      {"passive and bonus types make no slot", false, false, single, arena, sumo,
       {{T::IncreasedHealth, 5}, {T::CooldownReduction, 3}, {T::E_HP, 1}, {T::Bash, 1}}, {{T::Bash, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SwitchDefaults(c.defaultsSwitch);
    // These three are static and outlive a row, so each row sets all of them, and does so before
    // PostSetup, whose result depends on them.
    GameManager::CurrentGameMode = c.mode;
    GameManager::CurrentGameType = c.type;
    GameManager::CurrentSpecialGameEventType = c.event;
    RigFighter f = Fighter(c.points, c.enemy);
    f.rig->PostSetup();
    EXPECT_EQ(SlotsOf(f), c.expected);
    // The sizes are asserted because the loop below indexes by the expected count; a mismatch ends
    // the test here, with the remaining rows not run.
    ASSERT_EQ(f.rig->Skills.size(), c.expected.size());
    ASSERT_EQ(f.rig->SkillsActionsList.size(), c.expected.size());
    EXPECT_EQ(f.rig->SkillsCountList, std::vector<int32_t>(c.expected.size(), 0));
    for (size_t slot = 0; slot < c.expected.size(); ++slot) {
      const EnumSkillType type = c.expected[slot].first;
      // ActionListID is the way back from a skill type to its slot, so it has to agree with the
      // order of SkillsActionsList.
      EXPECT_EQ(f.rig->ActionListID.at(type), static_cast<int32_t>(slot));
      // Bound actions compare equal for the same rig and handler, which shows that the slot calls
      // this type's handler and not a neighbour's.
      EXPECT_EQ(f.rig->SkillsActionsList[slot],
                SkeletonController::SkillAction::Bind(f.rig, SkeletonController::UseSkillHandler(type)));
      const SkillController* skill = f.rig->SkillOf(type);
      ASSERT_NE(skill, nullptr);
      EXPECT_EQ(skill->SkillType, type);
      EXPECT_EQ(skill->Owner.Get(), f.fighter);
      EXPECT_EQ(skill->GetTransform()->Parent(), f.rig->SkillsContainer->GetTransform());
    }
  }
}

TEST_F(RigSkillSet, TheSetIsSetUpLoadsEachSkillsClipAndSitsInTheRigsOneContainer) {
  RigFighter f = Fighter({{EnumSkillType::Charge, 2}, {EnumSkillType::PowerField, 1}});
  // Has to be in place before PostSetup, as the reduced cool-downs are read straight after it.
  f.fighter->Passive_Cooldown_Reduction = 0.5f;
  f.rig->PostSetup();
  // The plain skills' cool-downs from their templates, reduced.
  EXPECT_FLOAT_EQ(f.rig->SkillOf(EnumSkillType::Charge)->Skill_CD, 4);
  EXPECT_FLOAT_EQ(f.rig->SkillOf(EnumSkillType::PowerField)->Skill_CD, 7.5f);
  auto* player = f.rig->GetGameObject()->GetComponent<Engine::Animation>();
  ASSERT_NE(player, nullptr);
  // The clips are looked up on the rig's own Animation, under "Skill_" followed by the skill's
  // name.
  EXPECT_NE(player->GetState("Skill_Charge"), nullptr);
  EXPECT_NE(player->GetState("Skill_PowerField"), nullptr);

  // A second set-up must reuse or replace the first container. The step lets objects destroyed by
  // the rebuild go before the count.
  f.rig->PostSetup();
  host.Step();
  int containers = 0;
  for (Engine::Transform* child : f.rig->GetTransform()->Children())
    containers += child->GetGameObject()->Name() == "SkillsContainer";
  EXPECT_EQ(containers, 1);
}

TEST_F(RigSkillSet, TwoRebuildsInOneFrameLeaveOneObjectPerType) {
  // The first set gets a frame to itself and the next two rebuilds share one, so the third meets
  // skills the second has just made. Leftovers from either would show as a count of 2.
  RigFighter f = Fighter({{EnumSkillType::Charge, 1}, {EnumSkillType::PowerField, 1}, {EnumSkillType::A_Fury, 1}});
  f.rig->PostSetup();
  host.Step();
  f.rig->PostSetup();
  f.rig->PostSetup();
  host.Step();
  // Counted from the objects in the container and not from the Skills map, which has one entry per
  // type and would hide duplicates.
  std::map<EnumSkillType, int> objects;
  for (Engine::Transform* child : f.rig->SkillsContainer->GetTransform()->Children())
    if (const auto* skill = child->GetGameObject()->GetComponent<SkillController>()) ++objects[skill->SkillType];
  EXPECT_EQ(objects, (std::map<EnumSkillType, int>{
                         {EnumSkillType::Charge, 1}, {EnumSkillType::PowerField, 1}, {EnumSkillType::A_Fury, 1}}));
  // The map must also point at the surviving objects; a right count with a dead handle would mean
  // that the wrong copy was destroyed.
  for (const auto& [type, skill] : f.rig->Skills) EXPECT_TRUE(skill) << EnumName(type);
}

TEST_F(RigSkillSet, AMenuRigOrAFighterWithoutPointsKeepsItsSet) {
  RigFighter f = Fighter({{EnumSkillType::Charge, 1}, {EnumSkillType::PowerField, 1}});
  f.rig->PostSetup();
  const std::vector<EnumSkillType> set{EnumSkillType::Charge, EnumSkillType::PowerField};
  ASSERT_EQ(f.rig->SkillsTypesList, set);
  // Points that are absent differ from an empty table: an empty one still lets the default skills
  // join, while absent ones leave the set as it was.
  f.fighter->SkillsDistributedPoints.reset();
  f.rig->PostSetup();
  EXPECT_EQ(f.rig->SkillsTypesList, set);
  // These points would give a single Bash slot if they were used, so the unchanged pair below
  // shows that isUI alone stops the rebuild.
  f.fighter->SkillsDistributedPoints = Points{{EnumSkillType::Bash, 1}};
  f.rig->isUI = true;
  f.rig->PostSetup();
  EXPECT_EQ(f.rig->SkillsTypesList, set);
  EXPECT_EQ(f.rig->Skills.size(), 2u);
}

TEST_F(RigSkillSet, TheCoolDownOperationsActOnTheWholeSet) {
  RigFighter f = Fighter({{EnumSkillType::Charge, 1}, {EnumSkillType::PowerField, 1}});
  f.rig->PostSetup();
  // Both cool-downs are read before the increase, so that the expected timers below are three
  // times the original values.
  const float charge = f.rig->SkillOf(EnumSkillType::Charge)->Skill_CD;
  const float field = f.rig->SkillOf(EnumSkillType::PowerField)->Skill_CD;
  // With a cool-down of 0 the comparison with 3 * charge would hold even if nothing had been set.
  ASSERT_GT(charge, 0);

  f.rig->IncreaseCDOnSkills(3);
  EXPECT_FLOAT_EQ(f.rig->SkillOf(EnumSkillType::Charge)->Skill_CD_Timer, 0) << "timers unchanged";
  f.rig->SetFullCDOnSkills();
  EXPECT_FLOAT_EQ(f.rig->SkillOf(EnumSkillType::Charge)->Skill_CD_Timer, 3 * charge);
  EXPECT_FLOAT_EQ(f.rig->SkillOf(EnumSkillType::PowerField)->Skill_CD_Timer, 3 * field);
  f.rig->RefreshCDOnSkills();
  for (const auto& [type, skill] : f.rig->Skills) EXPECT_TRUE(skill->IsSkillReady()) << EnumName(type);
}

TEST_F(RigSkillSet, OnlyItemThrowGetsTheExtraSetUp) {
  // Counts the calls of the extra set-up. The base class's own work is left out, as the count is
  // all the test needs.
  class CountingSkill : public SkillController {
   public:
    int additionalSetups = 0;
    void AdditionalSetup(CharacterBase*) override { ++additionalSetups; }
  };
  // The shipped templates are registered first, so that the two below are the later ones for their
  // paths.
  SkillTemplates::Register();
  for (EnumSkillType type : {EnumSkillType::ItemThrow, EnumSkillType::ItemFall})
    Engine::Templates::Register(SkillsFactory::TemplatePath(type), [] {
      Engine::GameObject* root = Engine::GameObject::Create("Skill");
      root->AddComponent<CountingSkill>();
      return root;
    });
  RigFighter f = Fighter({{EnumSkillType::ItemFall, 1}, {EnumSkillType::ItemThrow, 1}});
  f.rig->PostSetup();
  // The cast succeeds for a skill made from the counting template, so it also relies on the
  // factory having used the paths registered above.
  EXPECT_EQ(dynamic_cast<CountingSkill*>(f.rig->SkillOf(EnumSkillType::ItemThrow))->additionalSetups, 1);
  EXPECT_EQ(dynamic_cast<CountingSkill*>(f.rig->SkillOf(EnumSkillType::ItemFall))->additionalSetups, 0);
}

}  // namespace
