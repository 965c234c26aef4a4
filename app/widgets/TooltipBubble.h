#pragma once
// An info bubble that grows out of its button: the closed look (scale 0,
// every layer transparent), the opening (scale to 1 over 0.2 s with
// out-back, the frame's alpha to 1 over 0.25 s, the inside, arrow and text
// over 0.2 s) and the closing (scale to 0 over 0.15 s with in-back, the
// same fades back to 0). Both runs carry the caller's tween id and play on
// unscaled time; the caller kills the other run's id and keeps its own
// "active" flag, which the closing's end clears. Missing layers are left
// out. Main thread.

#include <string>

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

struct TooltipBubbleParts {
  ::Engine::Handle<::Engine::Transform> container;
  ::Engine::Handle<::Engine::Sprite> frame, inside, arrow;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> text;
};

void PrepareTooltipBubble(const TooltipBubbleParts& parts);
// Shows the container and runs the opening as `id`.
::Engine::Sequence OpenTooltipBubble(const TooltipBubbleParts& parts, const std::string& id);
// Runs the closing as `id`; the container is hidden at its end.
::Engine::Sequence CloseTooltipBubble(const TooltipBubbleParts& parts, const std::string& id);

}  // namespace Quenthal
