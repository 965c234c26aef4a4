// The event map's generator over many steps and weeks: the first step, the
// map a week always gives, the node modes of a step, the reward steps and
// the paths between steps, whatever the settings.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/RunWide.h"
#include "screens/events/Event_NodesManager.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {
namespace {

// Map generates steps 0 to 299, enough for the spacing and counting rules to be met many times
// over in one map.
constexpr int32_t kSteps = 300;
// Node::mode is a plain number, so the two reward modes are kept as numbers for comparison.
constexpr int32_t kShared = static_cast<int32_t>(Event_Mode::RewardCrystals);
constexpr int32_t kReward = static_cast<int32_t>(Event_Mode::RewardEventCurrency);

// The generator is static and needs no scene: it reads the week and Event_Manager's settings and
// appends the steps it makes to eventData.nodeData. Map sets these inputs, empties the list and
// asks for the last step; the tests then check rules over the whole result, and Shape turns a map
// into numbers where two maps are compared. The reset on both sides of each test keeps settings
// and steps from leaking.
class EventMapGenerator : public ::testing::Test {
 protected:
  void SetUp() override { ::Engine::RunWideState::Reset(); }
  void TearDown() override { ::Engine::RunWideState::Reset(); }

  // A fresh map of the week under the settings, generated up to kSteps.
  std::vector<std::shared_ptr<Nodes>> Map(int32_t week, const EventManagerSettings& settings = {}) {
    Event_Manager::settings = settings;
    // Steps already in the list are reused, so without this clear a second Map call would return
    // the earlier week's map.
    Event_Manager::eventData.nodeData.clear();
    Event_NodesManager::weekID = week;
    // Asking for the last step makes the generator fill in all the steps before it as well.
    Event_NodesManager::GetNodes(kSteps - 1);
    // Returned by value: the copied shared pointers keep these steps alive when the next Map call
    // clears the list.
    return Event_Manager::eventData.nodeData;
  }

  // The map as plain numbers: per step its modes and each node's previous levels.
  static std::vector<std::vector<int32_t>> Shape(const std::vector<std::shared_ptr<Nodes>>& map) {
    std::vector<std::vector<int32_t>> shape;
    for (const auto& step : map) {
      std::vector<int32_t> row{step->step, step->rewards ? 1 : 0};
      for (const auto& node : step->list) {
        row.push_back(node->mode);
        // Two maps have different node objects, so paths are compared by level, not by pointer. A
        // node of mode 2 reached from levels 0 and 1 becomes 2, 100, 101, -1; the closing -1 keeps
        // each path with its own node.
        for (const auto& previous : node->prevNodes.list) row.push_back(100 + previous->level);
        row.push_back(-1);
      }
      shape.push_back(row);
    }
    return shape;
  }

