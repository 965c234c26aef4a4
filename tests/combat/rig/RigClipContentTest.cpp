// The shipped clip content the rig plays: every body clip in every class's
// table, the swing events in their order, the pose events the rig expects
// where it expects them, a receiver for every event the content calls, and
// one clip for every skill.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "combat/records/EnumSkillType.h"
#include "combat/records/EnumSkeletonAnimation.h"
#include "combat/rig/RigClipTable.h"
#include "combat/rig/RigTable.h"
#include "config/EnumNames.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "tests/combat/rig/RigFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Quenthal;
using Clips = std::vector<std::shared_ptr<Engine::AnimationClip>>;

// Reads the clips out of RigClipTable as plain data and holds their channels, lengths and event
// times against what the rig relies on. Enumerator names double as clip names, so the tests walk
// the enums and look clips up by name; a null result means the clip is missing. Small helpers turn
// a clip into values that compare directly: its channels, the times of one event, or its events in
// time order. The fixture tests then build a live rig and check that the events named in the clips
// have receivers and move the rig from pose to pose.
const Engine::AnimationClip* Find(const Clips& clips, std::string_view name) {
  const auto it = std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c->Name() == name; });
  return it == clips.end() ? nullptr : it->get();
}

std::vector<EnumClass> Classes() {
  std::vector<EnumClass> out;
  // Count is the enum's end marker and not a class, so it is left out; a class added to EnumNames
  // joins the loops below by itself.
  for (const auto& entry : EnumNames<EnumClass>::entries)
    if (entry.value != EnumClass::Count) out.push_back(entry.value);
  return out;
}

// Times of the events of that name in the clip.
std::vector<float> TimesOf(const Engine::AnimationClip& clip, std::string_view function) {
  // Times come in the clip's stored order, and the result is empty when the event is absent, so
  // callers check the size before they index.
  std::vector<float> times;
  for (const auto& e : clip.Events())
    if (e.functionName == function) times.push_back(e.time);
  return times;
}

// Curve values are left out, so two clips compare equal when they animate the same properties of
// the same parts, however differently they move them.
std::set<std::pair<std::string, int>> Channels(const Engine::AnimationClip& clip) {
  std::set<std::pair<std::string, int>> out;
  for (const auto& b : clip.Bindings()) out.emplace(b.path, static_cast<int>(b.property));
  return out;
}

TEST(RigClipContent, EveryClipSetsTheWholePose) {
  // A channel a clip leaves out keeps whatever the clip before left there.
  const Engine::AnimationClip* reference = Find(RigClipTable::ForClass(EnumClass::WeaponShield), "Idle");
  ASSERT_NE(reference, nullptr);
  const auto expected = Channels(*reference);
  // The floor keeps the comparison meaningful: against an empty reference, clips that animate
  // nothing would all pass.
  EXPECT_GE(expected.size(), 10u);
  std::vector<const Clips*> tables;
  for (const EnumClass type : Classes()) tables.push_back(&RigClipTable::ForClass(type));
  std::vector<Clips> skills;
  for (const auto& entry : EnumNames<EnumSkillType>::entries)
    skills.push_back(RigClipTable::ForSkill("Skill_" + std::string(entry.name)));
  // The addresses are taken in a second loop, once skills has stopped growing. Taken during the
  // push_back loop, they would dangle as soon as the vector reallocated.
  for (const Clips& s : skills) tables.push_back(&s);
  for (const Clips* table : tables)
    for (const auto& clip : *table) EXPECT_EQ(Channels(*clip), expected) << clip->Name();
}

TEST(RigClipContent, EveryClassHoldsEveryBodyClipAndTheMenuClips) {
  for (const EnumClass type : Classes()) {
    SCOPED_TRACE(std::string(EnumName(type)));
    const Clips& clips = RigClipTable::ForClass(type);
    // The values from 0 up to Count_Player_Animations are the body clips, and the marker itself
    // has no clip. The talk clips are looked up separately below.
    for (int i = 0; i < static_cast<int>(EnumSkeletonAnimation::Count_Player_Animations); ++i) {
      const auto clip = static_cast<EnumSkeletonAnimation>(i);
      const Engine::AnimationClip* found = Find(clips, EnumName(clip));
      ASSERT_NE(found, nullptr) << EnumName(clip);
      EXPECT_GT(found->Length(), 0) << EnumName(clip);
    }
    for (const auto clip : {EnumSkeletonAnimation::Talk_Lobby, EnumSkeletonAnimation::Talk})
      EXPECT_NE(Find(clips, EnumName(clip)), nullptr) << EnumName(clip);
    // The menu set is the same table.
    EXPECT_EQ(&RigClipTable::ForPath("Animations/Characters/HumanMale_Menu"),
              &RigClipTable::ForPath("Animations/Characters/HumanMale_Game"));
  }
}

