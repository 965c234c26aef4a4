#pragma once
// A mesh an object draws through its MeshFilter and MeshRenderer. Sprites
// build one on every rebuild (plain, sliced and clipped alike); effects copy
// it and add per-vertex data for a content shader. Positions are in the
// object's local space; UV channel 0 holds the picture coordinate in the
// sprite's atlas (x, y in 0..1), channels 1-3 whatever the material's shader
// reads. Triangles are vertex index triples. Lists shorter than the vertices
// read as zero (colours as white).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

struct Mesh {
  static constexpr int UVChannelCount = 4;

  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  std::array<std::vector<Vector4>, UVChannelCount> uv;
  std::vector<Color32> colors32;
  std::vector<int32_t> triangles;
  Bounds bounds;

  // Empties every list but keeps their storage, so a mesh rebuilt each frame
  // does not allocate.
  void Clear();
  // The box around the vertices; zero without vertices.
  void RecalculateBounds();
  // Copies the drawn surface of another mesh (positions, normals, triangles,
  // picture coordinates, colours, bounds) into this one's storage; tangents
  // and the extra UV channels are left for the caller to fill.
  void CopySurfaceFrom(const Mesh& source);
};

}  // namespace Engine
