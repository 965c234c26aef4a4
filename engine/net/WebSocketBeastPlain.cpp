// The WebSocket connection's routines over plain TCP.
#include "engine/net/WebSocketBeastRoutines.h"

namespace Engine::BeastWebSockets {

template asio::awaitable<void> Session::Run<PlainWs>(PlainWs&);
template asio::awaitable<bool> Session::Connect<PlainWs>(PlainWs&);
template asio::awaitable<void> Session::ReadLoop<PlainWs>(PlainWs&);
template asio::awaitable<void> Session::WriteLoop<PlainWs>(PlainWs&);

}  // namespace Engine::BeastWebSockets