// Defined by exclusion, so a new class counts as melee and must carry the full melee table until
// it is named here.
bool IsMelee(EnumClass type) { return type != EnumClass::Archer && type != EnumClass::Mage; }

// The names of the clip's events in time order.
std::vector<std::string> Sequence(const Engine::AnimationClip& clip) {
  std::vector<Engine::AnimationEvent> events(clip.Events().begin(), clip.Events().end());
  // A stable sort keeps events with equal times in their stored order, so the sequence comes out
  // the same on each run.
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  std::vector<std::string> names;
  for (const auto& e : events) names.push_back(e.functionName);
  return names;
}

TEST(RigClipContent, EverySwingOpensItsWindowBeforeItClosesAndEndsAfter) {
  struct Swing {
    const char* clip;
    const char* finish;  // "" when the landing ends it
    const char* atEnd;   // "" when nothing more follows
  };
  const std::vector<Swing> melee = {
      {"Attack01", "attack01Finished", ""},
      {"Attack02", "attack02Finished", ""},
      {"Attack03", "attack03Finished", "attackFromChainFinished"},
      {"AttackWhileJump", "attack01Finished", ""},
      {"AttackCloseRange", "attackCloseRangeFinished", ""},
      {"AttackWhileJumpRoll", "", ""},
  };
  // Archers and mages strike only close by and from the archer's roll.
  const std::vector<Swing> ranged = {
      {"AttackCloseRange", "attackCloseRangeFinished", "attackFromChainFinished"},
      {"AttackWhileJumpRoll", "", ""},
  };
  for (const EnumClass type : Classes()) {
    // The three numbered attacks are checked here for melee classes alone, since for archers and
    // mages those clips are shots.
    for (const Swing& s : IsMelee(type) ? melee : ranged) {
      SCOPED_TRACE(std::string(EnumName(type)) + " " + s.clip);
      const Engine::AnimationClip* clip = Find(RigClipTable::ForClass(type), s.clip);
      ASSERT_NE(clip, nullptr);
      const auto open = TimesOf(*clip, "startDoingDamageInAttackAnimation");
      const auto close = TimesOf(*clip, "stopDoingDamageInAttackAniamtion");
      // One event of each kind is required: none would leave the window shut or open, and a second
      // opening could let one swing hit twice.
      ASSERT_EQ(open.size(), 1u);
      ASSERT_EQ(close.size(), 1u);
      EXPECT_GT(open[0], 0);
      EXPECT_LT(open[0], close[0]);
      EXPECT_LE(close[0], clip->Length());
      // This tests the first character, so an empty string skips the check.
      if (*s.finish) {
        const auto finish = TimesOf(*clip, s.finish);
        ASSERT_EQ(finish.size(), 1u);
        // The whole order is open < close < finish <= length. A finish before the close would end
        // the attack with its damage window still open.
        EXPECT_GT(finish[0], close[0]);
        EXPECT_LE(finish[0], clip->Length());
      }
      if (*s.atEnd) {
        const auto end = TimesOf(*clip, s.atEnd);
        ASSERT_EQ(end.size(), 1u);
        EXPECT_FLOAT_EQ(end[0], clip->Length());
      }
    }
  }
}

// The shots of archers and mages open no window (their arrows and fireballs
// hit by themselves) and call the rig in this order.
TEST(RigClipContent, TheShotClipsReleaseAndEndInOrder) {
  struct Shot {
    EnumClass type;
    const char* clip;
    std::vector<std::string> sequence;
    bool lastAtEnd;
  };
  const std::vector<std::string> arrow = {"stopArrowPreparationMove", "arrowShot", "attackShotFinished",
                                          "attackShotFullyFinished"};
  const std::vector<std::string> fireball = {"fireballShot", "attackFireballFinished"};
  // The mage's AttackWhileJump has an empty sequence, so its throw cannot come from this clip's
  // events. A row with an empty sequence must keep lastAtEnd false, because back() on an empty
  // vector is undefined.
  const Shot shots[] = {
      {EnumClass::Archer, "Attack01", arrow, true},
      {EnumClass::Archer, "Attack02", arrow, true},
      {EnumClass::Archer, "Attack03", arrow, true},
      {EnumClass::Archer, "AttackWhileJump", {"arrowShot", "attackShotFinished"}, false},
      {EnumClass::Archer, "IdleToAttack", {"idleToAttackFinished"}, true},
      {EnumClass::Mage, "Attack01", fireball, false},
      {EnumClass::Mage, "Attack02", fireball, false},
      {EnumClass::Mage, "Attack03", fireball, false},
      {EnumClass::Mage, "AttackWhileJump", {}, false},
  };
  for (const Shot& s : shots) {
    SCOPED_TRACE(std::string(EnumName(s.type)) + " " + s.clip);
    const Engine::AnimationClip* clip = Find(RigClipTable::ForClass(s.type), s.clip);
    ASSERT_NE(clip, nullptr);
    // The full list is compared, so an extra event fails as well, a damage window among them.
    EXPECT_EQ(Sequence(*clip), s.sequence);
    if (s.lastAtEnd) {
      EXPECT_FLOAT_EQ(TimesOf(*clip, s.sequence.back())[0], clip->Length());
    }
  }
  // Nobody else shoots.
  for (const EnumClass type : Classes())
    for (const auto& clip : RigClipTable::ForClass(type)) {
      if (type != EnumClass::Archer) {
        EXPECT_TRUE(TimesOf(*clip, "arrowShot").empty()) << clip->Name();
      }
      if (type != EnumClass::Mage) {
        EXPECT_TRUE(TimesOf(*clip, "fireballShot").empty()) << clip->Name();
      }
    }
}

