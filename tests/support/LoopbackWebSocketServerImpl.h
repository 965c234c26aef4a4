#pragma once
// The loopback WebSocket server's state and its connection routines, shared
// by the units of LoopbackWebSocketServer: only they include it.

#include "tests/support/LoopbackWebSocketServer.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <strings.h>
#include <thread>

#include "tests/support/LoopbackSockets.h"

namespace TestSupport {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

struct LoopbackWebSocketServer::Impl {
  Options options;
  MessageHandler onMessage;
  OpenHandler onOpen;
  UpgradeCheck onUpgrade;
  int refuseStatus = 0;
  bool running = false;
  std::atomic<uint64_t> nextId{0};

  mutable std::mutex mutex;
  std::vector<std::string> messages;
  std::vector<WebSocketHandshake> handshakes;
  std::vector<uint16_t> closeCodes;
  size_t pings = 0;
  std::map<uint64_t, std::weak_ptr<WebSocketPeer>> live;

  // Server thread only; declared before the context so they outlive it.
  LoopbackSockets sockets;
  std::unique_ptr<ssl::context> tls;

  asio::io_context io{1};
  std::optional<tcp::acceptor> acceptor;
  std::thread thread;

  void CloseEverything() {
    sockets.stopping = true;
    sockets.CloseAll(acceptor);
  }

  template <class Ws>
  class Peer final : public WebSocketPeer, public std::enable_shared_from_this<Peer<Ws>> {
   public:
    template <class... Args>
    explicit Peer(uint64_t id, Args&&... args) : id_(id), ws_(std::forward<Args>(args)...) {}

    void Send(std::string text) override;
    void Close(uint16_t code, std::string reason) override;
    void Drop() override;
    const WebSocketHandshake& Handshake() const override { return handshake_; }
    uint64_t Id() const override { return id_; }

    Ws& Stream() { return ws_; }
    // Set once a close frame is queued; no new read may start after that (the
    // close operation reads what is left).
    bool closing_ = false;
    WebSocketHandshake handshake_;
    int refuseStatus_ = 0;  // set when the upgrade check refused this one

   private:
    struct Outgoing {
      bool close;
      std::string text;
      websocket::close_reason reason;
    };
    void Queue(Outgoing item);
    static asio::awaitable<void> WriteLoop(std::shared_ptr<Peer> self);

    uint64_t id_;
    Ws ws_;
    std::deque<Outgoing> queue_;
    bool writing_ = false;
  };

  asio::awaitable<void> AcceptLoop() {
    for (;;) {
      auto [ec, socket] = co_await acceptor->async_accept(asio::as_tuple(asio::use_awaitable));
      if (ec || sockets.stopping) co_return;
      beast::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      const uint64_t id = ++nextId;
      if (tls) ServeTls(id, std::move(socket));
      else ServePlain(id, std::move(socket));
    }
  }

  // One connection over plain TCP or over TLS, each in a unit of its own
  // (LoopbackWebSocketServerPlain.cpp, LoopbackWebSocketServerTls.cpp; the
  // TLS connection's stages in four more, see below).
  void ServePlain(uint64_t id, tcp::socket socket);
  void ServeTls(uint64_t id, tcp::socket socket);

