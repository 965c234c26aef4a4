// The event map's widgets: the pool of chunks that scrolls without end and
// its redraws. The generator is Event_NodesGenerator.cpp, the passing of a
// node Event_NodesPassing.cpp.
#include <limits>
#include <string>

#include <fmt/format.h>

#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/events/Event_NodeChunkController.h"
#include "screens/events/Event_NodeController.h"
#include "screens/events/Event_NodesManager.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {

namespace {

// The pool's chunks on each side of the centre one.
int32_t HalfPool(int32_t elements) { return elements / 2; }

}  // namespace

// The barrier is half the width of the whole pool: with an offset of 400 and 5 chunks it is 400 *
// 5 * 0.5 = 1000. Update redraws a chunk for another step once it lies farther than this from the
// pivot.
void Event_NodesManager::Start() {
  barrier = offset * static_cast<float>(elemets) * 0.5f;
  if (::Engine::UIScrollArea* scroll = scrollableArea.Get()) {
    // The map has no last step, so the area gets the greatest length a float can hold instead of
    // one worked out from the chunks.
    scroll->SetContentLength(std::numeric_limits<float>::max());
    scroll->SetValue(0);
  }
}

// Rebuilds the pool from nothing, so it can be called again for another week or day. The old
// chunks go first: with a null manager or no template path the map stays empty, and Update then
// returns at once.
void Event_NodesManager::Init(Event_Manager* manager, int32_t week, int32_t day) {
  eventManager = manager;
  dayState = day;
  weekID = week;
  for (const auto& chunk : nodeChunkControllers)
    if (Event_NodeChunkController* c = chunk.Get()) ::Engine::Object::Destroy(c->GetGameObject());
  nodeChunkControllers.clear();
  // The new pool is drawn around step 0, so its centre is step 0 too.
  currentBlock = 0;
  const std::optional<std::string> path = manager ? manager->LoadNodeChunkAssets() : std::nullopt;
  if (!path) return;
  const int32_t half = HalfPool(elemets);
  for (int32_t a = 0; a < elemets; ++a) {
    ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(*path, container.Get());
    Event_NodeChunkController* chunk = copy ? copy->GetComponent<Event_NodeChunkController>() : nullptr;
    if (!chunk) {
      // A copy without the chunk component is destroyed here because it never enters the list that
      // the next Init clears. The pool then keeps just the chunks made before it.
      if (copy) ::Engine::Object::Destroy(copy);
      ::Orvandel::Log::Error(fmt::format("Event map: the chunk template {} has no chunk", *path));
      return;
    }
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    nodeChunkControllers.emplace_back(chunk);
    chunk->Setup(this, manager);
    // With 5 chunks half is 2, so a runs from 0 to 4 and the steps from -2 to 2.
    const int32_t step = a - half;
    chunk->Draw(step, GetNodes(step, chunk->nodeControllers));
  }
  ::Orvandel::Log::Info(fmt::format("Event map: steps {} to {} drawn, current step {}", -half, elemets - 1 - half,
                                    Event_Manager::eventData.currentStep));
}

// Keeps the window of drawn steps around the pivot by reusing chunks that have scrolled too far.
void Event_NodesManager::Update() {
  if (!Event_Manager::ready || nodeChunkControllers.empty()) return;
  const ::Engine::Transform* pivot = pivotCenter.Get();
  if (!pivot) return;
  const ::Engine::Vector3 centre = pivot->Position();
  const int32_t half = HalfPool(elemets);
  for (const auto& handle : nodeChunkControllers) {
    Event_NodeChunkController* chunk = handle.Get();
    if (!chunk) continue;
    const ::Engine::Vector3 at = chunk->GetTransform()->Position();
    if ((at - centre).magnitude() <= barrier) continue;
    if (at.x < centre.x) {
      // The leftmost step gives up its chunk, so it is asked for with an empty widget list before
      // that chunk's widgets go to the new step.
      GetNodes(currentBlock - half, {});
      // With half 2 and currentBlock 0 the chunk of step -2 becomes step 3; the window is then -1
      // to 3 and currentBlock 1.
      const int32_t step = currentBlock + half + 1;
      chunk->Draw(step, GetNodes(step, chunk->nodeControllers));
      ++currentBlock;
    } else {
      // The mirror case: with half 2 and currentBlock 3 the window is 1 to 5, so step 0 is drawn
      // and currentBlock falls to 2.
      const int32_t step = currentBlock - half - 1;
      chunk->Draw(step, GetNodes(step, chunk->nodeControllers));
      // The step beside it on the right had no widgets to point from.
      const std::shared_ptr<Nodes> following = GetNodes(step + 1);
      for (const std::shared_ptr<Node>& node : following->list)
        if (Event_NodeController* widget = node ? node->nodeController.Get() : nullptr) widget->DrawLine();
      --currentBlock;
    }
  }
}

}  // namespace Quenthal
