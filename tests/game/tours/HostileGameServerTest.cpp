// A game server that answers every request with a 50 MB body: each reply
// fails at its transfer, and the player still reaches the hub and plays on
// offline, headless through the game's own program.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "net/server/Client.h"
#include "tests/game/tours/HubTour.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using Quenthal::Testing::GameProgramRun;
using Quenthal::Testing::HubTourStart;
using Quenthal::Testing::LinesInOrder;
using Quenthal::Testing::RunGameProgram;

// Points the program started under it at a server, as a developer does.
class ServerOverride {
 public:
  explicit ServerOverride(const std::string& address) {
    if (const char* given = std::getenv(OPLUX::Client::ServerOverrideVariable)) before_ = given;
    ::setenv(OPLUX::Client::ServerOverrideVariable, address.c_str(), 1);
  }
  ~ServerOverride() {
    if (before_) ::setenv(OPLUX::Client::ServerOverrideVariable, before_->c_str(), 1);
    else ::unsetenv(OPLUX::Client::ServerOverrideVariable);
  }
  ServerOverride(const ServerOverride&) = delete;
  ServerOverride& operator=(const ServerOverride&) = delete;

 private:
  std::optional<std::string> before_;
};

TEST(HostileGameServer, FiftyMegabyteRepliesFailAndTheHubIsReachedOffline) {
  TestSupport::LoopbackHttpServer server;
  const std::string huge = R"({"Ss":true,"Data":{"sessid":")" + std::string(50u << 20, 's') + R"("}})";
  server.SetFallback([&](const TestSupport::ReceivedRequest&) {
    return TestSupport::ScriptedReply::Text(200, huge, "application/json");
  });
  server.Start();
  const ServerOverride pointed(server.BaseUrl() + "/");
  const GameProgramRun run = RunGameProgram(HubTourStart("hub-arrival.txt", 600));
  EXPECT_EQ(run.status, 0) << run.output.substr(0, 20000);
  EXPECT_GT(server.RequestCount(), 0u);
  EXPECT_NE(run.output.find("longer than 1048576 bytes"), std::string::npos) << run.output.substr(0, 20000);
  EXPECT_TRUE(LinesInOrder(run.output, {"Hub pass:", "quit cleanly"})) << run.output.substr(0, 20000);
  EXPECT_EQ(run.output.find("sssssssss"), std::string::npos) << "no reply's id was kept or logged";
}

}  // namespace
