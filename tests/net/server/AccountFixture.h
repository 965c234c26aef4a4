#pragma once
// The client against the loopback game server with the account requests
// declared (their own fields taken as posted, so a test reads what it cares
// about), and the client's events recorded by name in the order raised.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "net/server/Client.h"
#include "net/server/PlayerProfile.h"
#include "tests/net/server/client/ClientFixture.h"

namespace Quenthal::Testing {

class AccountFixture : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    if (HasFatalFailure()) return;
    for (const char* endpoint :
         {"GetGuestId", "SetPlayerData", "MergePlayer", "RegisterDevice", "UnregisterDevice", "SetStatus",
          "CheckReward"})
      ASSERT_TRUE(fake->DeclareAnyValuesFromTable(endpoint)) << endpoint;
    // The facade's subscribers outlive a run; this one goes in TearDown.
    OPLUX::OPLUXHandler::Initialized += facadeInitialized;
  }
  void TearDown() override {
    OPLUX::OPLUXHandler::Initialized -= facadeInitialized;
    if (carrier_) {
      Engine::Object::Destroy(carrier_);
      host.Step();
    }
    ClientFixture::TearDown();
  }

  // Records the client's events (and the static Initialized) by name.
  void Record(Client* client) {
    const auto note = [this](const char* name) {
      return Engine::Delegate<void()>([this, name] { events.push_back(name); });
    };
    client->InitializationProcessStarted += note("started");
    client->SessionStarted += note("session");
    client->ConnectionWithServerEstablished += note("connected");
    client->UserRegistered += note("registered");
    client->PlayerDataSet += Engine::Delegate<void(const std::string&)>(
        [this](const std::string& id) { events.push_back("dataSet " + id); });
    client->NetworkUnreachable += note("unreachable");
    client->ServerUnavailable += note("unavailable");
    client->PlayerBanned += note("banned");
    client->PromotedToClanLeague += Engine::Delegate<void(const OPLUX::PromotedToClanLeagueEventArgs&)>(
        [this](const OPLUX::PromotedToClanLeagueEventArgs& args) {
          events.push_back("clanLeague " + args.category + " " + std::to_string(args.oldLeague.value_or(-1)) + ">" +
                           std::to_string(args.newLeague.value_or(-1)));
        });
    Client::Initialized += note("initialized");
    Client::PromotedToLeague += Engine::Delegate<void(const OPLUX::PromotedToLeagueEventArgs&)>(
        [this](const OPLUX::PromotedToLeagueEventArgs& args) {
          events.push_back("league " + std::to_string(args.oldLeague) + ">" + std::to_string(args.newLeague) +
                           " week " + std::to_string(args.previousLeagueWeek));
        });
  }

  // A client made by hand, so that its first events are heard too; it goes
  // in TearDown.
  Client* StartRecorded() {
    carrier_ = Engine::GameObject::Create("OPLUX");
    Client* client = carrier_->AddComponent<Client>();
    Record(client);
    client->Init();
    return client;
  }

  // A player the server knows as `id`, its player data set.
  Client* StartRegistered(const std::string& id = "g_500") {
    OPLUX::PlayerProfile::SetPlayerId(id);
    OPLUX::PlayerProfile::SetMyNickname("Ottilie");
    OPLUX::PlayerProfile::SetGeneratedName("Ottilie");
    fake->IssuePlayerId(id);
    ScriptApplicationInfo();
    Client* client = Start();
    EXPECT_NE(client, nullptr);
    if (!client) return nullptr;
    Record(client);
    EXPECT_TRUE(WaitNet([&] { return client->playerDataSet && client->requestQueue.IsEmpty(); }));
    events.clear();
    return client;
  }

  // An application-information reply whose periods end far from now.
  void ScriptApplicationInfo() {
    fake->Script("GetApplicationInfo", Fake::Reply::Success(R"({"Config":{"EndOfTime":5000}})"));
  }

  size_t Count(const std::string& event) const {
    size_t count = 0;
    for (const std::string& e : events) count += e == event;
    return count;
  }

  std::vector<std::string> events;
  int facadeRaised = 0;
  Engine::Delegate<void()> facadeInitialized{[this] { ++facadeRaised; }};

 private:
  Engine::GameObject* carrier_ = nullptr;
};

}  // namespace Quenthal::Testing