TEST(RigClipContent, ThePoseEventsSitWhereTheRigExpectsThem) {
  struct Pose {
    const char* clip;
    const char* function;
    bool atEnd;
  };
  const Pose poses[] = {
      {"Block", "loopBlock", true},
      {"Lay", "stand", true},
      {"Lay", "emitGroundEffectWhileLaying", false},
      {"Jump", "inAir", false},
  };
  for (const EnumClass type : Classes()) {
    for (const Pose& p : poses) {
      SCOPED_TRACE(std::string(EnumName(type)) + " " + p.clip + " " + p.function);
      const Engine::AnimationClip* clip = Find(RigClipTable::ForClass(type), p.clip);
      ASSERT_NE(clip, nullptr);
      const auto times = TimesOf(*clip, p.function);
      ASSERT_EQ(times.size(), 1u);
      if (p.atEnd) {
        // At the very end, loopBlock and stand let the pose play out before the next one takes
        // over; the other two need only lie inside the clip.
        EXPECT_FLOAT_EQ(times[0], clip->Length());
      } else {
        EXPECT_LE(times[0], clip->Length());
      }
    }
    // The fall's dust rises before the figure gets up.
    const Engine::AnimationClip* lay = Find(RigClipTable::ForClass(type), "Lay");
    // Indexing without a size check is fine here, as the loop above has already required exactly
    // one of both events.
    EXPECT_LT(TimesOf(*lay, "emitGroundEffectWhileLaying")[0], TimesOf(*lay, "stand")[0]);
  }
}

TEST(RigClipContent, EverySkillClipIsServedByItsSkillsPath) {
  std::set<std::string> served;
  for (int i = static_cast<int>(EnumSkeletonAnimation::Count_Player_Animations) + 1;
       i < static_cast<int>(EnumSkeletonAnimation::Talk_Lobby); ++i) {
    // A step's name loses its last two characters, so Skill_A_Pull_2 is looked up as Skill_A_Pull.
    // The three steps then leave one entry in served.
    std::string name(EnumName(static_cast<EnumSkeletonAnimation>(i)));
    // The three steps of the talisman pull all play the pull's one clip.
    for (const char* step : {"_1", "_2", "_3"})
      if (name.ends_with(step)) name.resize(name.size() - 2);
    SCOPED_TRACE(name);
    const Clips& clips = RigClipTable::ForPath("Animations/Skills/" + name);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0]->Name(), name);
    EXPECT_GT(clips[0]->Length(), 0);
    served.insert(name);
  }
  // Every active and talisman skill has its clip.
  for (const auto& entry : EnumNames<EnumSkillType>::entries) {
    const int v = static_cast<int>(entry.value);
    // The loop above goes from clips to paths; this one goes back from skills to clips, so a skill
    // without an animation value is caught too. Values 18 to 30 are not asked for a clip, and
    // Skill_IncreasedHealth below shows that such a lookup gives an empty table.
    if ((v >= 0 && v <= 17) || (v >= 31 && v <= 53)) {
      EXPECT_TRUE(served.count("Skill_" + std::string(entry.name))) << entry.name;
    }
  }
  EXPECT_EQ(TimesOf(*RigClipTable::ForPath("Animations/Skills/Skill_A_Pull")[0], "loopPull").size(), 1u);
  EXPECT_TRUE(RigClipTable::ForPath("Animations/Skills/Skill_IncreasedHealth").empty());
  EXPECT_TRUE(RigClipTable::ForPath("Animations/Skills/").empty());
}

class RigClipEvents : public Testing::RigFixture {};

