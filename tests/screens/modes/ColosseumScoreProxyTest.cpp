// A colosseum score while the cloud's proxy channel is joined: the proxy
// takes it, and the game server is not needed for it.

#include <gtest/gtest.h>

#include "core/Core.h"
#include "net/cloud/CloudModuleTypes.h"
#include "net/cloud/proxy/ProxyModule.h"
#include "net/server/Client.h"
#include "screens/modes/CompetitiveGameplayManager.h"
#include "tests/net/cloud/CloudClientFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {

// The core with the cloud's modules, as the game boots it.
class ColosseumScoreProxy : public CloudClientFixture {
 protected:
  void RegisterServiceTypes() override { TarvoskCloud::RegisterCloudModuleTypes(); }
};

TEST_F(ColosseumScoreProxy, AJoinedProxyTakesTheScoreUnderColosseumWithoutTheGameServer) {
  auto* proxy = Orvandel::Core::GetService<TarvoskCloud::Proxy::ProxyModule>();
  ASSERT_NE(proxy, nullptr) << "the shipped core runs the proxy";
  ASSERT_EQ(OPLUX::Client::Instance(), nullptr) << "no game server client";
  ASSERT_TRUE(Connect("p7"));
  ASSERT_TRUE(WaitNet([&] { return proxy->channel && proxy->channel->IsJoined(); }));

  LogCapture log;
  CompetitiveGameplayManager::WIN = 7;
  CompetitiveGameplayManager::HandleReportScore();
  ASSERT_TRUE(WaitNet([&] { return server->Count("report_score") == 1; }));
  Settle();
  ASSERT_EQ(server->Count("report_score"), 1u);
  const Engine::JsonValue report = server->Frames("report_score")[0].payload;
  EXPECT_EQ(report["score"].NumberText(), "7");
  EXPECT_EQ(report["category"].AsString(), "colosseum");
  EXPECT_TRUE(log.Contains("Colosseum: score 7 reported"));
  EXPECT_FALSE(log.Contains("Game server: offline"));
}

}  // namespace
}  // namespace Quenthal::Testing
