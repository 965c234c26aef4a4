/*
 * Shows the cloud mailbox as two tabs of rows with one mail open beside them, and turns the
 * player's clicks into calls on the mailbox manager. Setup puts up the loading icon; from then on
 * a finished set-up, a mailbox refresh or a tab change destroys the rows and builds them again
 * from the manager's mails. The open mail is kept as a copy, so it outlives such a rebuild, and
 * its timestamp is raised through changeMessage to tell the rows which one is selected. Closing
 * takes a hold on the back key that is released only when the popup has finished hiding.
 */
#include "screens/social/MailboxPopupController.h"

#include <algorithm>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/icons/AvatarSpriteNames.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/SoundEffects.h"
#include "config/PM_RemoteParameters.h"
#include "config/tuning/ClansTunables.h"
#include "config/tuning/MailboxTunables.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/DateTime.h"
#include "engine/text/NumberParse.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollArea.h"
#include "net/cloud/mailbox/MailboxModule.h"
#include "net/server/PlayerProfile.h"
#include "screens/clans/ClanBadgeEntryController.h"
#include "screens/clans/RequestManager.h"
#include "screens/engagement/vip/VipLooks.h"
#include "screens/fight_entry/PanelPopupTweens.h"
#include "screens/hub/TopHUDController.h"
#include "screens/social/MailEntryController.h"
#include "screens/social/MailPayloads.h"
#include "screens/social/MailboxManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Mailbox = ::Zuli2Social::MailboxManager;
using Message = MailboxPopupController::Message;
namespace Tuning = ::PMBindings::Tuning;

constexpr const char* kEnabledSprite = "buttonSlicedBigBlue";
constexpr const char* kClaimSprite = "buttonSlicedBigYellow";
constexpr const char* kDisabledSprite = "buttonSlicedBigBW";
// The sender's name colour when no VIP level supplies another.
const ::Engine::Color kNameColour = ::Engine::Color::FromBytes(46, 122, 187, 255);
// The title and sender labels start 58 units further left when no avatar stands beside them.
constexpr float kLabelXWithAvatar = -109, kLabelXWithoutAvatar = -167;

void SetActive(const ::Engine::Handle<::Engine::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

// Shown or hidden, enabled or disabled, with the face that says which.
void SetButton(MailboxPopupController::ViewButton& b, bool shown, bool enabled, const char* enabledSprite = kEnabledSprite) {
  ::Engine::UIItem* item = b.button.Get();
  // A button that is not wired or already destroyed is skipped, so callers need no check of their
  // own.
  if (!item) return;
  item->GetGameObject()->SetActive(shown);
  item->SetEnabled(enabled);
  // The enabled sprite matters only while the button is enabled; a disabled one takes the common
  // disabled face, whatever the caller passed.
  if (auto* face = b.face.Get()) face->SetSprite(enabled ? enabledSprite : kDisabledSprite);
}

void SetLabelX(const ::Engine::Handle<MailboxPopupController::Label>& label, float x) {
  if (auto* l = label.Get()) {
    ::Engine::Transform* t = l->GetTransform();
    ::Engine::Vector3 p = t->LocalPosition();
    // Only x moves; y and z keep the values of the layout.
    p.x = x;
    t->SetLocalPosition(p);
  }
}

const char* TabName(MailboxPopupController::MailboxTab tab) {
  return tab == MailboxPopupController::MailboxTab::System ? "System" : "Players";
}

// Mail types outside this list get no row in either tab.
bool IsListedType(const std::string& type) {
  return type == "text" || type == "player_message" || type == "reward" || type == "boss_reward" ||
         type == "invitation" || type == "cmd";
}

::Zuli2Social::MailboxManager::Message* HeldMail(const std::string& timestamp) {
  // Reaches the module's own mail instead of the const view from GetMails, so a write through the
  // result changes the held mailbox itself. The pointer is good only until the message list
  // changes, so use it at once and do not store it.
  auto* module = Mailbox::Module();
  if (!module || !module->mailbox) return nullptr;
  for (auto& mail : module->mailbox->messages)
    if (mail.timestamp == timestamp) return &mail;
  return nullptr;
}

}  // namespace

