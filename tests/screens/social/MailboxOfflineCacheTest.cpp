// Reward mails held back while no mailbox is connected: each joins the
// device's offline cache, none replaces another, a restart keeps them, and a
// connecting mailbox sends them all and empties the cache.

#include <gtest/gtest.h>

#include <string>

#include "app/save/VARNSaveLoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/testing/TestHost.h"
#include "screens/social/MailboxManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;

// Follows two rewards through the whole path: held back in memory and written to the save, read
// again by a second mailbox, then sent when mails are set. The two mailbox objects share only the
// saved string, so whatever the second one holds must have come from there.
TEST(MailboxOfflineCache, HeldBackMailsAllJoinTheCacheOutliveARestartAndGoOnceConnected) {
  Engine::TestHost host;
  Testing::ShippedCoreHost core{host};
  ASSERT_TRUE(core.Started());
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  auto* mailbox = Engine::GameObject::Create("Mailbox")->AddComponent<MailboxManager>();
  EXPECT_TRUE(mailbox->SendRewardMessage("Missed", "Body", {{"Gold", 3000}}, "world_boss_dmg"));
  EXPECT_TRUE(mailbox->SendRewardMessage("Missed", "Body", {{"resource_WorldBoss2", 3}}, "world_boss_dmg"));
  const std::string cached = save.GetString(MailboxManager::OfflineCacheKey, "");
  EXPECT_NE(cached.find("\"reward_message\""), std::string::npos) << cached;
  EXPECT_NE(cached.find("Gold"), std::string::npos) << "the first is not overwritten";
  EXPECT_NE(cached.find("resource_WorldBoss2"), std::string::npos);

  // The old mailbox is destroyed and a step is run before the new one is made, so the two do not
  // live side by side.
  Engine::Object::Destroy(mailbox->GetGameObject());
  host.Step();
  auto* restarted = Engine::GameObject::Create("Mailbox")->AddComponent<MailboxManager>();
  // Filled by creating the component alone, and in the order of sending: the Gold mail is entry 0.
  ASSERT_EQ(restarted->heldBackRewardMessages.size(), 2u);
  EXPECT_EQ(restarted->heldBackRewardMessages[1].items.at("resource_WorldBoss2"), 3);
  EXPECT_EQ(restarted->heldBackRewardMessages[0].type, "world_boss_dmg");

  Testing::LogCapture log;
  // An empty mailbox is enough to count as connected and to send what was held back.
  restarted->SetMails(MailboxData{});
  EXPECT_TRUE(log.Contains("Mailbox: reward mail \"Missed\" (world_boss_dmg) sent with Gold 3000"));
  EXPECT_TRUE(log.Contains("sent with resource_WorldBoss2 3"));
  // The fallback differs from the expected value, so this shows that the key is still stored and
  // holds an empty string.
  EXPECT_EQ(save.GetString(MailboxManager::OfflineCacheKey, "<none>"), "");
  EXPECT_TRUE(restarted->heldBackRewardMessages.empty());
}

TEST(MailboxOfflineCache, ASpoiledCacheIsDroppedWithAWarning) {
  Engine::TestHost host;
  Testing::ShippedCoreHost core{host};
  ASSERT_TRUE(core.Started());
  VARNSaveLoadManager::Instance().SetString(MailboxManager::OfflineCacheKey, "{not json");
  // The capture has to start before the component is created, because the cache is read and the
  // warning logged during that call.
  Testing::LogCapture log;
  auto* mailbox = Engine::GameObject::Create("Mailbox")->AddComponent<MailboxManager>();
  EXPECT_TRUE(mailbox->heldBackRewardMessages.empty());
  EXPECT_TRUE(log.Contains("Mailbox: the offline cache holds no list"));
}

}  // namespace
