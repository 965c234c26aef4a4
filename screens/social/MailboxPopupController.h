#pragma once
// The mailbox: two tabs (the service's mails, the player's own reward mails
// and clan invitations under System; other players' mails under Players), the
// list of mails, newest on top, and the view of the selected one with its
// sender line, title and body or rewards, and its buttons: reply, delete,
// claim, the command of a support mail, the inviting clan. The list has
// delete all and, while reward mails are listed, claim all.
//
// Rules it keeps:
//   - Auto-consumable support mails are never listed; mails of other types
//     ("clan_invitation") are listed nowhere but count as unread.
//   - A reward mail stays unread when selected; any other is marked read at
//     once, here and on the service.
//   - A claimed reward mail's timestamp stays in the cloud-save list
//     "IgnoreRewards" until the service has removed the mail: until then it
//     is not listed and cannot be claimed again, even after a failed save.
//   - The back key and the input are held for the whole of a claim, and the
//     cloud save waits for its end.
//   - An avatar or badge text that does not read as integers counts as
//     absent: no avatar, no badge.
// Main thread.
//
// Files: MailboxPopupController.cpp (list, view, buttons, closing),
// MailboxPopupRewards.cpp (reward icons, claims, the claimed list).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "net/cloud/mailbox/MailboxData.h"
#include "screens/clans/ClanBadgeEntryController.h"
#include "screens/fight_entry/PanelPopupTweens.h"
#include "screens/league/ItemIconAllInOne.h"
#include "screens/social/MailEntryController.h"
#include "screens/social/MailRewardTables.h"

