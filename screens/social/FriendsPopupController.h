#pragma once
// The friends popup: five tabs (friends, invitations received, invitations
// sent, blocked players, the friend shop), one line per person with that
// tab's buttons, the daily hearts (one given to each friend, the received
// ones collected, both at once by claim-and-send) and the friend shop's
// gold, tickets and chest bought with hearts.
//
// Rules it keeps:
//   - Every opening starts on the friends tab; the lines of a tab are built
//     again from scratch on each tab change and each refresh of the friends
//     data; only the heart buttons change in place.
//   - The lists come from the friends manager only while the cloud runs for
//     this player; without them each list tab shows its no-data label, and
//     a refresh in that state closes the popup.
//   - Claim-and-send covers itself and turns every heart button off until
//     the service answers.
//   - "Invites" holds the ids of the received invitations the player has
//     seen (a JSON array); opening the requests tab marks all of them seen.
//   - The back key is held from the top bar's tap to the entrance's end,
//     and from the back action to the popup's hide.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedLock.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "net/cloud/friends/FriendsModule.h"
#include "screens/fight_entry/PanelPopupTweens.h"
#include "screens/shop/DirectDealsManager.h"

namespace Engine {
class GameObject;
class Transform;
class UIItem;
class UIScrollArea;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class FriendsPopupController;
class FriendEntry_FriendsPopupController;
class PopupController;
class UIShopItemGoldPack;
class UIShopDirectDeal;
class UIShopItemChest;

// In: the body down to 16.32 and to full size (out-back, 0.4 s), then the
// popup's FinishSetup; out: back up to 516.32 and shrunk (out-quad, 0.3 s),
// then its HidePopup. The callback runs last.
class FriendsPopupTweens final : public PanelTweens<FriendsPopupController> {
 public:
  FriendsPopupTweens() {
    sPosContainer = 516.32f;
    ePosContainer = 16.32f;
  }
  ::Engine::Handle<FriendsPopupController> friendsPopupController;
  // The close button's two heights; no animation moves it.
  float sPosButtonClose = -391, ePosButtonClose = -248;

  void TweenPopup(EnumTweenDirection direction, Callback callback = {});
};

class FriendsPopupController final : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;
  using Label = ::Orvandel::Localization::TextMeshOutline;
  using User = ::TarvoskCloud::User;
  using Friend = ::TarvoskCloud::Friends::Friend;
  static constexpr const char* PopupName = "Friends";
  // The device list of the invitations already seen: a JSON array of ids.
  static constexpr const char* SeenInvitesKey = "Invites";
  // Lines stand 63 apart from 10 below the container's top.
  static constexpr float EntryTop = -10, EntrySpacing = 63;
  // What the scroll window shows of the list.
  static constexpr float ScrollCorrection = 312;
  static constexpr float ToastSeconds = 2.5f;

  enum class FriendsTab : int32_t { Friends = 0, Request = 1, Pending = 2, BlackList = 3, Shop = 4 };
  static const char* TabName(FriendsTab tab);

  // One tab: its button and its two looks.
  struct TabButton {
    ::Engine::Handle<::Engine::UIItem> button;
    ::Engine::Handle<::Engine::GameObject> active, inactive;
  };

  // ---- state ----
  std::vector<::Engine::Handle<FriendEntry_FriendsPopupController>> entryObjects;
  FriendsTab currentFriendsTab = FriendsTab::Friends;
  int32_t counterElements = 0;
  bool hide = false;
  // The entrance is over and the first tab listed.
  bool setupFinished = false;
  ::Engine::Tween sequence1, sequence2;
  // The ticket slot as the direct-deal card shows it; the card keeps it.
  DirectDealsManager::DirectDeal ticketDeal;
  // What the shop tab's timer and the daily count last read.
  std::string nextItemsTimerText, dailyMaxText;

