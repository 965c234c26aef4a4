#pragma once
// The chat's unread badge: how many new messages wait on one chat tab, on
// all tabs together, or in one friend room. The clan side panel holds the
// tab badges (ClansViewManager::ChatMessagesIndicators) and the clan manager
// sets them up once the clan is loaded; a friend line of the chat's friends
// list carries a friend badge.
//
// Rules it keeps:
//   - A badge shows its count, "!" above 9, and hides below 1.
//   - Before the first fights' tutorial reaches its congratulations, a tab
//     badge stays hidden; so does the clan tab's without a clan.
//   - Its tweens carry the id of its container, so badges never kill each
//     other's animations.
//   - It drops every handler it added when it ends.
// Main thread.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "screens/clans/ClansViewManager.h"

namespace Engine {
class GameObject;
class ParticleSystem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace TarvoskCloud::Chat {
class Room;
}

namespace Quenthal {

class ChatMessageIndicatorController final : public ::Engine::Behaviour {
 public:
  using ChatFilter = ClansViewManager::MessagesFilter;
  static constexpr const char* ShowTweenId = "ChatMessageIndicatorShow";
  static constexpr const char* HideTweenId = "ChatMessageIndicatorHide";
  static constexpr const char* BumpTweenId = "ChatMessageIndicatorBumpScale";

  // ---- set on the template ----
  // Hidden while the side panel is open (optional).
  ::Engine::Handle<::Engine::GameObject> InternalContainer;
  ::Engine::Handle<::Engine::GameObject> Container;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> AmountLabel;
  ::Engine::Handle<::Engine::ParticleSystem> psNewMessage;
  bool isOnArrow = false;
  bool useChatFilter = false;
  ChatFilter filter = ChatFilter::World;
  bool reactOnToggleClanView = false;
  bool useFilterDependsOnSelectedChat = false;
  bool isFriends = false;
  std::string friendRoomId;

  // ---- state ----
  std::array<int32_t, 4> messagesPerFilter{};
  int32_t newMessages = 0;
  int32_t objID = 0;

  void Setup();
  // A friend badge stops listening.
  void Dinitialize();
  void RefreshIndicator(ChatFilter tab, int32_t amount);
  void UpdateChatFilter(ChatFilter tab, int32_t amount);
  void RefreshFriendsIndicator(::TarvoskCloud::Chat::Room* room, int32_t amount);
  // The friend line's own count, shown at once without animation.
  void RefreshFriendsIndicatorManually(int32_t amount);

  // The badge is out (its container active).
  bool IsShowing() const;
  // What the label reads for a count.
  static std::string AmountText(int32_t amount);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ShowBadge();
  void HideBadge();
  void Bump();
  // Bumps a badge already out, shows one that is not; then the count.
  void Announce(int32_t amount);
  void SetLabel(int32_t amount);
  // The first fights' tutorial has reached its congratulations (or there is none).
  static bool TutorialAllowsBadges();
  std::string TweenId(const char* prefix) const { return prefix + std::to_string(objID); }
  void OnPanelShown();
  void OnPanelHidden();
  void Unsubscribe();
  bool subscribed_ = false;
};

}  // namespace Quenthal
