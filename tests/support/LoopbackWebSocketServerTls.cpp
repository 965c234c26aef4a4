// The loopback WebSocket server's connections over TLS.
#include "tests/support/LoopbackWebSocketServerImpl.h"

namespace TestSupport {

void LoopbackWebSocketServer::Impl::ServeTls(uint64_t id, tcp::socket socket) {
  auto peer = std::make_shared<LoopbackTlsPeer>(id, beast::tcp_stream(std::move(socket)), *tls);
  asio::co_spawn(io, Run(peer), asio::detached);
}

}  // namespace TestSupport
