/*
 * Shows one person in the friends popup and turns the line's buttons into calls on the friends
 * service. Either Setup overload stores the record, copies its id, fills the common fields, shows
 * the container for the line's role and then reads the avatar text. The click handlers work from
 * that stored state: requests to the service use the id, while profile and chat need the record
 * itself. Two flags, set through SetFriendPoints, gate the point buttons.
 */
#include "screens/social/FriendEntry_FriendsPopupController.h"

#include <utility>
#include <vector>

#include "app/popups/VARNPopupManager.h"
#include "app/widgets/icons/AvatarSpriteNames.h"
#include "balance/utils/VARNUtils.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ClansTunables.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "net/server/ZuliCustomData.h"
#include "net/social/FriendsManager.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanViewChatController.h"
#include "screens/clans/ClansViewManager.h"
#include "screens/engagement/vip/VipLooks.h"
#include "screens/social/FriendsPopupController.h"
#include "screens/social/MailboxManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Friends = ::Zuli2Social::FriendsManager;
namespace Tuning = ::PMBindings::Tuning;

void SetActive(const ::Engine::Handle<::Engine::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

void SetShown(const ::Engine::Handle<::Engine::UIItem>& button, bool shown) {
  if (auto* b = button.Get()) b->GetGameObject()->SetActive(shown);
}

}  // namespace

// Keeps an unknown power apart from a power of 0: ShowRecord hides the power container for the
// first and prints "0" for the second.
std::optional<int64_t> FriendEntry_FriendsPopupController::PowerOf(const User& record) {
  if (!record.hasCustomData) return std::nullopt;
  const std::optional<ZuliCustomData> data = ZuliCustomData::FromJson(record.custom_data.ToString());
  if (!data) return std::nullopt;
  return data->power;
}

// Each Setup fills one of the two optionals and resets the other. The pointer leads into that
// member, so it must not be kept across another Setup; null means neither is filled.
const FriendEntry_FriendsPopupController::User* FriendEntry_FriendsPopupController::Record() const {
  if (friend_) return &*friend_;
  if (user) return &*user;
  return nullptr;
}

void FriendEntry_FriendsPopupController::ShowRecord(const User& record) {
  id = record.id;
  if (auto* n = name.Get()) n->SetTextDirectly(record.name);
  const std::optional<int64_t> power = PowerOf(record);
  SetActive(powerContainer, power.has_value());
  if (power)
    if (auto* p = powerLabel.Get()) p->SetTextDirectly(std::to_string(*power));
  // Two separate tests, so a status that is neither online nor offline hides both marks.
  SetActive(onlineStatus, record.status == User::Status::online);
  SetActive(offlineStatus, record.status == User::Status::offline);
}

// Containers other than the chosen one are switched off, which clears the look of an earlier
// Setup; a null look switches them all off.
void FriendEntry_FriendsPopupController::ShowLook(::Engine::GameObject* look) {
  for (const auto* container : {&friendContainer, &inviteContainer, &pendingContainer, &blackListContainer})
    if (auto* c = container->Get()) c->SetActive(c == look);
}

void FriendEntry_FriendsPopupController::Setup(const Friend& record, FriendsPopupController& popup) {
  friend_ = record;
  user.reset();
  friendsPopupController = &popup;
  ShowRecord(record);
  ShowLook(friendContainer.Get());
  SetAvatar();
}

void FriendEntry_FriendsPopupController::Setup(const User& record, FriendsPopupController& popup, bool pending,
                                               bool blackList) {
  user = record;
  friend_.reset();
  friendsPopupController = &popup;
  ShowRecord(record);
  // A blocked line wins over a sent one.
  ShowLook(blackList ? blackListContainer.Get() : pending ? pendingContainer.Get() : inviteContainer.Get());
  SetAvatar();
}

void FriendEntry_FriendsPopupController::SetAvatar() {
  // Hidden first, so the early returns below leave no badge from an earlier record.
  SetActive(vipBadge, false);
  const User* record = Record();
  if (!record || record->avatar.empty()) return;
  // The first character is the avatar's kind mark, not a number.
  const std::string_view fields = std::string_view(record->avatar).substr(1);
  // For "x12,3,7" the fields are "12,3,7": avatar 12, frame 3, level 7. Frame and level may be
  // missing, so the size is tested before each is read.
  const std::optional<std::vector<int32_t>> numbers = VARNUtils::CommaStringToIntList(fields);
  if (!numbers || numbers->empty()) return;
  const std::vector<int32_t>& n = *numbers;
  if (auto* a = avatar.Get()) a->SetSprite(AvatarSpriteName(n[0]));
  if (auto* f = avatarFrame.Get()) {
    // Frame numbers count from 1 but the name lookup takes one less, so frame 3 asks for
    // AvatarFrameSpriteName(2); 0 or a missing frame hides the frame object.
    const bool framed = n.size() > 1 && n[1] >= 1;
    f->GetGameObject()->SetActive(framed);
    if (framed) f->SetSprite(AvatarFrameSpriteName(n[1] - 1));
  }
  if (n.size() > 2) {
    const int32_t level = n[2];
    // The badge has its own tuned limit; the name colour below is decided separately from the same
    // level.
    if (level >= ::PMBindings::Tuning::Read(Tuning::Clans::VIP_LEVEL_IN_AVATAR_LIMIT)) {
      SetActive(vipBadge, true);
      if (auto* v = vipLvl.Get()) v->SetTextDirectly(std::to_string(level));
    }
    if (const int32_t colourId = VipNameColourId(level); colourId > 0) {
      if (auto* l = name.Get()) l->SetColor(VipNameColour(colourId));
      nickColorID = colourId;
      // Returning here keeps the default colour below from overwriting the level's colour.
      return;
    }
  }
  if (auto* l = name.Get())
    if (const auto colour = VARNUtils::HexStringToColor(DefaultNameColour)) l->SetColor(*colour);
}

