/*
 * Sets a sprite animator to its default clip's start, plays that clip, recognises its end frame
 * and finds the sprite it draws.
 */
#include "screens/modes/map/ModesMapHouseClips.h"

#include <cstddef>

#include "engine/animation/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

namespace Quenthal::ModesMapHouses {

void Rewind(const ::Engine::Handle<::Engine::SpriteAnimator>& animator) {
  ::Engine::SpriteAnimator* a = animator.Get();
  // An animator without its default clip is left untouched.
  if (!a || !a->GetClipByName(a->DefaultClipName())) return;
  // Playing first makes the default clip the current one, so frame 0 is taken from it and not from
  // another clip.
  a->Play(a->DefaultClipName());
  a->Stop();
  a->SetFrame(0);
}

void PlayClip(const ::Engine::Handle<::Engine::SpriteAnimator>& animator) {
  if (::Engine::SpriteAnimator* a = animator.Get()) a->Play(a->DefaultClipName());
}

bool IsEndFrame(const ::Engine::SpriteAnimationClip& clip, int frame) {
  // In a clip of 8 frames, -1 and 8 both give false.
  return frame >= 0 && static_cast<size_t>(frame) < clip.frames.size() &&
         clip.frames[static_cast<size_t>(frame)].eventName == EndEventName;
}

void TakeAnimatorSprite(const ::Engine::Handle<::Engine::SpriteAnimator>& animator,
                        ::Engine::Handle<::Engine::Sprite>& sprite) {
  if (!sprite && animator) sprite = animator->GetGameObject()->GetComponent<::Engine::Sprite>();
}

}  // namespace Quenthal::ModesMapHouses
