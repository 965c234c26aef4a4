#pragma once
// The glue between cloud matchmaking and the real-time session, for now its
// match slot: the last match the cloud service reported, none before the
// first (the fight's result report reads it), and the player's status.
// Debt: the status is only kept until the cloud client sends it. Static
// state only; main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "net/cloud/matchmaking/MatchData.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "net/server/Clan.h"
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
  // A challenge of an active player to a friendly fight: the search
  // overlay waits for him. Debt: the cloud matchmaking's invitation and the
  // real-time connection come with the real-time PvP; until then the
  // challenged player is kept.
  static void ChallengePlayerClick(const ::OPLUX::ClanMember& member) {
    if (member.PlayerStatus != UserStatus::Active) return;
    isVsFriend = true;
    challengedPlayerId = member.PlayerID;
    RealTimePvPManager::ToggleLoadingIndicator(true, true);
  }
  static inline std::string challengedPlayerId;

 private:
  static inline UserStatus status_ = UserStatus::Active;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{MatchmakingGameConnectionData, isVsFriend, status_, challengedPlayerId};
};

}  // namespace Quenthal
