#pragma once
// What the clans' server tests share: the league screens' fixture (the
// shipped core, a set clock, the client on the loopback server) with the
// clan endpoints declared, a registered player with a session, the game
// state set up, and game time that lets replies in as it passes; the
// screens' buttons, back key and labels as a player meets them, and remote
// parameters a test may take from its own table.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "config/PM_RemoteParameters.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/BackdropPrefabs.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "net/server/api/Configuration.h"
#include "screens/clans/ClanManager.h"
#include "state/SharedManager.h"
#include "tests/screens/league/LeagueServerFixture.h"

namespace Quenthal::ClanTests {

using Fake = TestSupport::GameServerFake;

class ClanServerFixture : public LeagueTests::LeagueServerFixture {
 protected:
  void SetUp() override {
    Engine::RunWideState::Reset();
    PopupFixture::SetUp();
    RegisterBackdropTemplates();
    StartWith("GetClanInfo");
    for (const char* endpoint : {"GetClans", "UpdateClan", "JoinClan", "SetCharacterBattleground",
                                 "ReportFightResult", "GetClanBattleground", "ReportBossFightResult",
                                 "ReportBossFightResultV2", "GetPlayerProfile"})
      ASSERT_TRUE(fake->DeclareAnyValuesFromTable(endpoint)) << endpoint;
    OPLUX::Configuration::SetSessionId(fake->IssueSession());
    fake->IssuePlayerId("P-5");
    OPLUX::Configuration::SetPlayerId("P-5");
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    ASSERT_TRUE(host.RunUntil([] { return SharedManager::IsSetupComplete; }, 400));
  }
  void TearDown() override {
    PMBindings::PM_RemoteParameters::SetSource({});
    Engine::Device::SetCurrentCultureName(std::nullopt);
    LeagueServerFixture::TearDown();
  }
  // From here on remote parameters are read from `remote`; a key it lacks reads empty.
  void UseRemoteTable() {
    PMBindings::PM_RemoteParameters::SetSource([this](const std::string& key) {
      auto found = remote.find(key);
      return found == remote.end() ? std::string() : found->second;
    });
  }
  // A tap on the button, and time for what it opens.
  void Press(const Engine::Handle<Engine::UIItem>& button) {
    ASSERT_TRUE(button);
    button->SimulateClick();
    StepSeconds(0.6);
  }
  // The back key, and time for the screen to go and its answers to come.
  void Close() {
    PressBack();
    StepSeconds(1);
    Settle();
  }
  // What the label draws.
  static std::string Text(const Engine::Handle<Orvandel::Localization::TextMeshOutline>& label) {
    const Engine::TextMesh* mesh = label ? label->TextMesh() : nullptr;
    return mesh ? mesh->Text() : std::string();
  }
  // Frames of game time, in tenths, letting the replies in.
  void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.1) {
      host.StepSeconds(0.1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Settle();
  }
  // A moment of real time with the clock still, so replies on their way get in.
  void Settle() { TestSupport::SettleNet(host); }
  // Frames with the clock still until the predicate holds: only Pass moves
  // game time, so no timer runs while a reply is awaited.
  bool WaitNet(const std::function<bool()>& until) {
    const float frameTime = host.FrameTime();
    host.SetFrameTime(0);
    const bool met = TestSupport::RunUntilNet(host, until);
    host.SetFrameTime(frameTime);
    return met;
  }
  // How many requests (not attempts: a request's re-sends carry its "r") went to the endpoint.
  size_t Requests(const std::string& endpoint) const {
    std::set<std::string> ids;
    for (const Fake::Exchange& exchange : fake->Exchanges(endpoint)) ids.insert(exchange.r);
    return ids.size();
  }
  // The request in flight, the only one queued, ends as the transport ends
  // one past its time limit (the server's replies are held, so none comes
  // first), without the real seconds of that limit; then the queue moves on.
  void TimeOutTheRequestInFlight() {
    OPLUX::Client* client = OPLUX::Client::Instance();
    ASSERT_NE(client, nullptr);
    ASSERT_EQ(client->requestQueue.Count(), 1);
    auto head = std::dynamic_pointer_cast<OPLUX::OPLUXRequest>(client->requestQueue.Requests().front());
    ASSERT_NE(head, nullptr);
    head->Fail(OPLUX::ErrorType::Timeout, "time limit for the request reached!");
    client->requestQueue.CancelAll();
  }
  size_t Posts(const std::string& endpoint) const { return fake->ExchangeCount(endpoint); }
  Fake::Exchange Last(const std::string& endpoint) const { return fake->Exchanges(endpoint).back(); }
  ClanManager* MakeClanManager() {
    // The run's clan manager, its start-up asks kept quiet by an initialised client.
    OPLUX::MultiplayerState::isInitialized = true;
    auto* clans = Engine::GameObject::Create("Clans")->AddComponent<ClanManager>();
    OPLUX::MultiplayerState::isInitialized = false;
    return clans;
  }

  SharedManager* shared = nullptr;
  std::map<std::string, std::string> remote;
};

}  // namespace Quenthal::ClanTests
