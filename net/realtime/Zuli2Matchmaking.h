#pragma once
// The glue between cloud matchmaking and the real-time session, for now its
// match slot: the last match the cloud service reported, none before the
// first (the fight's result report reads it), and the player's status.
// Debt: the status is only kept until the cloud client sends it. Static
// state only; main thread.

#include <cstdint>
#include <optional>

#include "net/cloud/MatchData.h"
#include "engine/core/RunWide.h"
#include "state/UserStatus.h"

namespace Quenthal {

using UserStatus = ::OPLUX::UserStatus;

class Zuli2Matchmaking {
 public:
  static inline std::optional<TarvoskCloud::Matchmaking::MatchData> MatchmakingGameConnectionData;
  // The search is for a friend's challenge.
  static inline bool isVsFriend = false;
  // The player's status in cloud matchmaking.
  static void SetStatus(UserStatus status) { status_ = status; }
  static UserStatus Status() { return status_; }

 private:
  static inline UserStatus status_ = UserStatus::Active;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{MatchmakingGameConnectionData, isVsFriend, status_};
};

}  // namespace Quenthal
