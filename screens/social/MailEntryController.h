#pragma once
// One mail of the mailbox's list: its sender label (avatar, name, date), its
// title by kind, its background and title in the colours of its kind, the
// unread indicator, and the frame while it is the selected mail. A tap
// selects it on the screen. Main thread.

#include <array>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "net/cloud/mailbox/MailboxData.h"
#include "screens/social/MailPayloads.h"

namespace Engine {
class GameObject;
class Sprite;
class UIItem;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class MailboxPopupController;

class MailEntryController final : public ::Engine::Behaviour {
 public:
  using Message = ::TarvoskCloud::Mailbox::Message;
  using Label = ::Orvandel::Localization::TextMeshOutline;
  // The colours by index: 0 unread and 1 read background of a text or
  // command mail, 2 background and 3 title of a reward, 4 title of a text or
  // command mail, 5 background and 6 title of an invitation.
  static constexpr size_t ColourCount = 7;

  Message message;
  std::optional<::Zuli2Social::TextMessage> textMessage;
  std::optional<::Zuli2Social::CMDMessage> cmdMessage;
  std::optional<::Zuli2Social::InvitationMessage> invitationMessage;
  bool isActiveMessage = false;
  std::string title;
  ::Engine::Handle<MailboxPopupController> screen;

  // ---- set by the template ----
  ::Engine::Handle<::Engine::Sprite> background;
  ::Engine::Handle<::Engine::GameObject> selectionFrame, unreadIndicator, avatarContainer;
  ::Engine::Handle<Label> titleLabel, senderLabel;
  ::Engine::Handle<::Engine::Sprite> avatar, avatarFrame;
  ::Engine::Handle<::Engine::UIItem> button;
  std::array<::Engine::Color, ColourCount> colors{};

  void Setup(const Message& mail, MailboxPopupController& owner);
  void ChangeMessage(const std::string& timestamp);
  void Click();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetButton();
  void SetSenderLabel(const std::string& avatarText, const std::string& name);
  void Unsubscribe();
};

}  // namespace Quenthal
