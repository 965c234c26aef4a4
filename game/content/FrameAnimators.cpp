/*
 * Adds an animator with a single clip to a sprite's own object and connects its frame changes to
 * that sprite. The animator only reports frame names; the delegate added at the end turns each
 * name into a picture.
 */
#include "game/content/FrameAnimators.h"

#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"

namespace Quenthal {

Engine::SpriteAnimator* AddFrameAnimator(Engine::Sprite* sprite, const std::string& collection, const char* clipName,
                                         const std::vector<std::string>& frames, float fps, Engine::SpriteWrapMode wrap,
                                         const std::vector<std::pair<size_t, const char*>>& events) {
  auto* animator = sprite->GetGameObject()->AddComponent<Engine::SpriteAnimator>();
  animator->SetPlayAutomatically(false);
  // Keeps the animation at its own speed while game time is slowed or stopped.
  animator->SetUseUnscaledTime(true);
  Engine::SpriteAnimationClip clip = Engine::SpriteAnimationClip::FromSprites(clipName, frames, fps, wrap);
  // Indices count from 0 and must lie within the frames, as they aren't checked here: index 3
  // marks the fourth frame.
  for (const auto& [index, name] : events) {
    clip.frames[index].triggerEvent = true;
    clip.frames[index].eventName = name;
  }
  animator->AddClip(clip);
  animator->SetDefaultClipName(clipName);
  // The collection is looked up at each frame, as the sprite's own is.
  const Engine::Handle<Engine::Sprite> shown(sprite);
  // The collection name is captured by value because the delegate outlives this call, and the
  // handle yields null once the sprite is gone.
  animator->SpriteChanged += Engine::Delegate<void(const std::string&)>([shown, collection](const std::string& frame) {
    if (Engine::Sprite* s = shown.Get()) s->SetSprite(Engine::SpriteCollection::Get(collection), frame);
  });
  return animator;
}

}  // namespace Quenthal
