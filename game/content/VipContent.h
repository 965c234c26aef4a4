#pragma once
// The VIP screens' content: the run's VIP badge (docked at the shop's left
// edge, or alone over a dimmer in front of everything), the VIP benefits
// screen with its flag of two slot columns, banner, winged emblem, points
// bar, login-bonus box, level indicators and offers panel, and the two
// templates it copies: one benefit slot and one VIP-point offer tile.
// Pictures: the "Vip" collection (resources/UI/atlases/Vip.json).

#include "game/content/PopupPrefabs.h"

namespace Quenthal {

class UIVipProgressMini;

inline constexpr const char* kVipCollection = "Vip";
inline constexpr const char* kVipBenefitSlotTemplate = "Engagement/VipBenefitSlot";
inline constexpr const char* kVipPointsOfferTemplate = "Engagement/VipPointsOffer";

// Finds the run's badge, or builds it; it survives scene loads.
UIVipProgressMini* BuildVipProgressMini();

// The slot and offer templates.
void RegisterVipTemplates();

// The finish of "VARNPopupVipBenefits".
PopupFinish VipBenefitsScreenParts();

}  // namespace Quenthal