// ---- animation -----------------------------------------------------------------------------

void MailboxPopupTweens::TweenPopup(EnumTweenDirection direction, Callback callback) {
  TweenPanel(mailboxPopupController, direction, std::move(callback));
}

// ---- set-up ---------------------------------------------------------------------------------

std::string MailboxPopupController::PlayerId() { return OPLUX::PlayerProfile::playerId(); }

// The player's own id counts as the system because the game mails rewards to the player's own
// account. The test for an empty sender keeps a mail without a sender out of the system group even
// while the player id is empty too.
bool MailboxPopupController::IsSystemSender(const std::string& senderId) {
  return senderId == Mailbox::SystemSender || (!senderId.empty() && senderId == PlayerId());
}

bool MailboxPopupController::IsReward(const Message& message) {
  return message.type == "reward" || message.type == "boss_reward";
}

// A returned list has at least one number, so callers may read the first without checking; text
// that is empty or does not read as numbers gives nullopt. The places are avatar, frame and VIP
// level, so "12,3,5" means avatar 12, frame 3, level 5.
std::optional<std::vector<int32_t>> MailboxPopupController::AvatarNumbers(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::optional<std::vector<int32_t>> numbers = VARNUtils::CommaStringToIntList(text);
  if (!numbers || numbers->empty()) return std::nullopt;
  return numbers;
}

// Checks the text before a Badge is built from it: each piece between semicolons must read as an
// integer, including the one after the last semicolon. "3;12;7" comes back unchanged, while
// "3;x;7" gives nullopt and the view then shows no badge.
std::optional<std::string> MailboxPopupController::ReadableBadge(const std::string& text) {
  if (text.empty()) return std::nullopt;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(';', start);
    const std::string_view part = std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!::Engine::ParseInt(part)) return std::nullopt;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return text;
}

// Text that begins with "ID_" takes the route used for localisation keys such as "ID_CLAN_JOIN";
// other text, such as a count or a date, is put on the label as it stands.
void MailboxPopupController::ShowText(Label* label, const std::string& text) {
  if (!label) return;
  if (text.starts_with("ID_"))
    label->SetText(text);
  else
    label->SetTextDirectly(text);
}

std::string MailboxPopupController::DateText(const std::string& timestamp) {
  // The timestamp doubles as the mail's identity and its time in Unix milliseconds. One that does
  // not read as a number counts as 0 and so shows a date at the start of 1970.
  const int64_t ms = ::Engine::ParseLong(timestamp).value_or(0);
  ::Engine::TimeSpan offset;
  if (const SharedManager* shared = SharedManager::Instance()) offset = shared->timeDifference;
  const ::Engine::DateTime when = ::Engine::DateTime::FromUnixMilliseconds(ms) + offset;
  // Both times get the same offset before their days are compared, so "today" is the day of the
  // shifted clock. With an offset of two hours, a mail from 22:30 UTC read at 23:30 UTC falls on
  // the same shifted day and shows 00:30.
  const ::Engine::DateTime today = (::Engine::DateTime::UtcNow() + offset).Date();
  return when.Date() == today ? when.ToString("HH:mm") : when.ToString();
}

void MailboxPopupController::Setup() {
  hide = false;
  if (auto* popup = popupController.Get())
    popup->AfterAddBackButtonAction = Action::Bind(this, &MailboxPopupController::SetupBack);
  // Both indicators stay off until SetContent has counted the unread mails.
  for (TabButton* tab : {&systemTab, &playersTab}) SetActive(tab->indicator, false);
  SetButton(commandButton, false, true);
  SetViewButtons(nullptr);
  ShowTabStatus();
  // The icon stays up until the first rebuild, whether that comes from FinishSetup, a mailbox
  // refresh or a tab click.
  SetActive(loadingIcon, true);
}

void MailboxPopupController::SetupBack() {
  ::Engine::Handle<MailboxPopupController> self(this);
  // The action holds a handle instead of the bare pointer, so a back press that comes after this
  // controller is destroyed does nothing.
  backAction_ = Action([self] {
    if (auto* c = self.Get()) c->InitiateHidePopup();
  });
  PopupController::AddBackActionOf(popupController.Get(), backAction_);
}

