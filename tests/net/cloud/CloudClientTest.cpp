#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/RunWide.h"
#include "net/cloud/CloudClient.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {
namespace {

using TarvoskCloud::Client;

class CloudClientTest : public ::testing::Test {
 protected:
  void TearDown() override { Engine::RunWideState::Reset(); }
};

TEST_F(CloudClientTest, InitRefusesAnEmptyIdKeepsTheSameIdAndRestartsForAnother) {
  LogCapture log;
  Client::Init("");
  EXPECT_EQ(Client::PlayerId(), "");
  EXPECT_TRUE(log.Contains("player id is empty"));

  Client::Init("p1");
  EXPECT_EQ(Client::PlayerId(), "p1");
  EXPECT_EQ(Client::Restarts(), 0);
  Client::Init("p1");
  EXPECT_EQ(Client::Restarts(), 0) << "the id it runs for changes nothing";
  Client::Init("p2");
  EXPECT_EQ(Client::PlayerId(), "p2");
  EXPECT_EQ(Client::Restarts(), 1) << "the running client ends first";
  Client::Init("");
  EXPECT_EQ(Client::PlayerId(), "p2");
}

TEST_F(CloudClientTest, AMessageWithoutAJoinedChannelGoesNowhereAndReportsNothing) {
  int received = 0;
  Client::FirebaseMessageReceived += Engine::Delegate<void(const std::string&)>([&](const std::string&) { ++received; });
  Client::Init("p1");
  Client::SendFirebaseMessage("p2", {{"type", "gift"}});
  EXPECT_EQ(received, 0);
  EXPECT_FALSE(Client::connectedToServer);
}

}  // namespace
}  // namespace Quenthal::Testing
