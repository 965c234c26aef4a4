#pragma once
// How the houses drive their sprite animators: a clip set back to its first
// frame, played from there, the frame that ends it (its event text "end"),
// and the sprite each animator draws. Main thread.

#include "engine/animation/SpriteAnimationClip.h"
#include "engine/core/Handle.h"

namespace Engine {
class Sprite;
class SpriteAnimator;
}  // namespace Engine

namespace Quenthal::ModesMapHouses {

inline constexpr const char* EndEventName = "end";

// On its default clip's first frame, stopped.
void Rewind(const ::Engine::Handle<::Engine::SpriteAnimator>& animator);
// Its default clip from the first frame.
void PlayClip(const ::Engine::Handle<::Engine::SpriteAnimator>& animator);
bool IsEndFrame(const ::Engine::SpriteAnimationClip& clip, int frame);
// A sprite field left empty takes the sprite its animator drives.
void TakeAnimatorSprite(const ::Engine::Handle<::Engine::SpriteAnimator>& animator,
                        ::Engine::Handle<::Engine::Sprite>& sprite);

}  // namespace Quenthal::ModesMapHouses
