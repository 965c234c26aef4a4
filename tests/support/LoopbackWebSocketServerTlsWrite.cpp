// The loopback WebSocket server over TLS: a connection's sends, closes and
// drops, and the write queue behind them.
#include "tests/support/LoopbackWebSocketServerImpl.h"

namespace TestSupport {

template class LoopbackWebSocketServer::Impl::Peer<LoopbackTlsWs>;

}  // namespace TestSupport
