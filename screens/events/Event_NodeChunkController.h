#pragma once
// One column of the event map: the step it shows, its three node widgets
// placed by the step's node count, and a marker every tenth step. The map
// reuses a pool of these as it scrolls; a chunk already showing a step draws
// nothing. Steps below 0 show nothing. Main thread.

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

namespace Quenthal {

class Event_Manager;
class Event_NodeController;
class Event_NodesManager;
struct Nodes;

class Event_NodeChunkController final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr size_t Levels = 3;

  int32_t step = std::numeric_limits<int32_t>::min();
  ::Engine::Handle<Event_NodesManager> eventNodesManager;
  ::Engine::Handle<Event_Manager> eventManager;
  std::vector<::Engine::Handle<Event_NodeController>> nodeControllers;
  ::Engine::Handle<::Engine::GameObject> container;
  ::Engine::Handle<::Engine::GameObject> levelContainer;
  ::Engine::Handle<Label> levelLabel;
  std::vector<::Engine::Handle<::Engine::Sprite>> pointSprite;

  // The local heights of the node widgets for a step of 1, 2 or 3 nodes.
  static float NodeY(size_t count, size_t widget);

  void Setup(Event_NodesManager* nodesManager, Event_Manager* manager);
  void Draw(int32_t shownStep, const std::shared_ptr<Nodes>& nodes);
};

}  // namespace Quenthal
