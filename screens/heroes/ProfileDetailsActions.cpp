// What the card's buttons do towards the viewed player: the clan officers'
// role changes, the clan panel, reports, friends, blocks, messages, the
// clan invitation and the challenge to a friendly fight.

#include <cstdint>
#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "config/PM_RemoteParameters.h"
#include "config/analytics/ExponeaManager.h"
#include "core/logging/Log.h"
#include "engine/math/Mathf.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "net/server/Clan.h"
#include "net/server/api/Configuration.h"
#include "net/server/models/ProfileArgs.h"
#include "net/social/FriendsManager.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanSmallInfoController.h"
#include "screens/clans/ClanUtils.h"
#include "screens/clans/RequestManager.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "screens/hub/InternetReachabilityManager.h"
#include "screens/social/FriendlyBattlePopupNew.h"
#include "screens/social/SocialPopups.h"
#include "screens/social/MailboxManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

constexpr float kToastTime = 2.5f;

// "kick_from_clan" with the player's own clan as it stood before the kick.
void TrackKick(const std::string& kickedId) {
  // Nothing is sent unless both the analytics and the player's own clan are there.
  ExponeaManager* analytics = ExponeaManager::Instance();
  const OPLUX::Clan* clan = ClanManager::myClan.get();
  if (!analytics || !clan) return;
  // The clan's XP counts the upgrades only; its level counts the clan
  // experience too.
  const int64_t xp = ClanUtils::GetClanUpgradeDonationsSum(*clan);
  const int32_t level = ClanUtils::GetClanLevel(*clan);
  // What the level asks for, less what the upgrades have gathered: with 1500 required and 1200
  // donated, 300 remain. Both values stay 64-bit until they are clamped to int in the call below,
  // so a very large sum stops at the limit instead of wrapping.
  const int64_t toNext = ClanUtils::GetDonationRequiredOnClanLevel(level) - xp;
  analytics->OnKickFromClan(clan->ClanID, clan->ClanName, clan->ClanCountry, clan->MembersCount,
                            ClanUtils::MaxClanMembersAmount(), clan->Rank, ::Engine::Mathf::SaturateToInt(xp),
                            ::Engine::Mathf::SaturateToInt(toNext), level, OPLUX::Configuration::PlayerId(),
                            kickedId);
}

// Takes a localization key, not finished text.
void Toast(const char* key) { SharedManager::ShowMessage(VARNPopupManager::Localized(key), kToastTime); }

// A part the template does not have is passed over, so callers need no check of their own.
void SetShown(const ::Engine::Handle<::Engine::GameObject>& part, bool shown) {
  if (auto* p = part.Get()) p->SetActive(shown);
}

// A plain linear search that works for any container whose elements have an id; an empty list
// gives false.
template <class Users>
bool Listed(const Users& users, const std::string& id) {
  for (const auto& user : users)
    if (user.id == id) return true;
  return false;
}

}  // namespace

// ---- clan management -------------------------------------------------------------------

void ProfileDetailsController::SendRoleRequest(int kind) {
  // One role request at a time: the flag goes up here and comes down in either answer, so a double
  // tap on kick or promote sends a single request. Without a member there is nobody to act on.
  if (waitingForAnswer || !member_) return;
  waitingForAnswer = true;
  const ::Engine::Handle<ProfileDetailsController> self(this);
  // Copied now, because the answer may arrive when the card is gone or shows someone else.
  const std::string id = member_->PlayerID;
  const auto action = static_cast<RequestManager::MemberAction>(kind);
  ::Engine::Delegate<void()> success([self, action, id] {
    // The kick happened, whether or not the card is still there.
    if (action == RequestManager::MemberAction::Remove) {
      ::Orvandel::Log::Info("Profile card: " + id + " removed from the clan");
      // Has to run before HideAndReloadMembers fetches the clan again, as TrackKick reads the
      // cached ClanManager::myClan. It also stands before the card check, so a kick is tracked
      // even if the card was closed meanwhile.
      TrackKick(id);
    }
    auto* card = self.Get();
    if (!card) return;
    card->waitingForAnswer = false;
    card->HideAndReloadMembers();
  });
  // The error is handled whether or not the card still exists; a card that does exist stays open
  // with its buttons usable again.
  RequestManager::RequestFailure failure(
      [self](OPLUX::ErrorType type, const std::string& message, const OPLUX::OPLUXRequest& request) {
        if (auto* card = self.Get()) card->waitingForAnswer = false;
        ClanManager::HandleError(type, message, request);
      });
  // The kinds handed in by the methods below are exactly these three. The callbacks can be moved
  // in each case because a single case runs.
  switch (action) {
    case RequestManager::MemberAction::Remove:
      RequestManager::RemoveMemberRequest(id, std::move(success), std::move(failure));
      break;
    case RequestManager::MemberAction::Promote:
      RequestManager::PromoteMemberRequest(id, std::move(success), std::move(failure));
      break;
    case RequestManager::MemberAction::Demote:
      RequestManager::DemoteMemberRequest(id, std::move(success), std::move(failure));
      break;
  }
}

