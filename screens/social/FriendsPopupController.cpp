/*
 * Runs the friends panel: four lists of players and a shop share one area, and SetContent decides
 * what it shows. Setup prepares the badges and the spinner, FinishSetup makes the first fill, and
 * from then on tab clicks and changes of the friends data go the same way: ClearContent, then
 * SetContent, which makes lines from the current data and sets the buttons and the scroll area.
 * Hearts are updated on the existing lines without a rebuild. entryObjects holds the shown lines
 * and is what the heart buttons work from, so it must match currentFriendsTab.
 */
#include "screens/social/FriendsPopupController.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/indicators/UILoadingIconTweens.h"
#include "combat/records/SoundEffects.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ClansTunables.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "engine/json/JsonWriter.h"
#include "engine/resources/Resources.h"
#include "engine/text/StringFormat.h"
#include "engine/text/TextCase.h"
#include "engine/text/TimeSpan.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "net/server/MultiplayerState.h"
#include "net/social/FriendsManager.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/fight_entry/PanelPopupTweens.h"
#include "screens/hub/TopHUDController.h"
#include "screens/shop/FriendShopManager.h"
#include "screens/shop/ShopPackEnums.h"
#include "screens/shop/UIShopDirectDeal.h"
#include "screens/shop/UIShopItemChest.h"
#include "screens/shop/UIShopItemGoldPack.h"
#include "screens/social/FriendEntry_FriendsPopupController.h"
#include "screens/social/MailboxManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Friends = ::Zuli2Social::FriendsManager;
using Tab = FriendsPopupController::FriendsTab;
using User = FriendsPopupController::User;
using Friend = FriendsPopupController::Friend;
namespace Tuning = ::PMBindings::Tuning;

constexpr float kButtonTweenSeconds = 0.1f;

// These helpers skip a missing object, so the code below can address parts that a layout may not
// have.
void SetActive(const ::Engine::Handle<::Engine::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

bool ActiveSelf(const ::Engine::Handle<::Engine::GameObject>& object) {
  const auto* o = object.Get();
  return o && o->ActiveSelf();
}

void SetText(const ::Engine::Handle<FriendsPopupController::Label>& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetTextDirectly(text);
}

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The seen ids; none for a missing or unreadable list (logged), so every
// invitation counts as new rather than none.
std::vector<std::string> SeenIds() {
  std::vector<std::string> ids;
  const std::string text = VARNSaveLoadManager::Instance().GetString(FriendsPopupController::SeenInvitesKey, "");
  // This is the default for a key never saved, so a first start gives no warning.
  if (text.empty()) return ids;
  const ::Engine::JsonReadResult parsed = ::Engine::JsonReader::Parse(text);
  // An empty array passes too, since all_of holds for no items. One item that is not a string
  // rejects the whole list, so AsString below meets strings alone.
  const bool strings = parsed.ok && parsed.value.IsArray() &&
                       std::all_of(parsed.value.Items().begin(), parsed.value.Items().end(),
                                   [](const ::Engine::JsonValue& id) { return id.IsString(); });
  if (!strings) {
    ::Orvandel::Log::Warning("FriendsPopupController: the seen invitations list is no JSON array of ids; all count as new");
    return ids;
  }
  for (const ::Engine::JsonValue& id : parsed.value.Items()) ids.push_back(id.AsString());
  return ids;
}

// Online first, each group strongest first; records without a power keep
// their order after those with one. Each power is read from its custom data
// once, not on every comparison.
template <class Record>
std::vector<const Record*> SortedForList(const std::vector<Record>& records) {
  // The result points into the caller's vector, which must live and stay unchanged while the list
  // is used.
  std::vector<const Record*> sorted;
  sorted.reserve(records.size());
  for (const Record& record : records) sorted.push_back(&record);
  if (!::PMBindings::Tuning::Read(Tuning::Clans::FRIENDS_SORT)) return sorted;
  struct Key {
    const Record* record;
    bool online;
    std::optional<int64_t> power;
  };
  std::vector<Key> keys;
  keys.reserve(records.size());
  for (const Record& record : records)
    keys.push_back({&record, record.status == User::Status::online, FriendEntry_FriendsPopupController::PowerOf(record)});
  // Example: offline 900, online without power, online 300 and online 500 come out as online 500,
  // online 300, online without power, offline 900. The sort is stable, so equal keys keep their
  // incoming order.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    if (a.online != b.online) return a.online;
    if (a.power.has_value() != b.power.has_value()) return a.power.has_value();
    // Here both have a power or both have none, so testing a.power alone makes both reads valid;
    // two without power compare as equal.
    return a.power && *a.power > *b.power;
  });
  for (size_t i = 0; i < keys.size(); ++i) sorted[i] = keys[i].record;
  return sorted;
}

}  // namespace