namespace Engine {
class GameObject;
class SlicedSprite;
class Sprite;
class Transform;
class UIItem;
class UIScrollArea;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class MailboxPopupController;
class PopupController;

// In: the panel down and to full size (out-back); out: back up and shrunk.
class MailboxPopupTweens final : public PanelTweens<MailboxPopupController> {
 public:
  MailboxPopupTweens() {
    sPosContainer = 516.32f;
    ePosContainer = 16.32f;
  }
  ::Engine::Handle<MailboxPopupController> mailboxPopupController;
  // In ends with the screen's FinishSetup, out with its HidePopup; then the
  // callback.
  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

class MailboxPopupController final : public ::Engine::Behaviour,
                                     public ::Engine::SceneSingleton<MailboxPopupController> {
 public:
  using Message = ::TarvoskCloud::Mailbox::Message;
  using Action = ::Engine::Delegate<void()>;
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using RewardsData = ::Zuli2Social::RewardsData;
  static constexpr const char* PopupName = "MailBox";
  static constexpr const char* IgnoreRewardsKey = "IgnoreRewards";
  static constexpr float EntrySpacing = 54.5f;
  static constexpr float ScrollCorrection = 267.15f;
  static constexpr int32_t MaxRewardIcons = 6;

  enum class MailboxTab : int32_t { System = 0, Players = 1 };

  // One tab button: its two looks and its unread count.
  struct TabButton {
    ::Engine::Handle<::Engine::UIItem> button;
    ::Engine::Handle<::Engine::GameObject> active, inactive, indicator;
    ::Engine::Handle<Label> indicatorLabel;
  };
  // A view button: the sliced face whose sprite tells enabled from disabled.
  struct ViewButton {
    ::Engine::Handle<::Engine::UIItem> button;
    ::Engine::Handle<::Engine::SlicedSprite> face;
    ::Engine::Handle<Label> label;
  };

  // ---- state ----
  MailboxTab currentMailboxTab = MailboxTab::System;
  std::optional<Message> currentMessage;
  std::vector<::Engine::Handle<MailEntryController>> mailsObjects;
  std::vector<::Engine::Handle<ItemIconAllInOne>> itemIcon;
  // A mail is now selected: every entry listens.
  ::Engine::Event<const std::string&> changeMessage;
  int32_t nickColorID = 0;
  bool hide = false;
  // The entrance is over and the list filled.
  bool setupFinished = false;
  bool waiting = false;
  // The timestamps of a claim all, until its save ends.
  std::optional<std::vector<std::string>> timestamps;
  ::Engine::Tween sequence1, sequence2;

  // ---- set by the template ----
  ::Engine::Handle<PopupController> popupController;
  ::Engine::Handle<MailboxPopupTweens> tweensController;
  TabButton systemTab, playersTab;
  std::string entryPrefab, rewardPrefab;
  ::Engine::Handle<::Engine::Transform> entryContainer;
  ::Engine::Handle<::Engine::UIScrollArea> scrollArea;
  ::Engine::Handle<::Engine::GameObject> noDataPanel, loadingIcon, view;
  ViewButton replyButton, deleteButton, claimButton, deleteAllButton, claimAllButton, commandButton;
  ::Engine::Handle<::Engine::UIItem> senderProfileButton1, senderProfileButton2, clanButton, closeButton;
  ::Engine::Handle<Label> titleLabel, senderLine, bodyText, rewardText, joinBonusText;
  ::Engine::Handle<::Engine::GameObject> clanWarPanel;
  ::Engine::Handle<Label> clanWarMyName, clanWarOppName, clanWarResult, clanWarScore;
  ::Engine::Handle<ClanBadgeEntryController> clanBadge, clanWarMyBadge, clanWarOppBadge;
  ::Engine::Handle<::Engine::GameObject> avatarContainer, vipBadge;
  ::Engine::Handle<::Engine::Sprite> avatar, avatarFrame;
  ::Engine::Handle<Label> vipLevel;
  std::vector<::Engine::Handle<::Engine::Transform>> rewardSlots;
  ::Engine::Handle<::Engine::Transform> rewardParent;

  // ---- the screen ----
  void Setup();
  void FinishSetup();
  void SetContent(MailboxTab tab, Action callback = {});
  void MailboxRefreshed();
  void SetCurrentMessage(const Message& message, const std::string& title);
  void HideCurrentMessage();
  void UpdateIndicators();
  void InitiateHidePopup();
  void HidePopup(Action callback = {});

  // ---- buttons ----
  void SystemTabClick();
  void PlayersTabClick();
  void DeleteClick();
  void DeleteAllClick();
  void ReplyClick();
  void SenderProfileClick();
  void ClanClick();
  void CommandClick();
  void ClaimClick();
  void ClaimAllClick();
  void CloseClick() { InitiateHidePopup(); }

  // ---- reward mails (MailboxPopupRewards.cpp) ----
  RewardsData SetRewardsMessage(const Message& message, bool setLabels);
  void SetRewardsIcons(const RewardsData& rewardsData, bool instantiate);
  void RemoveRewards();
  void SaveResult(bool success);
  static bool IsIgnoreReward(const std::string& timestamp);
  static void AddIgnoreReward(const std::string& timestamp);
  static void RemoveIgnoreReward(const std::string& timestamp);
  static std::vector<std::string> GetIgnoreReward();
  // Drops the claimed timestamps whose mails are gone, and asks the service
  // again to remove those it still holds.
  void ClearClaimedRewards();

  // ---- shared texts ----
  // The mail's time with the server's offset: the short time on today's
  // date, the invariant date and time otherwise.
  static std::string DateText(const std::string& timestamp);
  // The player's own game-server id, and whether a sender is the service or
  // the player.
  static std::string PlayerId();
  static bool IsSystemSender(const std::string& senderId);
  static bool IsReward(const Message& message);
  // An avatar text as integers; none when it does not read (absent).
  static std::optional<std::vector<int32_t>> AvatarNumbers(const std::string& text);
  // A badge text as the clan badge widget reads it; none unless it is
  // integers joined by ";".
  static std::optional<std::string> ReadableBadge(const std::string& text);

  // A text key ("ID_...") is looked up, any other text shown as it is.
  static void ShowText(Label* label, const std::string& text);

  // Destroys every entry of the list.
  void DestroyEntries();

  // The mails the tab lists, newest first.
  std::vector<const Message*> ListedMails(MailboxTab tab) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BindButtons(bool bind);
  void SetViewButtons(const Message* message);
  void SetSenderLine(const std::string& avatarText, const std::string& name, const std::string& timestamp,
                     bool invitation);
  void ShowTabStatus();
  void SetupBack();
  ::Engine::Routine ClaimRewards();
  ::Engine::Routine ClaimAllRewards();
  ::Engine::Routine UpdateScrollArea(bool empty);
  ::Engine::Routine ClaimIcons();
  void EndClaim();
  void StartClaim();

  Action backAction_;
  ::Engine::LockToken exitLock_;
  // The claim's two back-key levels and its input switch.
  ::Engine::LockToken claimBackLock_, claimSaveBackLock_, claimInput_;
  ::Engine::RoutineHandle claimRoutine_, areaRoutine_;
  // The claim holds the cloud save back until its grants end.
  bool holdsSaveLock_ = false;
};

}  // namespace Quenthal