void ProfileDetailsController::ButtonKickClick() {
  SendRoleRequest(static_cast<int>(RequestManager::MemberAction::Remove));
}

void ProfileDetailsController::ButtonDemoteClick() {
  SendRoleRequest(static_cast<int>(RequestManager::MemberAction::Demote));
}

void ProfileDetailsController::PromoteMember() {
  SendRoleRequest(static_cast<int>(RequestManager::MemberAction::Promote));
}

// Only a leader promoting a co-leader is asked to confirm. Any other pairing, or a missing own
// member record, goes straight to the request.
void ProfileDetailsController::ButtonPromoteClick() {
  const OPLUX::ClanMember* mine = ClanManager::myMember.get();
  if (member_ && mine && mine->PlayerRole == OPLUX::ClanMemberRole::Leader &&
      member_->PlayerRole == OPLUX::ClanMemberRole::CoLeader) {
    // A co-leader promoted becomes the leader: asked first.
    ToggleConfirmation(true);
    return;
  }
  PromoteMember();
}

void ProfileDetailsController::ConfirmPromotionClick() {
  const ::Engine::Handle<ProfileDetailsController> self(this);
  // The promotion travels as the action given to the closing confirmation, and the card is looked
  // up again when that action runs. PromoteMember then passes through the same one-at-a-time check
  // as a direct click.
  ToggleConfirmation(false, Action([self] {
                       if (auto* card = self.Get()) card->PromoteMember();
                     }));
}

void ProfileDetailsController::CancelPromotionClick() { ToggleConfirmation(false); }

void ProfileDetailsController::HideAndReloadMembers() {
  // The card's own action, even when another was pushed over it.
  if (auto* back = VARNBackButtonManager::Instance(); back && backAction_) back->RemoveAction(backAction_);
  // Cleared after the removal, so later code does not try to take the same action off again.
  backAction_ = {};
  // The action captures nothing from the card, so the reload works even after the card has been
  // destroyed.
  Hide(Action([] {
    // The members list rebuilds itself from the fresh clan.
    if (ClanManager* clans = ClanManager::Instance()) clans->GetMyClan();
  }));
}

void ProfileDetailsController::ButtonClanInfo() {
  ClanSmallInfoController* panel = clanSmallInfo.Get();
  // A player without a clan has nothing to show, so the click is ignored.
  if (!panel || !memberClan_) return;
  panel->Show(memberClan_, true, {}, {});
}

// ---- reports ---------------------------------------------------------------------------

void ProfileDetailsController::ButtonReportPlayerClick() {
  // Opens the choice when it is closed and closes it when open. A missing container counts as
  // closed.
  const ::Engine::GameObject* choice = reportDetailsContainer.Get();
  ToggleReportConfirmation(!(choice && choice->ActiveSelf()));
}

void ProfileDetailsController::ButtonCloseReportPlayerClick() { ToggleReportConfirmation(false); }

void ProfileDetailsController::ButtonReportCheatsClick() { Report(ReportCheater); }

void ProfileDetailsController::ButtonReportVerbalHarassmentClick() { Report(ReportHarassment); }

