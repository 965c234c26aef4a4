// The loopback WebSocket server over TLS: what an open connection reads.
#include "tests/support/LoopbackWebSocketServerImpl.h"

namespace TestSupport {

template asio::awaitable<void> LoopbackWebSocketServer::Impl::ReadLoop<LoopbackTlsWs>(std::shared_ptr<LoopbackTlsPeer>);

}  // namespace TestSupport
