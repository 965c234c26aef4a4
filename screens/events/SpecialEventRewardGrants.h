#pragma once
// What a special event tier grants, shared by the reward track's claim and
// the screen's settlement of a finished event: every kind but the chest is
// granted here (wallet and inventory changes save themselves) and answers
// the reward-claim popup that shows it; a chest, and a kind outside the six,
// answer none (the chest's popup is the caller's, with its own callbacks).
// Main thread.

#include <optional>
#include <string>

#include "app/popups/generic/RewardPopups.h"
#include "engine/core/Delegate.h"
#include "screens/events/SpecialEventsManager.h"

namespace Quenthal {

// The reward source the wallet reports the grants with.
inline constexpr const char* kSpecialEventsRewardSource = "SpecialEvents";

std::optional<RewardClaimPopupRequest> GrantSpecialEventReward(SpecialEventsManager::Reward& reward);

// Asks for a chest tier's chest: `granted` runs once its contents are
// granted (as it shows), `hidden` once it has gone. Asks nothing, and
// answers why, when the chest would not open (a ban or maintenance, which
// says so itself) or one is already showing or queued: the caller keeps
// the tier claimable.
enum class SpecialEventChestAsk { Asked, Refused, Busy };
SpecialEventChestAsk AskSpecialEventChest(EnumChestType chest, ::Engine::Delegate<void()> granted,
                                          ::Engine::Delegate<void()> hidden);

// Queues the claim popup holding a back-key level (the popup manager's own
// lock aside) and the touch input off until its entrance ends; its exit
// leaves the input off for the hide callback to switch on.
void ShowSpecialEventClaim(const RewardClaimPopupRequest& claim, ::Engine::Delegate<void()> callbackHide,
                           const std::string& holder);

}  // namespace Quenthal
