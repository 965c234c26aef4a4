#pragma once
// A node of the event map: its step, level (0 to 2, from the top), mode
// (an Event_Mode value), the nodes of the previous step it can be reached
// from, and the widget that shows it while one does. Its key in the node
// states is level + 10 * step. Main thread.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "screens/events/Nodes.h"
#include "state/events/Node_State.h"

namespace Quenthal {

class Event_NodeController;

struct Node {
  int32_t step = 0;
  int32_t level = 0;
  int32_t mode = 0;
  Nodes prevNodes;
  ::Engine::Handle<Event_NodeController> nodeController;

  Node() = default;
  Node(int32_t step, int32_t level, int32_t mode) : step(step), level(level), mode(mode) {}

  static int32_t Key(int32_t step, int32_t level) { return level + 10 * step; }
  int32_t Key() const { return Key(step, level); }

  void SetPreviousNodes(std::vector<std::shared_ptr<Node>> list) { prevNodes.list = std::move(list); }
  void SetNodeController(::Engine::Handle<Event_NodeController> controller) { nodeController = std::move(controller); }

  // The stored state; a node not stored yet is Deactivated on a reached step
  // (at or before the current one) and Lock ahead of it, and is stored so.
  Node_State state() const;
  void Setstate(Node_State value) const;
};

}  // namespace Quenthal
