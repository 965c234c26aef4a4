#pragma once
// The ranking rewards of finished world boss sessions and colosseum seasons
// that the game server leaves pending: taking a mode's own off the pending
// list, and handing them out. Every reward of the list is granted at once
// (wallet, resources, chests among the pending bought chests) and saved
// before the first popup shows, so a quit while one shows loses nothing;
// the popups then follow one after another, the chests' opening last. A
// reward of a kind no screen grants is logged and skipped. Main thread.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "net/server/models/RewardArgs.h"
#include "screens/modes/ModeRewardSlots.h"

namespace Engine {
class Behaviour;
}

namespace Quenthal {

// Takes the pending rewards `mine` names that carry their information off
// the pending list and stores the rest; returns the rewards `earned` finds
// for each (none for a place that earns no tier). Saves only when it took
// something that earned nothing: granting what it returns saves the list
// with the grant (GrantRankingRewards), and nothing taken needs no save.
std::vector<ModeReward> TakePendingRankingRewards(
    const std::function<bool(const OPLUX::Reward&)>& mine,
    const std::function<std::vector<ModeReward>(const OPLUX::RewardInfo&)>& earned);

// Grants `rewards` with the source `source`, logging each as `logPrefix`
// followed by " <kind> <quantity>", and starts their popups on `owner`.
// Returns the popups' routine (empty when there is none to show).
::Engine::RoutineHandle GrantRankingRewards(::Engine::Behaviour& owner, const std::vector<ModeReward>& rewards,
                                            const std::string& source, const std::string& logPrefix);

}  // namespace Quenthal
