// The rush skills: their levels, Bats Rush's stream of bats (their count,
// entry, heights, shadows and blows), the talisman's direction by side and
// by the room's master, the real-time fight's shared draws, Spiders Rush's
// groups with their depth and size, a spider's hit and its looping sound.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/RecordingConnection.h"
#include "combat/skills/SkillController_BatsRush.h"
#include "combat/skills/SkillController_SpidersRush.h"
#include "combat/skills/props/BombardingItemController.h"
#include "engine/core/Time.h"
#include "engine/random/RandomStream.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "tests/combat/skills/ShippedSkillFixture.h"
#include "tests/combat/skills/SkillSounds.h"

namespace Quenthal::Testing {
namespace {

using T = EnumSkillType;

// The tests give a fighter a rush skill from its shipped file, overwrite its timing or ranges
// where a case needs it, use it and follow the creatures through the skill's spawnedItems list.
// The first creature is in that list as soon as the use returns, and later ones are added as
// frames pass. The list keeps an entry for a creature that has burst or left, so its size counts
// releases, while an entry may hold a handle to nothing. Real-time fights draw heights and speeds
// from a seeded stream, so their values can be predicted.
class RushSkills : public ShippedSkillFixture {
 protected:
  // The fixture's skill roll of 140 times Bats Rush's 0.25.
  static constexpr float kBatBlow = 35;

