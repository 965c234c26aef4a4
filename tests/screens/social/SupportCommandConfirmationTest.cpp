// The mail view's command button on a support command that deletes or
// overwrites data: it asks the player first, and only a yes runs it, once.

#include <gtest/gtest.h>

#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/testing/ScopedDeveloperBuild.h"
#include "screens/social/MailboxManager.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"

namespace PopupTests {
namespace {

using Mailbox = Zuli2Social::MailboxManager;

// A command mail from the service itself, the one sender whose commands are run. The timestamp is
// the same for every mail made here, and it is also what the record of mails already run stores,
// so within one test two such mails count as the same one.
TarvoskCloud::Mailbox::Message CommandMail(const std::string& command, int autoConsumable,
                                           const std::string& value = "") {
  TarvoskCloud::Mailbox::Message mail;
  mail.user.id = "system";
  mail.type = "cmd";
  mail.timestamp = "1700000000021";
  mail.data = Zuli2Social::CMDMessage("t", "x", command, value, autoConsumable).ToJObject();
  return mail;
}

class SupportCommandConfirmation : public PopupFixture {
 protected:
  // The record of mails run lives in the process's store: cleared even after
  // a failed assertion.
  void TearDown() override {
    Save().SetString(Mailbox::CommandsRunKey, "");
    PopupFixture::TearDown();
  }
  Quenthal::VARNSaveLoadManager& Save() { return Quenthal::VARNSaveLoadManager::Instance(); }
};

TEST_F(SupportCommandConfirmation, DeleteLocalDataRunsOnlyAfterAYes) {
  // A marker in the save: it is gone once the command has run and stays in place as long as it has
  // not.
  Save().SetString("keep", "me");
  const auto mail = CommandMail("delete local data", 1);
  int hidden = 0;
  const auto hide = [&] { ++hidden; };

  Mailbox::RunCommandFromMailView(mail, hide);
  Settle();
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->Type, EnumPopup::Confirmation);
  EXPECT_EQ(Save().GetString("keep", ""), "me") << "asked first";
  Click(Front(), 0);  // no
  Settle();
  StepSeconds(0.5);
  EXPECT_EQ(Save().GetString("keep", ""), "me") << "a no runs nothing";
  EXPECT_EQ(hidden, 0);

  // The same mail once more. That it asks again shows that a no does not enter it in the record.
  Mailbox::RunCommandFromMailView(mail, hide);
  Settle();
  Click(Front(), 1);  // yes
  Settle();
  StepSeconds(0.5);
  EXPECT_EQ(Save().GetString("keep", ""), "") << "a yes runs it";
  EXPECT_EQ(hidden, 1);

  // The marker is written again because the yes has just deleted it. A third run of the mail would
  // delete it once more, and would first bring up the question.
  Save().SetString("keep", "again");
  Mailbox::RunCommandFromMailView(mail, hide);
  Settle();
  EXPECT_EQ(Front(), nullptr) << "a mail runs once";
  EXPECT_EQ(Save().GetString("keep", ""), "again");
}

TEST_F(SupportCommandConfirmation, DebugInADeveloperBuildOpensTheDebugMenuAndLeavesTheMail) {
  // Has to live until the end of the test, as the command is looked at while it runs.
  Engine::ScopedDeveloperBuild developer(true);
  int hidden = 0;
  Mailbox::RunCommandFromMailView(CommandMail("debug", 0), [&] { ++hidden; });
  Settle();
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->Type, EnumPopup::Debug);
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(Save().GetString(Mailbox::CommandsRunKey, ""), "") << "the mail stays";
}

TEST_F(SupportCommandConfirmation, AnUnreadableFixSaveIsConsumedAfterTheYesAndWritesNothing) {
  Save().SetInt("k", 1);
  int hidden = 0;
  // The value names a type, a key and a number, and "abc" is not a number. So k keeps its 1, but
  // the mail is hidden and recorded all the same and will not ask again.
  Mailbox::RunCommandFromMailView(CommandMail("fix save", 0, "int;k;abc"), [&] { ++hidden; });
  Settle();
  ASSERT_NE(Front(), nullptr);
  Click(Front(), 1);  // yes
  Settle();
  StepSeconds(0.5);
  EXPECT_EQ(Save().GetInt("k", 0), 1);
  EXPECT_EQ(hidden, 1) << "consumed";
  EXPECT_EQ(Save().GetString(Mailbox::CommandsRunKey, ""), "1700000000021");
}

TEST_F(SupportCommandConfirmation, AHarmlessCommandRunsAtOnceAndACommandFromAPlayerNever) {
  auto fromPlayer = CommandMail("new day", 0);
  fromPlayer.user.id = "p9";
  int hidden = 0;
  // Set to 0 so that the 1 at the end can only come from the command.
  Quenthal::SharedManager::SetNewDayFlag(0);
  // The player's mail goes first and has the same timestamp as the service's mail after it. Had
  // the refusal been recorded, the second mail would not run.
  Mailbox::RunCommandFromMailView(fromPlayer, [&] { ++hidden; });
  Settle();
  EXPECT_EQ(Quenthal::SharedManager::NewDayFlag(), 0) << "nothing ran";
  EXPECT_EQ(hidden, 0);
  Mailbox::RunCommandFromMailView(CommandMail("new day", 0), [&] { ++hidden; });
  Settle();
  EXPECT_EQ(Front(), nullptr) << "nothing to confirm";
  EXPECT_EQ(Quenthal::SharedManager::NewDayFlag(), 1);
  EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace PopupTests
