#include "game/RealtimeRelay.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "engine/core/Debug.h"
#include "net/realtime/PhotonConnection.h"
#include "net/realtime/RealtimeKitClient.h"
#include "net/realtime/kit/RelayRoomKit.h"
#include "net/realtime/relay/RelayServer.h"

namespace Quenthal {

namespace {

std::atomic<bool> relayStopRequested{false};

void OnRelayStop(int) { relayStopRequested = true; }

class WallPacedFrameClock final : public Engine::IClock {
 public:
  double Now() const override { return now_; }
  void WaitFor(double seconds) override {
    now_ += seconds;
    std::this_thread::sleep_until(start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(now_)));
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  double now_ = 0;
};

}  // namespace

int RunRelayServer(uint16_t port) {
  Orvandel::Networking::Relay::RelayServer relay([](const std::string& line) {
    // Written whole under the log's lock, from the relay's network thread,
    // and flushed: whoever watches the relay reads each line as it happens.
    Engine::Debug::Log(line);
    Engine::Debug::Flush();
  });
  // Before the listening line: whoever reads it may stop the relay at once.
  relayStopRequested = false;
  std::signal(SIGINT, OnRelayStop);
  std::signal(SIGTERM, OnRelayStop);
  std::string error;
  if (!relay.Start(port, error)) {
    std::cerr << "quenthal: --relay-server: cannot listen on 127.0.0.1:" << port << ": " << error << "\n";
    return 1;
  }
  while (!relayStopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  relay.Stop();
  Engine::Debug::Log("Relay: stopped");
  return 0;
}

bool ChooseRelayAddress(const std::string& option, std::optional<std::string>& address) {
  std::string text = option;
  if (text.empty())
    if (const char* env = std::getenv("QUENTHAL_REALTIME_RELAY")) text = env;
  if (text.empty()) return true;
  if (!Orvandel::Networking::Kit::RelayAddress::Parse(text)) return false;
  address = text;
  return true;
}

void UseRelay(const std::string& address) {
  const auto parsed = Orvandel::Networking::Kit::RelayAddress::Parse(address);
  if (!parsed) return;
  Orvandel::Networking::PhotonCore::PhotonConnection::kitFactory = [relay = *parsed] {
    return std::make_unique<Orvandel::Networking::Kit::RelayRoomKit>(relay);
  };
  // Matchmaking may now ask the relay for its regions and ping them.
  RealtimeKitClient::peerExists = true;
}

std::unique_ptr<Engine::IClock> MakeWallPacedFrameClock() { return std::make_unique<WallPacedFrameClock>(); }

}  // namespace Quenthal
