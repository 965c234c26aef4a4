/*
 * Copies one friend record into the line and works from that copy later: the unread count is read
 * by its room id, and a click opens the chat with it. Both go through the clan manager's chat
 * view, looked up on each use; without it the count is 0 and the click does nothing. The click
 * handler is attached on enable and removed on disable.
 */
#include "screens/social/FriendEntryController.h"

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIItem.h"
#include "screens/clans/ChatMessageIndicatorController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanViewChatController.h"

namespace Quenthal {
namespace {

using Action = ::Engine::Delegate<void()>;

ClanViewChatController* ChatView() {
  ClanManager* clans = ClanManager::Instance();
  return clans ? clans->clanViewChat.Get() : nullptr;
}

}  // namespace

void FriendEntryController::Setup(const ::TarvoskCloud::Friends::Friend& shown) {
  friend_ = shown;
  // A name is the friend's own words: shown as it stands.
  if (auto* label = name.Get()) label->SetTextDirectly(shown.name);
  if (ChatMessageIndicatorController* badge = indicator.Get()) {
    // The mode and the room are set before the badge's own Setup runs, so it can start from them.
    badge->isFriends = true;
    badge->friendRoomId = shown.room_id;
    badge->Setup();
  }
  SetupMessagesAmount();
  if (::Engine::GameObject* online = onlineStatus.Get())
    online->SetActive(shown.status == ::TarvoskCloud::User::Status::online);
}

void FriendEntryController::SetupMessagesAmount() {
  const ClanViewChatController* chat = ChatView();
  amountOfUnreadMessages = chat ? chat->GetMessagesAmountPerRoom(friend_.room_id) : 0;
  if (ChatMessageIndicatorController* badge = indicator.Get())
    badge->RefreshFriendsIndicatorManually(amountOfUnreadMessages);
}

void FriendEntryController::ClickChat() {
  if (ClanViewChatController* chat = ChatView()) chat->OpenChatWithFriend(friend_);
}

void FriendEntryController::OnEnable() {
  if (auto* button = buttonChat.Get()) {
    const Action handler = Action::Bind(this, &FriendEntryController::ClickChat);
    // Removing first keeps a repeated enable from leaving two handlers, which would open the chat
    // twice per click.
    button->OnClick.Remove(handler);
    button->OnClick.Add(handler);
  }
}

void FriendEntryController::OnDisable() {
  if (auto* button = buttonChat.Get()) button->OnClick.Remove(Action::Bind(this, &FriendEntryController::ClickChat));
}

void FriendEntryController::OnDestroy() {
  if (ChatMessageIndicatorController* badge = indicator.Get()) badge->Dinitialize();
}

}  // namespace Quenthal
