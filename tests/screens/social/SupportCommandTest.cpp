// The support commands on a cloud save whose saves the test answers: what
// "fix save" and "fix" write and when they save, and how often the
// automatic check runs the harmless ones while the service has not yet
// confirmed a removal.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "core/Core.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "net/cloud/CloudClient.h"
#include "net/cloud/mailbox/MailboxModule.h"
#include "net/server/MultiplayerState.h"
#include "screens/social/MailboxManager.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/CloudUsers.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {

using Mailbox = Zuli2Social::MailboxManager;
using Result = Mailbox::CommandResult;

// Builds a mail as the system user would send it. The command goes through CMDMessage and its JSON
// form, so the mailbox has to parse it back. The timestamp matters beyond the date: the tests
// below read these same strings back from the record of commands already run.
TarvoskCloud::Mailbox::Message CommandMail(const std::string& timestamp, const std::string& command,
                                           const std::string& value) {
  TarvoskCloud::Mailbox::Message mail;
  mail.user.id = "system";
  mail.type = "cmd";
  mail.timestamp = timestamp;
  mail.data = Zuli2Social::CMDMessage("t", "x", command, value, 1).ToJObject();
  return mail;
}

// Counts the lines of one type whose message begins with the prefix. rfind with position 0 can
// match only at the very start, so a prefix found later in a message does not count.
size_t Starting(const LogCapture& log, Engine::LogType type, const std::string& prefix) {
  return static_cast<size_t>(std::count_if(log.Lines().begin(), log.Lines().end(), [&](const auto& line) {
    return line.type == type && line.message.rfind(prefix, 0) == 0;
  }));
}

// Puts a mailbox module and a running core on top of the cloud save fixture. Tests either call
// ExecuteCommand directly or put mails in place with Hold and let CheckExecuteCommand pick them.
class SupportCommands : public CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    // The module is made before the core starts, so that the service lookup after the start can
    // find it.
    mailboxModule.emplace();
    StartCore();
    module = Orvandel::Core::GetService<TarvoskCloud::Mailbox::MailboxModule>();
    ASSERT_NE(module, nullptr);
    Engine::GameObject::Create("Scenes")->AddComponent<VARNScenesManager>()->currentSceneName = "Main_Scene";
    // An empty record at the start keeps a timestamp left from elsewhere from marking a mail as
    // already run.
    Save().SetString(Mailbox::CommandsRunKey, "");
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // The saves asked so far, each answered.
  size_t Saves() {
    while (!data->pending.empty()) data->Complete(true);
    // This total only grows, so tests compare two readings. The loop above runs until nothing is
    // pending, which also covers a save that is requested while another is being answered.
    return data->saveRequests.size();
  }
  // The mailbox connected for the player and holding these mails.
  void Hold(std::vector<TarvoskCloud::Mailbox::Message> mails) {
    OPLUX::MultiplayerState::isInitialized = true;
    Mailbox::Init();
    TarvoskCloud::Client::Connected.Raise();
    // Replaces the whole mailbox content directly, so no fetch is needed and mails of an earlier
    // Hold are gone.
    module->mailbox = TarvoskCloud::Mailbox::MailboxData{{}, std::move(mails)};
  }

  void TearDown() override {
    // The base is torn down while the module still exists; the raw module pointer must not be used
    // after the reset that follows.
    CloudSaveFixture::TearDown();
    mailboxModule.reset();
  }

  // Optional so that SetUp and TearDown decide when the module lives, rather than the fixture's
  // construction and destruction.
  std::optional<TestSupport::CoreMailboxModule> mailboxModule;
  TarvoskCloud::Mailbox::MailboxModule* module = nullptr;
};

TEST_F(SupportCommands, FixSaveWritesTheTypedValueUnderItsKeyAndSavesUnlessTheValueIsUnreadable) {
  struct Case {
    const char* command;
    const char* value;
    Result result;
    bool saves;
  };
  const Case cases[] = {
      {"Fix Save", "Int Cloud;MyKey;7", Result::Run, true},
      {"fix save", "int;k;abc", Result::Unreadable, false},
      {"fix save", "bool;k;maybe", Result::Unreadable, false},
      {"fix save", "int;k", Result::Unreadable, false},
      {"fix save", "nosuch;k;1", Result::Run, true},
      {"FIX SAVE", "FLOAT;f;2,5", Result::Run, true},
      {"fix save", "long;l;9000000000", Result::Run, true},
      {"fix save", "o int cloud;o;4", Result::Run, true},
      {"fix save", "string cloud;s;text", Result::Run, true},
      {"fix save", "bool cloud;b;TRUE", Result::Run, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.value);
    // Set before the first reading of Saves, so a save this line might cause is not counted for
    // the command.
    Save().SetInt("k", 1);
    const size_t before = Saves();
    EXPECT_EQ(Mailbox::ExecuteCommand({"", "", c.command, c.value, 0}), c.result);
    EXPECT_EQ(Saves() - before, c.saves ? 1u : 0u);
    EXPECT_EQ(Save().GetInt("k", 0), 1) << "nothing written under the key of a value that does not read";
  }
  EXPECT_EQ(Save().GetInt("MyKey", 0), 7);
  EXPECT_EQ(Save().GetIntFromCore("MyKey", 0), 7);
  // "2,5" reads as 2.5: a comma serves as the decimal separator, and FLOAT in capitals is still
  // the float type.
  EXPECT_FLOAT_EQ(Save().GetFloat("f", 0), 2.5f);
  // The value is beyond the range of 32 bits, so it survives only if it stays a long all the way.
  EXPECT_EQ(Save().GetLong("l", 0), 9000000000);
  EXPECT_EQ(Save().GetIntFromCoreOP("o", 0), 4);
  EXPECT_EQ(Save().GetStringFromCore("s", ""), "text");
  EXPECT_TRUE(Save().GetBoolFromCore("b", false));
}

