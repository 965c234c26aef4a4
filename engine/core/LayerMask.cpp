/*
 * Keeps one process-wide table of layer names, indexed by layer number and filled with the
 * built-in names on first use. Lookups in both directions read it, and renaming or resetting
 * changes it for every later caller.
 */
#include "engine/core/LayerMask.h"

#include <array>

#include "engine/core/Debug.h"

namespace Engine {
namespace {

std::array<std::string, LayerMask::LayerCount> BuiltInNames() {
  std::array<std::string, LayerMask::LayerCount> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

std::array<std::string, LayerMask::LayerCount>& Names() {
  static std::array<std::string, LayerMask::LayerCount> names = BuiltInNames();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so without this check an empty name would match the first
  // of them, layer 3 at start.
  if (name.empty()) return -1;
  const auto& names = Names();
  // The lowest layer wins when names repeat: with layer 8 also named "Water", the answer stays 4.
  for (int layer = 0; layer < LayerCount; ++layer)
    if (names[layer] == name) return layer;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= LayerCount) return {};
  return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= LayerCount) {
    Debug::LogError("LayerMask: a layer must be in 0..31; the name \"" + name + "\" was not set.");
    return;
  }
  Names()[layer] = std::move(name);
}

void LayerMask::ResetNames() { Names() = BuiltInNames(); }

}  // namespace Engine
