/*
 * Turns the room's channel events into handler calls and answers to the service. Two flags that
 * are never reset steer it: gameStarted_ silences errors and the opponent's leaving for the
 * handler, and left_ makes later calls of Leave do nothing.
 */
#include "net/cloud/matchmaking/GameRoom.h"

#include "net/cloud/CloudClient.h"

namespace TarvoskCloud::Matchmaking {

void GameRoom::Connect(const std::string& roomName) {
  name = roomName;
  channel = Client::JoinChannel("game_room", roomName, guard_.Wrap([this] { Connected.Raise(this); }));
  channel.AttachListener<MatchData>("matchdata", ::Engine::Delegate<void(const MatchData&)>::Bind(this, &GameRoom::OnMatchData));
  channel.AttachListener("start_game", ::Engine::Delegate<void()>::Bind(this, &GameRoom::OnStartGame));
  channel.AttachListener("opponent_left", ::Engine::Delegate<void()>::Bind(this, &GameRoom::OnOpponentLeft));
}

void GameRoom::Leave() {
  if (left_) return;
  // Set before anything is raised, so a Disconnected handler that calls Leave again returns at
  // once.
  left_ = true;
  // A handler of Disconnected may drop the owner's last reference.
  const std::shared_ptr<GameRoom> keep = weak_from_this().lock();
  channel.Leave();
  Disconnected.Raise(this);
}

void GameRoom::Ready() { channel.Push("ready"); }

void GameRoom::OnServerError(const std::string& message) {
  if (!gameStarted_ && matchmakingHandler) matchmakingHandler->OnServerError(message);
}

void GameRoom::OnMatchData(const MatchData& data) {
  matchData = data;
  // The data is stored and "ready" sent before the handler is told.
  Ready();
  if (matchmakingHandler) matchmakingHandler->OnMatchDataReceived(*matchData);
}

void GameRoom::OnStartGame() {
  if (gameStarted_) return;
  gameStarted_ = true;
  if (matchmakingHandler) matchmakingHandler->OnGameStarted();
}

void GameRoom::OnOpponentLeft() {
  if (!gameStarted_ && matchmakingHandler) matchmakingHandler->OnOpponentLeft();
  // Must stay last: Leave may release the final reference to the room.
  Leave();
}

}  // namespace TarvoskCloud::Matchmaking
