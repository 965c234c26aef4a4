/*
 * Runs the server from the test's side. Handlers and options go into the shared Impl first; Start
 * then binds the port, queues the accept loop and gives the io context a thread of its own. That
 * thread fills the records while connections live, and the getters copy them out under the same
 * mutex. Stop has the thread close its sockets, then waits for it to end.
 */
#include "tests/support/LoopbackWebSocketServer.h"

#include "tests/support/LoopbackWebSocketServerImpl.h"

namespace TestSupport {

// Names match without regard to case, so "upgrade" finds "Upgrade"; the size check keeps a mere
// prefix from matching. Of a repeated header the first one counts.
std::optional<std::string> WebSocketHandshake::Header(std::string_view name) const {
  for (const auto& [n, v] : headers)
    if (n.size() == name.size() && ::strncasecmp(n.data(), name.data(), n.size()) == 0) return v;
  return std::nullopt;
}

LoopbackWebSocketServer::LoopbackWebSocketServer() : LoopbackWebSocketServer(Options{}) {}

LoopbackWebSocketServer::LoopbackWebSocketServer(Options options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
}

LoopbackWebSocketServer::~LoopbackWebSocketServer() { Stop(); }

void LoopbackWebSocketServer::OnMessage(MessageHandler handler) { impl_->onMessage = std::move(handler); }
void LoopbackWebSocketServer::OnOpen(OpenHandler handler) { impl_->onOpen = std::move(handler); }
void LoopbackWebSocketServer::OnUpgrade(UpgradeCheck check) { impl_->onUpgrade = std::move(check); }
void LoopbackWebSocketServer::SetRefuseStatus(int status) { impl_->refuseStatus = status; }

void LoopbackWebSocketServer::Start() {
  Impl& impl = *impl_;
  if (impl.running) return;
  if (impl.options.tls) impl.tls = MakeLoopbackTls(impl.options.certFile, impl.options.keyFile);
  // Port 0 lets the system choose a free port, so the real one is read back from the acceptor,
  // which already listens here.
  impl.acceptor.emplace(impl.io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
  port_ = impl.acceptor->local_endpoint().port();
  // Queued before the thread starts: a context without work would let run() return at once.
  asio::co_spawn(impl.io, impl.AcceptLoop(), asio::detached);
  impl.running = true;
  impl.thread = RunLoopbackIo(impl.io);
}

void LoopbackWebSocketServer::Stop() {
  Impl& impl = *impl_;
  if (!impl.running) return;
  impl.running = false;
  // Posted because the sockets belong to the server thread. Closing them fails the pending reads
  // and accepts, so the coroutines end, the context runs out of work and the join returns.
  asio::post(impl.io, [&impl] { impl.CloseEverything(); });
  if (impl.thread.joinable()) impl.thread.join();
  impl.acceptor.reset();
}

std::string LoopbackWebSocketServer::Url(std::string_view pathAndQuery) const {
  return std::string(impl_->options.tls ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(port_) +
         std::string(pathAndQuery);
}

std::vector<std::string> LoopbackWebSocketServer::Messages() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->messages;
}

size_t LoopbackWebSocketServer::MessageCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->messages.size();
}

std::vector<WebSocketHandshake> LoopbackWebSocketServer::Handshakes() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->handshakes;
}

size_t LoopbackWebSocketServer::PingCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->pings;
}

std::vector<uint16_t> LoopbackWebSocketServer::CloseCodes() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->closeCodes;
}

std::vector<std::shared_ptr<WebSocketPeer>> LoopbackWebSocketServer::Peers() const {
  std::lock_guard lock(impl_->mutex);
  std::vector<std::shared_ptr<WebSocketPeer>> peers;
  // The map holds weak pointers keyed by id, so peers come out in the order they were accepted,
  // and one already destroyed is skipped.
  for (const auto& [id, weak] : impl_->live)
    if (auto peer = weak.lock()) peers.push_back(std::move(peer));
  return peers;
}

}  // namespace TestSupport
