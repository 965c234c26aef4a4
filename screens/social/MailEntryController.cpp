/*
 * Fills one entry of the mail list and keeps its look in step with the screen's selection. Setup
 * stores the mail, unpacks the body its type calls for, writes the labels and subscribes to the
 * screen's changeMessage. A tap hands the mail to the screen and raises changeMessage with the
 * mail's timestamp, which serves as its identity; subscribed entries compare it with their own and
 * repaint through SetButton. That subscription lasts until the next Setup or OnDestroy, while the
 * tap handler follows OnEnable and OnDisable.
 */
#include "screens/social/MailEntryController.h"

#include "app/widgets/icons/AvatarSpriteNames.h"
#include "balance/utils/VARNUtils.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/engagement/vip/VipLooks.h"
#include "screens/social/MailRewardTables.h"
#include "screens/social/MailboxPopupController.h"

namespace Quenthal {
namespace {

const ::Engine::Color kNameColour = ::Engine::Color::FromBytes(46, 122, 187, 255);
// Without an avatar the labels stand 27.8 further left (-111.8 instead of -84) and get 26 more
// width (225 instead of 199).
constexpr float kTitleXWithAvatar = -84, kTitleWidthWithAvatar = 199;
constexpr float kTitleXWithoutAvatar = -111.8f, kTitleWidthWithoutAvatar = 225;

void PlaceLabel(MailEntryController::Label* label, float x, float width) {
  if (!label) return;
  ::Engine::Transform* t = label->GetTransform();
  ::Engine::Vector3 p = t->LocalPosition();
  p.x = x;
  t->SetLocalPosition(p);
  label->SetMaxWidth(width);
}

}  // namespace

void MailEntryController::Setup(const Message& mail, MailboxPopupController& owner) {
  message = mail;
  // Has to run while screen still points at the previous owner: an entry set up again would
  // otherwise stay subscribed to the old screen, or be subscribed twice to the same one by the Add
  // below.
  Unsubscribe();
  screen = &owner;
  const std::string& type = mail.type;
  if (type == "reward") {
    SetSenderLabel({}, {});
    title = ::Zuli2Social::MailRewardTables::RewardTitle(mail.GetData<::TarvoskCloud::Mailbox::Reward>());
  } else if (type == "boss_reward") {
    SetSenderLabel({}, {});
    title = "ID_BOSS_REWARD_TITLE";
  } else if (type == "cmd") {
    cmdMessage = mail.GetData<::Zuli2Social::CMDMessage>();
    SetSenderLabel({}, {});
    title = cmdMessage->title.empty() ? "ID_NO_TITLE" : cmdMessage->title;
  } else if (type == "invitation") {
    invitationMessage = mail.GetData<::Zuli2Social::InvitationMessage>();
    SetSenderLabel({}, invitationMessage->name);
    title = "ID_CLAN_INVITATION";
  } else {
    textMessage = mail.GetData<::Zuli2Social::TextMessage>();
    SetSenderLabel(textMessage->customData, mail.user.name);
    title = textMessage->title.empty() ? "ID_NO_TITLE" : textMessage->title;
  }
  MailboxPopupController::ShowText(titleLabel.Get(), title);
  owner.changeMessage.Add(::Engine::Delegate<void(const std::string&)>::Bind(this, &MailEntryController::ChangeMessage));
  SetButton();
}

// Takes the date from message, so Setup must have stored the mail first. An empty name leaves the
// date alone on the label.
void MailEntryController::SetSenderLabel(const std::string& avatarText, const std::string& name) {
  ::Engine::Color colour = kNameColour;
  // The numbers stand for avatar, frame and name colour in that order; the last two may be
  // missing. Frames count from 1 and 0 hides the frame: {5, 3} shows avatar 5 with frame sprite 2
  // and keeps kNameColour.
  const std::optional<std::vector<int32_t>> numbers = MailboxPopupController::AvatarNumbers(avatarText);
  if (auto* container = avatarContainer.Get()) container->SetActive(numbers.has_value());
  if (numbers) {
    const std::vector<int32_t>& n = *numbers;
    PlaceLabel(titleLabel.Get(), kTitleXWithAvatar, kTitleWidthWithAvatar);
    PlaceLabel(senderLabel.Get(), kTitleXWithAvatar, kTitleWidthWithAvatar);
    if (auto* a = avatar.Get()) a->SetSprite(AvatarSpriteName(n[0]));
    const bool framed = n.size() > 1 && n[1] >= 1;
    if (auto* f = avatarFrame.Get()) {
      f->GetGameObject()->SetActive(framed);
      if (framed) f->SetSprite(AvatarFrameSpriteName(n[1] - 1));
    }
    if (n.size() > 2)
      if (const int32_t id = VipNameColourId(n[2]); id > 0) colour = VipNameColour(id);
  } else {
    PlaceLabel(titleLabel.Get(), kTitleXWithoutAvatar, kTitleWidthWithoutAvatar);
    PlaceLabel(senderLabel.Get(), kTitleXWithoutAvatar, kTitleWidthWithoutAvatar);
  }
  const std::string date = MailboxPopupController::DateText(message.timestamp);
  MailboxPopupController::ShowText(
      senderLabel.Get(),
      name.empty() ? date : "<color=#" + VARNUtils::ColorToHexString(colour) + ">" + name + "</color> " + date);
}

void MailEntryController::ChangeMessage(const std::string& timestamp) {
  isActiveMessage = !timestamp.empty() && timestamp == message.timestamp;
  SetButton();
}

void MailEntryController::SetButton() {
  if (auto* frame = selectionFrame.Get()) frame->SetActive(isActiveMessage);
  // The screen marks the held mail read; the entry follows it.
  bool read = message.read;
  if (MailboxPopupController* s = screen.Get())
    if (s->currentMessage && s->currentMessage->timestamp == message.timestamp && !MailboxPopupController::IsReward(message))
      read = read || s->currentMessage->read;
  // Stored back so that the entry stays read after the selection has moved to another mail.
  message.read = read;
  // Indices into colors. An unread text mail takes 0 and 4 with the dot on; once read it takes 1
  // and 4 with the dot off. An invitation keeps 5 and 6 either way, and only its dot follows the
  // read state.
  size_t back = 0, ink = 4;
  bool indicator = !read;
  if (message.type == "invitation") {
    back = 5;
    ink = 6;
  } else if (MailboxPopupController::IsReward(message)) {
    back = 2;
    ink = 3;
    indicator = false;
  } else {
    back = read ? 1 : 0;
  }
  if (auto* bg = background.Get()) bg->SetColor(colors[back]);
  if (Label* l = titleLabel.Get()) l->SetColor(colors[ink]);
  if (auto* dot = unreadIndicator.Get()) dot->SetActive(indicator);
}

void MailEntryController::Click() {
  MailboxPopupController* s = screen.Get();
  if (!s) return;
  const std::string timestamp = message.timestamp;
  // Comes before the raise, because SetButton looks at the screen's currentMessage when the
  // entries are told of the change.
  s->SetCurrentMessage(message, title);
  s->changeMessage.Raise(timestamp);
}

void MailEntryController::OnEnable() {
  if (auto* b = button.Get()) {
    const auto handler = ::Engine::Delegate<void()>::Bind(this, &MailEntryController::Click);
    // Removing first keeps one tap from running Click twice if the handler is already there.
    b->OnClick.Remove(handler);
    b->OnClick.Add(handler);
  }
}

// Only the tap goes; a disabled entry still follows changeMessage, so its frame and colours are
// right when it is shown again.
void MailEntryController::OnDisable() {
  if (auto* b = button.Get()) b->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &MailEntryController::Click));
}

void MailEntryController::OnDestroy() { Unsubscribe(); }

void MailEntryController::Unsubscribe() {
  if (MailboxPopupController* s = screen.Get())
    s->changeMessage.Remove(::Engine::Delegate<void(const std::string&)>::Bind(this, &MailEntryController::ChangeMessage));
}

}  // namespace Quenthal
