#pragma once
// The remote tuning values of the leaderboard rows.

#include "config/tuning/Tunable.h"

namespace PMBindings::Tuning::Leaderboards {

// An event leaderboard's rewards by place: tiers "threshold-reward" joined
// by "@", best last; a place reaches a tier by its percentile (place over
// players, times 100) or by its rank. A reward is "name=amount" pieces
// joined by ";". The first place has its own reward.
inline constexpr TextTunable EVENTS_REWARD_VALUE{
    "_GAME_EVENTS_REWARD_VALUE",
    "100-shared_currency=1@80-shared_currency=2@70-shared_currency=5@60-shared_currency=10@50-shared_currency=15@"
    "30-shared_currency=20@20-shared_currency=30@10-shared_currency=40@5-shared_currency=50@2-shared_currency=80@"
    "1-shared_currency=100",
    VariantRule::KeyOnly};
inline constexpr TextTunable EVENTS_REWARD_VALUE_1ST{"_GAME_EVENTS_REWARD_VALUE_1ST", "shared_currency=200",
                                                     VariantRule::KeyOnly};

}  // namespace PMBindings::Tuning::Leaderboards
