// The playable advertisements' weighted draw on the 0 to 100 scale, which
// gives nothing (not the first) when the weights run out.

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "sdk/crosspromo/PMCrossPromoPlayableDataCollection.h"
#include "tests/sdk/crosspromo/CrossPromoTestHost.h"

namespace PM::Testing {
namespace {

// The list is passed with the draw, so no random source is involved. An entry is chosen when the
// draw is no greater than the weights summed up to it: with two halves 50 still gives the first
// and 50.01 the second. With two thirties the sum ends at 60, so 60 gives the second entry and 70
// gives the empty string.
TEST(PlayableDraw, WalksTheRunningSumAndGivesNothingPastIt) {
  const std::vector<PMCrossPromoPlayableData> thirties = {{30, "https://p.test/a"}, {30, "https://p.test/b"}};
  const std::vector<PMCrossPromoPlayableData> halves = {{50, "https://p.test/a"}, {50, "https://p.test/b"}};
  struct Case {
    const std::vector<PMCrossPromoPlayableData>* list;
    float draw;
    const char* url;
  };
  const std::vector<PMCrossPromoPlayableData> none;
  for (const Case& c : {Case{&thirties, 70, ""}, Case{&thirties, 60, "https://p.test/b"}, Case{&thirties, 0, "https://p.test/a"},
                        Case{&halves, 50, "https://p.test/a"}, Case{&halves, 50.01f, "https://p.test/b"},
                        Case{&halves, 100, "https://p.test/b"}, Case{&none, 0, ""}}) {
    EXPECT_EQ(PMCrossPromoPlayableDataCollection::Draw(*c.list, c.draw), c.url) << "draw " << c.draw;
  }
}

TEST_F(CrossPromoTest, TheTwoPlayableListsDrawOnTheirOwnScale) {
  // The weights differ on purpose: a draw of 31 is past the end of the video list but would give
  // inter-a here, so reading the wrong list shows.
  PMCrossPromoPlayableDataCollection::playableAds_inter = {{50, "https://p.test/inter-a"}, {50, "https://p.test/inter-b"}};
  PMCrossPromoPlayableDataCollection::playableAds_video = {{30, "https://p.test/video"}};
  auto random = std::make_shared<::Engine::ScriptedRandom>();
  ::Engine::ScopedRandomSource scoped(random, ::Engine::RandomStreamKind::Presentation);
  // Unit draws map onto 0 to 100.
  random->PushValues({0.5f, 0.51f, 0.29f, 0.31f});
  // The order of these four calls matters, because each takes the next pushed value: 50 and 51 lie
  // on either side of the first weight here, 29 and 31 on either side of the video's 30.
  EXPECT_EQ(PMCrossPromoPlayableDataCollection::getPlayableAdURL_inter(), "https://p.test/inter-a");
  EXPECT_EQ(PMCrossPromoPlayableDataCollection::getPlayableAdURL_inter(), "https://p.test/inter-b");
  EXPECT_EQ(PMCrossPromoPlayableDataCollection::getPlayableAdURL_video(), "https://p.test/video");
  EXPECT_EQ(PMCrossPromoPlayableDataCollection::getPlayableAdURL_video(), "");
}

}  // namespace
}  // namespace PM::Testing
