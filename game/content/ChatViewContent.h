#pragma once
// The clan side panel's chat view: its four tabs with their unread badges,
// the message list, the input with the friendly-fight button, the hero
// chooser with the party-formation row, the other-region warning, the
// friends list that slides in and the name bar over a friend chat; and the
// templates it makes its lines from: "ChatMessageEntry" (every look of a
// message line) and "ChatFriendEntry" (a friend of the friends list). The
// pictures are the collection "Chat" (resources/Sprites/Chat).

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quenthal {

class ChatMessageIndicatorController;
class ClanViewChatController;
class ClansViewManager;

inline constexpr const char* kChatCollection = "Chat";
inline constexpr const char* kChatMessageEntryTemplate = "ChatMessageEntry";
inline constexpr const char* kChatFriendEntryTemplate = "ChatFriendEntry";

void RegisterChatViewTemplates();

// The view on `container`, its tab badges handed to the panel.
ClanViewChatController* BuildChatView(Engine::GameObject& container, ClansViewManager& panel);

// An unread badge at `at` under `parent`, hidden until it counts something.
ChatMessageIndicatorController* AddChatBadge(Engine::Transform* parent, float x, float y);

}  // namespace Quenthal
