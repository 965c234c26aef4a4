#pragma once
// The real-time layer's enumerations, shared by the facade, the connection
// and the game.

#include <cstdint>

namespace Orvandel::Networking {

enum class ConnectionMode : int32_t { PlainRoom = 0, Matchmaking = 1, CustomMatchmaking = 5 };
enum class ConnectionStatus : int32_t { NotConnected = 0, InLobby = 1, InRoom = 2, InGame = 3 };
enum class NetworkTargets : int32_t { Others = 0, All = 1 };
enum class StartGameMode : int32_t { Normal = 0, ConnectingAfterStart = 1, Reconnecting = 2 };

}  // namespace Orvandel::Networking
