/*
 * Turns events of cloud matchmaking into steps of the real-time session and the popups. A
 * challenge sent or accepted sets isVsFriend and prepares the session with SetupConnection;
 * OnConnectionEstablished then hands the match to StartConnection, or to the bot fight. The
 * failure paths meet in CancelChallengeInvitation, which clears isVsFriend so that the next match
 * counts as an ordinary one. The session may be absent, so each use tests the pointer first.
 */
#include "net/realtime/Zuli2Matchmaking.h"

#include <algorithm>

#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "combat/records/CurrentFight.h"
#include "core/logging/Log.h"
#include "net/cloud/MatchmakingManagerKVR.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

using TarvoskCloud::MatchmakingManagerKVR;
using TarvoskCloud::Matchmaking::MatchData;

constexpr float kToastSeconds = 2.5f;
constexpr const char* kFriendlyBattleOptionKey = "_is_friendly_battle_popups_enabled";

void Toast(const std::string& text) { SharedManager::ShowMessage(text, kToastSeconds); }
void ToastKey(const char* key) { Toast(VARNPopupManager::Localized(key)); }

RealTimePvPManager* Session() { return RealTimePvPManager::Instance(); }

bool PopupVisible() {
  return Zuli2Matchmaking::FriendlyBattlePopupVisible && Zuli2Matchmaking::FriendlyBattlePopupVisible();
}

// Passes an empty action, as nothing waits for the popup here; OnFriendInvitationFailed is the
// path that does wait.
void HidePopupIfVisible() {
  if (PopupVisible()) Zuli2Matchmaking::HideFriendlyBattlePopup.IfPresent(Zuli2Matchmaking::Action());
}

}  // namespace

void Zuli2Matchmaking::OnConnectionEstablished(const MatchData& match) {
  CurrentFight::IsBigEvent = false;
  // For a friend's match the flag stays as the challenge or its acceptance left it, which is
  // false.
  if (!isVsFriend) CurrentFight::IsMatchmakingGame = true;
  HideProfileScreen.IfPresent();
  MatchmakingGameConnectionData = match;
  const bool withBot = std::any_of(match.players.begin(), match.players.end(),
                                   [](const auto& player) { return player.id == "bot"; });
  SharedManager* state = SharedManager::Instance();
  // A match with a bot ends here: the threshold and opponentID keep their old values and no room
  // is joined.
  if (withBot) {
    if (state) state->StartMatchmakingPvPVSBot();
    return;
  }
  SharedManager::matchmakingThreshold = 0;
  // The first listed player is taken as the opponent. An empty list gives an empty id, since
  // front() may not be called on an empty vector.
  CurrentFight::opponentID = match.players.empty() ? std::string() : match.players.front().id;
  // The hero as it fights: the roster's stored record lags behind the
  // pieces it wears, and the opponent's device decides its health from it.
  if (RealTimePvPManager* session = Session())
    session->StartConnection(RealTimePvPManager::PvpHeroRecord(), match, isVsFriend);
}

void Zuli2Matchmaking::ChallengePlayerClick(const ::OPLUX::ClanMember& member) {
  if (ConnectedToInternet && !ConnectedToInternet()) {
    ToastKey("ID_INTERNET_NOT_REACHABLE_SHORT");
    return;
  }
  if (member.PlayerStatus != UserStatus::Active) {
    ToastKey("ID_PLAYER_IS_OFFLINE");
    return;
  }
  CurrentFight::IsMatchmakingGame = false;
  // Set before the invitation goes out, because OnConnectionEstablished reads it to tell a
  // friend's match from a searched one.
  isVsFriend = true;
  MatchmakingManagerKVR::Invite(member.PlayerID);
  if (RealTimePvPManager* session = Session()) {
    session->ToggleLoadingIndicator(true, true);
    session->SetupConnection();
  }
}

void Zuli2Matchmaking::CancelChallengeInvitation() {
  isVsFriend = false;
  MatchmakingManagerKVR::RejectInvitation();
}

void Zuli2Matchmaking::AcceptChallengeInvitation() {
  if (RealTimePvPManager* session = Session()) session->SetupConnection();
  MatchmakingManagerKVR::AcceptInvitation();
}

void Zuli2Matchmaking::OnInvitationFromAFriendReceived(const TarvoskCloud::Matchmaking::Invitation& invitation) {
  const RealTimePvPManager* session = Session();
  // Each slot is tested before it is called, so an unfilled TrophiesLoaded or ShowInvitationPopup
  // makes the invitation unanswerable instead of being called empty.
  const bool answerable = VARNScenesManager::IsCurrentScene("Main_Scene") && !(session && session->IsSearching()) &&
                          !PopupVisible() &&
                          VARNSaveLoadManager::Instance().GetBoolFromCore(kFriendlyBattleOptionKey, true) &&
                          SharedManager::IsSetupComplete && !SharedManager::isWhileReload && TrophiesLoaded &&
                          TrophiesLoaded() && ShowInvitationPopup;
  if (!answerable) {
    CancelChallengeInvitation();
    return;
  }
  ShowInvitationPopup(
      invitation.opponent,
      [] {
        if (RealTimePvPManager* pvp = Session()) pvp->ToggleLoadingIndicator(true, true);
        CurrentFight::IsMatchmakingGame = false;
        isVsFriend = true;
        AcceptChallengeInvitation();
      },
      [] { CancelChallengeInvitation(); });
}

void Zuli2Matchmaking::OnFriendInvitationFailed() {
  // Captures nothing, so the popup can keep it and run it after this method has returned.
  const auto failed = [] {
    if (RealTimePvPManager* session = Session()) session->ToggleLoadingIndicator(false);
    CancelChallengeInvitation();
    ToastKey("ID_INVITATION_DECLINED");
  };
  if (!PopupVisible()) {
    failed();
    return;
  }
  MatchmakingManagerKVR::CancelInvitation();
  // The toast waits for the popup to have gone.
  HideFriendlyBattlePopup(failed);
}

void Zuli2Matchmaking::OnConnectionFailed(const std::string& message) {
  HidePopupIfVisible();
  // Shown as it came, without the lookup that ToastKey does, because the message is text and not a
  // key.
  Toast(message);
  if (RealTimePvPManager* session = Session()) session->CancelSearch();
  CancelChallengeInvitation();
}

void Zuli2Matchmaking::OnOpponentLeave() {
  HidePopupIfVisible();
  if (RealTimePvPManager* session = Session()) session->CancelSearch();
  CancelChallengeInvitation();
}

void Zuli2Matchmaking::OnOpponentSettingsReceived(const std::string& settings) {
  ::Orvandel::Log::Info("Opponent settings = " + settings);
}

}  // namespace Quenthal
