#pragma once
// One line of the friends popup: a friend (profile, chat and the two heart
// buttons), a received invitation (accept, decline), a sent one (cancel) or
// a blocked player (unblock), with the person's name, power, online mark
// and avatar. The avatar text is another player's: one whose fields are
// not all integers leaves the template's avatar and the name's colour.
// Main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "net/cloud/friends/FriendsData.h"

namespace Engine {
class GameObject;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class FriendsPopupController;

class FriendEntry_FriendsPopupController final : public ::Engine::Behaviour {
 public:
  using User = ::TarvoskCloud::User;
  using Friend = ::TarvoskCloud::Friends::Friend;
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* DefaultNameColour = "D5ECFEFF";
  static constexpr const char* SendIconActive = "heartSentA";
  static constexpr const char* SendIconInactive = "heartSentB";
  static constexpr const char* GetIconActive = "heartRecivedA";
  static constexpr const char* GetIconInactive = "heartRecivedB";
  static constexpr float ToastSeconds = 2.5f;

  // ---- state ----
  std::string id;
  std::optional<User> user;
  std::optional<Friend> friend_;
  ::Engine::Handle<FriendsPopupController> friendsPopupController;
  int32_t nickColorID = 0;
  bool pointsGetIsActive = false;
  bool pointsSendIsActive = false;

  // ---- set by the template ----
  ::Engine::Handle<Label> name, powerLabel, vipLvl;
  ::Engine::Handle<::Engine::GameObject> powerContainer, onlineStatus, offlineStatus, vipBadge;
  ::Engine::Handle<::Engine::Sprite> avatar, avatarFrame, sendFriendPointsIcon, getFriendPointsIcon;
  ::Engine::Handle<::Engine::GameObject> friendContainer, inviteContainer, pendingContainer, blackListContainer;
  ::Engine::Handle<::Engine::UIItem> buttonProfile, buttonChat, buttonSendFriendPoints, buttonGetFriendPoints,
      buttonAccept, buttonDecline, buttonCancel, buttonBlackListCancel;

  void Setup(const Friend& record, FriendsPopupController& popup);
  void Setup(const User& record, FriendsPopupController& popup, bool pending, bool blackList);
  void SetAvatar();
  void SetFriendPoints(bool getIsActive, bool sendIsActive);

  void ClickSendFriendPoints();
  void ClickGetFriendPoints();
  void ClickAccept();
  void ClickDecline();
  void ClickCancel();
  void ClickBlackListCancel();
  void ClickProfile();
  void ClickChat();

  // The power in the record's custom data; none without custom data or
  // when it does not read as the game's.
  static std::optional<int64_t> PowerOf(const User& record);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The record's own part of Setup: name, power, online mark.
  void ShowRecord(const User& record);
  void ShowLook(::Engine::GameObject* look);
  void BindButtons(bool bind);
  const User* Record() const;
};

}  // namespace Quenthal
