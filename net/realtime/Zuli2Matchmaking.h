#pragma once
// The glue between cloud matchmaking and the real-time session: a match
// found opens the session in the match's room and region (a match with a
// bot starts the bot fight instead), a friend's challenge is sent,
// offered, accepted or rejected, and every failure ends the search with at
// most one toast (the service's own text for a failed search,
// "ID_INVITATION_DECLINED" for a declined challenge, none when the opponent
// left). An invitation the player cannot answer now (another scene, a
// search or the popup up, the option off, the game still setting up) is
// rejected unseen. Static state only; main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "config/NeighbourSlot.h"
#include "engine/core/RunWide.h"
#include "net/cloud/matchmaking/MatchData.h"
#include "net/server/Clan.h"
#include "state/UserStatus.h"

namespace Quenthal {

using UserStatus = ::OPLUX::UserStatus;

class Zuli2Matchmaking {
 public:
  using Action = std::function<void()>;

  // The search is for a friend's challenge: no bot fallback, no result post.
  static inline bool isVsFriend = false;
  // The last match the cloud service reported (the fight's result report
  // reads it).
  static inline std::optional<TarvoskCloud::Matchmaking::MatchData> MatchmakingGameConnectionData;

  static void OnConnectionEstablished(const TarvoskCloud::Matchmaking::MatchData& match);
  static void ChallengePlayerClick(const ::OPLUX::ClanMember& member);
  static void CancelChallengeInvitation();
  static void AcceptChallengeInvitation();
  // The player's status in cloud matchmaking. Debt: kept until the game
  // server's client sends it.
  static void SetStatus(UserStatus status) { status_ = status; }
  static UserStatus Status() { return status_; }
  static void OnInvitationFromAFriendReceived(const TarvoskCloud::Matchmaking::Invitation& invitation);
  static void OnFriendInvitationFailed();
  static void OnConnectionFailed(const std::string& message);
  static void OnOpponentLeave();
  static void OnOpponentSettingsReceived(const std::string& settings);

  // ---- the screens above, each filled while it lives ----
  // The friendly battle popup: up; shown for a received invitation with its
  // accept and cancel; hidden, then the action. filled by FriendlyBattlePopupNew while it lives,
  // the up and hide slots by FriendlyBattleRequestPopup while one is up
  static inline NeighbourSlot<bool()> FriendlyBattlePopupVisible;
  static inline NeighbourSlot<void(const TarvoskCloud::Matchmaking::UserMatchData& opponent, Action accept,
                                   Action cancel)>
      ShowInvitationPopup;
  static inline NeighbourSlot<void(Action onHidden)> HideFriendlyBattlePopup;
  // The player profile card goes at once. filled by ProfileDetailsController while it lives
  static inline NeighbourSlot<void()> HideProfileScreen;
  // The trophy road has read its trophies per hero. Empty: not loaded.
  // filled in game/FightServicesRealtime from TrophyRoadManager
  static inline NeighbourSlot<bool()> TrophiesLoaded;
  // The device reaches the internet. Empty: it does.
  // filled by InternetReachabilityManager while it lives
  static inline NeighbourSlot<bool()> ConnectedToInternet;

 private:
  static inline UserStatus status_ = UserStatus::Active;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{MatchmakingGameConnectionData, isVsFriend, status_};
};

}  // namespace Quenthal