// The rows build on each other: vip and kemo are the flags' state after the row, carried over from
// those before. "vradiska;true" runs and saves but sets neither flag, "Vradiska;TRUE" sets the
// first, and "Vradiska;yes" does not read and leaves it true. Reordering rows changes what they
// must expect.
TEST_F(SupportCommands, FixSetsOnlyItsTwoFlagsNamedInTheirExactCaseAndSavesWhenItReads) {
  struct Case {
    const char* value;
    bool vip, kemo;
    Result result;
  };
  const Case cases[] = {
      {"vradiska;true", false, false, Result::Run}, {"Vradiska;TRUE", true, false, Result::Run},
      {"Kemo;true", true, true, Result::Run},       {"Vradiska;yes", true, true, Result::Unreadable},
      {"Vradiska", true, true, Result::Unreadable}, {"Kemo;False", true, false, Result::Run},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const size_t before = Saves();
    EXPECT_EQ(Mailbox::ExecuteCommand({"", "", "fix", c.value, 1}), c.result);
    EXPECT_EQ(Saves() - before, c.result == Result::Run ? 1u : 0u) << "saved also for another name";
    EXPECT_EQ(Save().GetBoolFromCore(Mailbox::VipBonusFlag, false), c.vip);
    EXPECT_EQ(Save().GetBoolFromCore(Mailbox::RestoredPurchasesFlag, false), c.kemo);
  }
}

TEST_F(SupportCommands, TwoNewDayMailsRunOnePerCheckAndNeitherTwiceBeforeTheRemovalIsConfirmed) {
  LogCapture log;
  Hold({CommandMail("1700000000001", "new day", ""), CommandMail("1700000000002", "New Day", "")});
  for (size_t check = 1; check <= 4; ++check) {
    SCOPED_TRACE(check);
    // Cleared before each check, so a 1 afterwards can only come from a command run in that check.
    // Checks 1 and 2 run one mail each; 3 and 4 find both in the record and leave 0.
    SharedManager::SetNewDayFlag(0);
    Mailbox::CheckExecuteCommand();
    EXPECT_EQ(log.Count(Engine::LogType::Info, "Mailbox: command new day run"), std::min<size_t>(check, 2));
    EXPECT_EQ(SharedManager::NewDayFlag(), check <= 2 ? 1 : 0);
  }
  EXPECT_EQ(Save().GetString(Mailbox::CommandsRunKey, ""), "1700000000001;1700000000002");
  // Confirmed gone, a mail is forgotten by the record as well.
  module->mailbox->messages.erase(module->mailbox->messages.begin());
  // The second mail is still held, so its entry must stay, or the command would run again.
  Mailbox::CheckExecuteCommand();
  EXPECT_EQ(Save().GetString(Mailbox::CommandsRunKey, ""), "1700000000002");
}

TEST_F(SupportCommands, AnUnreadableCommandIsConsumedWithOneWarningAndTheCheckGoesOn) {
  struct Case {
    const char* command;
    const char* value;
  };
  const Case cases[] = {{"fix", "Vradiska;maybe"}, {"change realm", "abc"}};
  int realmsAsked = 0;
  // Takes the place of the realm selection and only counts calls, so the test can prove that "abc"
  // was turned down before reaching it.
  NeighbourEntry<void(const std::string&, bool, std::function<void()>, std::function<void()>)> realm{
      SharedManagerNeighbours::SelectRealm,
      [&](const std::string&, bool, std::function<void()>, std::function<void()>) { ++realmsAsked; }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Both rows use the timestamps 41 and 42, so without this the second row's mails would pass
    // for already run.
    Save().SetString(Mailbox::CommandsRunKey, "");
    const std::string refused = std::string("Mailbox: command ") + c.command + " refused: ";
    LogCapture log;
    int refreshed = 0;
    const Engine::Delegate<void()> count([&] { ++refreshed; });
    Mailbox::MailboxRefreshed += count;
    Hold({CommandMail("41", c.command, c.value), CommandMail("42", "new day", "")});
    // Read after Hold, so saves made while connecting are not blamed on the commands.
    const size_t saves = Saves();
    Mailbox::CheckExecuteCommand();
    EXPECT_EQ(Starting(log, Engine::LogType::Warning, refused), 1u);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u) << "one warning";
    EXPECT_EQ(log.Count(Engine::LogType::Info, "Mailbox: command new day run"), 1u) << "the check went on";
    EXPECT_EQ(Save().GetString(Mailbox::CommandsRunKey, ""), "41;42") << "both consumed";
    EXPECT_EQ(Saves(), saves) << "the unreadable command saved nothing";
    // One refresh for each mail consumed, both within a single check: a refused command does not
    // use up the check's turn.
    EXPECT_EQ(refreshed, 2);
    Mailbox::CheckExecuteCommand();
    EXPECT_EQ(Starting(log, Engine::LogType::Warning, refused), 1u) << "not again";
    // The delegate refers to this iteration's counter, so it has to be removed before the counter
    // goes out of scope.
    Mailbox::MailboxRefreshed -= count;
  }
  EXPECT_EQ(realmsAsked, 0) << "an unreadable realm never reaches the server";
}

}  // namespace
}  // namespace Quenthal::Testing