  static BombardingItemController& Creature(const SkillController_Rush* skill, size_t i) {
    // An index past the end throws, but a creature that is already gone would be dereferenced as
    // null. Use this for creatures known to be alive, and take the handle itself for the others.
    return *skill->spawnedItems.at(i).Get();
  }
};

TEST_F(RushSkills, LevelsScaleEachSkillFromItsOwnFile) {
  struct Case {
    T type;
    int32_t level;
    float damage;
    float delay;
    int32_t quantity;
  };
  // Damage grows by a fixed step above level 1: 0.25 + 2 x 0.04 = 0.33 for the bats at level 3,
  // 0.30 + 3 x 0.05 = 0.45 for the talisman at level 4. The quantity is checked for spiders alone;
  // the 0 of the other rows is a filler.
  const Case cases[] = {
      {T::BatsRush, 1, 0.25f, 0.2f, 0},    {T::BatsRush, 3, 0.33f, 0.2f, 0},
      {T::A_BatsRush, 1, 0.30f, 0.2f, 0},  {T::A_BatsRush, 4, 0.45f, 0.2f, 0},
      {T::SpidersRush, 1, 0.25f, 0.25f, 5}, {T::SpidersRush, 2, 0.29f, 0.25f, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " level " << c.level);
    CharacterBase* owner = Armed(0, true);
    auto* skill = Give<SkillController_Rush>(owner, c.type, c.level);
    ASSERT_NE(skill, nullptr);
    EXPECT_NEAR(skill->Skill_DamagePercent, c.damage, 1e-5f);
    EXPECT_FLOAT_EQ(skill->Skill_CD, 15) << "no level changes the cool-down";
    EXPECT_FLOAT_EQ(skill->Skill_Time, 3);
    EXPECT_FLOAT_EQ(skill->Skills_Delay, c.delay);
    EXPECT_TRUE(skill->isFinished);
    EXPECT_FLOAT_EQ(skill->GetDuration(), 0);
    if (auto* spiders = dynamic_cast<SkillController_SpidersRush*>(skill)) {
      EXPECT_EQ(spiders->Skill_Quantity, c.quantity);
    }
    Clear({owner});
  }
}

TEST_F(RushSkills, TenSecondsOfBatsEveryTenthOfASecondAreAboutAHundredTheFirstAtOnce) {
  // The game's own frames: six of exactly 1/60 s make the delay, though
  // their sum falls a rounding error short of it.
  host.SetFrameTime(1.0f / 60);
  CharacterBase* owner = Armed(0, true);
  CharacterBase* target = Armed(-300, false);
  auto* skill = Give<SkillController_BatsRush>(owner, T::BatsRush);
  // Overwritten after Give, since set-up fills these fields from the file.
  skill->Skill_Time = 10;
  skill->Skills_Delay = 0.1f;
  EXPECT_EQ(skill->RelatedSkeletonAnimation, EnumSkeletonAnimation::Skill_BatsRush);
  Use(skill, owner, target);
  ASSERT_EQ(skill->spawnedItems.size(), 1u) << "the first at once";
  EXPECT_FALSE(skill->isFinished);
  EXPECT_NE(owner->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Skill_BatsRush) << "no clip of its own";
  {
    BombardingItemController& bat = Creature(skill, 0);
    const Engine::Vector3 at = bat.GetTransform()->Position();
    EXPECT_FLOAT_EQ(at.x, 1250) << "beyond the right edge";
    EXPECT_GE(at.y, 120);
    EXPECT_LE(at.y, 320);
    EXPECT_FLOAT_EQ(at.z, target->Position().z - 5);
    EXPECT_FLOAT_EQ(bat.GetTransform()->LocalScale().x, 0) << "it grows in";
    const Engine::Transform* shadow = bat.Shadow->GetTransform();
    // Placed relative to the bat: at a height of 200 the local y is -350, which puts the shadow at
    // -150 in the world once the bat has its full scale.
    EXPECT_NEAR(shadow->LocalPosition().y, -150 - at.y, 1e-3f) << "on the floor once grown";
    EXPECT_NEAR(shadow->LocalScale().x, 1 - 0.0055f * at.y, 1e-5f);
    EXPECT_LE(bat.Direction.x, -400);
    EXPECT_GE(bat.Direction.x, -800);
    EXPECT_FLOAT_EQ(bat.Damage, kBatBlow);
    EXPECT_EQ(bat.Owner.Get(), owner);
    EXPECT_EQ(bat.Target.Get(), target);
    EXPECT_TRUE(bat.RemoveOnOutOfScreenLeft);
  }
  // Even the fastest bat, at 800 a second, has gone from 1250 to about 410 by now, so the first
  // one is still short of the target and can be read.
  Seconds(1.05f);
  EXPECT_NEAR(Creature(skill, 0).GetTransform()->LocalScale().x, 1, 1e-4f) << "grown in a second";

  // Brings the total to 10.35 s, just past the 10 s run. Ten seconds at 0.1 s make about 100
  // releases; the range of 95 to 102 allows for frame rounding.
  Seconds(9.3f);
  EXPECT_TRUE(skill->isFinished);
  const size_t released = skill->spawnedItems.size();
  EXPECT_GE(released, 95u);
  EXPECT_LE(released, 102u);
  Seconds(0.5f);
  EXPECT_EQ(skill->spawnedItems.size(), released) << "nothing after the end";
  // The low bats strike the hero's head, each with its own blow.
  EXPECT_FLOAT_EQ(std::fmod(Lost(target), kBatBlow), 0);
  host.SetFrameTime(1.0f / 60);
}

TEST_F(RushSkills, ACreaturesBlowIsAtLeastOneAndItBurstsOnTheOpponent) {
  CharacterBase* owner = Armed(600, true);
  CharacterBase* target = Armed(0, false);
  auto* skill = Give<SkillController_SpidersRush>(owner, T::SpidersRush);
  // The roll of 140 times 0.001 is 0.14, which must be raised to a blow of 1.
  skill->Skill_DamagePercent = 0.001f;
  // One frame of run: one spider, at one height and speed, so that no
  // earlier draw of the gameplay stream decides whether it strikes.
  skill->Skill_Time = 0.001f;
  // Collapses both ranges to their midpoints, so a random draw can return nothing else and the
  // spider's path is the same in each run.
  skill->minYPosition = skill->maxYPosition = (skill->minYPosition + skill->maxYPosition) / 2;
  skill->minSpeed = skill->maxSpeed = (skill->minSpeed + skill->maxSpeed) / 2;
  Use(skill, owner, target);
  host.Step();
  ASSERT_EQ(skill->spawnedItems.size(), 1u);
  // A handle, because the spider is destroyed later in the test and must then read as null.
  const Engine::Handle<BombardingItemController> spider = skill->spawnedItems[0];
  EXPECT_FLOAT_EQ(spider->Damage, 1);
  // The limit makes a spider that never touches the target fail the check below instead of looping
  // forever.
  for (int frame = 0; frame < 300 && !spider->isExploded; ++frame) host.Step();
  ASSERT_TRUE(spider.Get() && spider->isExploded);
  EXPECT_FLOAT_EQ(Lost(target), 1);
  Seconds(1.1f);
  EXPECT_EQ(spider.Get(), nullptr) << "gone a second after bursting";
}

TEST_F(RushSkills, TheTalismansBatsFlyTowardsTheOwnersOpponents) {
  struct Case {
    const char* name;
    bool enemy;
    bool realTime;
    bool master;
    float sign;
  };
  // Outside a real-time fight the side alone decides: a hero's bats fly right, an enemy's left. In
  // a real-time fight the device that is not the room's master turns both signs around, so the
  // hero there sends them left.
  const Case cases[] = {
      {"a hero", false, false, false, 1},
      {"an enemy", true, false, false, -1},
      {"the master's hero", false, true, true, 1},
      {"the master's view of the other hero", true, true, true, -1},
      {"the other device's hero", false, true, false, -1},
      {"the other device's view of the master's hero", true, true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Mode and room are set before Give, because the sign is already fixed when set-up returns.
    GameManager::CurrentGameMode = c.realTime ? GameMode::MultiPlayerRealTime : GameMode::SinglePlayer;
    Testing::RecordingConnection room;
    room.master = c.master;
    CharacterBase* owner = Armed(0, c.enemy);
    CharacterBase* target = Armed(c.enemy ? -300 : 300, !c.enemy);
    auto* skill = Give<SkillController_A_BatsRush>(owner, T::A_BatsRush);
    EXPECT_FALSE(skill->UseVO);
    EXPECT_FLOAT_EQ(skill->sign, c.sign);
    Use(skill, owner, target);
    EXPECT_EQ(owner->Skeleton->CurrentAnimation, EnumSkeletonAnimation::Skill_A_BatsRush);
    BombardingItemController& bat = Creature(skill, 0);
    // The bats enter at the edge opposite to their flight: sign 1 starts at -1250 and moves right,
    // sign -1 starts at 1250 and moves left.
    EXPECT_FLOAT_EQ(bat.GetTransform()->Position().x, c.sign > 0 ? -1250 : 1250);
    EXPECT_GT(bat.Direction.x * c.sign, 0);
    // Faster and wider than the plain bats.
    EXPECT_GE(std::fabs(bat.Direction.x), 400 * 1.25f - 1e-3f);
    EXPECT_LE(std::fabs(bat.Direction.x), 800 * 1.25f + 1e-3f);
    EXPECT_FLOAT_EQ(skill->maxYPosition, 350);
    Clear({owner, target});
  }
}

TEST_F(RushSkills, InARealTimeFightBothDevicesReleaseTheSameBatsWrappingAfterAHundred) {
  GameManager::CurrentGameMode = GameMode::MultiPlayerRealTime;
  CharacterBase* target = Armed(-300, false);
  CharacterBase* hereOwner = Armed(0, true);
  CharacterBase* thereOwner = Armed(100, true);
  auto* here = Give<SkillController_BatsRush>(hereOwner, T::BatsRush);
  auto* there = Give<SkillController_BatsRush>(thereOwner, T::BatsRush);
  // Repeats the draws from the same seed in the same order: first 100 heights, then 100 speeds.
  // Mixing the two in one loop would give other values, because each draw moves the stream on.
  Engine::RandomStream expected(1000);
  std::vector<float> heights, speeds;
  for (int i = 0; i < 100; ++i) heights.push_back(expected.Range(120.0f, 320.0f));
  for (int i = 0; i < 100; ++i) speeds.push_back(expected.Range(400.0f, 800.0f));
  // Whatever each device's stream did before, a use starts from the seed.
  SharedManager::RandomFloat(0, 1);
  Use(here, hereOwner, target);
  // Moves the shared stream on by a different amount than before the first use, so equal tables
  // show that each use starts over from the seed.
  for (int i = 0; i < 5; ++i) SharedManager::RandomFloat(0, 1);
  Use(there, thereOwner, target);
  EXPECT_EQ(here->randomFloatsY, heights);
  EXPECT_EQ(here->randomFloatsSpeed, speeds);
  EXPECT_EQ(there->randomFloatsY, heights);
  EXPECT_EQ(there->randomFloatsSpeed, speeds);

  // Starts at 1 because the use itself released the first bat. With 105 in all, numbers 100 to 104
  // run past the tables and must take entries 0 to 4 again.
  for (int i = 1; i < 105; ++i)
    for (SkillController_BatsRush* skill : {here, there}) skill->spawnItem();
  for (SkillController_BatsRush* skill : {here, there})
    for (size_t i = 0; i < 105; ++i) {
      SCOPED_TRACE(i);
      const BombardingItemController& bat = Creature(skill, i);
      EXPECT_FLOAT_EQ(bat.GetTransform()->Position().y, heights[i % 100]);
      EXPECT_FLOAT_EQ(bat.Direction.x, -speeds[i % 100]);
    }

  // Outside a real-time fight the tables are dropped.
  GameManager::CurrentGameMode = GameMode::SinglePlayer;
  // Clears the cooldown so that the same skill can be used again at once, now outside the
  // real-time mode.
  here->Skill_CD_Timer = 0;
  Use(here, hereOwner, target);
  EXPECT_TRUE(here->randomFloatsY.empty());
  EXPECT_TRUE(here->randomFloatsSpeed.empty());
}

TEST_F(RushSkills, SpidersComeInGroupsAndSmallerOnesRunInFrontOfTheOwner) {
  CharacterBase* owner = Armed(0, true);
  CharacterBase* target = Armed(-300, false);
  // Out of the spiders' way.
  target->GetTransform()->SetPosition({-300, 400, 0});
  auto* skill = Give<SkillController_SpidersRush>(owner, T::SpidersRush);
  // Groups of four with a 1 s pause: the spiders come at about 0, 0.08, 0.16 and 0.24 s, then at
  // 1.24, 1.32, 1.40 and 1.48 s. Stopping at 1.6 s therefore catches eight, before a third group.
  skill->Skill_Quantity = 4;
  skill->Skills_Delay = 1;
  skill->Skill_Time = 2;
  const float start = Engine::Time::CurrentTime();
  Use(skill, owner, target);
  // The 0 stands for the spider released by the use itself. The loop below notes the time of each
  // further entry as the list grows.
  std::vector<float> released{0};
  while (Engine::Time::CurrentTime() - start < 1.6f) {
    host.Step();
    while (released.size() < skill->spawnedItems.size()) released.push_back(Engine::Time::CurrentTime() - start);
  }
  ASSERT_EQ(released.size(), 8u);
  const float frame = 1.0f / 60;
  for (size_t i = 1; i < released.size(); ++i) {
    SCOPED_TRACE(i);
    const float gap = released[i] - released[i - 1];
    // The long pause lies between the fourth and fifth spider and counts from the last of the
    // first group, not from its start.
    const float expected = i == 4 ? 1.0f : 0.08f;
    EXPECT_GE(gap + 1e-4f, expected);
    // A release waits for the next frame once its delay has run out, so a gap may be up to one
    // frame longer than asked.
    EXPECT_LE(gap, expected + frame + 1e-4f);
  }
  const float ownerZ = owner->Position().z;
  for (size_t i = 0; i < skill->spawnedItems.size(); ++i) {
    SCOPED_TRACE(i);
    const BombardingItemController* spider = skill->spawnedItems[i].Get();
    // Spiders that are gone or bursting no longer have their running position and are passed over.
    if (!spider || spider->isExploded) continue;
    const Engine::Vector3 at = spider->GetTransform()->Position();
    EXPECT_GE(at.y, -90);
    EXPECT_LE(at.y, -70);
    // Height decides depth: above -80 a spider runs 5 behind the owner's z, at -80 or lower 3 in
    // front of it.
    EXPECT_FLOAT_EQ(at.z, at.y > -80 ? ownerZ + 5 : ownerZ - 3);
    EXPECT_LE(spider->Direction.x, -400);
    EXPECT_GE(spider->Direction.x, -500);
  }
  // Grown: 1 at -70 down to 0.8 at -90.
  const BombardingItemController& first = Creature(skill, 0);
  const float y = first.GetTransform()->Position().y;
  // At y -80, halfway down the band, the scale is 1 - 0.2 x (-10 / -20) = 0.9.
  EXPECT_NEAR(first.GetTransform()->LocalScale().x, 1 - 0.2f * (y + 70) / -20, 1e-4f);
}

TEST_F(RushSkills, TheSpidersLoopStopsLongAfterTheEndOrSoonWhenTheOwnerIsDead) {
  struct Case {
    const char* name;
    bool dead;
    float stopsAfter;
  };
  // A living owner's loop ends 4.5 s after the run is over, a dead one's 0.5 s after the stop.
  for (const Case c : {Case{"alive", false, 4.5f}, Case{"dead", true, 0.5f}}) {
    SCOPED_TRACE(c.name);
    SkillSounds sounds(host, {"SpidersLoop"});
    CharacterBase* owner = Armed(0, true);
    CharacterBase* target = Armed(-300, false);
    // Moved up out of reach, so that no spider's hit interferes with the sound being timed.
    target->GetTransform()->SetPosition({-300, 400, 0});
    auto* skill = Give<SkillController_SpidersRush>(owner, T::SpidersRush);
    skill->additional_skillAudioClip = "SpidersLoop";
    skill->Skill_Time = 1;
    Use(skill, owner, target);
    Seconds(0.25f);
    EXPECT_FALSE(sounds.StoppableIsPlaying(false));
    Seconds(0.1f);
    EXPECT_TRUE(sounds.StoppableIsPlaying(false)) << "on the opponent's channel, 0.3 s in";
    EXPECT_FALSE(sounds.StoppableIsPlaying(true));
    if (c.dead) {
      Seconds(0.5f);
      // The health drops to 0 before the stop call, because the stop has to find the owner dead to
      // choose the short delay.
      owner->HP = 0;
      // The rig stops the skill when its fighter dies.
      owner->Skeleton->StopSkill_StopSpidersRush();
    } else {
      Seconds(0.7f);
      ASSERT_TRUE(skill->isFinished);
    }
    // Checks 0.1 s before the expected stop and, after the next step, 0.1 s past it; for the dead
    // owner that is 0.4 and 0.6 s.
    Seconds(c.stopsAfter - 0.1f);
    EXPECT_TRUE(sounds.StoppableIsPlaying(false));
    Seconds(0.2f);
    EXPECT_FALSE(sounds.StoppableIsPlaying(false));
    Clear({owner, target});
  }
}

}  // namespace
}  // namespace Quenthal::Testing
