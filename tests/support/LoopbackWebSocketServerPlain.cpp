// The loopback WebSocket server's connections over plain TCP.
#include "tests/support/LoopbackWebSocketServerImpl.h"

namespace TestSupport {

void LoopbackWebSocketServer::Impl::ServePlain(uint64_t id, tcp::socket socket) {
  using Ws = websocket::stream<beast::tcp_stream>;
  auto peer = std::make_shared<Peer<Ws>>(id, std::move(socket));
  asio::co_spawn(io, Run(peer), asio::detached);
}

}  // namespace TestSupport
