#pragma once
// What the sprite effects share about the mesh they draw: the sprite is
// rebuilt without calling the effect back, and the effect's own mesh starts
// each refresh as a copy of the sprite's surface under one name.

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

}  // namespace Quenthal::SpriteEffectMesh
