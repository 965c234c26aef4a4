#pragma once
// How a VIP level shows wherever a player's name or avatar is drawn: the
// nickname's colour from the level's colour bonus, and the own player's
// subscription frame and VIP badge. Main thread.

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class GameObject;
class SlicedSprite;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

// The colour id the level's bonus names, cut to a whole number; 0 (the
// plain white name) without a bonus, without the level's data or when the
// colour table lacks the id, however large or odd the data's value.
int32_t VipNameColourId(int32_t vipLevel);
// The table's colour for the id; white for an id it lacks.
::Engine::Color VipNameColour(int32_t colourId);

// The own player's subscription frame (hidden without one) and VIP badge
// with its level (shown from the remote VIP badge limit on).
void ShowOwnAvatarFrameAndVipBadge(const ::Engine::Handle<::Engine::SlicedSprite>& frame,
                                   const ::Engine::Handle<::Engine::GameObject>& badge,
                                   const ::Engine::Handle<::Orvandel::Localization::TextMeshOutline>& level);

}  // namespace Quenthal
