#pragma once
// The reward-claim popup's template, "Zuli2/UIPrefabs/VARNPopupRewardClaim":
// a full-screen dimmer, the banner at the top, the reward in the middle
// (halo, the entrance particles, one display per kind of reward, the white
// flash masks, the amount and the VIP daily-login line) and the claim
// button below, with the claim burst hidden until the claim. Every display
// starts hidden; the popup's set-up shows the one its reward needs.

namespace Quenthal {

inline constexpr const char* kRewardClaimPopupTemplate = "Zuli2/UIPrefabs/VARNPopupRewardClaim";

void RegisterRewardClaimPopupTemplate();

}  // namespace Quenthal