void MailboxPopupController::OnEnable() {
  ClearClaimedRewards();
  BindButtons(true);
  // OnDisable removes this with the same object and method; keep the two in step, or a hidden
  // popup would go on rebuilding its rows.
  Mailbox::MailboxRefreshed.Add(Action::Bind(this, &MailboxPopupController::MailboxRefreshed));
}

void MailboxPopupController::OnDisable() {
  BindButtons(false);
  Mailbox::MailboxRefreshed.Remove(Action::Bind(this, &MailboxPopupController::MailboxRefreshed));
}

void MailboxPopupController::OnDestroy() {
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  // The save manager is reached through its singleton and does not belong to this popup, so the
  // bound delegate has to go before the object does. The save lock below is lifted only when this
  // controller holds it, which leaves a lock taken elsewhere alone.
  save.SaveResult.Remove(::Engine::Delegate<void(bool)>::Bind(this, &MailboxPopupController::SaveResult));
  // A claim cut short must not keep the cloud save waiting.
  if (holdsSaveLock_) save.SetSave_Lock(false);
  holdsSaveLock_ = false;
}

void MailboxPopupController::BindButtons(bool bind) {
  using Self = MailboxPopupController;
  // One table serves both binding and unbinding, so a button added here is also released in
  // OnDisable. The two sender buttons share a handler.
  const std::pair<::Engine::Handle<::Engine::UIItem>*, void (Self::*)()> buttons[] = {
      {&systemTab.button, &Self::SystemTabClick},        {&playersTab.button, &Self::PlayersTabClick},
      {&deleteButton.button, &Self::DeleteClick},        {&deleteAllButton.button, &Self::DeleteAllClick},
      {&replyButton.button, &Self::ReplyClick},          {&senderProfileButton1, &Self::SenderProfileClick},
      {&senderProfileButton2, &Self::SenderProfileClick}, {&clanButton, &Self::ClanClick},
      {&commandButton.button, &Self::CommandClick},      {&claimButton.button, &Self::ClaimClick},
      {&claimAllButton.button, &Self::ClaimAllClick},    {&closeButton, &Self::CloseClick},
  };
  ::Engine::BindClicks(this, buttons, bind);
}

void MailboxPopupController::FinishSetup() {
  setupFinished = true;
  DestroyEntries();
  SetContent(currentMailboxTab);
  SetActive(loadingIcon, false);
}

void MailboxPopupController::MailboxRefreshed() {
  // The manager gives no mails while disconnected, and then the popup closes instead of showing an
  // outdated list.
  if (!Mailbox::GetMails()) {
    if (auto* popup = popupController.Get()) popup->HideClick();
    return;
  }
  DestroyEntries();
  SetContent(currentMailboxTab);
  SetActive(loadingIcon, false);
}

void MailboxPopupController::DestroyEntries() {
  for (const auto& entry : mailsObjects)
    if (MailEntryController* e = entry.Get()) {
      // The old row is hidden before it is destroyed because new rows are built in the same place
      // straight afterwards.
      e->GetGameObject()->SetActive(false);
      ::Engine::Object::Destroy(e->GetGameObject());
    }
  mailsObjects.clear();
}

// ---- the list -------------------------------------------------------------------------------

std::vector<const Message*> MailboxPopupController::ListedMails(MailboxTab tab) const {
  // The result points into the held mailbox, so it must be used before anything adds or removes a
  // mail.
  std::vector<const Message*> listed;
  const auto* mails = Mailbox::GetMails();
  if (!mails) return listed;
  // Runs backwards, so the mail stored last gets the top row.
  for (auto it = mails->messages.rbegin(); it != mails->messages.rend(); ++it) {
    const Message& mail = *it;
    if (!IsListedType(mail.type) || !Mailbox::IsListed(mail)) continue;
    const bool system = IsSystemSender(mail.user.id);
    if (tab == MailboxTab::Players) {
      // Invitations are listed under System even though a player sends them.
      if (system || mail.type == "invitation" || IsReward(mail)) continue;
    } else {
      // With the test above, this means a reward is listed only when its sender counts as the
      // system.
      if (!system && mail.type != "invitation") continue;
      // A reward marked as ignored loses its row even while the mailbox still holds it.
      if (IsReward(mail) && IsIgnoreReward(mail.timestamp)) continue;
    }
    listed.push_back(&mail);
  }
  return listed;
}

