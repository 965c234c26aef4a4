#pragma once
// The wheel of fortune screen's template parts: the backdrop, the wheel in
// its two skins with their feathers and stands, the turning ring with its
// slot-border colliders, the decorative rings and the pointer, the spin
// button with its confirmation and the bet toggle, the wheel-type buttons,
// the two token counters, the close button and the token offers panel over
// its dimmer. Also the reward slot and the offer tile templates. Pictures:
// the collection "WheelOfFortune" (resources/Sprites/Engagement).

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

inline constexpr const char* kWheelOfFortuneCollection = "WheelOfFortune";
inline constexpr const char* kWheelRewardSlotTemplate = "Zuli2/UIPrefabs/WheelOfFortune/RewardSlot";
inline constexpr const char* kSpinTokensOfferTemplate = "Zuli2/UIPrefabs/WheelOfFortune/SpinTokensOffer";

// The screen's frame: no panel of its own, the screen draws its own parts.
PopupFrameSpec WheelOfFortunePopupFrame();
// Registers the slot and offer templates and returns the screen's finish.
PopupFinish WheelOfFortuneScreenParts();

}  // namespace Quenthal