void FriendEntry_FriendsPopupController::SetFriendPoints(bool getIsActive, bool sendIsActive) {
  pointsGetIsActive = getIsActive;
  pointsSendIsActive = sendIsActive;
  if (auto* icon = sendFriendPointsIcon.Get()) icon->SetSprite(sendIsActive ? SendIconActive : SendIconInactive);
  if (auto* icon = getFriendPointsIcon.Get()) icon->SetSprite(getIsActive ? GetIconActive : GetIconInactive);
}

// ---- buttons --------------------------------------------------------------------------------

void FriendEntry_FriendsPopupController::OnEnable() { BindButtons(true); }

void FriendEntry_FriendsPopupController::OnDisable() { BindButtons(false); }

void FriendEntry_FriendsPopupController::BindButtons(bool bind) {
  using Self = FriendEntry_FriendsPopupController;
  // One table serves both binding and unbinding, so a button added here is covered on enable and
  // on disable.
  const std::pair<::Engine::Handle<::Engine::UIItem>*, void (Self::*)()> buttons[] = {
      {&buttonProfile, &Self::ClickProfile},
      {&buttonChat, &Self::ClickChat},
      {&buttonSendFriendPoints, &Self::ClickSendFriendPoints},
      {&buttonGetFriendPoints, &Self::ClickGetFriendPoints},
      {&buttonAccept, &Self::ClickAccept},
      {&buttonDecline, &Self::ClickDecline},
      {&buttonCancel, &Self::ClickCancel},
      {&buttonBlackListCancel, &Self::ClickBlackListCancel},
  };
  ::Engine::BindClicks(this, buttons, bind);
}

void FriendEntry_FriendsPopupController::ClickSendFriendPoints() {
  if (!pointsSendIsActive) return;
  // Cleared before the request, so further clicks send nothing until SetFriendPoints turns the
  // flag on again.
  pointsSendIsActive = false;
  Friends::GiveFriendsPoint({id});
}

void FriendEntry_FriendsPopupController::ClickGetFriendPoints() {
  if (!pointsGetIsActive) return;
  pointsGetIsActive = false;
  Friends::CollectReceivedPoints({id});
}

void FriendEntry_FriendsPopupController::ClickAccept() {
  const auto* module = Friends::GetFriends();
  if (!module) return;
  // Sent invitations count as taken places, since each may still become a friend: with a limit of
  // 50, 45 friends and 5 sent invitations already refuse another.
  const size_t taken = module->friends.size() + module->sentInvitations.size();
  if (static_cast<int64_t>(taken) >= ::PMBindings::PM_RemoteParameters::MAX_FRIENDS()) {
    SharedManager::ShowMessage(VARNPopupManager::Localized("ID_TOO_MANY_FRIENDS"), ToastSeconds);
    return;
  }
  Friends::AcceptInvitation(id);
  // Both answers are hidden together, so an accepted invitation cannot then be declined from this
  // line.
  SetShown(buttonAccept, false);
  SetShown(buttonDecline, false);
}

void FriendEntry_FriendsPopupController::ClickDecline() {
  if (!Friends::GetFriends()) return;
  Friends::RejectInvitation(id);
  SetShown(buttonAccept, false);
  SetShown(buttonDecline, false);
}

void FriendEntry_FriendsPopupController::ClickCancel() {
  if (!Friends::GetFriends()) return;
  Friends::CancelInvitation(id);
  SetShown(buttonCancel, false);
}

void FriendEntry_FriendsPopupController::ClickBlackListCancel() {
  ::Zuli2Social::MailboxManager::RemoveFromBlackList(id);
  // The block is lifted in the mailbox and in the friends service, both by the same id.
  Friends::RemoveFromBlackList(id);
}

void FriendEntry_FriendsPopupController::ClickProfile() {
  const User* record = Record();
  if (!record) return;
  if (SharedManager* shared = SharedManager::Instance())
    shared->ShowProfileDetails(record->id, record->name, nickColorID);
}

void FriendEntry_FriendsPopupController::ClickChat() {
  auto* popup = friendsPopupController.Get();
  // Only a line set up from a friend record can open a chat; the other kinds stop here.
  if (!popup || !friend_) return;
  // The line goes with the popup: the callback keeps its own copy of the friend.
  popup->HidePopup(::Engine::Delegate<void()>([chosen = *friend_] {
    // The managers are looked up when the callback runs, not at the click. The friends filter is
    // set before the chat is opened.
    if (auto* clans = ClansViewManager::Instance()) clans->Show();
    ClanViewChatController::_chatFilter = ClanViewChatController::ChatFilter::Friends;
    ClanManager* manager = ClanManager::Instance();
    if (ClanViewChatController* chat = manager ? manager->clanViewChat.Get() : nullptr)
      chat->OpenChatWithFriend(chosen);
  }));
}

}  // namespace Quenthal