// Appends rows and clears none, so DestroyEntries has to run before each call. The open mail is
// left open: a caller that changes the tab must close it first.
void MailboxPopupController::SetContent(MailboxTab tab, Action callback) {
  SetViewButtons(nullptr);
  UpdateIndicators();
  const auto* mails = Mailbox::GetMails();
  if (!mails) {
    SetActive(noDataPanel, true);
    HideCurrentMessage();
    SetButton(deleteAllButton, true, false);
    SetButton(claimAllButton, false, true, kClaimSprite);
    areaRoutine_ = StartRoutine(UpdateScrollArea(true));
    callback.InvokeIfSet();
    return;
  }
  if (!currentMessage)
    if (auto* area = scrollArea.Get()) area->SetValue(0);

  const std::vector<const Message*> listed = ListedMails(tab);
  bool anyReward = false, anyOther = false;
  ::Engine::Transform* container = entryContainer.Get();
  for (size_t i = 0; i < listed.size(); ++i) {
    const Message& mail = *listed[i];
    (IsReward(mail) ? anyReward : anyOther) = true;
    ::Engine::GameObject* made = ::Engine::Templates::Instantiate(entryPrefab, container);
    if (!made) continue;
    made->SetName("MailEntry" + std::to_string(i + 1));
    ::Engine::Transform* t = made->GetTransform();
    t->SetLocalScale({1, 1, 1});
    // Rows are stacked downwards by index: the first sits at 0, the third at minus twice
    // EntrySpacing.
    t->SetLocalPosition({0, -EntrySpacing * static_cast<float>(i), 0});
    if (auto* entry = made->GetComponent<MailEntryController>()) {
      entry->Setup(mail, *this);
      mailsObjects.emplace_back(entry);
    }
  }
  ::Orvandel::Log::Info("Mailbox: tab " + std::string(TabName(tab)) + ", " + std::to_string(listed.size()) + " mails");

  if (currentMessage) {
    // The rows are new and have not heard which mail is open, so the selection is raised again
    // once they all exist.
    changeMessage.Raise(currentMessage->timestamp);
    SetViewButtons(&*currentMessage);
  }
  SetActive(noDataPanel, listed.empty());
  // The view is hidden with an empty list even when a mail is still remembered as open.
  SetActive(view, !listed.empty() && currentMessage.has_value());
  if (!listed.empty()) {
    if (::Engine::Transform* c = entryContainer.Get()) {
      // The previous tween is stopped first, since two running at once would both write the
      // container's scale.
      sequence2.Kill();
      c->SetLocalScale({0, 1, 1});
      sequence2 = ::Engine::Tweens::Scale(c, ::Engine::Vector3{1, 1, 1}, 0.12f);
      sequence2.SetEase(::Engine::Ease::Linear).SetId("ShowMessages").SetUpdate(true);
    }
  } else if (auto* panel = noDataPanel.Get()) {
    sequence1.Kill();
    panel->GetTransform()->SetLocalScale({0, 0, 1});
    sequence1 = ::Engine::Tweens::Scale(panel->GetTransform(), ::Engine::Vector3{1, 1, 1}, 0.12f);
    sequence1.SetEase(::Engine::Ease::Linear).SetId("ShowNoData").SetUpdate(true);
  }
  const bool claimAll = ::PMBindings::Tuning::Read(Tuning::Mailbox::CLAIM_ALL);
  // Delete-all and claim-all are shown in turn. With claim-all switched on, a list of rewards and
  // texts shows only claim-all, and a list of texts shows only delete-all. With it switched off, a
  // list of rewards alone shows delete-all disabled, because rewards are not deleted in bulk.
  SetButton(deleteAllButton, !anyReward || !claimAll, anyOther);
  SetButton(claimAllButton, anyReward && claimAll, true, kClaimSprite);
  areaRoutine_ = StartRoutine(UpdateScrollArea(listed.empty()));
  callback.InvokeIfSet();
}

