#pragma once
// The loopback game server a tour's program meets: it knows the shipped
// game's keys, opens a session, answers the application info with a far end
// of time, and answers each endpoint named from its table of any values.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "tests/support/GameProgram.h"
#include "tests/support/GameServerFake.h"

namespace Quenthal::Testing {

inline std::unique_ptr<TestSupport::GameServerFake> StartTourGameServer(std::initializer_list<const char*> endpoints) {
  using Fake = TestSupport::GameServerFake;
  auto game = std::make_unique<Fake>(Fake::Settings{ShippedConfigValue("OPLUX", "localApplicationId"),
                                                    ShippedConfigValue("OPLUX", "localApplicationCode"),
                                                    ShippedConfigValue("OPLUX", "sessionSecret")});
  game->Declare("StartSession", {Fake::FormKind::Session, {}});
  game->Declare("GetApplicationInfo", {Fake::FormKind::Anonymous, {}});
  game->Script("GetApplicationInfo", Fake::Reply::Success(R"({"Config":{"EndOfTime":5000}})"));
  for (const char* endpoint : endpoints)
    if (!game->DeclareAnyValuesFromTable(endpoint)) ADD_FAILURE() << "no table of values for " << endpoint;
  return game;
}

}  // namespace Quenthal::Testing
