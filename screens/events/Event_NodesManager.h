#pragma once
// The event map: an endless row of steps, each generated from a seed of
// its step number and the event week, so one week always shows one map.
// The steps are kept in Event_Manager::eventData.nodeData, generated in
// order from 0 and never saved.
//
// Rules the generator keeps, whatever the settings:
//   - step 0 holds one fight node with no previous nodes;
//   - every new node has a previous node and every node of the previous
//     step a follower;
//   - at most kMaxGeneratedSteps steps are generated, so a settings
//     document cannot make the map grow without end.
// Main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "state/events/Event_Manager.h"
#include "screens/events/Node.h"
#include "screens/events/Nodes.h"
#include "state/events/Event_Mode.h"

namespace Engine {
class Transform;
class UIScrollArea;
}  // namespace Engine

namespace Quenthal {

class Event_NodeChunkController;
class Event_NodeController;

class Event_NodesManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<Event_NodesManager> {
 public:
  // Beyond any step a player reaches in a week.
  static constexpr int32_t kMaxGeneratedSteps = 2000;

  // The event week: the generator's seed offset.
  static inline int32_t weekID = 0;

  // ---- the generator (Event_NodesGenerator.cpp) ----
  // The step, generating the missing steps up to it first. A step below 0
  // (or beyond the cap) is an empty step 0 of its own. With widgets given,
  // an empty list unlinks the step's nodes and a list gives node i widget i.
  static std::shared_ptr<Nodes> GetNodes(int32_t step);
  static std::shared_ptr<Nodes> GetNodes(int32_t step,
                                         const std::vector<::Engine::Handle<Event_NodeController>>& widgets);
  // Generates one step; only GetNodes calls it, with the count generated so far.
  static std::shared_ptr<Nodes> AddNewNodes(int32_t step);

  // ---- passing a node (Event_NodesPassing.cpp) ----
  // A won fight or a claimed reward: pays the node, passes it, opens the
  // next step's nodes that lead from it, reports the new step and saves.
  static void SetPassed(Event_Mode mode, int32_t level, const std::shared_ptr<Nodes>& nodes);

  // ---- the map's widgets (the pool of chunks, scrolling; Event_NodesManagerMap.cpp) ----
  // The pool is seven columns, each a step wide, around the step at its centre;
  // a column farther than `barrier` from the view's centre jumps to the other
  // end and draws its new step. Nothing is created while the map scrolls.
  static constexpr float DefaultOffset = 260;
  static constexpr int32_t DefaultElements = 7;

  // Raised after a node is passed: every node widget redraws.
  static inline ::Engine::Event<> RefreshNodes;

  ::Engine::Handle<Event_Manager> eventManager;
  std::vector<::Engine::Handle<Event_NodeChunkController>> nodeChunkControllers;
  ::Engine::Handle<::Engine::UIScrollArea> scrollableArea;
  ::Engine::Handle<::Engine::Transform> container;
  ::Engine::Handle<::Engine::Transform> pivotCenter;
  // The step at the centre of the pool.
  int32_t currentBlock = 0;
  int32_t dayState = 0;
  // The width of one step, in local units.
  float offset = DefaultOffset;
  float barrier = 875;
  int32_t elemets = DefaultElements;

  // Replaces the pool with columns for the steps -3 to 3.
  void Init(Event_Manager* manager, int32_t week, int32_t day);

 protected:
  void Start() override;
  void Update() override;

 private:
  static inline ::Engine::RunWide runWide_{weekID, RefreshNodes};
  NeighbourEntry<void(Event_Manager&, int32_t, int32_t)> initEntry_{
      Event_Manager::companions.InitNodes,
      [this](Event_Manager& manager, int32_t week, int32_t day) { Init(&manager, week, day); }};
  NeighbourEntry<void()> refreshEntry_{Event_Manager::companions.RefreshNodes, [] { RefreshNodes.Raise(); }};
};

}  // namespace Quenthal