const char* FriendsPopupController::TabName(FriendsTab tab) {
  static constexpr const char* kNames[] = {"Friends", "Request", "Pending", "BlackList", "Shop"};
  // Checks the number of names, not their order: the names must follow the enum's values, since
  // the value is the index.
  static_assert(std::size(kNames) == static_cast<size_t>(FriendsTab::Shop) + 1, "one name per tab");
  return kNames[static_cast<size_t>(tab)];
}

// ---- animation -----------------------------------------------------------------------------

void FriendsPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  TweenPanel(friendsPopupController, direction, std::move(callback));
}

// ---- set-up and closing ---------------------------------------------------------------------

void FriendsPopupController::Setup() {
  // Nothing is listed here; the spinner started at the end runs until the first SetContent stops
  // it.
  hide = false;
  if (auto* d = declineAllButton.Get()) d->GetGameObject()->SetActive(false);
  SetActive(claimAndSendContainer, false);
  if (auto* c = counterLabel.Get()) c->GetGameObject()->SetActive(false);
  SetActive(shopContainer, false);
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &FriendsPopupController::SetupBack);
  // The friends and sent badges are part of the look but never shown.
  SetActive(friendsListIndicator, false);
  SetActive(pendingListIndicator, false);
  HeartsRefresh();
  const auto* module = Friends::GetFriends();
  if (module) {
    // Passing false only counts: the badge shows the unseen invitations without marking them as
    // seen.
    const int32_t fresh = CanShowRequestsIndicator(&module->receivedInvitations, false);
    SetActive(requestsListIndicator, fresh > 0);
    SetText(requestsListIndicatorText, std::to_string(fresh));
    if (currentFriendsTab == FriendsTab::Friends)
      ShowCounter("(" + std::to_string(module->friends.size()) + "/" +
                  std::to_string(::PMBindings::PM_RemoteParameters::MAX_FRIENDS()) + ")");
  } else {
    SetActive(requestsListIndicator, false);
    if (auto* c = counterLabel.Get()) c->GetGameObject()->SetActive(false);
  }
  SetTabStatus(currentFriendsTab);
  if (auto* icon = loading.Get()) {
    icon->SetActive(true);
    if (auto* tweens = icon->GetComponent<UILoadingIconTweens>()) tweens->ShowLoading();
  }
}

