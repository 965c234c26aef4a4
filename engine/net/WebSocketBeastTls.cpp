// The WebSocket connection over TLS: connect, the TLS handshake and the
// upgrade.
#include "engine/net/WebSocketBeastRoutines.h"

namespace Engine::BeastWebSockets {

template asio::awaitable<void> Session::Run<TlsWs>(TlsWs&);
template asio::awaitable<bool> Session::Connect<TlsWs>(TlsWs&);

}  // namespace Engine::BeastWebSockets
