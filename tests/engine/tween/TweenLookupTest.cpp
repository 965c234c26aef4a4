// Finding running tweens by id and by target: what the look-ups must keep
// true while tweens change their keys, die, join sequences or lose their
// targets, including from callbacks that run during a kill or a frame.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

class TweenLookupTest : public ::testing::Test {
 protected:
  // A tween of its own number, so each can be seen to move or stand still.
  Tween Make(float duration = 1) {
    float* v = &values.emplace_back(0.0f);
    return Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 10.0f, duration).SetEase(Ease::Linear);
  }
  Transform* NewTransform(const char* name = "t") { return GameObject::Create(name)->GetTransform(); }

  TestHost host;
  std::deque<float> values;
};

TEST_F(TweenLookupTest, TweensSharingAnIdAnswerInTheOrderTheyWereMade) {
  std::vector<int> completed;
  Tween a = Make().OnComplete([&] { completed.push_back(1); });
  Tween b = Make().OnComplete([&] { completed.push_back(2); });
  Tween c = Make().OnComplete([&] { completed.push_back(3); });
  // Ids given out of order, and one moved away and back.
  c.SetId("x");
  a.SetId("x");
  b.SetId("x").SetId("y").SetId("x");
  EXPECT_EQ(Tweens::Complete("x"), 3);
  EXPECT_EQ(completed, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Tweens::Kill("x"), 0) << "completed tweens are gone from the look-ups";
}

