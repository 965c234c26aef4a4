#pragma once
// What the sprite effects share about the mesh they draw: the sprite is
// rebuilt without calling the effect back, and the effect's own mesh starts
// each refresh as a copy of the sprite's surface under one name.

#include <algorithm>
#include <cstddef>
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/Sprite.h"

namespace Quenthal::SpriteEffectMesh {

// Rebuilds the sprite now; onChanged is detached meanwhile, so the rebuild
// does not call the effect that asked for it.
inline void RebuildDetached(Engine::Sprite& sprite, const Engine::Delegate<void(Engine::Sprite*)>& onChanged) {
  sprite.SpriteChanged -= onChanged;
  sprite.ForceBuild();
  sprite.SpriteChanged += onChanged;
}

// The effect mesh emptied (made on first use, its storage kept), then the
// source's surface copied in; null without a source.
inline Engine::Mesh* Begin(std::shared_ptr<Engine::Mesh>& effectMesh,
                           const std::shared_ptr<const Engine::Mesh>& source) {
  if (!effectMesh)
    effectMesh = std::make_shared<Engine::Mesh>();
  else
    effectMesh->Clear();
  if (!source) return nullptr;
  effectMesh->name = "BlinkMesh";
  effectMesh->CopySurfaceFrom(*source);
  return effectMesh.get();
}

// Fills uv channel `channel` with each vertex's place inside the mesh's
// bounds: the longer side spans 0..1 and the shorter one is centred on the
// same scale, so a look laid over it is not stretched on long sprites. A
// flat side reads 0.5.
inline void SpanBoundsSquare(Engine::Mesh& mesh, int channel) {
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  if (!mesh.vertices.empty()) {
    minX = maxX = mesh.vertices[0].x;
    minY = maxY = mesh.vertices[0].y;
    for (const Engine::Vector3& p : mesh.vertices) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  }
  const float width = maxX - minX, height = maxY - minY;
  const float longer = std::max(width, height);
  const float fx = longer > 0 ? width / longer : 1;
  const float fy = longer > 0 ? height / longer : 1;
  const size_t n = mesh.vertices.size();
  auto& uv = mesh.uv[static_cast<size_t>(channel)];
  uv.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const Engine::Vector3& p = mesh.vertices[i];
    const float u = width > 0 ? fx * ((p.x - minX) / width - 0.5f) + 0.5f : 0.5f;
    const float v = height > 0 ? fy * ((p.y - minY) / height - 0.5f) + 0.5f : 0.5f;
    uv[i] = {u, v, 0, 0};
  }
}

}  // namespace Quenthal::SpriteEffectMesh
