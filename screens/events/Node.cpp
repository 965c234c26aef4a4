/*
 * Reads and writes node states in the shared event data, where nodes with equal keys share one
 * entry.
 */
#include "screens/events/Node.h"

#include "state/events/Event_Manager.h"

namespace Quenthal {

Node_State Node::state() const {
  auto& states = Event_Manager::eventData.nodeStates;
  auto found = states.find(Key());
  if (found == states.end()) {
    // With currentStep 3, step 3 starts Deactivated and step 4 starts Lock.
    const Node_State fresh =
        step <= Event_Manager::eventData.currentStep ? Node_State::Deactivated : Node_State::Lock;
    found = states.emplace(Key(), static_cast<int32_t>(fresh)).first;
  }
  return static_cast<Node_State>(found->second);
}

void Node::Setstate(Node_State value) const {
  Event_Manager::eventData.nodeStates[Key()] = static_cast<int32_t>(value);
}

}  // namespace Quenthal
