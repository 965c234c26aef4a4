/*
 * Keeps one snapshot per highlighted root in trees_: Highlight records the layer of each object
 * and then changes the layers, while Restore writes the recorded layers back and drops the
 * snapshot. Nothing here restores on destruction, so the owner has to call Restore or RestoreAll.
 */
#include "screens/tutorial/TutorialHighlightLayers.h"

#include <algorithm>
#include <string>

#include "balance/utils/VARNExtensions.h"
#include "core/logging/Log.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"

namespace Quenthal {
namespace {

void Collect(::Engine::Transform* transform, std::vector<std::pair<::Engine::Handle<::Engine::GameObject>, int>>& out) {
  ::Engine::GameObject* object = transform->GetGameObject();
  out.emplace_back(object, object->Layer());
  for (::Engine::Transform* child : transform->Children()) Collect(child, out);
}

}  // namespace

void TutorialHighlightLayers::Highlight(::Engine::GameObject* root, std::string_view layerName) {
  if (!root) return;
  if (::Engine::LayerMask::NameToLayer(layerName) < 0) {
    ::Orvandel::Log::Error("TutorialHighlightLayers: there is no layer \"" + std::string(layerName) +
                           "\" to highlight " + root->Name() + " on");
    return;
  }
  // A second snapshot would record the highlight layer itself: for an object moved from layer 5 to
  // 9 it would store 9, and the 5 would be lost.
  if (!IsHighlighted(root)) {
    Tree tree{root, {}};
    Collect(root->GetTransform(), tree.layers);
    trees_.push_back(std::move(tree));
  }
  VARNExtensions::ChangeLayersRecursively(root->GetTransform(), layerName);
}

void TutorialHighlightLayers::Restore(::Engine::GameObject* root) {
  auto it = std::find_if(trees_.begin(), trees_.end(), [root](const Tree& tree) { return tree.root.Get() == root; });
  // The null test on root is needed because a stored root that is gone also reads as null and
  // would match a null argument.
  if (!root || it == trees_.end()) return;
  for (const auto& [object, layer] : it->layers)
    if (::Engine::GameObject* part = object.Get()) part->SetLayer(layer);
  trees_.erase(it);
}

// Works back from the newest snapshot, which matters when a child was highlighted after its
// parent: the child's snapshot holds the highlight layer, and the parent's, applied last, brings
// the original back.
void TutorialHighlightLayers::RestoreAll() {
  while (!trees_.empty()) {
    if (::Engine::GameObject* root = trees_.back().root.Get()) {
      Restore(root);
    } else {
      trees_.pop_back();
    }
  }
}

bool TutorialHighlightLayers::IsHighlighted(const ::Engine::GameObject* root) const {
  return root &&
         std::any_of(trees_.begin(), trees_.end(), [root](const Tree& tree) { return tree.root.Get() == root; });
}

}  // namespace Quenthal
