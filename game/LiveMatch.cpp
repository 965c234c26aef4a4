/*
 * Starts one match in a given room: a component on an object that outlives scene loads checks
 * every frame whether the hub is ready and a session exists, then switches itself off and hands
 * the matchmaking glue a match built by hand.
 */
#include "game/LiveMatch.h"

#include "app/scenes/VARNScenesManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "screens/hub/MainMenuTweens.h"

namespace Quenthal {

void LiveMatch::Install(const std::string& room) {
  Engine::GameObject* object = Engine::GameObject::Create("LiveMatch");
  Engine::GameObject::DontDestroyOnLoad(object);
  // The room is filled in after AddComponent returns, so code that runs while the component is
  // being added would still find it empty; Update is what reads it.
  object->AddComponent<LiveMatch>()->room = room;
}

void LiveMatch::Update() {
  if (!VARNScenesManager::IsCurrentScene("Main_Scene")) return;
  // The first arrival ends with the next-popup chain's first pass.
  const MainMenuTweens* hub = MainMenuTweens::Instance();
  RealTimePvPManager* session = RealTimePvPManager::Instance();
  if (!hub || !hub->isVisible || hub->firstEntry || !session) return;
  // Started once: the rest of the run pays nothing for it.
  SetEnabled(false);
  Engine::Debug::Log("Live match: room " + room);
  session->SetupConnection();
  TarvoskCloud::Matchmaking::MatchData match;
  match.game_data.room = room;
  match.game_data.region = Region;
  match.game_data.pool = "heroes_fights";
  TarvoskCloud::Matchmaking::UserMatchData peer;
  peer.id = PeerId;
  peer.name = PeerId;
  match.players.push_back(peer);
  Zuli2Matchmaking::isVsFriend = false;
  Zuli2Matchmaking::OnConnectionEstablished(match);
}

}  // namespace Quenthal
