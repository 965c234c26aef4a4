#pragma once
// One step of the event map: its number, whether it holds an event
// currency reward node, and its nodes by level (0 at the top). A node's
// list of reachable previous nodes is a Nodes too. Main thread.

#include <cstdint>
#include <memory>
#include <vector>

namespace Quenthal {

struct Node;

struct Nodes {
  int32_t step = 0;
  bool rewards = false;
  std::vector<std::shared_ptr<Node>> list;
};

}  // namespace Quenthal
