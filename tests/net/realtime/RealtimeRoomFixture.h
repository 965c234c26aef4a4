#pragma once
// A test host with the in-process room service as the layer's kit: the
// facade's connects reach it, and Device() makes a second connection of
// its own, as another device would be, on the same service.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "game/content/RealtimeTemplates.h"
#include "net/realtime/Networking.h"
#include "net/realtime/PhotonConnection.h"
#include "net/realtime/kit/InProcessRoomService.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {

class RealtimeRoomFixture : public ::testing::Test {
 protected:
  using PhotonConnection = ::Orvandel::Networking::PhotonCore::PhotonConnection;

  RealtimeRoomFixture() {
    Engine::RunWideState::Reset();
    RegisterRealtimeTemplates();
    PhotonConnection::kitFactory = [this] { return service.MakeKit(); };
  }
  ~RealtimeRoomFixture() override {
    if (Networking::connection()) Networking::Disconect("", true);
    host.Step();
    Engine::Templates::Unregister(PhotonConnection::TemplatePath);
    Engine::RunWideState::Reset();
  }

  // Another device's connection to a named room, outside the facade.
  PhotonConnection* Device(const std::string& room) {
    Engine::GameObject* object = Engine::Templates::Instantiate(PhotonConnection::TemplatePath);
    auto* device = object->GetComponent<PhotonConnection>();
    device->Connect("app", "Zuli Vant 2", "1.0", room);
    return device;
  }
  void ConnectToRoom(const std::string& room) {
    Networking::ConnectUsingPhotonToRoom("app", "Zuli Vant 2", room, "1.0");
  }
  // Another device in the room "duel" first (actor 1, the master), then the facade's (actor 2).
  PhotonConnection* OtherAndNewcomer() {
    PhotonConnection* other = Device("duel");
    host.Step(4);
    ConnectToRoom("duel");
    host.Step(4);
    EXPECT_EQ(Networking::myID(), 2);
    return other;
  }
  bool InRoom() { return Networking::connectionState() == ::Orvandel::Networking::ConnectionStatus::InRoom; }

  Engine::TestHost host;
  ::Orvandel::Networking::Kit::InProcessRoomService service;
  LogCapture log;
};

}  // namespace Quenthal::Testing
