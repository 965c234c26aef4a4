#pragma once
// A mesh an object draws in place of its sprite's own quads (effects copy the
// sprite's mesh and add per-vertex data): positions in the object's local
// space, picture coordinates in the sprite's atlas (0..1), colours, up to
// three extra texture-coordinate channels that a content shader reads, and
// triangles as vertex index triples. Lists shorter than the vertices read as
// zero (colours as white).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

struct Mesh {
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  // Channels 1, 2 and 3 (channel 0 is uv).
  std::array<std::vector<Vector4>, 3> uvChannels;
  std::vector<int32_t> triangles;
};

}  // namespace Engine
