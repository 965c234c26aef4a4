#pragma once
// What the fight scene reads in a test host without a network: the remote
// settings at their defaults, and the game's scene manager, which the
// fighters ask whether they stand in a fight (kept across scene loads, as
// the start-up scene's managers are). Made after the test host.

#include "app/scenes/VARNScenesManager.h"
#include "engine/core/GameObject.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal::Testing {

struct FightSceneServices {
  RemoteParametersFake remote;
  FightSceneServices() {
    Engine::GameObject* managers = Engine::GameObject::Create("VARNManagers");
    managers->AddComponent<VARNScenesManager>();
    Engine::GameObject::DontDestroyOnLoad(managers);
  }
};

}  // namespace Quenthal::Testing
