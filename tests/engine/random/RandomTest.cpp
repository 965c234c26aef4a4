/*
 * Pins down the seeded generator, the unit-to-range mapping and the static facades over them. The
 * stream tests hold RandomStream to fixed values, bounds and independence from other streams. The
 * facade tests put a ScriptedRandom behind Random for the life of a ScopedRandomSource and check
 * which source answers each draw. The sources behind Random and PresentationRandom are shared by
 * the whole program, so a test seeds them or scopes its own before it relies on a value.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "engine/random/RandomStream.h"
#include "engine/random/ScriptedRandom.h"

namespace Engine {
namespace {

// The sequence of seed 42 is part of what saved games and replays rely on:
// a change here changes every seeded draw in the game.
TEST(RandomStreamTest, SeedFortyTwoGivesTheSameFirstTenValuesEverywhere) {
  // The three arrays describe the same ten draws, so Range and Value must each use up exactly one
  // raw number per call. The first, 1543815037, is about 0.3594 of 2^32, which gives 35 in 0..100
  // and 0.3594 as a unit value.
  const std::array<uint32_t, 10> raw = {1543815037u, 1481044185u, 3710778427u, 2324458198u, 4077573037u,
                                        2628072749u, 786157222u,  3353922417u, 1658519450u, 3613631153u};
  const std::array<int32_t, 10> ranged = {35, 34, 86, 54, 94, 61, 18, 78, 38, 84};
  const std::array<float, 10> units = {0.359447449f, 0.34483245f,  0.863982975f, 0.541205108f, 0.949383974f,
                                       0.611895919f, 0.183041468f, 0.780895948f, 0.386154145f, 0.841364086f};
  RandomStream a(42), b(42), c(42);
  for (size_t i = 0; i < raw.size(); ++i) {
    EXPECT_EQ(a.NextUInt(), raw[i]) << i;
    EXPECT_EQ(b.Range(0, 100), ranged[i]) << i;
    EXPECT_EQ(c.Value(), units[i]) << i;
  }
}

TEST(RandomStreamTest, InitStateRestartsTheSequenceAndSeedsDiffer) {
  RandomStream stream(7);
  std::array<uint32_t, 5> first{};
  for (auto& v : first) v = stream.NextUInt();
  stream.InitState(7);
  for (uint32_t v : first) EXPECT_EQ(stream.NextUInt(), v);

  RandomStream other(8);
  int same = 0;
  stream.InitState(7);
  for (int i = 0; i < 5; ++i) same += stream.NextUInt() == other.NextUInt();
  // Single values may coincide; only five matches out of five fail.
  EXPECT_LT(same, 5);
}

TEST(RandomStreamTest, IntegerRangeNeverReachesItsTop) {
  struct Case {
    int32_t min, max;
  };
  const Case cases[] = {{0, 10}, {-5, 5}, {0, 2}, {-3, -1}, {1000, 1003}};
  for (const Case& c : cases) {
    // Gives each case its own repeatable seed: {-5, 5} yields -5 * 31 + 5 = -150.
    RandomStream stream(c.min * 31 + c.max);
    // Holds each value once. As all draws are checked against the bounds, a size of max - min, 10
    // for {-5, 5}, means none was skipped.
    std::set<int32_t> seen;
    for (int i = 0; i < 100000; ++i) {
      int32_t v = stream.Range(c.min, c.max);
      ASSERT_GE(v, c.min) << c.min << ".." << c.max;
      ASSERT_LT(v, c.max) << c.min << ".." << c.max;
      seen.insert(v);
    }
    // Every value below the top shows up.
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min)) << c.min << ".." << c.max;
  }
}

TEST(RandomStreamTest, IntegerRangeEdges) {
  RandomStream stream(1);
  // An empty range gives back its bound, and a range one wide has a single possible result.
  EXPECT_EQ(stream.Range(5, 5), 5);
  EXPECT_EQ(stream.Range(-9, -9), -9);
  EXPECT_EQ(stream.Range(3, 4), 3);
  // Reversed bounds draw from (max, min]: min included, max never.
  for (int i = 0; i < 1000; ++i) {
    // The possible results are 3, 4 and 5.
    int32_t v = stream.Range(5, 2);
    ASSERT_GT(v, 2);
    ASSERT_LE(v, 5);
  }
  // The full int range does not overflow.
  constexpr int32_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  // The width here is 2^32 - 1, more than an int32_t holds. Only the top is checked, as no int32_t
  // lies below `lo`.
  for (int i = 0; i < 1000; ++i) ASSERT_LT(stream.Range(lo, hi), hi);
}

TEST(RandomStreamTest, IntegerRangeIsRoughlyUniform) {
  RandomStream stream(99);
  std::array<int, 6> counts{};
  const int draws = 60000;
  for (int i = 0; i < draws; ++i) ++counts[static_cast<size_t>(stream.Range(0, 6))];
  for (int count : counts) {
    // 10000 hits are expected per value, so a count must lie strictly between 9000 and 11000. The
    // fixed seed makes the counts the same on each run.
    EXPECT_GT(count, draws / 6 * 9 / 10);
    EXPECT_LT(count, draws / 6 * 11 / 10);
  }
}

TEST(RandomStreamTest, FloatDrawsStayInsideTheirRange) {
  RandomStream stream(3);
  for (int i = 0; i < 100000; ++i) {
    float v = stream.Value();
    ASSERT_GE(v, 0.0f);
    // Unlike the integer range, the float draws may reach their top.
    ASSERT_LE(v, 1.0f);
    float r = stream.Range(-2.5f, 7.25f);
    ASSERT_GE(r, -2.5f);
    ASSERT_LE(r, 7.25f);
    Vector2 p = stream.InsideUnitCircle();
    ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
  }
  EXPECT_EQ(stream.Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomStreamTest, SeparateStreamsDoNotDisturbEachOther) {
  RandomStream reference(5);
  std::array<int32_t, 20> expected{};
  for (auto& v : expected) v = reference.Range(0, 1000);

  // Both start from the same seed, so any state they shared would push `mine` off the expected
  // values at once.
  RandomStream mine(5), other(5);
  for (size_t i = 0; i < expected.size(); ++i) {
    // Heavy use of another stream, and of the default one, in between.
    for (int k = 0; k < 7; ++k) other.NextUInt();
    Random::Value();
    EXPECT_EQ(mine.Range(0, 1000), expected[i]) << i;
  }
}

// The ends are compared exactly because rounding in a plain min + t * (max - min) can miss max.
// {5, 2} runs downwards, from 5 at 0 to 2 at 1, hence the min and max around the bounds for `mid`.
TEST(RandomSourceTest, MapUnitHitsBothEndsExactly) {
  struct Case {
    float min, max;
  };
  const Case cases[] = {{0.1f, 0.7f}, {-3.3f, 1e7f}, {5.0f, 2.0f}, {-1.0f, 1.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(RandomSource::MapUnit(0.0f, c.min, c.max), c.min);
    EXPECT_EQ(RandomSource::MapUnit(1.0f, c.min, c.max), c.max);
    float mid = RandomSource::MapUnit(0.999999f, c.min, c.max);
    EXPECT_GE(mid, std::min(c.min, c.max));
    EXPECT_LE(mid, std::max(c.min, c.max));
  }
}

// `fake_` has to be declared before `scope_`, which is built from it. Each test gets a new
// fixture, so its script starts empty.
class RandomFacadeTest : public ::testing::Test {
 protected:
  std::shared_ptr<ScriptedRandom> fake_ = std::make_shared<ScriptedRandom>();
  ScopedRandomSource scope_{fake_};
};

TEST_F(RandomFacadeTest, FloatDrawsReturnBothEnds) {
  // These are unit values that the range then maps: 0.5 in -1..1 gives 0. Each draw takes one, so
  // none is pending at the end.
  fake_->PushValues({0.0f, 1.0f, 0.0f, 1.0f, 0.5f});
  EXPECT_EQ(Random::Range(2.0f, 5.0f), 2.0f);
  EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);
  EXPECT_EQ(Random::Value(), 0.0f);
  EXPECT_EQ(Random::Value(), 1.0f);
  EXPECT_EQ(Random::Range(-1.0f, 1.0f), 0.0f);
  EXPECT_EQ(fake_->PendingValues(), 0u);
}

TEST_F(RandomFacadeTest, ScriptedIntegersComeBackInOrderAndStayInRange) {
  fake_->PushInts({3, 0, 9, 42, 7});
  EXPECT_EQ(Random::Range(0, 10), 3);
  EXPECT_EQ(Random::Range(0, 10), 0);
  EXPECT_EQ(Random::Range(0, 10), 9);
  // A scripted value outside the range is a test fault: it is reported, and
  // the contract still holds.
  std::vector<std::string> errors;
  // The sink holds a reference to `errors`, so the previous one goes back before the ASSERT below,
  // which can leave the test early.
  Debug::Sink previous = Debug::SetSink([&](LogType type, std::string_view line) {
    if (type == LogType::Error) errors.emplace_back(line);
  });
  // 42 comes back as 9, the highest value the range allows; next, 7 in the empty range comes back
  // as 5. Each reports one error.
  EXPECT_EQ(Random::Range(0, 10), 9);
  EXPECT_EQ(Random::Range(5, 5), 5);
  Debug::SetSink(previous);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("42"), std::string::npos) << errors[0];
}

TEST_F(RandomFacadeTest, UnscriptedDrawsComeFromASeededFallbackAndSeedsAreRecorded) {
  Random::InitState(11);
  Random::InitState(12);
  EXPECT_EQ(fake_->Seeds(), (std::vector<int32_t>{11, 12}));
  // With nothing scripted, the draw comes from the fallback, which follows the latest seed, 12.
  RandomStream expected(12);
  EXPECT_EQ(Random::Range(0, 1000), expected.Range(0, 1000));
  fake_->PushPoint({0.25f, -0.5f});
  EXPECT_EQ(Random::InsideUnitCircle(), Vector2(0.25f, -0.5f));
}

TEST(RandomFacadeScopeTest, ScopeRestoresThePreviousSource) {
  auto outer = std::make_shared<ScriptedRandom>();
  // The outer source holds 1 and the inner one 2, so the number drawn tells which of them
  // answered.
  outer->PushInt(1);
  {
    ScopedRandomSource a(outer);
    {
      auto inner = std::make_shared<ScriptedRandom>();
      inner->PushInt(2);
      ScopedRandomSource b(inner);
      EXPECT_EQ(Random::Range(0, 5), 2);
    }
    EXPECT_EQ(Random::Range(0, 5), 1);
  }
  EXPECT_NE(&Random::Source(), outer.get());
  Random::InitState(42);
  RandomStream expected(42);
  EXPECT_EQ(Random::Range(0, 100), expected.Range(0, 100));
}

// The presentation stream is a stream of its own: its seed and its draws
// never move the gameplay stream, and a scope puts a source behind the one
// it names only.
TEST(RandomFacadeScopeTest, ThePresentationStreamNeverMovesTheGameplayStream) {
  Random::InitState(7);
  RandomStream expected(7);
  PresentationRandom::InitState(7);
  EXPECT_EQ(PresentationRandom::Range(0, 1000000), expected.Range(0, 1000000)) << "the same generator";
  for (int i = 0; i < 10; ++i) PresentationRandom::Value();
  PresentationRandom::InitState(99);
  // A new stream is needed because `expected` has already spent its first draw on the comparison
  // above. The eleven presentation draws and the reseed must leave Random at its own first draw.
  RandomStream gameplay(7);
  EXPECT_EQ(Random::Range(0, 1000000), gameplay.Range(0, 1000000));
  {
    auto visual = std::make_shared<ScriptedRandom>();
    visual->PushInt(3);
    ScopedRandomSource scope(visual, RandomStreamKind::Presentation);
    // Both are at their second draw here; a scope on the presentation stream must not redirect
    // Random.
    EXPECT_EQ(Random::Range(0, 1000000), gameplay.Range(0, 1000000));
    EXPECT_EQ(PresentationRandom::Range(0, 5), 3);
  }
  // The scripted 3 did not come from the stream seeded with 99, so that one must still be at its
  // first draw.
  RandomStream presentation(99);
  EXPECT_EQ(PresentationRandom::Range(0, 1000000), presentation.Range(0, 1000000)) << "the scope restored it";
  PresentationRandom::SetSource(nullptr);
}

}  // namespace
}  // namespace Engine
