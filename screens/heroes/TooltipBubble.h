#pragma once
// The speech-bubble tooltips of the hero screens: a container scaled as a
// whole with a frame, an inside, an arrow and a description label. Shown,
// it pops in (scale to 1 in 0.2 s, out-back) while its parts fade in (the
// frame in 0.25 s, the rest in 0.2 s); hidden, it pops out (to 0 in 0.15 s,
// in-back) while they fade out, then deactivates. Each show stops the
// bubble's running hide by its id, and each hide its running show. Tweens
// run on unscaled time and end with their owner object. Main thread.

#include <functional>
#include <string>

#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

struct TooltipBubble {
  ::Engine::Handle<::Engine::Transform> container;
  ::Engine::Handle<::Engine::SlicedSprite> frame;
  ::Engine::Handle<::Engine::SlicedSprite> inside;
  ::Engine::Handle<::Engine::Sprite> arrow;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> description;

  // Hidden at once: scale 0, every part transparent.
  void Prepare() const;
  void Show(const std::string& showId, const std::string& hideId, ::Engine::GameObject* owner) const;
  // `hidden` runs once the bubble is hidden, unless a later show or hide stopped it first.
  void Hide(const std::string& showId, const std::string& hideId, ::Engine::GameObject* owner,
            std::function<void()> hidden) const;
};

}  // namespace Quenthal
