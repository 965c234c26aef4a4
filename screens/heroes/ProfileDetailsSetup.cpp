// Filling the card from a player's record: numbers, status, clan block and
// the buttons this viewer may use.

#include <string>
#include <type_traits>
#include <vector>

#include "app/popups/VARNPopupManager.h"
#include "config/EnumNames.h"
#include "config/PM_RemoteParameters.h"
#include "core/utility/TextUtility.h"
#include "balance/utils/VARNUtils.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "net/server/Clan.h"
#include "net/server/OPLUXRequests.h"
#include "net/social/FriendsManager.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "screens/social/MailboxManager.h"

namespace Quenthal {
namespace {

using MemberRole = OPLUX::ClanMemberRole;

constexpr ::Engine::Color kOnlineColor{0, 1, 0.21f, 1};
constexpr ::Engine::Color kPlayingColor{1, 0.9215686f, 0.0156863f, 1};

// Accepts a handle to a GameObject or to a component. A GameObject is switched directly, a
// component through the object it sits on. The choice must be made at compile time, since the
// branch not taken need not compile for that type. An empty handle is skipped, so a card without
// some part still fills the rest.
template <class Part>
void Reveal(const ::Engine::Handle<Part>& part, bool shown) {
  if (Part* p = part.Get()) {
    if constexpr (std::is_same_v<Part, ::Engine::GameObject>) p->SetActive(shown);
    else p->GetGameObject()->SetActive(shown);
  }
}

void SetText(const ::Engine::Handle<::Orvandel::Localization::TextMeshOutline>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetTextDirectly(text);
}

std::string Grouped(int64_t value) { return ::Engine::FormatNumber(value, "N0"); }

// Linear search that needs nothing of an element but its id, which lets one function serve both
// the friends and the sent invitations.
template <class Users>
bool Listed(const Users& users, const std::string& id) {
  for (const auto& user : users)
    if (user.id == id) return true;
  return false;
}

bool IsOwn(const std::string& id) { return id == OPLUX::OPLUXRequests::playerID(); }

struct ClanButtons {
  // ButtonsFor fills these by position, so a change of order here would silently swap the buttons'
  // rights.
  bool kick, demote, promote;
};

// What the viewer's own role lets him do to a member of the given role.
ClanButtons ButtonsFor(MemberRole own, MemberRole member) {
  // Each result reads kick, demote, promote. A co-leader looking at an elder gets {true, true,
  // false}, and looking at another co-leader gets nothing. A leader looking at a member gets
  // {true, false, true}, as there is no lower role to demote to.
  switch (own) {
    case MemberRole::Leader:
      return {true, member != MemberRole::Member, member != MemberRole::Leader};
    case MemberRole::CoLeader:
      return {member == MemberRole::Elder || member == MemberRole::Member, member == MemberRole::Elder, member == MemberRole::Member};
    case MemberRole::Elder:
      return {member == MemberRole::Member, false, member == MemberRole::Member};
    default:
      // Plain members, None and unlisted roles manage nobody.
      return {false, false, false};
  }
}

}  // namespace

bool ProfileDetailsController::CanShowAddFriendButton(const std::string& id) {
  const auto* friends = Zuli2Social::FriendsManager::GetFriends();
  // Without loaded friends data neither this button nor the remove button can be offered.
  if (IsOwn(id) || !friends) return false;
  // A pending invitation also hides the button. Such a player is not yet in the friends list
  // either, so his card shows neither add nor remove.
  return !Listed(friends->friends, id) && !Listed(friends->sentInvitations, id);
}

bool ProfileDetailsController::CanShowRemoveFriendButton(const std::string& id) {
  const auto* friends = Zuli2Social::FriendsManager::GetFriends();
  return !IsOwn(id) && friends && Listed(friends->friends, id);
}

void ProfileDetailsController::FriendsDataModified() {
  // The event can arrive before Setup has stored a player; there is nothing to recompute then.
  if (!member_) return;
  Reveal(addFriendButton, CanShowAddFriendButton(member_->PlayerID));
  Reveal(removeFriendButton, CanShowRemoveFriendButton(member_->PlayerID));
}

void ProfileDetailsController::OnEnable() {
  WireButtons();
  // Only a module there at this moment is listened to, as the friends
  // screen does.
  if (!Zuli2Social::FriendsManager::GetFriends()) return;
  // The delegate is kept because OnDisable must remove this same one, and its being set also
  // records that a subscription was made.
  friendsModified_ = ::Engine::Delegate<void()>::Bind(this, &ProfileDetailsController::FriendsDataModified);
  Zuli2Social::FriendsManager::FriendsDataModified.Add(friendsModified_);
}

void ProfileDetailsController::OnDisable() {
  UnwireButtons();
  // Empty when OnEnable found no friends module, in which case nothing was added.
  if (!friendsModified_) return;
  Zuli2Social::FriendsManager::FriendsDataModified.Remove(friendsModified_);
  friendsModified_ = {};
}

void ProfileDetailsController::WireButtons() {
  using Handler = void (ProfileDetailsController::*)();
  // Looked up from the dimmer once, then reused at later openings.
  if (!dimmerButton)
    if (auto* dim = dimmer.Get()) dimmerButton = dim->GetGameObject()->GetComponent<::Engine::UIItem>();
  // Adds a handler and notes the pair in wired_, which is the list UnwireButtons works from. A
  // handler added outside this lambda would stay attached after the card is disabled and be added
  // again at the next enable.
  auto wire = [this](::Engine::UIItem* button, Handler handler) {
    if (!button) return;
    auto action = ::Engine::Delegate<void()>::Bind(this, handler);
    button->OnClick.Add(action);
    wired_.emplace_back(button, action);
  };
  wire(dimmerButton.Get(), &ProfileDetailsController::HideClick);
  // Holds the addresses of the handles, not copies, and lives only for this call. A new button
  // needs just a line here; its object must carry a UIItem or it is passed over.
  const std::pair<::Engine::Handle<::Engine::GameObject>*, Handler> buttons[] = {
      {&buttonClanInfo, &ProfileDetailsController::ButtonClanInfo},
      {&buttonKick, &ProfileDetailsController::ButtonKickClick},
      {&buttonDemote, &ProfileDetailsController::ButtonDemoteClick},
      {&buttonPromote, &ProfileDetailsController::ButtonPromoteClick},
      {&buttonConfirmationYes, &ProfileDetailsController::ConfirmPromotionClick},
      {&buttonConfirmationNo, &ProfileDetailsController::CancelPromotionClick},
      {&buttonRemove, &ProfileDetailsController::ClickRemoveAccount},
      {&reportPlayer, &ProfileDetailsController::ButtonReportPlayerClick},
      {&reportPlayerCheats, &ProfileDetailsController::ButtonReportCheatsClick},
      {&reportPlayerVerbalHarassment, &ProfileDetailsController::ButtonReportVerbalHarassmentClick},
      {&closeReportPlayerContainer, &ProfileDetailsController::ButtonCloseReportPlayerClick},
      {&addFriendButton, &ProfileDetailsController::ButtonAddFriendClick},
      {&removeFriendButton, &ProfileDetailsController::ButtonRemoveFriendClick},
      {&addToBlackListButton, &ProfileDetailsController::ButtonAddToBlackListClick},
      {&removeFromBlackListButton, &ProfileDetailsController::ButtonRemoveFromBlackListClick},
      {&showMessageButton, &ProfileDetailsController::ShowMessageButtonClick},
      {&inviteButton, &ProfileDetailsController::ButtonInviteClick},
      {&friendlyBattleButton, &ProfileDetailsController::ChallengePlayerClick},
  };
  for (const auto& [button, handler] : buttons)
    if (auto* object = button->Get()) wire(object->GetComponent<::Engine::UIItem>(), handler);
}

void ProfileDetailsController::UnwireButtons() {
  for (auto& [button, action] : wired_)
    if (auto* b = button.Get()) b->OnClick.Remove(action);
  // Cleared so the next OnEnable starts from an empty list.
  wired_.clear();
}

void ProfileDetailsController::SetTrophiesInfo(const OPLUX::ClanMember& member) {
  const auto& score = member.seasonScore;
  const bool best = score && score->previousSeasonBestScore != 0;
  Reveal(lastSeasonTrophies, best);
  if (best)
    SetText(lastSeasonTrophies,
            VARNPopupManager::LocalizedFormat("ID_BEST_SEASON_TROPHIES", Grouped(score->bestScore)));
  Reveal(currentSeasonTrophies, score.has_value());
  // Both labels are hidden by now, and the lines below read the score without a further test.
  if (!score) return;
  SetText(currentSeasonTrophies,
          VARNPopupManager::LocalizedFormat("ID_CURRENT_SEASON_TROPHIES", Grouped(score->currentScore)));
  // The current score moves right to x 250 when the best score's label is shown too, and sits at
  // 100 when alone.
  if (auto* label = currentSeasonTrophies.Get())
    label->GetTransform()->SetLocalPosition({best ? 250.0f : 100.0f, -32, -0.5f});
}

void ProfileDetailsController::Setup(const OPLUX::ClanMember& member, const OPLUX::Clan* clan, bool fromMembers) {
  // Copies are kept because FriendsDataModified reads the player after this call has returned,
  // when the caller's record may be gone. A null clan is kept as null.
  member_ = std::make_shared<OPLUX::ClanMember>(member);
  memberClan_ = clan ? std::make_shared<OPLUX::Clan>(*clan) : nullptr;
  fromMembers_ = fromMembers;
  const std::string& id = member.PlayerID;
  const bool own = IsOwn(id);

  // The level is optional; a record without one shows "0".
  SetText(TeamPower, member.PlayerLevel ? Grouped(*member.PlayerLevel) : "0");
  Reveal(friendlyBattleButton, !own);
  const bool online = member.IsOnline();
  Reveal(StatusOnline, online);
  Reveal(StatusOffline, !online);
  if (auto* status = OnlineStatus.Get(); status && online) {
    // An online player in a status other than Active is shown as playing.
    const bool active = member.PlayerStatus == OPLUX::UserStatus::Active;
    status->SetTextDirectly(VARNPopupManager::Localized(active ? "ID_ONLINE" : "ID_STATUS_PLAYING"));
    status->SetColor(active ? kOnlineColor : kPlayingColor);
  }
  SetLastOnline(online, member.LastOnline);

  if (auto* role = Role.Get()) {
    // The text key is built from the role's name in capitals, so a role named Leader gives
    // ID_CLAN_LEADER. A new role needs a matching text.
    role->SetTextDirectly(VARNPopupManager::Localized(
        "ID_CLAN_" + ::Orvandel::Utility::TextUtility::ToUpper(std::string(EnumName(member.PlayerRole)))));
    const auto colour = ClansViewManager::roleColor.find(member.PlayerRole);
    // A role without an entry falls back to opaque white, while a colour text that does not parse
    // leaves the label as it was.
    const std::string hex = colour == ClansViewManager::roleColor.end() ? "FFFFFFFF" : colour->second;
    if (auto parsed = VARNUtils::HexStringToColor(hex)) role->SetColor(*parsed);
  }
  SetText(DonatedGold, member.DonationsSum ? Grouped(*member.DonationsSum) : "0");

  // Clan management: only officers of the same clan, from its member list.
  Reveal(ButtonsContainer, false);
  // Both may be null, so the test below checks them before reading a role or an id. Clans are
  // compared by ClanID, not by address.
  const OPLUX::ClanMember* mine = ClanManager::myMember.get();
  const OPLUX::Clan* myClan = ClanManager::myClan.get();
  if (fromMembers && !own && mine && mine->PlayerRole != MemberRole::Member && myClan && clan &&
      clan->ClanID == myClan->ClanID) {
    Reveal(ButtonsContainer, true);
    if (mine->PlayerRole != MemberRole::None) {
      const ClanButtons buttons = ButtonsFor(mine->PlayerRole, member.PlayerRole);
      Reveal(buttonKick, buttons.kick);
      Reveal(buttonDemote, buttons.demote);
      Reveal(buttonPromote, buttons.promote);
    }
  }

  SetHeroes(member);

  SetText(PlayerID, VARNPopupManager::LocalizedFormat("ID_PLAYER_ID", id));

  // A viewer without a member record counts as None, which fails the invite test below.
  const MemberRole myRole = mine ? mine->PlayerRole : MemberRole::None;
  // The player's role, not the clan pointer, picks the block. A player with a role but no clan
  // record passed in still gets the clan block, with an empty name.
  if (member.PlayerRole != MemberRole::None) {
    Reveal(NoClanObject, false);
    Reveal(ClanObject, true);
    SetText(ClanName, clan ? clan->ClanName : std::string());
    // The join icon is for viewers who are in no clan themselves.
    Reveal(JoinIcon, myClan == nullptr);
    Reveal(inviteButton, false);
  } else {
    Reveal(NoClanObject, true);
    Reveal(ClanObject, false);
    Reveal(JoinIcon, false);
    // Needs the remote switch, no invitation already present for this player, and a viewer who
    // leads or co-leads; an elder does not see it.
    Reveal(inviteButton, ::PMBindings::PM_RemoteParameters::MAILBOX_INVITING_ENABLE() &&
                           !Zuli2Social::MailboxManager::IsExistInvitation(id) &&
                           (myRole == MemberRole::Leader || myRole == MemberRole::CoLeader));
  }

  // An entry in either black list counts as blocked. The two buttons below exclude each other, and
  // the viewer's own card has neither.
  const bool blocked = Zuli2Social::FriendsManager::IsInBlackList(id) || Zuli2Social::MailboxManager::IsInBlackList(id);
  Reveal(addToBlackListButton, !own && !blocked);
  Reveal(removeFromBlackListButton, !own && blocked);
  // The same two tests run in FriendsDataModified, so a later change of the friends data updates
  // these buttons by the same rules.
  Reveal(addFriendButton, CanShowAddFriendButton(id));
  Reveal(removeFriendButton, CanShowRemoveFriendButton(id));
  Reveal(showMessageButton, !own);

  SetTrophiesInfo(member);
  SetAvatar(member.avatarId);
  if (auto* icon = loadingIcon.Get()) icon->SetActive(false);
}

}  // namespace Quenthal
