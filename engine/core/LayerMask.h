#pragma once
// The names of the 32 object layers. Layers 0, 1, 2, 4 and 5 carry their
// usual built-in names ("Default", "TransparentFX", "Ignore Raycast",
// "Water", "UI"); content names the others it uses at start-up. Names are
// compared exactly. Main thread only.

#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
 public:
  static constexpr int LayerCount = 32;

  // The layer of that name; -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // The name of a layer; empty when it has none or is out of range.
  static std::string LayerToName(int layer);
  // Names a layer (an empty name clears it); out of range is logged.
  static void SetLayerName(int layer, std::string name);
  // Back to the built-in names only.
  static void ResetNames();
};

}  // namespace Engine