::Engine::Routine MailboxPopupController::UpdateScrollArea(bool empty) {
  // The length is measured at the end of the frame, after the rebuild that started this routine
  // has placed its rows.
  co_await ::Engine::WaitForEndOfFrame{};
  if (auto* area = scrollArea.Get()) {
    // The lower bound of 0 matters for a short list: content of 10 with a correction of 15 would
    // otherwise give a length of -5.
    area->SetContentLength(empty ? 0 : std::max(0.0f, area->MeasureContentLength() - ScrollCorrection));
    area->SetValue(0);
  }
}

void MailboxPopupController::UpdateIndicators() {
  int32_t system = 0, players = 0;
  if (const auto* mails = Mailbox::GetMails())
    for (const Message& mail : mails->messages)
      if (!mail.read) ++(IsSystemSender(mail.user.id) ? system : players);
  for (auto [tab, count] : {std::pair{&systemTab, system}, std::pair{&playersTab, players}}) {
    SetActive(tab->indicator, count > 0);
    ShowText(tab->indicatorLabel.Get(), std::to_string(count));
  }
}

void MailboxPopupController::ShowTabStatus() {
  const bool system = currentMailboxTab == MailboxTab::System;
  SetActive(systemTab.active, system);
  SetActive(systemTab.inactive, !system);
  SetActive(playersTab.active, !system);
  SetActive(playersTab.inactive, system);
}

// ---- the view -------------------------------------------------------------------------------

void MailboxPopupController::SetViewButtons(const Message* message) {
  // Null stands for no open mail: reply and delete stay visible but disabled, and claim is hidden.
  if (!message) {
    SetButton(replyButton, true, false);
    SetButton(deleteButton, true, false);
    SetButton(claimButton, false, false, kClaimSprite);
    return;
  }
  const std::string& type = message->type;
  if (IsReward(*message)) {
    // Reads the icons laid out for the open reward, so they must be in place before this call.
    // With icons, claim takes the place of reply and delete; a reward without any has nothing to
    // claim, and can be deleted instead.
    const bool icons = !itemIcon.empty();
    SetButton(replyButton, !icons, false);
    SetButton(deleteButton, !icons, true);
    SetButton(claimButton, icons, !IsIgnoreReward(message->timestamp), kClaimSprite);
    return;
  }
  SetButton(replyButton, true, type == "text" || type == "player_message");
  SetButton(deleteButton, true, true);
  SetButton(claimButton, false, false, kClaimSprite);
}

void MailboxPopupController::SetSenderLine(const std::string& avatarText, const std::string& name,
                                           const std::string& timestamp, bool invitation) {
  ::Engine::Color colour = kNameColour;
  // Reset for each mail, or the profile opened from this one would get the name colour of the
  // sender before.
  nickColorID = 0;
  SetActive(vipBadge, false);
  const std::optional<std::vector<int32_t>> numbers = AvatarNumbers(avatarText);
  if (numbers) {
    SetActive(avatarContainer, true);
    SetLabelX(titleLabel, kLabelXWithAvatar);
    SetLabelX(senderLine, kLabelXWithAvatar);
    const std::vector<int32_t>& n = *numbers;
    if (auto* a = avatar.Get()) a->SetSprite(AvatarSpriteName(n[0]));
    // Frame 0, or a missing second number, means no frame. Frames count from 1 in the mail and
    // from 0 in the sprite names, so "4,3" asks for frame sprite 2.
    const bool framed = n.size() > 1 && n[1] >= 1;
    if (auto* f = avatarFrame.Get()) {
      f->GetGameObject()->SetActive(framed);
      if (framed) f->SetSprite(AvatarFrameSpriteName(n[1] - 1));
    }
    if (n.size() > 2) {
      const int32_t level = n[2];
      if (level >= ::PMBindings::Tuning::Read(Tuning::Clans::VIP_LEVEL_IN_AVATAR_LIMIT)) {
        SetActive(vipBadge, true);
        ShowText(vipLevel.Get(), std::to_string(level));
      }
      // The colour does not depend on the badge limit above: a level too low for the badge can
      // still colour the name. An id of 0 keeps the default colour.
      if (const int32_t id = VipNameColourId(level); id > 0) {
        nickColorID = id;
        colour = VipNameColour(id);
      }
    }
  } else {
    SetActive(avatarContainer, false);
    // An invitation keeps the labels in the avatar position although it shows no avatar.
    const float x = invitation ? kLabelXWithAvatar : kLabelXWithoutAvatar;
    SetLabelX(titleLabel, x);
    SetLabelX(senderLine, x);
  }
  const std::string date = DateText(timestamp);
  // Commands and rewards pass an empty name and so show the date alone.
  const std::string text =
      name.empty() ? date : "<color=#" + VARNUtils::ColorToHexString(colour) + ">" + name + "</color> " + date;
  ShowText(senderLine.Get(), text);
}

