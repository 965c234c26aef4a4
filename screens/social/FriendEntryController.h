#pragma once
// One friend of the chat's friends list: the friend's name, whether they are
// online, and the badge of their room's unread messages; its chat button
// opens the chat with that friend. The chat view makes the lines and keeps
// them in display order. Main thread.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "net/cloud/friends/FriendsData.h"

namespace Engine {
class GameObject;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ChatMessageIndicatorController;

class FriendEntryController final : public ::Engine::Behaviour {
 public:
  // The friend shown (`friend` is taken by the language).
  ::TarvoskCloud::Friends::Friend friend_;
  int32_t amountOfUnreadMessages = 0;

  // ---- set on the template ----
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> name;
  ::Engine::Handle<::Engine::UIItem> buttonChat;
  ::Engine::Handle<ChatMessageIndicatorController> indicator;
  // May be absent.
  ::Engine::Handle<::Engine::GameObject> onlineStatus;

  void Setup(const ::TarvoskCloud::Friends::Friend& shown);
  // Re-reads the room's unread count and shows it on the badge at once.
  void SetupMessagesAmount();
  void ClickChat();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Quenthal
