// The send-message popup as its openers open it: what goes to the mailbox
// manager (here, with no cloud connection, into its offline cache), the
// cleaning of a typed field, the invitation's success action and the looks
// of each kind.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/popups/PopupController.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "engine/core/GameObject.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanManager.h"
#include "screens/social/MailboxManager.h"
#include "screens/social/SendMessagePopupController.h"
#include "tests/app/popups/PopupFixture.h"

namespace PopupTests {
namespace {

using Quenthal::ClanManager;
using Quenthal::SendMessagePopupController;
using Mailbox = ::Zuli2Social::MailboxManager;

// Runs the popup without a cloud connection, so whatever is sent can be read back from the mailbox
// manager's offline cache. That cache is reset before and after each test because the save manager
// is shared between them.
class SendMessagePopup : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    Quenthal::VARNSaveLoadManager::Instance().SetString(Mailbox::CacheKey, "");
  }
  void TearDown() override {
    // The clan is static state. Left in place, it would give a clan to the test that needs to have
    // none.
    ClanManager::myClan.reset();
    Quenthal::VARNSaveLoadManager::Instance().SetString(Mailbox::CacheKey, "");
    PopupFixture::TearDown();
  }
  // Opens the form and waits out its entrance, during which Send does nothing. Returns null if the
  // front popup is not this form. The success action is passed for both kinds, so that a text mail
  // can be shown not to run it.
  SendMessagePopupController* Open(const std::string& player, bool invitation) {
    popups->ShowSendMessagePopup(player, invitation, {}, {}, success);
    Settle();
    StepSeconds(0.6);
    PopupController* front = Front();
    return front ? front->GetComponent<SendMessagePopupController>() : nullptr;
  }
  static std::string Cache() { return Quenthal::VARNSaveLoadManager::Instance().GetString(Mailbox::CacheKey, ""); }
  static void GiveClan() {
    auto clan = std::make_shared<OPLUX::Clan>();
    clan->ClanID = "clan-7";
    clan->ClanName = "Frost Wolves";
    clan->ClanBadge = "1,0,3";
    ClanManager::myClan = clan;
  }
  static bool Shown(const Engine::Handle<Engine::GameObject>& part) { return part && part->ActiveSelf(); }

  int successes = 0;
  Action success = Action([this] { ++successes; });
};

TEST_F(SendMessagePopup, ATextMailWithAnEmptyTitleAndTextStillGoesToTheMailboxAndThePopupCloses) {
  SendMessagePopupController* form = Open("player-4", false);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(Shown(form->textMessageContainer));
  EXPECT_FALSE(Shown(form->invitationMessageContainer));
  // Taken before the send, because the popup destroys itself afterwards and form is then no longer
  // valid.
  Engine::Handle<SendMessagePopupController> handle(form);
  form->sendButton->OnClick.Raise();
  // Read before any frame runs: the mail is in the cache as soon as the click returns. Only parts
  // of the cached text are looked for, so its layout is free to change.
  EXPECT_NE(Cache().find("player-4"), std::string::npos) << Cache();
  EXPECT_NE(Cache().find("text_message"), std::string::npos) << Cache();
  Settle();
  StepSeconds(1);
  EXPECT_FALSE(handle) << "a send closes the popup";
  EXPECT_EQ(successes, 0) << "a text mail has no success action";
}

TEST_F(SendMessagePopup, ABadWordTypedAndLeftIsReplacedInTheField) {
  SendMessagePopupController* form = Open("player-4", false);
  ASSERT_NE(form, nullptr);
  for (Quenthal::UITextOutlineInput* field : {form->titleInput.Get(), form->descriptionInput.Get()}) {
    ASSERT_NE(field, nullptr);
    // The field is cleaned when it loses focus, so the text has to be set between gaining and
    // losing it. The four-letter word becomes four stars and the rest stays as typed.
    field->SetFocus(true);
    field->SetText("what a shit day");
    field->SetFocus(false);
    EXPECT_EQ(field->Text(), "what a **** day");
  }
}

TEST_F(SendMessagePopup, AnInvitationRunsItsSuccessActionAlsoWhenOnlyCached) {
  GiveClan();
  SendMessagePopupController* form = Open("player-8", true);
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(Shown(form->textMessageContainer));
  EXPECT_TRUE(Shown(form->invitationMessageContainer));
  form->sendButton->OnClick.Raise();
  EXPECT_NE(Cache().find("clan-7"), std::string::npos) << "kept offline: " << Cache();
  // Counted right after the click: the action neither waits for a connection nor runs twice.
  EXPECT_EQ(successes, 1);
}

TEST_F(SendMessagePopup, AnInvitationWithoutAClanHidesBothLooksAndSendsNothing) {
  // GiveClan is not called here, so there is no clan to invite to; the popup still opens, but its
  // Send button has no effect.
  SendMessagePopupController* form = Open("player-8", true);
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(Shown(form->textMessageContainer));
  EXPECT_FALSE(Shown(form->invitationMessageContainer));
  form->sendButton->OnClick.Raise();
  EXPECT_EQ(Cache(), "");
  EXPECT_EQ(successes, 0);
}

TEST_F(SendMessagePopup, SendDuringTheEntranceDoesNothing) {
  // Open is not used, since it would wait until the entrance is over, and the click has to fall
  // within it.
  popups->ShowSendMessagePopup("player-4", false, {}, {}, success);
  SendMessagePopupController* form = nullptr;
  ASSERT_TRUE(host.RunUntil(
      [&] {
        form = Front() ? Front()->GetComponent<SendMessagePopupController>() : nullptr;
        return form && form->tweensController->isTweening;
      },
      100));
  // Makes sure that the entrance is still running at the click; otherwise the empty cache below
  // would prove nothing.
  ASSERT_TRUE(back->isLocked()) << "the entrance holds the back key";
  form->sendButton->OnClick.Raise();
  EXPECT_EQ(Cache(), "");
}

}  // namespace
}  // namespace PopupTests
