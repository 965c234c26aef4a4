/*
 * Moves a reused map column to a step and passes the step's nodes to its widgets. Setup comes
 * first: it stores the manager whose step width Draw uses and colours the points and the marker's
 * outline. Draw then places the column, switches the marker and sets the widgets' heights before
 * the widgets draw their nodes.
 */
#include "screens/events/Event_NodeChunkController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "screens/events/Event_BGLayersController.h"
#include "screens/events/Event_BackgroundManager.h"
#include "screens/events/Event_NodeController.h"
#include "screens/events/Event_NodesManager.h"
#include "screens/events/Node.h"
#include "screens/events/Nodes.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {

namespace {
// Every tenth step shows its number.
constexpr int32_t kMarkerEvery = 10;
}  // namespace

// Heights run downwards from widget 0: two nodes sit at 160 and -120, a single node at 20. The
// index checks keep a widget past a table's end from reading outside it.
float Event_NodeChunkController::NodeY(size_t count, size_t widget) {
  static constexpr float kThree[] = {280, 20, -240};
  static constexpr float kTwo[] = {160, -120};
  if (count >= 3) return widget < 3 ? kThree[widget] : 0;
  if (count == 2) return widget < 2 ? kTwo[widget] : 0;
  return 20;
}

void Event_NodeChunkController::Setup(Event_NodesManager* nodesManager, Event_Manager* manager) {
  eventNodesManager = nodesManager;
  eventManager = manager;
  const Event_BackgroundManager* background = Event_BackgroundManager::Instance();
  const ::Engine::Color tint = background ? background->GetEventColor() : Event_BGLayersController::DefaultEventColor;
  for (const auto& point : pointSprite)
    if (::Engine::Sprite* sprite = point.Get()) sprite->SetColor(tint);
  if (Label* label = levelLabel.Get()) label->SetOutlineColor(tint);
}

void Event_NodeChunkController::Draw(int32_t shownStep, const std::shared_ptr<Nodes>& nodes) {
  // The field starts at the lowest int32_t, so the first real step gets through. A repeat of the
  // same step ignores the nodes passed in; later state changes reach the widgets through
  // RefreshNodes.
  if (step == shownStep) return;
  step = shownStep;
  // Named by its step, so a script or a log can point at a column.
  GetGameObject()->SetName("Step" + std::to_string(step));
  const Event_NodesManager* manager = eventNodesManager.Get();
  const float width = manager ? manager->offset : Event_NodesManager::DefaultOffset;
  ::Engine::Transform* t = GetTransform();
  ::Engine::Vector3 at = t->LocalPosition();
  at.x = width * static_cast<float>(step);
  t->SetLocalPosition(at);
  if (::Engine::GameObject* content = container.Get()) content->SetActive(step >= 0);
  // Steps count from 0 but the marker from 1, so step 9 shows 10.
  const bool marked = (step + 1) % kMarkerEvery == 0;
  if (::Engine::GameObject* marker = levelContainer.Get()) marker->SetActive(marked);
  if (Label* label = levelLabel.Get(); label && marked) label->SetTextDirectly(std::to_string(step + 1));
  if (step < 0 || !nodes) return;
  const size_t count = nodes->list.size();
  for (size_t i = 0; i < nodeControllers.size() && i < Levels; ++i) {
    Event_NodeController* widget = nodeControllers[i].Get();
    if (!widget) continue;
    const bool used = i < count;
    widget->GetGameObject()->SetActive(used);
    if (!used) continue;
    ::Engine::Transform* w = widget->GetTransform();
    ::Engine::Vector3 p = w->LocalPosition();
    p.y = NodeY(count, i);
    w->SetLocalPosition(p);
  }
  // Widgets are found by the node's level here, not by its list position. This must follow the
  // loop above, because a widget's Draw computes its arrows from its own position.
  for (const std::shared_ptr<Node>& node : nodes->list) {
    if (!node || node->level < 0 || static_cast<size_t>(node->level) >= nodeControllers.size()) continue;
    if (Event_NodeController* widget = nodeControllers[static_cast<size_t>(node->level)].Get())
      widget->Draw(eventNodesManager.Get(), nodes, node);
  }
}

}  // namespace Quenthal
