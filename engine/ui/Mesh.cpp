/*
 * Empties, copies and measures mesh data in place, reusing the storage the lists already have.
 */
#include "engine/ui/Mesh.h"

namespace Engine {

void Mesh::Clear() {
  name.clear();
  vertices.clear();
  normals.clear();
  tangents.clear();
  for (auto& channel : uv) channel.clear();
  colors32.clear();
  triangles.clear();
  bounds = {};
}

// The name, tangents and channels 1 to 3 keep their old contents until the caller overwrites them.
void Mesh::CopySurfaceFrom(const Mesh& source) {
  vertices = source.vertices;
  normals = source.normals;
  triangles = source.triangles;
  uv[0] = source.uv[0];
  colors32 = source.colors32;
  bounds = source.bounds;
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds = {};
    return;
  }
  // Starting from a vertex keeps the origin out: x values 3 and 5 give 3 to 5, not 0 to 5.
  Vector3 lo = vertices.front(), hi = vertices.front();
  for (const Vector3& v : vertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  bounds = Bounds::FromMinMax(lo, hi);
}

}  // namespace Engine
