// The program as the relay alone: `quenthal --relay-server 0` names the
// port it took, two room kits meet in a room there, and it logs who came.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <thread>

#include "net/realtime/kit/RelayRoomKit.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace Orvandel::Networking::Kit;

// A file that can't be opened yet reads as an empty string, so polling may begin before the child
// has created its log.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class JoinWatch final : public IRoomKitCallbacks {
 public:
  bool ready = false, joined = false;
  int others = 0;
  void OnConnectedToMaster() override { ready = true; }
  void OnJoinedRoom() override { joined = true; }
  void OnPlayerEnteredRoom(const KitPlayer&) override { ++others; }
};

TEST(RelayProgram, TheRelayAloneNamesItsPortAndTwoKitsMeetThere) {
  Quenthal::Testing::TempFolder folder;
  const std::filesystem::path logPath = folder.Path() / "relay.log";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Both streams share this one open file and its offset, so neither overwrites the other's
    // lines.
    const int out = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    execl(QUENTHAL_EXECUTABLE, QUENTHAL_EXECUTABLE, "--relay-server", "0", static_cast<char*>(nullptr));
    // Reached only when execl fails; _exit skips the exit handlers and stdio buffers copied from
    // the test process, and 127 fails the status check at the end.
    _exit(127);
  }
  const std::regex listening("Relay: listening on 127\\.0\\.0\\.1:([0-9]+)");
  std::smatch port;
  std::string output;
  // The condition runs once more after the loop, so it must stay true once met.
  const auto until = [](auto done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done();
  };
  const bool named = until([&] {
    // The match in port points into output, which therefore lives outside the lambda and stays
    // unchanged until the port is parsed.
    output = ReadAll(logPath);
    return std::regex_search(output, port, listening);
  });
  // A plain if, not an ASSERT, so that the child is still stopped and reaped when no port was
  // named.
  if (named) {
    const RelayAddress address{"127.0.0.1", static_cast<uint16_t>(std::stoi(port[1].str()))};
    RelayRoomKit first(address), second(address);
    JoinWatch a, b;
    first.SetCallbacks(&a);
    second.SetCallbacks(&b);
    // The first kit asks for the room before the second connects; the actor numbers 1 and 2 rest
    // on this order.
    for (auto [kit, watch] : {std::pair{&first, &a}, std::pair{&second, &b}}) {
      kit->Connect("Zuli Vant 2,1.0,1.0", Orvandel::Networking::Region::none);
      EXPECT_TRUE(until([&, kit = kit, watch = watch] {
        kit->Service();
        return watch->ready;
      }));
      kit->JoinOrCreateRoom("duel", {}, {});
    }
    EXPECT_TRUE(until([&] {
      first.Service();
      second.Service();
      return a.joined && b.joined && a.others == 1;
    }));
    EXPECT_EQ(first.LocalActor(), 1);
    EXPECT_EQ(second.LocalActor(), 2);
    EXPECT_TRUE(until([&] { return ReadAll(logPath).find("Relay: room duel: actor 2 joined") != std::string::npos; }));
    // The watches are declared after the kits and so destroyed before them; detaching leaves no
    // kit with a dangling pointer.
    first.SetCallbacks(nullptr);
    second.SetCallbacks(nullptr);
  }
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(named) << output;
  // Death by the signal itself would make WIFEXITED false: the relay has to catch SIGTERM and
  // return 0.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadAll(logPath);
}

}  // namespace