void MailboxPopupController::SetCurrentMessage(const Message& message, const std::string& title) {
  // Choosing the mail that is already open does nothing, so its reward icons and buttons are not
  // built a second time.
  if (currentMessage && currentMessage->timestamp == message.timestamp) return;
  SetActive(view, true);
  // A copy, because the held mailbox may change or go away while the mail is on screen.
  currentMessage = message;
  changeMessage.Raise(message.timestamp);
  if (auto* b = senderProfileButton1.Get()) b->SetEnabled(!IsSystemSender(message.user.id));
  // From here to RemoveRewards, the parts that only some mail types use are switched off, so
  // nothing of the previous mail stays visible; the branches below turn on what they need.
  SetButton(commandButton, false, true);
  if (auto* badge = clanBadge.Get()) badge->GetGameObject()->SetActive(false);
  if (auto* bonus = joinBonusText.Get()) bonus->GetGameObject()->SetActive(false);
  if (auto* panel = clanWarPanel.Get()) panel->SetActive(false);
  ShowText(titleLabel.Get(), title);
  RemoveRewards();
  auto showBody = [&](const std::string& text) {
    if (auto* r = rewardText.Get()) r->GetGameObject()->SetActive(false);
    if (auto* b = bodyText.Get()) {
      b->GetGameObject()->SetActive(true);
      ShowText(b, text);
    }
  };

  const std::string& type = message.type;
  if (type == "cmd") {
    const auto cmd = message.GetData<::Zuli2Social::CMDMessage>();
    SetSenderLine({}, {}, message.timestamp, false);
    showBody(cmd.text);
    // Stricter than IsSystemSender: a command mail from the player's own id shows its text but
    // gets no button to run it.
    if (message.user.id == Mailbox::SystemSender) {
      SetButton(commandButton, true, true);
      ShowText(commandButton.label.Get(), cmd.command);
    }
  } else if (IsReward(message)) {
    SetSenderLine({}, {}, message.timestamp, false);
    if (auto* b = bodyText.Get()) b->GetGameObject()->SetActive(false);
    if (auto* r = rewardText.Get()) r->GetGameObject()->SetActive(true);
    // The icons come before SetViewButtons, which decides between claim and delete by whether
    // there are any.
    SetRewardsIcons(SetRewardsMessage(message, true), true);
    SetViewButtons(&message);
    // Leaves before the step that marks a mail as read, so that step runs only for the other
    // types.
    return;
  } else if (type == "invitation") {
    const auto invitation = message.GetData<::Zuli2Social::InvitationMessage>();
    SetSenderLine({}, message.user.name, message.timestamp, true);
    showBody(invitation.text);
    SetButton(commandButton, true, true);
    ShowText(commandButton.label.Get(), "ID_CLAN_JOIN");
    if (RequestManager::isActiveBribe())
      if (auto* bonus = joinBonusText.Get()) {
        bonus->GetGameObject()->SetActive(true);
        const std::vector<std::string> parameters = {"<color=#>", std::to_string(::PMBindings::PM_RemoteParameters::JOIN_TO_CLAN_BRIBE()),
                                                     "</color>"};
        bonus->SetText("ID_CLAN_JOIN_BONUS", &parameters);
      }
    if (auto* badge = clanBadge.Get()) {
      const std::optional<std::string> readable = ReadableBadge(invitation.customData);
      badge->GetGameObject()->SetActive(readable.has_value());
      if (readable) badge->Setup(ClanBadgeEntryController::Badge(*readable));
    }
    // Replaces the title given by the caller, so it has to come after the common title line above.
    ShowText(titleLabel.Get(), invitation.name);
  } else {
    const auto text = message.GetData<::Zuli2Social::TextMessage>();
    // For a player's text the custom data carries the sender's avatar numbers; when they do not
    // read, the line is laid out without an avatar.
    SetSenderLine(text.customData, message.user.name, message.timestamp, false);
    showBody(text.text);
  }
  SetViewButtons(&message);
  if (!message.read) {
    Mailbox::MarkAsRead(message.timestamp);
    // The held mail is marked as well as the open copy because UpdateIndicators counts from the
    // held mailbox; this way the unread number drops at once. The held mail may already be gone,
    // hence the check.
    if (Message* held = HeldMail(message.timestamp)) held->read = true;
    currentMessage->read = true;
    UpdateIndicators();
  }
}