  template <class Ws>
  asio::awaitable<void> Run(std::shared_ptr<Peer<Ws>> peer);
  // The TLS handshake, the upgrade request and its answer; true once open.
  template <class Ws>
  asio::awaitable<bool> Accept(std::shared_ptr<Peer<Ws>> peer);
  // Accept's stages, routines of their own so that the TLS ones can be
  // instantiated in separate units. The TLS handshake and the upgrade
  // request; false when either fails or the server stops meanwhile.
  template <class Ws>
  asio::awaitable<bool> ReadUpgradeRequest(std::shared_ptr<Peer<Ws>> peer, http::request<http::string_body>& request);
  // Answers a refused upgrade (or a request that is not one).
  template <class Ws>
  asio::awaitable<void> Refuse(std::shared_ptr<Peer<Ws>> peer, const http::request<http::string_body>& request);
  // Accepts the upgrade; true once the connection is open.
  template <class Ws>
  asio::awaitable<bool> Upgrade(std::shared_ptr<Peer<Ws>> peer, const http::request<http::string_body>& request);
  template <class Ws>
  asio::awaitable<void> ReadLoop(std::shared_ptr<Peer<Ws>> peer);
};


using LoopbackTlsWs = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;
using LoopbackTlsPeer = LoopbackWebSocketServer::Impl::Peer<LoopbackTlsWs>;

// The routines are defined out of their classes, so not inline: only then do
// the declarations below keep the TLS instantiations out of the units that
// use them. Each TLS stage is instantiated in a unit of its own (the Beast
// instantiations are what make this server slow to compile):
// LoopbackWebSocketServerTlsWrite.cpp (the peer), ...TlsAccept.cpp (the
// handshake, the request and a refusal), ...TlsUpgrade.cpp and ...TlsRead.cpp.
extern template class LoopbackWebSocketServer::Impl::Peer<LoopbackTlsWs>;
extern template asio::awaitable<bool> LoopbackWebSocketServer::Impl::ReadUpgradeRequest<LoopbackTlsWs>(
    std::shared_ptr<LoopbackTlsPeer>, http::request<http::string_body>&);
extern template asio::awaitable<void> LoopbackWebSocketServer::Impl::Refuse<LoopbackTlsWs>(
    std::shared_ptr<LoopbackTlsPeer>, const http::request<http::string_body>&);
extern template asio::awaitable<bool> LoopbackWebSocketServer::Impl::Upgrade<LoopbackTlsWs>(
    std::shared_ptr<LoopbackTlsPeer>, const http::request<http::string_body>&);
extern template asio::awaitable<void> LoopbackWebSocketServer::Impl::ReadLoop<LoopbackTlsWs>(
    std::shared_ptr<LoopbackTlsPeer>);

// --- a connection -------------------------------------------------------------

template <class Ws>
void LoopbackWebSocketServer::Impl::Peer<Ws>::Send(std::string text) {
  Queue(Outgoing{false, std::move(text), {}});
}

template <class Ws>
void LoopbackWebSocketServer::Impl::Peer<Ws>::Close(uint16_t code, std::string reason) {
  Queue(Outgoing{true, {}, websocket::close_reason(static_cast<websocket::close_code>(code), reason)});
}

template <class Ws>
void LoopbackWebSocketServer::Impl::Peer<Ws>::Drop() {
  asio::post(ws_.get_executor(), [self = this->shared_from_this()] {
    beast::error_code ec;
    beast::get_lowest_layer(self->ws_).socket().shutdown(tcp::socket::shutdown_both, ec);
    beast::get_lowest_layer(self->ws_).socket().close(ec);
  });
}

template <class Ws>
void LoopbackWebSocketServer::Impl::Peer<Ws>::Queue(Outgoing item) {
  asio::post(ws_.get_executor(), [self = this->shared_from_this(), item = std::move(item)]() mutable {
    if (item.close) self->closing_ = true;
    self->queue_.push_back(std::move(item));
    if (!self->writing_) {
      self->writing_ = true;
      asio::co_spawn(self->ws_.get_executor(), WriteLoop(self), asio::detached);
    }
  });
}

template <class Ws>
asio::awaitable<void> LoopbackWebSocketServer::Impl::Peer<Ws>::WriteLoop(std::shared_ptr<Peer> self) {
  while (!self->queue_.empty()) {
    Outgoing item = std::move(self->queue_.front());
    self->queue_.pop_front();
    beast::error_code ec;
    if (item.close) {
      std::tie(ec) = co_await self->ws_.async_close(item.reason, asio::as_tuple(asio::use_awaitable));
    } else {
      self->ws_.text(true);
      std::size_t n;
      std::tie(ec, n) = co_await self->ws_.async_write(asio::buffer(item.text), asio::as_tuple(asio::use_awaitable));
    }
    if (ec) {
      self->queue_.clear();
      break;
    }
  }
  self->writing_ = false;
}

// --- the server's routines ----------------------------------------------------

template <class Ws>
asio::awaitable<void> LoopbackWebSocketServer::Impl::Run(std::shared_ptr<Peer<Ws>> peer) {
  LoopbackSockets::Registration registration(sockets, beast::get_lowest_layer(peer->Stream()).socket());
  // Awaited as a statement: g++ 12 never resumed this routine when the
  // awaited result was the condition of the if itself.
  const bool open = co_await Accept(peer);
  if (open) co_await ReadLoop(peer);
}

template <class Ws>
asio::awaitable<bool> LoopbackWebSocketServer::Impl::Accept(std::shared_ptr<Peer<Ws>> peer) {
  http::request<http::string_body> request;
  const bool received = co_await ReadUpgradeRequest(peer, request);
  if (!received) co_return false;
  WebSocketHandshake handshake;
  handshake.target = std::string(request.target());
  for (const auto& field : request)
    handshake.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
  {
    std::lock_guard lock(mutex);
    handshakes.push_back(handshake);
  }
  if (refuseStatus == 0 && onUpgrade) peer->refuseStatus_ = onUpgrade(handshake);
  peer->handshake_ = std::move(handshake);
  if (refuseStatus != 0 || peer->refuseStatus_ != 0 || !websocket::is_upgrade(request)) {
    co_await Refuse(peer, request);
    co_return false;
  }
  const bool upgraded = co_await Upgrade(peer, request);
  if (!upgraded) co_return false;
  {
    std::lock_guard lock(mutex);
    live[peer->Id()] = peer;
  }
  if (onOpen) onOpen(*peer);
  co_return true;
}

template <class Ws>
asio::awaitable<bool> LoopbackWebSocketServer::Impl::ReadUpgradeRequest(std::shared_ptr<Peer<Ws>> peer,
                                                                         http::request<http::string_body>& request) {
  Ws& ws = peer->Stream();
  constexpr bool secure = !std::is_same_v<Ws, websocket::stream<beast::tcp_stream>>;
  if constexpr (secure) {
    auto [ec] = co_await ws.next_layer().async_handshake(ssl::stream_base::server, asio::as_tuple(asio::use_awaitable));
    if (ec) co_return false;
  }
  beast::flat_buffer buffer;
  auto [ec, n] = co_await http::async_read(ws.next_layer(), buffer, request, asio::as_tuple(asio::use_awaitable));
  (void)n;
  co_return !ec && !sockets.stopping;
}

template <class Ws>
asio::awaitable<void> LoopbackWebSocketServer::Impl::Refuse(std::shared_ptr<Peer<Ws>> peer,
                                                            const http::request<http::string_body>& request) {
  http::response<http::string_body> refusal(
      http::int_to_status(static_cast<unsigned>(refuseStatus ? refuseStatus : peer->refuseStatus_ ? peer->refuseStatus_ : 400)),
      request.version());
  refusal.body() = "refused";
  refusal.prepare_payload();
  refusal.keep_alive(false);
  co_await http::async_write(peer->Stream().next_layer(), refusal, asio::as_tuple(asio::use_awaitable));
}

template <class Ws>
asio::awaitable<bool> LoopbackWebSocketServer::Impl::Upgrade(std::shared_ptr<Peer<Ws>> peer,
                                                             const http::request<http::string_body>& request) {
  Ws& ws = peer->Stream();
  ws.control_callback([this](websocket::frame_type kind, beast::string_view) {
    if (kind == websocket::frame_type::ping) {
      std::lock_guard lock(mutex);
      ++pings;
    }
  });
  auto [ec] = co_await ws.async_accept(request, asio::as_tuple(asio::use_awaitable));
  co_return !ec;
}

template <class Ws>
asio::awaitable<void> LoopbackWebSocketServer::Impl::ReadLoop(std::shared_ptr<Peer<Ws>> peer) {
  Ws& ws = peer->Stream();
  beast::flat_buffer buffer;
  for (;;) {
    buffer.clear();
    auto [ec, n] = co_await ws.async_read(buffer, asio::as_tuple(asio::use_awaitable));
    (void)n;
    if (ec) {
      if (ec == websocket::error::closed) {
        std::lock_guard lock(mutex);
        closeCodes.push_back(static_cast<uint16_t>(ws.reason().code));
      }
      break;
    }
    std::string text = beast::buffers_to_string(buffer.data());
    {
      std::lock_guard lock(mutex);
      messages.push_back(text);
    }
    if (onMessage)
      onMessage(*peer, text);
    else
      peer->Send(std::move(text));
    if (peer->closing_) break;
  }
  std::lock_guard lock(mutex);
  live.erase(peer->Id());
}

}  // namespace TestSupport
