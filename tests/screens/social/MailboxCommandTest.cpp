// The mailbox's support command that counts the purchases as restored: it
// writes the cloud flag only for a well-formed fix of that flag.

#include <gtest/gtest.h>

#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/testing/TestHost.h"
#include "screens/social/MailboxManager.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;

// Runs a row of commands against one mailbox and reads the saved flag back after each, so a step
// is judged by the state the earlier steps left behind.
TEST(MailboxCommand, AFixOfTheRestoredPurchasesFlagWritesItAndNothingElseDoes) {
  Engine::TestHost host;
  Testing::ShippedCoreHost core{host};
  ASSERT_TRUE(core.Started());
  auto* mailbox = Engine::GameObject::Create("Mailbox")->AddComponent<MailboxManager>();
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  const auto flag = [&save] { return save.GetBoolFromCore(MailboxManager::RestoredPurchasesFlag, false); };

  // The order matters. The third step leaves the flag true, and the rows after it must not change
  // it: "Kemo;false;x" would turn it false if the extra part were ignored, and "new day" would if
  // the command word were not checked. The first three rows show that case does not matter in the
  // command or in true and false.
  const struct {
    const char* command;
    const char* value;
    bool flagAfter;
  } steps[] = {
      {"fix", "Kemo;true", true},     {"FIX", "Kemo;False", false}, {"Fix", "Kemo;TRUE", true},
      {"fix", "Kemo;yes", true},      {"fix", "Kemo", true},        {"fix", "Kemo;false;x", true},
      {"fix", "Vradiska;false", true}, {"new day", "Kemo;false", true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.command) + " " + step.value);
    mailbox->ExecuteCommand(step.command, step.value);
    EXPECT_EQ(flag(), step.flagAfter);
  }
  Engine::RunWideState::Reset();
}

}  // namespace
