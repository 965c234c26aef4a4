/*
 * Draws a compose form above one of two lists, the mails or the blocked users, and passes taps to
 * the mailbox module. The mode row lies between them and is handled before the list, so a tapped
 * view appears in the same pass. Without a connection, an initialized module and its mailbox,
 * nothing past the connection line is drawn.
 */
#include "net/cloud/console/MailboxExample.h"

#include <vector>

#include "core/Core.h"
#include "net/cloud/mailbox/MailboxModule.h"

namespace TarvoskCloud {
namespace {

using ::Engine::GUI;
using Mode = MailboxExample::Mode;

}  // namespace

void MailboxExample::DrawImmediateGui() {
  if (!DrawConnection(GUI::Thousandths(0, 0, 200, 100))) return;
  Mailbox::MailboxModule* module = ::Orvandel::Core::GetService<Mailbox::MailboxModule>();
  if (!module || !module->IsInitialized() || !module->mailbox) return;

  GUI::Label(GUI::Thousandths(200, 0, 200, 100), "receiver id: ");
  receiverId = GUI::TextField(GUI::Thousandths(400, 0, 400, 100), receiverId);
  text = GUI::TextArea(GUI::Thousandths(0, 100, 800, 200), text);
  if (GUI::Button(GUI::Thousandths(800, 100, 200, 200), "send")) {
    JObject mail;
    // The list below reads the body back under this same key.
    mail.container.Set("text", text);
    module->SendMessage(receiverId, mail, "text");
    // The receiver stays, so another mail to them needs only new text.
    text.clear();
  }
  // In the order of Mode's values, as the index is compared with and cast to it.
  const char* names[] = {"Messages", "Blacklist"};
  for (int i = 0; i < 2; ++i) {
    const ::Engine::Rect rect = GUI::Thousandths(static_cast<float>(i) * 200, 300, 200, 100);
    if (static_cast<int>(mode) == i) GUI::Label(rect, names[i]);
    else if (GUI::Button(rect, names[i])) mode = static_cast<Mode>(i);
  }
  // Copies: an operation may change the mailbox.
  if (mode == Mode::Messages) {
    const std::vector<Mailbox::Message> mails = module->mailbox->messages;
    for (size_t i = 0; i < mails.size(); ++i) {
      const float y = 400 + 100 * static_cast<float>(i);
      const std::string body = mails[i].data.container["text"].AsString();
      GUI::Label(GUI::Thousandths(0, y, 600, 100), mails[i].user.name + "\t" + mails[i].type + "\n" + body);
      // A mail is removed by its timestamp, while blocking goes by the user's id.
      if (GUI::Button(GUI::Thousandths(600, y, 200, 100), "remove")) module->RemoveMessage(mails[i].timestamp);
      if (GUI::Button(GUI::Thousandths(800, y, 200, 100), "blacklist")) module->Blacklist(mails[i].user.id);
    }
  } else {
    const std::vector<User> blocked = module->mailbox->blacklist;
    for (size_t i = 0; i < blocked.size(); ++i) {
      const float y = 400 + 100 * static_cast<float>(i);
      GUI::Label(GUI::Thousandths(0, y, 600, 100), blocked[i].id + "\t" + blocked[i].name);
      if (GUI::Button(GUI::Thousandths(600, y, 200, 100), "cancel")) module->CancelBlacklist(blocked[i].id);
    }
  }
}

}  // namespace TarvoskCloud
