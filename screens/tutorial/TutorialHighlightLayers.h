#pragma once
// Moves an object tree onto a highlight layer and later back: every object
// of the tree returns to the layer it had, so parts on layers of their own
// (a rig's legs, which the physics keeps apart by layer) keep them. A tree
// highlighted twice keeps the layers it had before the first time. Main
// thread.

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class TutorialHighlightLayers {
 public:
  // Logs and does nothing when no layer has the name.
  void Highlight(::Engine::GameObject* root, std::string_view layerName);
  // Puts back the layers the tree had before Highlight; nothing for a tree
  // not highlighted.
  void Restore(::Engine::GameObject* root);
  // Puts back every tree.
  void RestoreAll();
  bool IsHighlighted(const ::Engine::GameObject* root) const;

 private:
  struct Tree {
    ::Engine::Handle<::Engine::GameObject> root;
    std::vector<std::pair<::Engine::Handle<::Engine::GameObject>, int>> layers;
  };
  std::vector<Tree> trees_;
};

}  // namespace Quenthal
