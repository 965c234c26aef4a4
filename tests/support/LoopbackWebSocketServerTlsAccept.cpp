// The loopback WebSocket server over TLS: the handshake, the upgrade request
// and a refusal.
#include "tests/support/LoopbackWebSocketServerImpl.h"

namespace TestSupport {

template asio::awaitable<bool> LoopbackWebSocketServer::Impl::ReadUpgradeRequest<LoopbackTlsWs>(
    std::shared_ptr<LoopbackTlsPeer>, http::request<http::string_body>&);
template asio::awaitable<void> LoopbackWebSocketServer::Impl::Refuse<LoopbackTlsWs>(
    std::shared_ptr<LoopbackTlsPeer>, const http::request<http::string_body>&);

}  // namespace TestSupport
