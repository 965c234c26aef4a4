#pragma once
// The templates of the rewards list ("VARNPopupRewards"), the info popup
// ("VARNPopupInfoNew"), the rate-me popup ("VARNPopupRateMe") and the
// tournament rewards ("VARNPopupTournamentRewards"), the event currency icon
// the rewards list shows, and the hub icon pool's spare reward icons.
// The panels animate themselves, so their popup base has no entrance or exit
// moves of its own; every instance is destroyed when it hides.

namespace Quenthal {

inline constexpr const char* kEventItemIconTemplate = "Zuli2/UIPrefabs/Icons/EventItemIcon";
// Resource icons the hub's pool keeps for reward lists.
inline constexpr int kSpareResourceIcons = 8;

void RegisterRewardsInfoPopupTemplates();

class ItemIconManager;
// The spare currency icons (gold, diamonds, skill points, chest tokens) and
// the resource icons of the pool, hidden under the manager's object.
void AddSpareRewardIcons(ItemIconManager& manager);

}  // namespace Quenthal
