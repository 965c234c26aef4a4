// The open WebSocket connection over TLS: what it reads and what it writes.
#include "engine/net/WebSocketBeastRoutines.h"

namespace Engine::BeastWebSockets {

template asio::awaitable<void> Session::ReadLoop<TlsWs>(TlsWs&);
template asio::awaitable<void> Session::WriteLoop<TlsWs>(TlsWs&);

}  // namespace Engine::BeastWebSockets
