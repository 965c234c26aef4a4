// The event map's generator: one step at a time, in order from 0, each
// from the seed step + week, so a week's map is the same on every load.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "screens/events/Event_NodesManager.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {
namespace {

using NodePtr = std::shared_ptr<Node>;
using NodeList = std::vector<NodePtr>;

int32_t Draw100() { return ::Engine::Random::Range(0, 100); }

// The seed wraps instead of overflowing for a far week.
int32_t Seed(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

void AddPrevious(Node& node, const NodePtr& previous) {
  auto& list = node.prevNodes.list;
  if (std::find(list.begin(), list.end(), previous) == list.end()) list.push_back(previous);
}

// The paths from the previous step P to the new one C.
void LinkPaths(const Nodes& previousStep, Nodes& step, const EventManagerSettings& s) {
  const NodeList& p = previousStep.list;
  NodeList& c = step.list;
  const int32_t adding = s.addingPaths;
  const int32_t removing = s.removingPaths;
  if (p.size() == 1 || c.size() == 1) {
    // One node behind or ahead: every pair is linked.
    for (const NodePtr& node : c) node->SetPreviousNodes(p);
    return;
  }
  if (p.size() == 2 && c.size() == 2) {
    const int32_t r = Draw100();
    c[0]->SetPreviousNodes({p[0]});
    c[1]->SetPreviousNodes({p[1]});
    if (r < adding)
      AddPrevious(*c[0], p[1]);
    else if (r < 2 * adding)
      AddPrevious(*c[1], p[0]);
    return;
  }
  if (p.size() == 2 && c.size() == 3) {
    c[0]->SetPreviousNodes({p[0]});
    const int32_t r = Draw100();
    if (r < removing)
      c[1]->SetPreviousNodes({p[0]});
    else if (r < 2 * removing)
      c[1]->SetPreviousNodes({p[1]});
    else
      c[1]->SetPreviousNodes({p[0], p[1]});
    c[2]->SetPreviousNodes({p[1]});
    return;
  }
  if (p.size() == 3 && c.size() == 2) {
    const int32_t r1 = Draw100();
    if (r1 < removing) {
      c[0]->SetPreviousNodes({p[0], p[1]});
      c[1]->SetPreviousNodes({p[2]});
    } else if (r1 < 2 * removing) {
      c[0]->SetPreviousNodes({p[0]});
      c[1]->SetPreviousNodes({p[1], p[2]});
    } else {
      c[0]->SetPreviousNodes({p[0], p[1]});
      c[1]->SetPreviousNodes({p[1], p[2]});
    }
    return;
  }
  if (p.size() == 3 && c.size() == 3) {
    const int32_t r1 = Draw100();
    const int32_t r2 = Draw100();
    c[0]->SetPreviousNodes({p[0]});
    c[1]->SetPreviousNodes({p[1]});
    c[2]->SetPreviousNodes({p[2]});
    if (r1 == 0) {
      if (r2 < adding) AddPrevious(*c[0], p[1]);
      if (Draw100() < adding) AddPrevious(*c[2], p[1]);
    } else {
      if (r2 < adding) AddPrevious(*c[1], p[0]);
      // Debt: this draw's extra path is the one C1 already holds; kept so
      // the week's maps stay as they are.
      if (Draw100() < adding) AddPrevious(*c[1], p[1]);
    }
  }
}

}  // namespace

std::shared_ptr<Nodes> Event_NodesManager::GetNodes(int32_t step) {
  if (step < 0) return std::make_shared<Nodes>();
  if (step >= kMaxGeneratedSteps) {
    static bool warned = false;
    if (!warned) {
      warned = true;
      ::Engine::Debug::LogError(fmt::format("Event map: step {} is beyond the {} steps a map holds; it stays empty.",
                                            step, kMaxGeneratedSteps));
    }
    return std::make_shared<Nodes>();
  }
  auto& data = Event_Manager::eventData.nodeData;
  while (static_cast<int32_t>(data.size()) <= step) {
    auto next = AddNewNodes(static_cast<int32_t>(data.size()));
    data.push_back(std::move(next));
  }
  return data[static_cast<size_t>(step)];
}

std::shared_ptr<Nodes> Event_NodesManager::GetNodes(
    int32_t step, const std::vector<::Engine::Handle<Event_NodeController>>& widgets) {
  std::shared_ptr<Nodes> nodes = GetNodes(step);
  for (size_t i = 0; i < nodes->list.size(); ++i)
    nodes->list[i]->SetNodeController(i < widgets.size() ? widgets[i] : ::Engine::Handle<Event_NodeController>());
  return nodes;
}

std::shared_ptr<Nodes> Event_NodesManager::AddNewNodes(int32_t step) {
  const EventManagerSettings& s = Event_Manager::settings;
  const auto& data = Event_Manager::eventData.nodeData;
  ::Engine::Random::InitState(Seed(step, weekID));
  auto n = std::make_shared<Nodes>();

  // How many nodes: the highest level h.
  int32_t r = Draw100();
  int32_t h = 0;
  if (step == 0 || r < s.line1Chance)
    h = 0;
  else
    h = r < s.line1Chance + s.line2Chance ? 1 : 2;
  // No three steps in a row of one count: take one of the other two.
  if (step >= 3) {
    const size_t count = static_cast<size_t>(h + 1);
    if (GetNodes(step - 1)->list.size() == count && GetNodes(step - 2)->list.size() == count) {
      std::array<int32_t, 2> others{};
      size_t k = 0;
      for (int32_t level = 0; level < 3; ++level)
        if (level != h) others[k++] = level;
      if (Draw100() < s.alternativeDivision) {
        h = others[0];
      } else {
        // The second candidate is taken whatever its draw says.
        Draw100();
        h = others[1];
      }
    }
  }

  std::vector<int32_t> fights{0, 1, 2, 3, 4, 5};
  const std::vector<int32_t> rewardPool{static_cast<int32_t>(Event_Mode::RewardEventCurrency)};
  r = Draw100();
  bool reward = false;
  bool shared = false;
  int32_t rewardLevel = -1;
  const int32_t distance = s.sharedCurrencyDistance;
  if (step >= 1 && distance != 0 && step % distance == 0) {
    shared = true;
    rewardLevel = ::Engine::Random::Range(0, h + 1);
  } else if (step >= s.rewardLimit && r < s.rewardChance) {
    // At most one reward step within rewardLimit steps in a row.
    bool recent = false;
    for (int32_t back = 1; back < s.rewardLimit && back <= static_cast<int32_t>(data.size()); ++back)
      recent = recent || data[data.size() - static_cast<size_t>(back)]->rewards;
    if (!recent) {
      reward = true;
      rewardLevel = ::Engine::Random::Range(0, h + 1);
    }
  }

  for (int32_t level = 0; level <= h; ++level) {
    int32_t mode = 0;
    if (shared && level == rewardLevel) {
      mode = static_cast<int32_t>(Event_Mode::RewardCrystals);
    } else if (reward && level == rewardLevel) {
      mode = rewardPool[static_cast<size_t>(::Engine::Random::Range(0, static_cast<int32_t>(rewardPool.size())))];
    } else {
      const auto at = static_cast<size_t>(::Engine::Random::Range(0, static_cast<int32_t>(fights.size())));
      mode = fights[at];
      if (!s.duplicatesPerLevel) fights.erase(fights.begin() + static_cast<std::ptrdiff_t>(at));
    }
    n->list.push_back(std::make_shared<Node>(step, level, mode));
  }
  n->step = step;
  n->rewards = reward;

  if (!data.empty()) LinkPaths(*data.back(), *n, s);
  return n;
}

}  // namespace Quenthal