  // Element 0 keeps the defaults. The others push the settings to their ends: line chances at 0 or
  // 100, many paths added and removed with duplicates allowed, and a certain reward chance
  // together with a negative shared distance. Rules tested over this list must hold whatever the
  // settings.
  static std::vector<EventManagerSettings> VariedSettings() {
    std::vector<EventManagerSettings> all(5);
    all[1].line1Chance = 0;
    all[1].line2Chance = 0;
    all[2].line1Chance = 100;
    all[3].addingPaths = 100;
    all[3].removingPaths = 50;
    all[3].duplicatesPerLevel = true;
    all[4].rewardChance = 100;
    all[4].rewardLimit = 1;
    all[4].sharedCurrencyDistance = -1;
    return all;
  }
};

TEST_F(EventMapGenerator, StepZeroHoldsOneFightWithoutPreviousNodesAndBelowZeroIsEmpty) {
  for (const EventManagerSettings& settings : VariedSettings())
    for (int32_t week : {0, 7, 123456}) {
      const auto map = Map(week, settings);
      // Fatal, since the lines below read the first node.
      ASSERT_EQ(map[0]->list.size(), 1u);
      EXPECT_LE(map[0]->list[0]->mode, 5);
      EXPECT_TRUE(map[0]->list[0]->prevNodes.list.empty());
    }
  // A negative step yields an empty step numbered 0, not -2, even though the loop above has left a
  // full map behind.
  const auto below = Event_NodesManager::GetNodes(-2);
  EXPECT_EQ(below->step, 0);
  EXPECT_TRUE(below->list.empty());
}

TEST_F(EventMapGenerator, OneWeekGivesOneMapOnEveryLoadAndAnotherWeekAnother) {
  const auto first = Shape(Map(7));
  // Map cleared the list in between, so the steps are really generated again and equality is not
  // just the cached map returned twice.
  EXPECT_EQ(Shape(Map(7)), first);
  EXPECT_NE(Shape(Map(8)), first);
  // A later step fetched first generates the ones before it alike.
  Event_Manager::eventData.nodeData.clear();
  Event_NodesManager::weekID = 7;
  // Fetching step 40 on an empty list makes steps 0 to 40, hence the 41 rows compared below. They
  // must match the long map's beginning: how far the map is generated at once must not change it.
  Event_NodesManager::GetNodes(40);
  EXPECT_EQ(Shape(Event_Manager::eventData.nodeData), std::vector(first.begin(), first.begin() + 41));
}

TEST_F(EventMapGenerator, TheFightsOfAStepDifferUnlessDuplicatesAreAllowed) {
  EventManagerSettings threes;
  threes.line1Chance = 0;
  threes.line2Chance = 0;
  // This and the reward chance of 0 keep reward nodes out, so the mode counts below concern fights
  // alone.
  threes.sharedCurrencyDistance = 0;
  threes.rewardChance = 0;
  size_t threeNodeSteps = 0;
  for (const auto& step : Map(5, threes)) {
    std::set<int32_t> modes;
    for (const auto& node : step->list) modes.insert(node->mode);
    EXPECT_EQ(modes.size(), step->list.size()) << "step " << step->step;
    threeNodeSteps += step->list.size() == 3;
  }
  // Guards against an empty success: with too few steps of three nodes, the check for distinct
  // modes would hardly test anything.
  EXPECT_GT(threeNodeSteps, 100u);
  threes.duplicatesPerLevel = true;
  size_t repeats = 0;
  for (const auto& step : Map(5, threes)) {
    std::set<int32_t> modes;
    for (const auto& node : step->list) modes.insert(node->mode);
    repeats += modes.size() < step->list.size();
  }
  EXPECT_GT(repeats, 0u) << "allowed, some step repeats a mode";
}

TEST_F(EventMapGenerator, WithTheDefaultsRewardStepsKeepTheirDistances) {
  for (int32_t week : {1, 7, 42}) {
    SCOPED_TRACE(week);
    const auto map = Map(week);
    // Far enough below zero that the first reward passes the distance check: at step 5 the gap is
    // 105.
    int32_t lastReward = -100;
    size_t rewards = 0;
    for (const auto& step : map) {
      const auto shared = std::count_if(step->list.begin(), step->list.end(), [](auto& n) { return n->mode == kShared; });
      const auto reward = std::count_if(step->list.begin(), step->list.end(), [](auto& n) { return n->mode == kReward; });
      // One shared currency node on steps 6, 12, 18 and so on, and none on step 0 although 0 % 6
      // is 0 too.
      EXPECT_EQ(shared, step->step > 0 && step->step % 6 == 0 ? 1 : 0) << "step " << step->step;
      EXPECT_LE(reward, 1);
      // The step's rewards flag follows the event currency node alone; a step with just the shared
      // currency node leaves it false.
      EXPECT_EQ(step->rewards, reward == 1);
      if (reward) {
        EXPECT_GE(step->step, 5);
        EXPECT_GE(step->step - lastReward, 5) << "step " << step->step;
        lastReward = step->step;
        ++rewards;
      }
    }
    EXPECT_GT(rewards, 3u);
  }
  EventManagerSettings none;
  // A distance of 0 means no shared currency nodes at all, not one on every step.
  none.sharedCurrencyDistance = 0;
  for (const auto& step : Map(7, none))
    for (const auto& node : step->list) EXPECT_NE(node->mode, kShared);
}

TEST_F(EventMapGenerator, FromStepThreeNoThreeStepsInARowShareACount) {
  for (const EventManagerSettings& settings : VariedSettings()) {
    const auto map = Map(3, settings);
    // The first trio looked at is steps 1, 2 and 3. Step 0 has its fixed single node and stays
    // outside the rule.
    for (size_t s = 3; s < map.size(); ++s) {
      const size_t n = map[s]->list.size();
      EXPECT_FALSE(map[s - 1]->list.size() == n && map[s - 2]->list.size() == n) << "step " << s;
    }
  }
}

TEST_F(EventMapGenerator, EveryNodeHasAPreviousNodeAndEveryPreviousNodeAFollower) {
  for (const EventManagerSettings& settings : VariedSettings())
    for (int32_t week : {2, 99}) {
      const auto map = Map(week, settings);
      for (size_t s = 1; s < map.size(); ++s) {
        // prevNodes points at the very nodes of the step before, and the set drops repeats. Its
        // size therefore equals that step's node count exactly when each of its nodes leads
        // somewhere.
        std::set<const Node*> followed;
        for (const auto& node : map[s]->list) {
          EXPECT_FALSE(node->prevNodes.list.empty()) << "step " << s;
          for (const auto& previous : node->prevNodes.list) {
            EXPECT_EQ(previous->step, static_cast<int32_t>(s) - 1);
            followed.insert(previous.get());
          }
        }
        EXPECT_EQ(followed.size(), map[s - 1]->list.size()) << "step " << s;
      }
    }
}

TEST_F(EventMapGenerator, TheMapStopsGrowingAtItsCap) {
  // Asked first, while the list is still empty, so that the check below can tell a refusal up
  // front from a generator that ran to the cap and then gave up.
  const auto beyond = Event_NodesManager::GetNodes(Event_NodesManager::kMaxGeneratedSteps + 5);
  EXPECT_TRUE(beyond->list.empty());
  EXPECT_TRUE(Event_Manager::eventData.nodeData.empty()) << "nothing generated on the way";
  // The last step allowed has the index cap - 1, which makes the list exactly as long as the cap.
  Event_NodesManager::GetNodes(Event_NodesManager::kMaxGeneratedSteps - 1);
  EXPECT_EQ(Event_Manager::eventData.nodeData.size(), static_cast<size_t>(Event_NodesManager::kMaxGeneratedSteps));
}

}  // namespace
}  // namespace Quenthal
