#pragma once
// The widget of one node of the event map: its mode (name, icon, wings), its
// state (colour, state icon, play button) and the arrows from the nodes of
// the previous step it can be reached from. A chunk of the map hands it a
// node as the map scrolls; it redraws whenever a node is passed.
//
// Rules it keeps:
//   - the mode is drawn every time, the state only when it changed (or when
//     forced);
//   - the play button shows only on an active node while the event runs;
//   - one ButtonPlay handler while enabled, none while disabled.
// Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "state/events/Node_State.h"

namespace Engine {
class Sprite;
class Transform;
class UIItem;
}  // namespace Engine

namespace Quenthal {

class Event_NodesManager;
struct Node;
struct Nodes;

class Event_NodeController final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr size_t ArrowCount = 9;

  ::Engine::Handle<Event_NodesManager> eventNodesManager;
  // Index: the previous node's level + 3 * k, k = 0, 1, 2 along the way.
  std::array<::Engine::Handle<::Engine::Sprite>, ArrowCount> arrows;
  ::Engine::Handle<::Engine::Sprite> modeIcon, bgSprite, stateIcon, wingsSprite;
  ::Engine::Handle<Label> modeName, buttonLabel;
  ::Engine::Handle<::Engine::UIItem> buttonPlay;
  std::shared_ptr<Node> currentNode;
  std::shared_ptr<Nodes> nodes;
  Node_State state = Node_State::Count;
  ::Engine::Handle<::Engine::Transform> start, end;
  std::string spriteName;

  // Takes the node and its step, then redraws.
  void Draw(Event_NodesManager* manager, std::shared_ptr<Nodes> step, std::shared_ptr<Node> node);
  void Draw();
  void SetState(bool force);
  void DrawLine();
  void ButtonPlay();

  // The background colour of a state.
  static ::Engine::Color StateColor(Node_State state);
  // The arrow picture from a previous node to this one.
  static const char* ArrowSprite(Node_State self, Node_State previous);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void DrawMode();
  void DrawStateParts();
};

}  // namespace Quenthal