void FriendsPopupController::SetupBack() {
  ::Engine::Handle<FriendsPopupController> self(this);
  // The back-key stack may keep the action longer than the panel lives, so it holds a handle and
  // not this.
  backAction_ = Action([self] {
    if (auto* c = self.Get()) c->InitiateHidePopup();
  });
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

void FriendsPopupController::FinishSetup() {
  setupFinished = true;
  ClearContent();
  // refresh is true so that the scroll area is measured even if the line count happens to equal
  // counterElements.
  SetContent(currentFriendsTab, true);
}

void FriendsPopupController::InitiateHidePopup() {
  hide = true;
  // While the back key is held the close goes no further, which also stops a second tap during the
  // exit.
  if (VARNBackButtonManager::IsLockedNow()) return;
  // Given back by the end action in HidePopup, not here.
  exitLock_ = VARNBackButtonManager::Hold("popup Friends: exit");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  if (auto* tweens = tweensController.Get())
    tweens->TweenPopup(FriendsPopupTweens::EnumTweenDirection::Out);
  else
    HidePopup();
}

void FriendsPopupController::HidePopup(Action callback) {
  ::Engine::Handle<FriendsPopupController> self(this);
  // Runs the callback first and releases the hold last. The callback may destroy the panel, so the
  // hold is reached through the handle.
  auto end = [self, callback] {
    callback.InvokeIfSet();
    if (auto* c = self.Get()) c->exitLock_.Release();
  };
  auto* popup = popupController.Get();
  // With no popup to animate, end must run now, or the exit hold would stay on the back key.
  if (!popup) {
    end();
    return;
  }
  popup->Hide(Action(end), true, ::Engine::Ease::InBack, 0.35f, false);
}

// Subscribes to the sources that can change the panel while it is open; OnDisable must undo the
// same list. Removal is by a newly bound Action, so object and method have to match those given
// here.
void FriendsPopupController::OnEnable() {
  BindButtons(true);
  FreePacksManager::OnFreePackTimerChange.Add(Action::Bind(this, &FriendsPopupController::SetAvailabilityTime));
  // FriendPointsModified is overloaded; the cast picks the form without arguments for this event.
  Friends::FriendPointsModified.Add(
      Action::Bind(this, static_cast<void (FriendsPopupController::*)()>(&FriendsPopupController::FriendPointsModified)));
  Friends::FriendsDataModified.Add(Action::Bind(this, &FriendsPopupController::FriendsDataModified));
  SharedManager::heartsRefresh.Add(Action::Bind(this, &FriendsPopupController::HeartsRefresh));
  FriendShopManager::OnFriendShopChanged.Add(Action::Bind(this, &FriendsPopupController::OnShopChanged));
  SetDailyMax();
}

void FriendsPopupController::OnDisable() {
  BindButtons(false);
  FreePacksManager::OnFreePackTimerChange.Remove(Action::Bind(this, &FriendsPopupController::SetAvailabilityTime));
  Friends::FriendPointsModified.Remove(
      Action::Bind(this, static_cast<void (FriendsPopupController::*)()>(&FriendsPopupController::FriendPointsModified)));
  Friends::FriendsDataModified.Remove(Action::Bind(this, &FriendsPopupController::FriendsDataModified));
  SharedManager::heartsRefresh.Remove(Action::Bind(this, &FriendsPopupController::HeartsRefresh));
  FriendShopManager::OnFriendShopChanged.Remove(Action::Bind(this, &FriendsPopupController::OnShopChanged));
}

void FriendsPopupController::BindButtons(bool bind) {
  using Self = FriendsPopupController;
  const std::pair<::Engine::Handle<::Engine::UIItem>*, void (Self::*)()> buttons[] = {
      {&showFriendsListButton.button, &Self::ShowFriendsListClick},
      {&showRequestsListButton.button, &Self::ShowRequestsListClick},
      {&showPendingListButton.button, &Self::ShowPendingListClick},
      {&showBlackListButton.button, &Self::ShowBlackListClick},
      {&showShopButton.button, &Self::ShowShopClick},
      {&declineAllButton, &Self::DeclineAllButton},
      {&claimAndSendButton, &Self::ClaimAndSendButton},
      {&closeButton, &Self::CloseClick},
  };
  ::Engine::BindClicks(this, buttons, bind);
}

// ---- seen invitations -----------------------------------------------------------------------

int32_t FriendsPopupController::CanShowRequestsIndicator(const std::vector<User>* invites, bool update) {
  if (!invites) return 0;
  // The count is taken against the old list, before any saving. Example: invitations A, B and C
  // with A seen give 2; with update the saved list becomes A, B, C and the next call gives 0. So
  // update belongs only where the player has the invitations in view.
  const std::vector<std::string> seen = SeenIds();
  const auto unseen = std::count_if(invites->begin(), invites->end(),
                                    [&](const User& user) { return !Holds(seen, user.id); });
  if (update) {
    ::Engine::JsonValue list = ::Engine::JsonValue::MakeArray();
    // The list is replaced, not extended, so ids of invitations that are gone drop out and the
    // save does not keep growing.
    for (const auto& user : *invites) list.Append(user.id);
    VARNSaveLoadManager::Instance().SetString(SeenInvitesKey, ::Engine::JsonWriter::Write(list));
  }
  return static_cast<int32_t>(unseen);
}

// ---- the lists ------------------------------------------------------------------------------

void FriendsPopupController::ShowTab(FriendsTab tab) {
  if (tab == currentFriendsTab) return;
  currentFriendsTab = tab;
  SetTabStatus(tab);
  ClearContent();
  SetContent(tab, false);
}

void FriendsPopupController::ShowShopClick() {
  // ShowTab returns without a sign for the open tab, so the same test stands here to keep ShowShop
  // from running again.
  if (currentFriendsTab == FriendsTab::Shop) return;
  ShowTab(FriendsTab::Shop);
  // Must come after ShowTab: SetContent opens the shop container but fills no tile, and it sets
  // the no-data sign without asking the shop. ShowShop then decides on the sign and the tiles.
  ShowShop();
}

void FriendsPopupController::SetTabStatus(FriendsTab tab) {
  const std::pair<TabButton*, FriendsTab> tabs[] = {
      {&showFriendsListButton, FriendsTab::Friends}, {&showRequestsListButton, FriendsTab::Request},
      {&showPendingListButton, FriendsTab::Pending}, {&showBlackListButton, FriendsTab::BlackList},
      {&showShopButton, FriendsTab::Shop},
  };
  // Both looks of each button are written, so the former tab need not be remembered.
  for (const auto& [button, which] : tabs) {
    SetActive(button->active, which == tab);
    SetActive(button->inactive, which != tab);
  }
}

void FriendsPopupController::ClearContent() {
  if (::Engine::Transform* container = entryContainer.Get()) {
    // Taken out at once: the destroy waits for the frame's end, and the new
    // lines must be the container's only children.
    const std::vector<::Engine::Transform*> lines = container->Children();
    // lines is a copy, because taking a child out changes the container's own list under the loop.
    for (::Engine::Transform* child : lines) {
      child->GetGameObject()->SetActive(false);
      child->SetParent(nullptr);
      ::Engine::Object::Destroy(child->GetGameObject());
    }
  }
  // Numbering and placing of new lines start again at 0, since AddEntry takes its index from this
  // size.
  entryObjects.clear();
}

FriendEntry_FriendsPopupController* FriendsPopupController::AddEntry() {
  ::Engine::GameObject* made = ::Engine::Templates::Instantiate(entryPrefab, entryContainer.Get());
  if (!made) return nullptr;
  auto* entry = made->GetComponent<FriendEntry_FriendsPopupController>();
  if (!entry) {
    ::Orvandel::Log::Error("FriendsPopupController: the line template \"" + entryPrefab + "\" has no line");
    ::Engine::Object::Destroy(made);
    return nullptr;
  }
  // The index is read before the line is added. The third line has index 2, is named FriendEntry3
  // and sits at EntryTop minus two EntrySpacing.
  const size_t index = entryObjects.size();
  made->SetName("FriendEntry" + std::to_string(index + 1));
  ::Engine::Transform* t = made->GetTransform();
  t->SetLocalScale({1, 1, 1});
  t->SetLocalPosition({0, EntryTop - EntrySpacing * static_cast<float>(index), 0});
  entryObjects.emplace_back(entry);
  return entry;
}

void FriendsPopupController::ShowCounter(const std::string& text) {
  if (auto* c = counterLabel.Get()) {
    c->GetGameObject()->SetActive(true);
    c->SetTextDirectly(text);
  }
}

void FriendsPopupController::ShowNoData() {
  if (auto* c = counterLabel.Get()) c->GetGameObject()->SetActive(false);
  SetActive(noDataAvailable, true);
}

void FriendsPopupController::ListUsers(const std::vector<User>* users, bool pending, bool blackList) {
  // Null and empty differ: null means there is no data and shows the no-data sign, while an empty
  // list shows the counter (0) and no lines.
  if (!users) {
    ShowNoData();
    return;
  }
  SetActive(noDataAvailable, false);
  ShowCounter("(" + std::to_string(users->size()) + ")");
  for (const User* user : SortedForList(*users))
    if (auto* entry = AddEntry()) entry->Setup(*user, *this, pending, blackList);
}

// Expects the container emptied by ClearContent, for lines are appended. The steps after the
// switch read entryObjects, so the lines must be made before the buttons and the scroll length are
// set.
void FriendsPopupController::SetContent(FriendsTab tab, bool refresh) {
  SetActive(shopContainer, false);
  const auto* module = Friends::GetFriends();
  if (!module) {
    ShowNoData();
  } else {
    switch (tab) {
      case FriendsTab::Friends:
        SetActive(noDataAvailable, false);
        ShowCounter("(" + std::to_string(module->friends.size()) + "/" +
                    std::to_string(::PMBindings::PM_RemoteParameters::MAX_FRIENDS()) + ")");
        for (const Friend* f : SortedForList(module->friends))
          if (auto* entry = AddEntry()) entry->Setup(*f, *this);
        break;
      case FriendsTab::Request: {
        ListUsers(&module->receivedInvitations, false, false);
        // Opening this tab marks the invitations as seen: the top bar gets the count from before
        // the saving, and the badge goes out.
        const int32_t fresh = CanShowRequestsIndicator(&module->receivedInvitations, true);
        if (auto* top = TopHUDController::Instance()) top->SetFriendsNotyfication(fresh);
        SetActive(requestsListIndicator, false);
        break;
      }
      case FriendsTab::Pending:
        ListUsers(&module->sentInvitations, true, false);
        break;
      case FriendsTab::BlackList:
        ListUsers(::Zuli2Social::MailboxManager::GetBlackList(), false, true);
        break;
      case FriendsTab::Shop:
        if (auto* c = counterLabel.Get()) c->GetGameObject()->SetActive(false);
        SetActive(noDataAvailable, false);
        SetActive(shopContainer, true);
        break;
    }
  }
  ::Orvandel::Log::Info("Friends: tab " + std::string(TabName(tab)) + ", " + std::to_string(entryObjects.size()) +
                        " lines");
  // The friends tab's hearts come after the buttons' state, so their
  // state is the one the friends and hearts give.
  DeclineAllButtonState(tab == FriendsTab::Request && !entryObjects.empty());
  ClaimAndSendButtonState(tab == FriendsTab::Friends, false);
  if (module && tab == FriendsTab::Friends) FriendPointsModified(false);

  const int32_t lines = static_cast<int32_t>(entryObjects.size());
  // A switch from a tab with 5 lines to one with 7 measures anew; from 5 to 5 with refresh false
  // the scroll position and length stay.
  if (refresh || lines != counterElements) {
    if (auto* area = scrollableArea.Get()) area->SetValue(0);
    counterElements = lines;
    // One measuring at a time: a routine still waiting from an earlier call is dropped.
    StopRoutine(areaRoutine_);
    areaRoutine_ = StartRoutine(UpdateArea());
  }
  // Ends the spinner that Setup started; once it is inactive this step is skipped.
  if (auto* icon = loading.Get(); icon && icon->ActiveSelf()) {
    if (auto* tweens = icon->GetComponent<UILoadingIconTweens>())
      tweens->HideLoading({});
    else
      icon->SetActive(false);
  }
}

::Engine::Routine FriendsPopupController::UpdateArea() {
  co_await ::Engine::WaitForEndOfFrame{};
  if (auto* area = scrollableArea.Get()) {
    // Content shorter than ScrollCorrection would give a negative length, so it is held at 0.
    area->SetContentLength(entryObjects.empty() ? 0
                                                : std::max(0.0f, area->MeasureContentLength() - ScrollCorrection));
    area->SetValue(0);
  }
}

void FriendsPopupController::FriendsDataModified() {
  const auto* module = Friends::GetFriends();
  if (!module) {
    if (auto* popup = popupController.Get()) popup->HideClick();
    return;
  }
  ClearContent();
  SetContent(currentFriendsTab, true);
  const bool requests = currentFriendsTab == FriendsTab::Request;
  const int32_t fresh = CanShowRequestsIndicator(&module->receivedInvitations, requests);
  if (requests)
    if (auto* top = TopHUDController::Instance()) top->SetFriendsNotyfication(fresh);
  // The badge stays off on the request tab itself, where the invitations are already in view.
  SetActive(requestsListIndicator, fresh >= 1 && !requests);
  SetText(requestsListIndicatorText, std::to_string(fresh));
  if (currentFriendsTab == FriendsTab::Shop) ShowShop();
}

void FriendsPopupController::HeartsRefresh() {
  SetText(heartsLabel, std::to_string(SharedManager::hearts()));
}

// ---- hearts ---------------------------------------------------------------------------------

void FriendsPopupController::FriendPointsModified(bool disableAll) {
  // The daily count shows on every tab.
  SetDailyMax();
  if (currentFriendsTab != FriendsTab::Friends) return;
  HeartsRefresh();
  // This branch returns before ClaimAndSendButtonState, so a cover put on the button by
  // ClaimAndSendButton stays on.
  if (!Friends::isConnectedToServer || disableAll) {
    for (const auto& line : entryObjects)
      if (auto* entry = line.Get()) entry->SetFriendPoints(false, false);
    return;
  }
  const std::vector<std::string> given = Friends::GetGivenPoints();
  const std::vector<std::string> received = Friends::GetReceivedPoints();
  // The first flag says that a heart from this friend waits, the second that he has not been given
  // one yet.
  for (const auto& line : entryObjects)
    if (auto* entry = line.Get()) entry->SetFriendPoints(Holds(received, entry->id), !Holds(given, entry->id));
  ClaimAndSendButtonState(true, false);
}

bool FriendsPopupController::ClaimAndSendCovered() const { return ActiveSelf(claimAndSendButtonMask); }

void FriendsPopupController::ClaimAndSendButton() {
  // The cover doubles as the lock: while it is on, a second tap sends nothing.
  if (entryObjects.empty() || ClaimAndSendCovered()) return;
  // Covers the button and turns the hearts off before the requests go out. Example: with five
  // lines, two of them already given to, and three received points, three ids go to
  // GiveFriendsPoint and three to CollectReceivedPoints. An empty list sends no request.
  ClaimAndSendButtonState(true, true);
  FriendPointsModified(true);
  const std::vector<std::string> given = Friends::GetGivenPoints();
  const std::vector<std::string> received = Friends::GetReceivedPoints();
  std::vector<std::string> toGive;
  for (const auto& line : entryObjects)
    if (const auto* entry = line.Get(); entry && !Holds(given, entry->id)) toGive.push_back(entry->id);
  ::Orvandel::Log::Info("Friends: hearts given to " + std::to_string(toGive.size()) + ", collecting " +
                        std::to_string(received.size()));
  if (!toGive.empty()) Friends::GiveFriendsPoint(toGive);
  if (!received.empty()) Friends::CollectReceivedPoints(received);
}

void FriendsPopupController::ClaimAndSendButtonState(bool isVisible, bool forceLock) {
  ::Engine::GameObject* container = claimAndSendContainer.Get();
  if (!isVisible) {
    if (container && container->ActiveSelf()) ScaleOut(sequence2, container->GetTransform(), "ClaimAndSend");
    return;
  }
  const std::vector<std::string> given = Friends::GetGivenPoints();
  // A line whose object is gone counts as given, so it cannot keep the button open by itself.
  const bool allGiven = std::all_of(entryObjects.begin(), entryObjects.end(), [&](const auto& line) {
    const auto* entry = line.Get();
    return !entry || Holds(given, entry->id);
  });
  // Example: three friends all given to and nothing received leave the button covered; one
  // received point or one friend not yet given to uncovers it. forceLock covers it whatever the
  // lists say.
  const bool covered = entryObjects.empty() || forceLock || (Friends::GetReceivedPoints().empty() && allGiven);
  SetActive(claimAndSendButtonMask, covered);
  SetDailyMax();
  if (container && !container->ActiveSelf()) ScaleIn(sequence2, container->GetTransform(), "ClaimAndSend");
}

void FriendsPopupController::DeclineAllButton() {
  const auto* module = Friends::GetFriends();
  if (!module) return;
  // The commands change no list, so the copy only guards against a reply
  // that lands meanwhile.
  const std::vector<User> invites = module->receivedInvitations;
  for (const User& user : invites) Friends::RejectInvitation(user.id);
}

void FriendsPopupController::DeclineAllButtonState(bool isVisible) {
  ::Engine::UIItem* button = declineAllButton.Get();
  if (!button) return;
  ::Engine::GameObject* object = button->GetGameObject();
  if (isVisible && !object->ActiveSelf())
    ScaleIn(sequence1, object->GetTransform(), "DeclineAll");
  else if (!isVisible && object->ActiveSelf())
    ScaleOut(sequence1, object->GetTransform(), "DeclineAll");
}

void FriendsPopupController::ScaleIn(::Engine::Tween& sequence, ::Engine::Transform* target, const char* id) {
  target->GetGameObject()->SetActive(true);
  // The old tween is killed before the scale is reset, or it would go on writing the same scale.
  sequence.Kill();
  target->SetLocalScale({0, 0, 1});
  sequence = ::Engine::Tweens::Scale(target, ::Engine::Vector3{1, 1, 1}, kButtonTweenSeconds);
  sequence.SetEase(::Engine::Ease::Linear).SetId(id).SetUpdate(true).SetTarget(this);
}

void FriendsPopupController::ScaleOut(::Engine::Tween& sequence, ::Engine::Transform* target, const char* id) {
  sequence.Kill();
  target->SetLocalScale({1, 1, 1});
  ::Engine::Handle<::Engine::GameObject> object(target->GetGameObject());
  sequence = ::Engine::Tweens::Scale(target, ::Engine::Vector3{0, 0, 0}, kButtonTweenSeconds);
  // The object is switched off at the end of the shrink, not before, so the shrink can be seen.
  // The handle covers an object destroyed in the meantime.
  sequence.SetEase(::Engine::Ease::Linear).SetId(id).SetUpdate(true).SetTarget(this).OnComplete([object] {
    if (auto* o = object.Get()) o->SetActive(false);
  });
}

void FriendsPopupController::SetDailyMax() {
  // MAX_FRIENDS serves as the limit here too: 7 received points with a limit of 50 read 7/50.
  dailyMaxText = std::to_string(FriendShopManager::receivedPoints()) + "/" +
                 std::to_string(::PMBindings::PM_RemoteParameters::MAX_FRIENDS());
  SetText(dailyMaxLabel, dailyMaxText);
}

// ---- the shop tab ---------------------------------------------------------------------------

void FriendsPopupController::OnShopChanged() {
  SetDailyMax();
  // The tiles are refilled only while the shop is open, as ShowShop also sets the no-data sign,
  // which the other tabs use for their lists.
  if (currentFriendsTab == FriendsTab::Shop) ShowShop();
}

void FriendsPopupController::ShowShop() {
  FriendShopManager* shop = FriendShopManager::Instance();
  // Needs both a connection and the shop manager. If one is missing, the tiles go off and the
  // no-data sign comes on; only a missing manager while connected is logged.
  const bool data = Friends::isConnectedToServer && shop;
  if (Friends::isConnectedToServer && !shop)
    ::Orvandel::Log::Warning("FriendsPopupController: no friend shop to show; the shop tab shows no data");
  SetActive(noDataAvailable, !data);
  for (::Engine::Behaviour* tile : std::initializer_list<::Engine::Behaviour*>{goldPack.Get(), directDeal.Get(), itemChest.Get()})
    if (tile) tile->GetGameObject()->SetActive(data);
  if (!data) return;
  SetAvailabilityTime();
  // Refreshed before the three slots are read for the tiles.
  shop->RefreshFriendShopsAmounts();
  const FriendShopManager::FriendShop& gold = shop->friendShopSlot1;
  const FriendShopManager::FriendShop& tickets = shop->friendShopSlot2;
  const FriendShopManager::FriendShop& chest = shop->friendShopSlot3;
  if (UIShopItemGoldPack* card = goldPack.Get())
    card->Setup(static_cast<int32_t>(EnumGoldPackTypes::large), gold.cost, gold.amount, false, gold.purchased);
  // Reset first, so no field of an earlier ticket deal survives; cost, amount and purchased are
  // then filled in.
  ticketDeal = DirectDealsManager::DirectDeal{};
  ticketDeal.cost = tickets.cost;
  ticketDeal.amount = tickets.amount;
  ticketDeal.purchased = tickets.purchased;
  if (UIShopDirectDeal* card = directDeal.Get()) card->Setup(ticketDeal, false);
  // The chest tile of the friend shop is the shop's chest item 2.
  if (UIShopItemChest* card = itemChest.Get()) card->Setup(2, chest.cost, chest.chestType, false, chest.purchased);
}

void FriendsPopupController::InstantiateDeals() {
  // Makes no tiles: it only has the shop refresh its amounts, and ShowShop fills the tiles.
  if (FriendShopManager* shop = FriendShopManager::Instance()) shop->RefreshFriendShopsAmounts();
}

void FriendsPopupController::SetAvailabilityTime() {
  const int32_t left = ::OPLUX::MultiplayerState::remainingDayTime;
  auto* label = labelNextItemsTimer.Get();
  // With less than one second left the label takes a finished text instead of a time; it is
  // already localized, so it goes in directly.
  if (left < 1) {
    nextItemsTimerText = ::Engine::ToUpper(VARNPopupManager::Localized("ID_SPECIALOFFER_LASTCHANCE"));
    if (label) label->SetTextDirectly(nextItemsTimerText);
    return;
  }
  const ::Engine::TimeSpan span(0, 0, left);
  // Total hours, so a span over a day does not wrap: 90000 s give 25h 00m. 7500 s give 2h 05m, 125
  // s give 2m 05s and 45 s give 45s.
  const int64_t hours = static_cast<int64_t>(span.TotalHours());
  if (hours >= 1)
    nextItemsTimerText = ::Engine::Format("{0:0}h {1:00}m", hours, span.Minutes());
  else if (span.Minutes() > 0)
    nextItemsTimerText = ::Engine::Format("{0:0}m {1:00}s", span.Minutes(), span.Seconds());
  else
    nextItemsTimerText = ::Engine::Format("{0:0}s", span.Seconds());
  if (label) {
    const std::vector<std::string> parameters = {nextItemsTimerText};
    label->SetText("ID_NEW_SHOP_CONTENT", &parameters);
  }
}

}  // namespace Quenthal