void MailboxPopupController::HideCurrentMessage() {
  SetButton(commandButton, false, true);
  SetActive(view, false);
  // After this the open mail's timestamp and sender are lost, so a caller that still needs them
  // must read them first.
  currentMessage.reset();
  RemoveRewards();
  // An empty timestamp tells the rows that no mail is selected.
  changeMessage.Raise(std::string());
  SetViewButtons(nullptr);
}

// ---- buttons --------------------------------------------------------------------------------

void MailboxPopupController::SystemTabClick() {
  if (currentMailboxTab == MailboxTab::System) return;
  // Closes the mail before the tab changes; otherwise SetContent would keep a mail of the other
  // tab open beside this list.
  HideCurrentMessage();
  currentMailboxTab = MailboxTab::System;
  ShowTabStatus();
  DestroyEntries();
  SetContent(currentMailboxTab);
  SetActive(loadingIcon, false);
}

void MailboxPopupController::PlayersTabClick() {
  if (currentMailboxTab == MailboxTab::Players) return;
  HideCurrentMessage();
  currentMailboxTab = MailboxTab::Players;
  ShowTabStatus();
  DestroyEntries();
  SetContent(currentMailboxTab);
  SetActive(loadingIcon, false);
}

void MailboxPopupController::DeleteClick() {
  if (!currentMessage) return;
  // The row itself is not touched here; it goes when the mailbox reports its change and
  // MailboxRefreshed rebuilds the list.
  Mailbox::RemoveMessage(currentMessage->timestamp);
  HideCurrentMessage();
}

void MailboxPopupController::DeleteAllClick() {
  const auto* mails = Mailbox::GetMails();
  if (!mails) return;
  // The timestamps are gathered first and removed afterwards, because removing a mail inside the
  // loop could change the list being walked.
  std::vector<std::string> removed;
  for (const Message& mail : mails->messages) {
    if (IsReward(mail)) continue;
    const bool system = IsSystemSender(mail.user.id);
    if ((currentMailboxTab == MailboxTab::System) == system) removed.push_back(mail.timestamp);
  }
  for (const std::string& timestamp : removed) Mailbox::RemoveMessage(timestamp);
  // An open reward stays open, since the loop above passes over rewards.
  if (currentMessage && !IsReward(*currentMessage)) HideCurrentMessage();
}

void MailboxPopupController::ReplyClick() {
  if (!currentMessage) return;
  // The key stays off under the form until its entrance ends, and that
  // entrance gives the level back: a bare lock here had no one to undo it
  // and left the form and the mailbox deaf to the back key.
  const std::string sender = currentMessage->user.id;
  OpenHoldingBackKey("Mailbox: reply",
                     [&sender](VARNPopupManager& popups) { popups.ShowSendMessagePopup(sender, false); });
}

