#pragma once
// The loopback game server of the heroic challenge's tours: it knows the
// shipped game's keys, opens a session, and answers the application info
// with an event league running week 7, event 3 (its bundle "event03"),
// day 1, two hours before its day ends; the endpoints the hub and the event
// ask for answer from their tables of any values.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/GameProgram.h"
#include "tests/support/GameServerFake.h"

namespace Quenthal::Testing {

inline std::unique_ptr<TestSupport::GameServerFake> StartEventLeagueServer(int applicationInfoReplies = 4) {
  using Fake = TestSupport::GameServerFake;
  auto game = std::make_unique<Fake>(Fake::Settings{ShippedConfigValue("OPLUX", "localApplicationId"),
                                                    ShippedConfigValue("OPLUX", "localApplicationCode"),
                                                    ShippedConfigValue("OPLUX", "sessionSecret")});
  game->Declare("StartSession", {Fake::FormKind::Session, {}});
  game->Declare("GetApplicationInfo", {Fake::FormKind::Anonymous, {}});
  for (int i = 0; i < applicationInfoReplies; ++i)
    game->Script("GetApplicationInfo",
                 Fake::Reply::Success(R"({"Config":{"EndOfTime":5000},"event_league_config":{"current_event_week":7,)"
                                      R"("current_event_day":1,"current_event":3,"event_category":"event",)"
                                      R"("time_to_change_state":7140}})"));
  for (const char* endpoint : {"GetGuestId", "SetPlayerData", "SetStatus", "CheckReward"})
    if (!game->DeclareAnyValuesFromTable(endpoint)) ADD_FAILURE() << "no table of values for " << endpoint;
  return game;
}

// The game started straight into the event scene on `save` (the modes
// tours' save: its hero's level opens the event bundles), talking to `game`
// and to no cloud service, running `script` from the tours' folder.
inline GameProgramStart EventSceneStart(const TestSupport::GameServerFake& game, const TempFolder& save,
                                        const std::string& script, int frames, bool window) {
  GameProgramStart start{.executable = QUENTHAL_EXECUTABLE,
                         .args = {"--scene", "Event", "--seed", "7", "--frames", std::to_string(frames), "--ui-script",
                                  std::string(QUENTHAL_GOLDEN_DIR) + "/../ui/" + script},
                         .window = window,
                         .startFrom = save.Path()};
  start.environment = {{"QUENTHAL_GAME_SERVER", game.ServerUrl() + "/"}, {"QUENTHAL_CLOUD_SERVER", std::nullopt}};
  return start;
}

}  // namespace Quenthal::Testing