  // ---- set by the template ----
  ::Engine::Handle<FriendsPopupTweens> tweensController;
  ::Engine::Handle<PopupController> popupController;
  std::string entryPrefab;
  ::Engine::Handle<::Engine::Transform> entryContainer;
  ::Engine::Handle<::Engine::UIScrollArea> scrollableArea;
  ::Engine::Handle<::Engine::GameObject> loading;
  TabButton showFriendsListButton, showRequestsListButton, showPendingListButton, showBlackListButton, showShopButton;
  ::Engine::Handle<::Engine::GameObject> friendsListIndicator, requestsListIndicator, pendingListIndicator;
  ::Engine::Handle<Label> friendsListIndicatorText, requestsListIndicatorText, pendingListIndicatorText;
  ::Engine::Handle<::Engine::UIItem> declineAllButton, claimAndSendButton, closeButton;
  ::Engine::Handle<::Engine::GameObject> claimAndSendContainer, claimAndSendButtonMask;
  ::Engine::Handle<Label> counterLabel, heartsLabel, dailyMaxLabel, labelNextItemsTimer;
  ::Engine::Handle<::Engine::GameObject> noDataAvailable, shopContainer;
  ::Engine::Handle<UIShopItemGoldPack> goldPack;
  ::Engine::Handle<UIShopDirectDeal> directDeal;
  ::Engine::Handle<UIShopItemChest> itemChest;

  // ---- the popup ----
  void Setup();
  void FinishSetup();
  void SetupBack();
  void InitiateHidePopup();
  void HidePopup(Action callback = {});

  // How many of the invitations are not in the seen list (all of them
  // without a list; 0 for none). With update the ids of all of them become
  // the seen list. The count is the one before the store.
  static int32_t CanShowRequestsIndicator(const std::vector<User>* invites, bool update);

  // ---- the lists ----
  void SetContent(FriendsTab tab, bool refresh);
  void ClearContent();
  void FriendsDataModified();
  void SetTabStatus(FriendsTab tab);
  void HeartsRefresh();

  // ---- hearts ----
  void FriendPointsModified() { FriendPointsModified(false); }
  void FriendPointsModified(bool disableAll);
  void ClaimAndSendButton();
  void ClaimAndSendButtonState(bool isVisible, bool forceLock);
  void DeclineAllButton();
  void DeclineAllButtonState(bool isVisible);
  // The hearts received from friends today against the most friends, as
  // "12/50".
  void SetDailyMax();

  // ---- the shop tab ----
  // Without a handled connection (or without the friend shop) the no-data
  // label instead of the tiles; otherwise the tiles from the three slots,
  // the gold first brought to the player's level.
  void ShowShop();
  // The time left in the game server's day, when the stock changes:
  // "{0:0}h {1:00}m", "{0:0}m {1:00}s" or "{0:0}s" inside the new-content
  // text, and the upper-cased last-chance text below a second.
  void SetAvailabilityTime();
  void InstantiateDeals();

  // ---- tab buttons ----
  void ShowFriendsListClick() { ShowTab(FriendsTab::Friends); }
  void ShowRequestsListClick() { ShowTab(FriendsTab::Request); }
  void ShowPendingListClick() { ShowTab(FriendsTab::Pending); }
  void ShowBlackListClick() { ShowTab(FriendsTab::BlackList); }
  void ShowShopClick();
  void CloseClick() { InitiateHidePopup(); }

  // The claim-and-send button may not be used now.
  bool ClaimAndSendCovered() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowTab(FriendsTab tab);
  void BindButtons(bool bind);
  void OnShopChanged();
  // A line for the record, appended and placed below the others.
  FriendEntry_FriendsPopupController* AddEntry();
  void ListUsers(const std::vector<User>* users, bool pending, bool blackList);
  void ShowCounter(const std::string& text);
  void ShowNoData();
  ::Engine::Routine UpdateArea();
  void ScaleIn(::Engine::Tween& sequence, ::Engine::Transform* target, const char* id);
  void ScaleOut(::Engine::Tween& sequence, ::Engine::Transform* target, const char* id);

  Action backAction_;
  ::Engine::LockToken exitLock_;
  ::Engine::RoutineHandle areaRoutine_;
};

}  // namespace Quenthal