TEST_F(TweenLookupTest, EachKindOfKeyFindsOnlyItsOwn) {
  Transform* object = NewTransform("object");
  Transform* other = NewTransform("other");
  int bothKills = 0;
  Tween text = Make().SetId("7");
  Tween number = Make().SetId(7);
  Tween byId = Make().SetId(object);
  Tween byTarget = Make().SetTarget(object);
  Tween both = Make().SetId(object).SetTarget(object).OnKill([&] { ++bothKills; });
  Tween elsewhere = Make().SetId(object).SetTarget(other);
  struct Case {
    const char* name;
    TweenId key;
    int found;
    std::vector<Tween*> killed;
  };
  const Case cases[] = {
      {"text", "7", 1, {&text}},
      {"number", 7, 1, {&number}},
      {"object: as id or as target, each tween once", object, 4, {&byId, &byTarget, &both, &elsewhere}},
      {"another object", other, 0, {}},
      {"empty", TweenId(), 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Tweens::IsTweening(c.key), c.found > 0);
    EXPECT_EQ(Tweens::Kill(c.key), c.found);
    for (Tween* t : c.killed) EXPECT_FALSE(t->IsActive());
  }
  EXPECT_EQ(bothKills, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenLookupTest, ATweenIsFoundOnlyUnderItsCurrentKeys) {
  Transform* one = NewTransform("one");
  Transform* two = NewTransform("two");
  Tween t = Make().SetId("old").SetTarget(one);
  t.SetId("new").SetTarget(two);
  EXPECT_FALSE(Tweens::IsTweening("old"));
  EXPECT_FALSE(Tweens::IsTweening(one));
  EXPECT_TRUE(Tweens::IsTweening("new"));
  EXPECT_TRUE(Tweens::IsTweening(two));
  t.SetTarget(nullptr);
  EXPECT_FALSE(Tweens::IsTweening(two));

  // Keys given to a tween that is no longer a running root find nothing.
  t.Kill();
  t.SetId("after the end").SetTarget(one);
  EXPECT_FALSE(Tweens::IsTweening("after the end"));
  EXPECT_FALSE(Tweens::IsTweening(one));
  Tween inner = Make().SetId("inner");
  Sequence outer = Tweens::NewSequence().Append(inner).SetId("outer");
  inner.SetId("inner, renamed");
  EXPECT_FALSE(Tweens::IsTweening("inner"));
  EXPECT_FALSE(Tweens::IsTweening("inner, renamed"));
  EXPECT_EQ(Tweens::Kill("outer"), 1);
}

TEST_F(TweenLookupTest, KillsFromCallbacksDuringAPass) {
  Transform* target = NewTransform();
  Transform* own = NewTransform("own");
  int bKills = 0, cKills = 0, found = -1, ownFound = -1, ownCompletions = 0;
  Tween d;
  Tween a = Make().OnUpdate([&] {
    if (found < 0) found = Tweens::Kill("group");  // b and c, after a in this pass
  });
  Tween b = Make().SetId("group").OnKill([&] {
    ++bKills;
    d = Make().SetId("group");  // made during the kill: not part of it
    Tweens::Kill(target);       // the next one of the group, before the kill reaches it
  });
  Tween c = Make().SetId("group").SetTarget(target).OnKill([&] { ++cKills; });
  Tween self = Make(0.5f).SetTarget(own).OnUpdate([&] {
    if (ownFound < 0) ownFound = Tweens::Kill(own);
  });
  self.OnComplete([&] { ++ownCompletions; });
  host.Step(4);
  EXPECT_EQ(found, 2) << "both were live when the kill began";
  EXPECT_EQ(bKills, 1);
  EXPECT_EQ(cKills, 1);
  EXPECT_EQ(values[1], 0) << "killed before its turn";
  EXPECT_EQ(values[2], 0) << "killed before its turn";
  ASSERT_TRUE(d.IsActive());
  EXPECT_TRUE(Tweens::IsTweening("group"));
  EXPECT_GT(values[4], 0) << "the tween made during the kill runs from the next frame";
  EXPECT_EQ(ownFound, 1) << "a tween kills itself through its own target";
  EXPECT_FALSE(self.IsActive());
  EXPECT_EQ(ownCompletions, 0);
  EXPECT_TRUE(a.IsActive());
}

TEST_F(TweenLookupTest, AKeyKilledAndGivenAgainInOneFrameFindsOnlyTheNewTween) {
  // Many keys of one kind, so the killed key leaves from among its
  // neighbours in the look-up; the same key is then given to a new tween
  // by the same callback.
  constexpr int kKeys = 40, kKilled = 7;
  std::vector<Transform*> objects;
  for (int i = 0; i < kKeys; ++i) objects.push_back(NewTransform());
  struct Case {
    const char* name;
    std::function<TweenId(int)> key;
    std::function<void(Tween&, int)> give;  // puts key n on a tween
  };
  const Case cases[] = {
      {"short text", [](int n) { return TweenId("k" + std::to_string(n)); },
       [](Tween& t, int n) { t.SetId("k" + std::to_string(n)); }},
      {"long text", [](int n) { return TweenId("a text id too long to be stored inline, number " + std::to_string(n)); },
       [](Tween& t, int n) { t.SetId("a text id too long to be stored inline, number " + std::to_string(n)); }},
      {"number", [](int n) { return TweenId(n); }, [](Tween& t, int n) { t.SetId(n); }},
      {"object id", [&](int n) { return TweenId(objects[static_cast<size_t>(n)]); },
       [&](Tween& t, int n) { t.SetId(objects[static_cast<size_t>(n)]); }},
      {"target", [&](int n) { return TweenId(objects[static_cast<size_t>(n)]); },
       [&](Tween& t, int n) { t.SetTarget(objects[static_cast<size_t>(n)]); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int oldKills = 0, killedInFrame = -1;
    bool foundAgain = false;
    Tween old, fresh;
    std::vector<Tween> others;
    for (int i = 0; i < kKeys; ++i) {
      Tween t = Make();
      c.give(t, i);
      if (i == kKilled) {
        old = t.OnKill([&] { ++oldKills; });
      } else {
        others.push_back(t);
      }
    }
    Tween driver = Make().OnUpdate([&] {
      if (killedInFrame >= 0) return;
      killedInFrame = Tweens::Kill(c.key(kKilled));
      fresh = Make();
      c.give(fresh, kKilled);
      foundAgain = Tweens::IsTweening(c.key(kKilled));
    });
    host.Step(1);
    EXPECT_EQ(killedInFrame, 1);
    EXPECT_EQ(oldKills, 1);
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(foundAgain) << "the new tween is found in the frame it was made";
    EXPECT_EQ(values.back(), 0) << "and runs from the next one";
    host.Step(1);
    EXPECT_GT(values.back(), 0);
    for (int i = 0; i < kKeys; ++i) EXPECT_TRUE(Tweens::IsTweening(c.key(i))) << "key " << i;
    EXPECT_EQ(Tweens::Kill(c.key(kKilled)), 1) << "only the new tween has the key now";
    EXPECT_EQ(oldKills, 1);
    EXPECT_FALSE(fresh.IsActive());
    for (const Tween& t : others) EXPECT_TRUE(t.IsActive());
    for (int i = 0; i < kKeys; ++i) EXPECT_EQ(Tweens::Kill(c.key(i)), i == kKilled ? 0 : 1) << "key " << i;
    driver.Kill();
    host.Step(1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
  }
}

TEST_F(TweenLookupTest, ADestroyedTargetLeavesNothingToFindOrTrip) {
  GameObject* doomed = GameObject::Create("doomed");
  Make().SetTarget(doomed->GetTransform());  // no handle kept: freed once it stops
  Tween paused = Make().SetId("paused").SetTarget(doomed->GetTransform()).Pause();
  host.Step(1);
  Object::Destroy(doomed);
  host.Step(2);
  EXPECT_EQ(Tweens::ActiveCount(), 1) << "a paused tween waits, as it always has";

  // A new object may take the old one's place in memory, never its tweens.
  Transform* fresh = NewTransform("fresh");
  EXPECT_FALSE(Tweens::IsTweening(fresh));
  EXPECT_EQ(Tweens::Kill(fresh), 0);
  Make().SetTarget(fresh);
  EXPECT_EQ(Tweens::Kill(fresh), 1);
  // Its neighbour in the dead target's list was let go first.
  EXPECT_EQ(Tweens::Kill("paused"), 1);
  host.Step(1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(TweenLookup, HandlesOutliveTheirSystemSafely) {
  Tween survivor;
  {
    TestHost host;
    float v = 0;
    survivor = Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f).SetId("a");
    host.Step(1);
  }
  survivor.SetId("b").SetTarget(nullptr).Pause();
  survivor.Kill();
  EXPECT_FALSE(survivor.IsActive());
}

}  // namespace
}  // namespace Engine