void MailboxPopupController::SenderProfileClick() {
  if (!currentMessage) return;
  if (SharedManager* shared = SharedManager::Instance())
    shared->ShowProfileDetails(currentMessage->user.id, currentMessage->user.name, nickColorID);
}

void MailboxPopupController::ClanClick() {
  if (!currentMessage || currentMessage->type != "invitation") return;
  const auto invitation = currentMessage->GetData<::Zuli2Social::InvitationMessage>();
  // Copied now because the answer comes later, when another mail may be open; the mail removed
  // must be the one whose button was pressed.
  const std::string timestamp = currentMessage->timestamp;
  // Both holds are shared by the two callbacks, so whichever answer arrives, success or failure,
  // can release them.
  auto backLock = std::make_shared<::Engine::LockToken>(VARNBackButtonManager::Hold("Mailbox: clan"));
  auto input = std::make_shared<::Engine::LockToken>(SharedManager::HoldUiInputOff("Mailbox: clan"));
  ::Engine::Handle<MailboxPopupController> self(this);
  RequestManager::GetClanRequest(
      invitation.clanID,
      [self, backLock, input, timestamp](const OPLUX::Clan& clan) {
        // Released before the check for the popup manager, so that a missing manager does not
        // leave input and the back key locked.
        input->Release();
        backLock->Release();
        auto* popups = VARNPopupManager::Instance();
        if (!popups) return;
        // The clan is copied because the callback only borrows it by reference, while the popup
        // takes a shared pointer.
        popups->ShowClanInfoPopup(std::make_shared<OPLUX::Clan>(clan), Action([self, timestamp] {
                                    // The mail is removed even if this controller has gone by
                                    // then; only hiding the view needs it alive.
                                    Mailbox::RemoveMessage(timestamp);
                                    if (auto* s = self.Get()) s->HideCurrentMessage();
                                  }),
                                  true);
      },
      [backLock, input](OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&) {
        // On failure only the holds are given back; the invitation stays in the mailbox and can be
        // tried again.
        input->Release();
        backLock->Release();
      });
}

void MailboxPopupController::CommandClick() {
  if (!currentMessage) return;
  // Invitations and support commands share one button, so the type of the open mail decides what a
  // click does.
  if (currentMessage->type == "invitation") {
    ClanClick();
    return;
  }
  if (currentMessage->type != "cmd") return;
  ::Engine::Handle<MailboxPopupController> self(this);
  Mailbox::RunCommandFromMailView(*currentMessage, [self] {
    if (auto* s = self.Get()) s->HideCurrentMessage();
  });
}

// ---- closing --------------------------------------------------------------------------------

void MailboxPopupController::InitiateHidePopup() {
  // The flag and the hub's mailbox check come before the lock test, so they happen even when the
  // back key is held and the exit does not start.
  hide = true;
  if (auto* top = TopHUDController::Instance()) top->CheckMailbox();
  if (VARNBackButtonManager::IsLockedNow()) return;
  // Besides silencing the back key, this hold makes a second call stop at the test above, so the
  // exit animation starts once. HidePopup releases it.
  exitLock_ = VARNBackButtonManager::Hold("popup MailBox: exit");
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  if (auto* tweens = tweensController.Get()) tweens->TweenPopup(MailboxPopupTweens::EnumTweenDirection::Out);
}

void MailboxPopupController::HidePopup(Action callback) {
  ::Engine::Handle<MailboxPopupController> self(this);
  // The caller's callback runs first and may destroy this controller, so the lock is then reached
  // through the handle.
  auto end = [self, callback] {
    callback.InvokeIfSet();
    if (auto* c = self.Get()) c->exitLock_.Release();
  };
  auto* popup = popupController.Get();
  // With no popup to animate, the ending runs at once, so the callback is still called and the
  // exit hold still released.
  if (!popup) {
    end();
    return;
  }
  popup->Hide(Action(end), true, ::Engine::Ease::InBack, 0.35f, false);
}

}  // namespace Quenthal
