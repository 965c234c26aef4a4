#pragma once
// The templates of the rewards list ("VARNPopupRewards"), the info popup
// ("VARNPopupInfoNew"), the rate-me popup ("VARNPopupRateMe"), the
// tournament rewards ("VARNPopupTournamentRewards") and the event currency
// icon the rewards list shows.
// The panels animate themselves, so their popup base has no entrance or exit
// moves of its own; every instance is destroyed when it hides.

namespace Quenthal {

inline constexpr const char* kEventItemIconTemplate = "Zuli2/UIPrefabs/Icons/EventItemIcon";

void RegisterRewardsInfoPopupTemplates();

}  // namespace Quenthal