TEST_F(RigClipEvents, EveryEventTheContentCallsHasAReceiverOnTheRig) {
  std::set<std::string> names;
  for (const EnumClass type : Classes())
    for (const auto& clip : RigClipTable::ForClass(type))
      for (const auto& e : clip->Events()) names.insert(e.functionName);
  for (const auto& clip : RigClipTable::ForSkill("Skill_A_Pull"))
    for (const auto& e : clip->Events()) names.insert(e.functionName);
  // With no names collected, the loop below would pass without checking anything.
  ASSERT_FALSE(names.empty());
  const auto made = Make(EnumSkeleton::HumanMale);
  ASSERT_NE(made.rig, nullptr);
  // Make alone has to register the receivers: no step runs between it and this check.
  auto& receiver = Engine::AnimationEventReceiver::On(*made.rig->GetGameObject());
  for (const std::string& name : names) EXPECT_TRUE(receiver.Has(name)) << name;
}

TEST_F(RigClipEvents, ThePoseEventsMoveTheRigOn) {
  Testing::LogCapture log;
  const auto made = Make(EnumSkeleton::HumanMale);
  SkeletonController* rig = made.rig;
  auto& receiver = Engine::AnimationEventReceiver::On(*rig->GetGameObject());
  // Events are sent by hand, so a pose can be tested at once, without playing its clip up to the
  // event's time.
  auto send = [&](const char* name) {
    Engine::AnimationEvent event;
    event.functionName = name;
    return receiver.Send(event);
  };
  host.Step(2);

  // Held block: from Block to its loop, only while still blocking.
  rig->Block();
  ASSERT_TRUE(rig->IsWhileBlock);
  EXPECT_TRUE(send("loopBlock"));
  EXPECT_EQ(rig->CurrentAnimation, EnumSkeletonAnimation::BlockLoop);
  // An event may still arrive after the button is let go; it must not pull the rig back into the
  // block.
  rig->ReleaseBlock();
  send("loopBlock");
  EXPECT_NE(rig->CurrentAnimation, EnumSkeletonAnimation::BlockLoop);

  // Knocked down: "stand" gets it up unless something holds it down.
  rig->SetAnimation(EnumSkeletonAnimation::Lay);
  rig->PreventStandAutomatically = true;
  send("stand");
  EXPECT_EQ(rig->CurrentAnimation, EnumSkeletonAnimation::Lay);
  rig->PreventStandAutomatically = false;
  send("stand");
  EXPECT_EQ(rig->CurrentAnimation, EnumSkeletonAnimation::Stand);

  // The rise of a jump gives way to the air pose; a swing in the air keeps its clip.
  ASSERT_TRUE(host.RunUntil([&] { return !rig->IsLying(); }, 200));
  // Standing up still counts as lying for a while, and the jump has to succeed here, hence the
  // wait above.
  ASSERT_TRUE(rig->Jump());
  send("inAir");
  EXPECT_EQ(rig->CurrentAnimation, EnumSkeletonAnimation::InAir);
  // The flag and the clip are set by hand to stand for a slam under way, the case in which inAir
  // must change nothing.
  rig->IsWhileAttack = true;
  rig->SetAnimation(EnumSkeletonAnimation::AttackWhileJump);
  send("inAir");
  EXPECT_EQ(rig->CurrentAnimation, EnumSkeletonAnimation::AttackWhileJump);
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
}

}  // namespace

// A lying figure's body drops by the same share of its drawn height on every
// rig, however its Container is scaled inside the rig object: the clips are
// authored in the body's own units.
TEST(RigClipContent, ALyingFigureDropsByItsOwnHeightsShareOnEveryRig) {
  struct Case {
    EnumSkeleton body;
    float drawnScale;  // world units per body unit
  } cases[] = {{EnumSkeleton::HumanMale, 0.2f}, {EnumSkeleton::HumanFemale, 0.19f}, {EnumSkeleton::OrcBoss, 0.26f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.body));
    const RigTable* table = RigTable::ForBody(c.body);
    ASSERT_NE(table, nullptr);
    const auto& clips = RigClipTable::ForPath("Animations/Characters/" + std::string(EnumName(c.body)) + "_Game");
    const auto lay = std::find_if(clips.begin(), clips.end(), [](const auto& clip) { return clip->Name() == "Lay"; });
    ASSERT_NE(lay, clips.end());
    // Stays empty when no curve moves the Container vertically, which keeps a missing curve apart
    // from a drop of 0.
    std::optional<float> drop;
    for (const auto& binding : (*lay)->Bindings())
      if (binding.path == "Container" && binding.property == Engine::AnimatedProperty::PositionY)
        drop = binding.curve.Keys().back().value;
    ASSERT_TRUE(drop);
    // The last key is the resting pose. Times the table's scale it must give 330 body units at the
    // drawn size: -66 for HumanMale (0.2), -62.7 for HumanFemale (0.19) and -85.8 for OrcBoss
    // (0.26). A change of table scale therefore needs a matching change in the clip's curve.
    EXPECT_NEAR(*drop * table->scale, -330 * c.drawnScale, 0.5f);
  }
}
