#pragma once
// The game room two matched players meet in, on the channel
// "game_room:<app>:<room>": the service sends the match data, the room
// answers "ready", and the first "start_game" starts the game (a second is
// ignored). "opponent_left" leaves the room, telling the handler first when
// the game had not started yet. Server errors reach the handler only before
// the start. A room is left once; leaving raises Disconnected. Main thread.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/LifetimeGuard.h"
#include "net/cloud/Channel.h"
#include "net/cloud/matchmaking/IMatchmakingHandler.h"
#include "net/cloud/matchmaking/MatchData.h"

namespace TarvoskCloud::Matchmaking {

class GameRoom : public std::enable_shared_from_this<GameRoom> {
 public:
  explicit GameRoom(std::shared_ptr<IMatchmakingHandler> handler) : matchmakingHandler(std::move(handler)) {}
  virtual ~GameRoom() = default;

  ::Engine::Event<GameRoom*> Connected;
  ::Engine::Event<GameRoom*> Disconnected;
  Channel channel;
  std::string name;
  std::shared_ptr<IMatchmakingHandler> matchmakingHandler;
  std::optional<MatchData> matchData;
  bool GameStarted() const { return gameStarted_; }

  virtual void Connect(const std::string& roomName);
  void Leave();
  void Ready();
  void OnServerError(const std::string& message);

  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 private:
  void OnMatchData(const MatchData& data);
  void OnStartGame();
  void OnOpponentLeft();

  bool gameStarted_ = false;
  bool left_ = false;
  ::Engine::LifetimeGuard guard_;
};

}  // namespace TarvoskCloud::Matchmaking