// Both report buttons end here and differ only in the category. The choice closes first, and the
// report is sent from the action given to that close.
void ProfileDetailsController::Report(const char* category) {
  const ::Engine::Handle<ProfileDetailsController> self(this);
  // Copied into a string because the lambda runs later and should not depend on the caller's
  // pointer.
  const std::string category_ = category;
  ToggleReportConfirmation(false, Action([self, category_] {
                             auto* card = self.Get();
                             // The player is read when the action runs, not at the click, so both
                             // card and member are checked again here.
                             if (!card || !card->member_) return;
                             const std::string id = card->member_->PlayerID;
                             const auto& data = card->member_->userData;
                             SharedManager::ReportPlayer(
                                 id, data ? data->dataPointId : std::string(), category_,
                                 ::Engine::Delegate<void(bool)>([self, id](bool accepted) {
                                   // A refused report leaves the button in place and saves no
                                   // mark, so the player can try again.
                                   if (!accepted) return;
                                   // One saved entry per reported player, the id being appended to
                                   // the key: for id 42 the name ends in 42. It is written even if
                                   // the card has closed.
                                   VARNSaveLoadManager::Instance().SetInt(AlreadyReportedKey + id, 1);
                                   // The card may have been filled with another player while the
                                   // answer was on its way; that player's report button must stay.
                                   if (auto* c = self.Get(); c && c->playerId_ == id) SetShown(c->reportPlayer, false);
                                 }));
                           }));
}

// ---- friends, blocks, messages ---------------------------------------------------------

void ProfileDetailsController::ButtonAddFriendClick() {
  const auto* friends = Zuli2Social::FriendsManager::GetFriends();
  if (!friends || !member_) return;
  // Invitations still waiting for an answer take up places too, so accepted ones cannot push the
  // list past the limit. With a limit of 50, 45 friends and 5 sent invitations already bring the
  // toast. Received invitations are not counted.
  const size_t taken = friends->friends.size() + friends->sentInvitations.size();
  if (static_cast<int64_t>(taken) >= ::PMBindings::PM_RemoteParameters::MAX_FRIENDS()) {
    Toast("ID_TOO_MANY_FRIENDS");
    return;
  }
  const std::string id = member_->PlayerID;
  // If the viewed player has already invited this one, the click accepts that invitation instead
  // of sending a second one the other way.
  if (Listed(friends->receivedInvitations, id))
    Zuli2Social::FriendsManager::AcceptInvitation(id);
  else
    Zuli2Social::FriendsManager::InviteFriend(id);
  // Hidden at once, without waiting for an answer, which also stops a second tap.
  SetShown(addFriendButton, false);
}

void ProfileDetailsController::ButtonRemoveFriendClick() {
  // Needs the friends data loaded; until then the click changes nothing.
  if (!Zuli2Social::FriendsManager::GetFriends() || !member_) return;
  Zuli2Social::FriendsManager::RemoveFriend(member_->PlayerID);
  SetShown(removeFriendButton, false);
}

void ProfileDetailsController::ButtonAddToBlackListClick() {
  // Mailbox and friends each keep a block list, and both must be loaded before anything changes.
  // Otherwise the buttons could swap while one of the two lists was left out.
  if (!member_ || !Zuli2Social::FriendsManager::GetFriends() || !Zuli2Social::MailboxManager::GetMails()) return;
  SetShown(addToBlackListButton, false);
  SetShown(removeFromBlackListButton, true);
  Zuli2Social::MailboxManager::AddToBlackList(member_->PlayerID);
  Zuli2Social::FriendsManager::AddToBlackList(member_->PlayerID);
}

void ProfileDetailsController::ButtonRemoveFromBlackListClick() {
  // The mirror of blocking, with the same conditions, so the two lists and the two buttons stay in
  // step.
  if (!member_ || !Zuli2Social::FriendsManager::GetFriends() || !Zuli2Social::MailboxManager::GetMails()) return;
  SetShown(removeFromBlackListButton, false);
  SetShown(addToBlackListButton, true);
  Zuli2Social::MailboxManager::RemoveFromBlackList(member_->PlayerID);
  Zuli2Social::FriendsManager::RemoveFromBlackList(member_->PlayerID);
}

void ProfileDetailsController::ShowMessageButtonClick() {
  // Uses playerId_ rather than member_, so a message does not depend on the member record.
  if (auto* popups = VARNPopupManager::Instance()) popups->ShowSendMessagePopup(playerId_, false);
}

