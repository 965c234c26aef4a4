// The loopback WebSocket server over TLS: accepting the upgrade.
#include "tests/support/LoopbackWebSocketServerImpl.h"

namespace TestSupport {

template asio::awaitable<bool> LoopbackWebSocketServer::Impl::Upgrade<LoopbackTlsWs>(
    std::shared_ptr<LoopbackTlsPeer>, const http::request<http::string_body>&);

}  // namespace TestSupport
