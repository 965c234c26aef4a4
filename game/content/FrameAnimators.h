#pragma once
// A sprite's flip-book: an animator, played on demand and on unscaled time,
// whose one clip shows frames of a sprite collection on that sprite. The
// frames named in `events` carry those event texts, which the screens'
// animations wait for. Main thread, at content build time.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/SpriteAnimationClip.h"

namespace Engine {
class Sprite;
class SpriteAnimator;
}  // namespace Engine

namespace Quenthal {

Engine::SpriteAnimator* AddFrameAnimator(Engine::Sprite* sprite, const std::string& collection, const char* clipName,
                                         const std::vector<std::string>& frames, float fps, Engine::SpriteWrapMode wrap,
                                         const std::vector<std::pair<size_t, const char*>>& events = {});

}  // namespace Quenthal
