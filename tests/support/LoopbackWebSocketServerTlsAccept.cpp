// The loopback WebSocket server over TLS: the handshake and the upgrade.
#include "tests/support/LoopbackWebSocketServerImpl.h"

namespace TestSupport {

template asio::awaitable<bool> LoopbackWebSocketServer::Impl::Accept<LoopbackTlsWs>(std::shared_ptr<LoopbackTlsPeer>);

}  // namespace TestSupport