void ProfileDetailsController::ButtonInviteClick() {
  // An invitation is into the player's own clan, so without one there is nothing to offer.
  if (!ClanManager::myClan) return;
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) return;
  const ::Engine::Handle<ProfileDetailsController> self(this);
  const std::string id = playerId_;
  // The invitation is recorded in the action passed to the popup, not at this click. It is
  // recorded even if the card has gone by then; just hiding the button needs the card.
  popups->ShowSendMessagePopup(id, true, {}, {}, Action([self, id] {
                                 Zuli2Social::MailboxManager::AddInvitation(id);
                                 if (auto* card = self.Get()) SetShown(card->inviteButton, false);
                               }));
}

// ---- the challenge ---------------------------------------------------------------------

void ProfileDetailsController::ChallengePlayerClick() {
  const InternetReachabilityManager* internet = InternetReachabilityManager::Instance();
  // A missing reachability manager is treated like a lost connection.
  if (!internet || !internet->connectedToInternet()) {
    ::Orvandel::Log::Error("TarvoskCloud - not connected");
    Toast("ID_INTERNET_NOT_REACHABLE_SHORT");
    return;
  }
  // A first check against the data the card already has, which spares a request for a player shown
  // as offline. The accept action below asks the server again.
  if (!member_ || member_->PlayerStatus != OPLUX::UserStatus::Active) {
    Toast("ID_PLAYER_IS_OFFLINE");
    return;
  }
  const ::Engine::Handle<ProfileDetailsController> self(this);
  // Runs when the challenge is accepted in the popup, which can be long after the click, so the
  // card and its member are checked anew.
  FriendlyBattlePopupNew::Action accept([self] {
    auto* card = self.Get();
    if (!card || !card->member_) return;
    // Covers the wait for the profile. The offline reply and the failure below both switch it off;
    // when the player is active the matchmaking call takes over with it still on.
    if (RealTimePvPManager* pvp = RealTimePvPManager::Instance()) pvp->ToggleLoadingIndicator(true, true);
    // His status may have changed since the card was filled.
    RequestManager::GetPlayerProfileRequest(
        card->member_->PlayerID,
        ::Engine::Delegate<void(const OPLUX::GetPlayerProfileArgs&)>([self](const OPLUX::GetPlayerProfileArgs& reply) {
          auto* c = self.Get();
          if (!c) return;
          if (reply.clanMemberData.PlayerStatus == OPLUX::UserStatus::Active) {
            // Passes on the fresh member data from the reply, not the record the card was filled
            // with.
            Zuli2Matchmaking::ChallengePlayerClick(reply.clanMemberData);
            return;
          }
          // Refills the card so that it shows the status just learned. A reply without a clan
          // becomes a null pointer, and fromMembers_ keeps the card in the mode it was opened in.
          c->Setup(reply.clanMemberData, reply.clanData ? &*reply.clanData : nullptr, c->fromMembers_);
          if (RealTimePvPManager* pvp = RealTimePvPManager::Instance()) pvp->ToggleLoadingIndicator(false);
          Toast("ID_PLAYER_IS_OFFLINE");
        }),
        RequestManager::RequestFailure([](OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&) {
          if (RealTimePvPManager* pvp = RealTimePvPManager::Instance()) pvp->ToggleLoadingIndicator(false);
          Toast("ID_INTERNET_NOT_REACHABLE_SHORT");
        }));
  });
  // The card's own nickname_ stands in when the member record has no name.
  const std::string name = member_->PlayerName.empty() ? nickname_ : member_->PlayerName;
  // Over another popup the hub's friendly battle popup would stand behind
  // it: the request is a popup of its own there.
  if (isGlobalPopup) {
    // The two ways of showing the request exclude each other through the return below, so accept
    // is moved only once.
    if (VARNPopupManager* popups = VARNPopupManager::Instance())
      popups->ShowFriendlyBattlePopup(FriendlyBattlePopupRequest{name, std::move(accept)});
    return;
  }
  if (FriendlyBattlePopupNew* popup = FriendlyBattlePopupNew::Instance())
    popup->Show(nullptr, std::move(accept), {}, FriendlyBattlePopupNew::EnumLocation::Request, name);
}

}  // namespace Quenthal
