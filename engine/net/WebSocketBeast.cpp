// The WebSocket client on Boost.Beast. Beast stays in this file; everything
// else sees the WebSocket interface only.

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <deque>
#include <thread>
#include <variant>

#include "engine/core/Debug.h"
#include "engine/core/Guarded.h"
#include "engine/net/WebSocket.h"

namespace Engine {
namespace {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

using PlainWs = websocket::stream<beast::tcp_stream>;
using TlsWs = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

bool IsAddress(const std::string& host) {
  beast::error_code ec;
  asio::ip::make_address(host, ec);
  return !ec;
}

bool IsTlsError(const beast::error_code& ec) {
  return ec.category() == asio::error::get_ssl_category() || ec.category() == asio::ssl::error::get_stream_category();
}

class BeastWebSocket;

// Everything the worker thread touches. Owned by the client; the io thread
// is joined before any of it goes away.
struct Session {
  struct Outgoing {
    enum class Kind { Text, Ping, Close } kind;
    std::string data;
    uint16_t code = 0;
  };

  asio::io_context io{1};
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
  std::thread thread;

  WebSocketUrl url;
  WebSocketOptions options;
  NetDispatcher dispatcher;
  std::shared_ptr<std::atomic<bool>> alive;
  BeastWebSocket* owner = nullptr;
  std::atomic<WebSocketState> state{WebSocketState::Idle};

  // io thread only.
  std::unique_ptr<ssl::context> tls;
  std::optional<tcp::resolver> resolver;
  std::variant<std::monostate, std::unique_ptr<PlainWs>, std::unique_ptr<TlsWs>> ws;
  std::deque<Outgoing> queue;
  bool writing = false;
  bool abandoned = false;  // Close while connecting
  bool ended = false;      // Closed has been reported

  // Routines alive on the loop, so Shutdown can wait for them to unwind.
  std::mutex routinesMutex;
  std::condition_variable routinesDone;
  int routines = 0;

  template <class F>
  void Deliver(F&& raise);
  void ReportError(WebSocketErrorKind kind, std::string message, int status = 0);
  void ReportClosed(uint16_t code, std::string reason);

  void Start();
  void Shutdown();
  void Spawn(asio::awaitable<void> routine);
  void CloseSocket();
  void Enqueue(Outgoing item);

  template <class Ws>
  asio::awaitable<void> Run(Ws& ws);
  template <class Ws>
  asio::awaitable<void> WriteLoop(Ws& ws);
};

class BeastWebSocket final : public WebSocket {
 public:
  BeastWebSocket(std::string url, WebSocketOptions options)
      : text_(std::move(url)), options_(std::move(options)), alive_(std::make_shared<std::atomic<bool>>(true)) {}

  ~BeastWebSocket() override {
    alive_->store(false);
    if (session_) session_->Shutdown();
  }

  void Connect() override {
    const WebSocketState now = State();
    if (now != WebSocketState::Idle && now != WebSocketState::Closed) return;
    if (session_) session_->Shutdown();
    session_ = std::make_unique<Session>();
    Session& s = *session_;
    s.options = options_;
    s.alive = alive_;
    s.owner = this;
    s.dispatcher = options_.dispatcher ? options_.dispatcher : MainThreadPort::CurrentDispatcher();
    s.state = WebSocketState::Connecting;
    auto parsed = WebSocketUrl::Parse(text_);
    if (!parsed) {
      s.state = WebSocketState::Closed;
      s.ended = true;
      s.ReportError(WebSocketErrorKind::InvalidUrl, "Not a WebSocket address: " + text_);
      s.Deliver([](BeastWebSocket& w) { w.Closed.Raise(AbnormalClosure, std::string()); });
      return;
    }
    s.url = *parsed;
    s.Start();
  }

  bool Send(std::string text) override {
    if (State() != WebSocketState::Open) return false;
    session_->Enqueue({Session::Outgoing::Kind::Text, std::move(text)});
    return true;
  }

  bool Ping(std::string payload) override {
    if (State() != WebSocketState::Open) return false;
    session_->Enqueue({Session::Outgoing::Kind::Ping, std::move(payload)});
    return true;
  }

  void Close(uint16_t code, std::string reason) override {
    if (!session_) return;
    session_->Enqueue({Session::Outgoing::Kind::Close, std::move(reason), code});
  }

  WebSocketState State() const override { return session_ ? session_->state.load() : WebSocketState::Idle; }
  const std::string& Url() const override { return text_; }

 private:
  std::string text_;
  WebSocketOptions options_;
  std::shared_ptr<std::atomic<bool>> alive_;
  std::unique_ptr<Session> session_;
};

template <class F>
void Session::Deliver(F&& raise) {
  // The owner is only touched where the client lives; a destroyed client
  // clears `alive` first, on that same thread.
  dispatcher([alive = alive, owner = owner, raise = std::forward<F>(raise)]() mutable {
    if (!alive->load()) return;
    Guarded("WebSocket event", [&] { raise(*owner); });
  });
}

void Session::ReportError(WebSocketErrorKind kind, std::string message, int status) {
  Deliver([error = WebSocketError{kind, std::move(message), status}](BeastWebSocket& w) { w.Error.Raise(error); });
}

void Session::ReportClosed(uint16_t code, std::string reason) {
  if (ended) return;
  ended = true;
  state = WebSocketState::Closed;
  Deliver([code, reason = std::move(reason)](BeastWebSocket& w) { w.Closed.Raise(code, reason); });
}

void Session::Start() {
  work.emplace(io.get_executor());
  resolver.emplace(io);
  if (url.secure) {
    tls = std::make_unique<ssl::context>(ssl::context::tls_client);
    tls->set_verify_mode(ssl::verify_peer);
    beast::error_code ec;
    if (!options.caFile.empty())
      tls->load_verify_file(options.caFile.string(), ec);
    else
      tls->set_default_verify_paths(ec);
    if (ec) Debug::LogWarning("WebSocket: cannot load trusted certificates: " + ec.message());
    auto stream = std::make_unique<TlsWs>(io, *tls);
    TlsWs& ref = *stream;
    ws = std::move(stream);
    Spawn(Run(ref));
  } else {
    auto stream = std::make_unique<PlainWs>(io);
    PlainWs& ref = *stream;
    ws = std::move(stream);
    Spawn(Run(ref));
  }
  thread = std::thread([this] { Guarded("WebSocket worker", [&] { io.run(); }); });
}

void Session::CloseSocket() {
  beast::error_code ec;
  if (resolver) resolver->cancel();
  std::visit(
      [&](auto& stream) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(stream)>, std::monostate>) {
          auto& socket = beast::get_lowest_layer(*stream).socket();
          socket.shutdown(tcp::socket::shutdown_both, ec);
          socket.close(ec);
        }
      },
      ws);
}

void Session::Shutdown() {
  if (!thread.joinable()) return;
  // Close the socket and let the routines unwind, so the stream holds no
  // suspended operation when it is destroyed; then stop the loop at once
  // rather than wait for the stream's own handshake timer to expire.
  asio::post(io, [this] {
    ended = true;  // nothing more is reported
    CloseSocket();
  });
  {
    std::unique_lock lock(routinesMutex);
    routinesDone.wait_for(lock, std::chrono::seconds(2), [this] { return routines == 0; });
  }
  work.reset();
  io.stop();
  thread.join();
}

void Session::Spawn(asio::awaitable<void> routine) {
  {
    std::lock_guard lock(routinesMutex);
    ++routines;
  }
  asio::co_spawn(io, std::move(routine), [this](std::exception_ptr error) {
    if (error) Debug::LogException(error, "WebSocket worker");
    std::lock_guard lock(routinesMutex);
    if (--routines == 0) routinesDone.notify_all();
  });
}

void Session::Enqueue(Outgoing item) {
  asio::post(io, [this, item = std::move(item)]() mutable {
    if (item.kind == Outgoing::Kind::Close && state == WebSocketState::Connecting) {
      abandoned = true;
      CloseSocket();
      return;
    }
    if (state != WebSocketState::Open) return;
    if (item.kind == Outgoing::Kind::Close) state = WebSocketState::Closing;
    queue.push_back(std::move(item));
    if (writing) return;
    writing = true;
    std::visit(
        [&](auto& stream) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(stream)>, std::monostate>)
            Spawn(WriteLoop(*stream));
        },
        ws);
  });
}

template <class Ws>
asio::awaitable<void> Session::WriteLoop(Ws& stream) {
  while (!queue.empty()) {
    Outgoing item = std::move(queue.front());
    queue.pop_front();
    beast::error_code ec;
    switch (item.kind) {
      case Outgoing::Kind::Text: {
        stream.text(true);
        std::size_t written = 0;
        std::tie(ec, written) = co_await stream.async_write(asio::buffer(item.data), asio::as_tuple(asio::use_awaitable));
        break;
      }
      case Outgoing::Kind::Ping:
        if (item.data.size() > 125) item.data.resize(125);
        std::tie(ec) = co_await stream.async_ping(websocket::ping_data(item.data.data(), item.data.size()),
                                                  asio::as_tuple(asio::use_awaitable));
        break;
      case Outgoing::Kind::Close: {
        websocket::close_reason reason(static_cast<websocket::close_code>(item.code), item.data.substr(0, 123));
        std::tie(ec) = co_await stream.async_close(reason, asio::as_tuple(asio::use_awaitable));
        queue.clear();
        // The close handshake ends the pending read without the peer's
        // frame, so the outcome is reported here.
        if (!ec) {
          const auto& answer = stream.reason();
          ReportClosed(static_cast<uint16_t>(answer.code), std::string(answer.reason.c_str(), answer.reason.size()));
        } else if (!ended) {
          ReportError(ec == beast::error::timeout ? WebSocketErrorKind::Timeout : WebSocketErrorKind::Connect,
                      "The close handshake failed: " + ec.message());
          ReportClosed(WebSocket::AbnormalClosure, {});
        }
        break;
      }
    }
    if (ec) {
      // The read side sees the same failure and reports it.
      queue.clear();
      break;
    }
  }
  writing = false;
}

template <class Ws>
asio::awaitable<void> Session::Run(Ws& stream) {
  const auto limit = std::chrono::milliseconds(options.connectTimeoutMs > 0 ? options.connectTimeoutMs : 0);
  auto fail = [&](WebSocketErrorKind kind, std::string message, int status = 0) {
    if (ended) return;
    if (!abandoned) ReportError(kind, std::move(message), status);
    ReportClosed(WebSocket::AbnormalClosure, {});
  };

  auto [resolveError, endpoints] =
      co_await resolver->async_resolve(url.host, std::to_string(url.port), asio::as_tuple(asio::use_awaitable));
  if (resolveError || abandoned) {
    fail(WebSocketErrorKind::Connect, "Cannot resolve " + url.host + ": " + resolveError.message());
    co_return;
  }
  auto& lowest = beast::get_lowest_layer(stream);
  if (limit.count() > 0) lowest.expires_after(limit);
  {
    auto [ec, endpoint] = co_await lowest.async_connect(endpoints, asio::as_tuple(asio::use_awaitable));
    (void)endpoint;
    if (ec || abandoned) {
      fail(ec == beast::error::timeout ? WebSocketErrorKind::Timeout : WebSocketErrorKind::Connect,
           "Cannot connect to " + url.HostHeader() + ": " + ec.message());
      co_return;
    }
  }
  lowest.socket().set_option(tcp::no_delay(true));
  if constexpr (std::is_same_v<Ws, TlsWs>) {
    auto& tlsStream = stream.next_layer();
    if (!IsAddress(url.host)) SSL_set_tlsext_host_name(tlsStream.native_handle(), url.host.c_str());
    tlsStream.set_verify_callback(ssl::host_name_verification(url.host));
    auto [ec] = co_await tlsStream.async_handshake(ssl::stream_base::client, asio::as_tuple(asio::use_awaitable));
    if (ec || abandoned) {
      fail(ec == beast::error::timeout ? WebSocketErrorKind::Timeout : WebSocketErrorKind::Tls,
           "TLS handshake with " + url.HostHeader() + " failed: " + ec.message());
      co_return;
    }
  }
  lowest.expires_never();

  websocket::stream_base::timeout timeouts{};
  timeouts.handshake_timeout = limit.count() > 0 ? std::chrono::duration_cast<websocket::stream_base::duration>(limit)
                                                 : websocket::stream_base::none();
  timeouts.idle_timeout = websocket::stream_base::none();
  timeouts.keep_alive_pings = false;
  stream.set_option(timeouts);
  stream.set_option(websocket::stream_base::decorator([headers = options.headers](websocket::request_type& request) {
    for (const auto& h : headers) request.set(h.name, h.value);
  }));
  stream.control_callback([this](websocket::frame_type kind, beast::string_view payload) {
    if (kind == websocket::frame_type::pong)
      Deliver([data = std::string(payload)](BeastWebSocket& w) { w.PongReceived.Raise(data); });
  });
  {
    websocket::response_type response;
    auto [ec] = co_await stream.async_handshake(response, url.HostHeader(), url.target,
                                               asio::as_tuple(asio::use_awaitable));
    if (ec) {
      if (ec == beast::error::timeout) {
        fail(WebSocketErrorKind::Timeout, "The upgrade timed out");
      } else if (ec == websocket::error::upgrade_declined) {
        const int status = static_cast<int>(response.result_int());
        fail(WebSocketErrorKind::Handshake, "The server refused the upgrade with HTTP " + std::to_string(status),
             status);
      }
      else
        fail(IsTlsError(ec) ? WebSocketErrorKind::Tls : WebSocketErrorKind::Handshake,
             "The upgrade failed: " + ec.message());
      co_return;
    }
  }
  if (ended) co_return;
  if (abandoned) {
    // Closed while the upgrade was under way: say goodbye properly.
    state = WebSocketState::Closing;
    websocket::close_reason reason(websocket::close_code::normal);
    co_await stream.async_close(reason, asio::as_tuple(asio::use_awaitable));
    ReportClosed(WebSocket::AbnormalClosure, {});
    co_return;
  }
  state = WebSocketState::Open;
  Deliver([](BeastWebSocket& w) { w.Opened.Raise(); });

  beast::flat_buffer buffer;
  for (;;) {
    auto [ec, bytes] = co_await stream.async_read(buffer, asio::as_tuple(asio::use_awaitable));
    (void)bytes;
    if (ec) {
      if (ended) co_return;
      if (state == WebSocketState::Closing && ec == asio::error::operation_aborted) co_return;
      if (ec == websocket::error::closed) {
        const auto& reason = stream.reason();
        ReportClosed(static_cast<uint16_t>(reason.code), std::string(reason.reason.c_str(), reason.reason.size()));
      } else if (ec == beast::error::timeout) {
        fail(WebSocketErrorKind::Timeout, "The close handshake timed out");
      } else {
        const bool lost = ec == asio::error::eof || ec == asio::error::connection_reset ||
                          ec == asio::error::operation_aborted || ec == asio::ssl::error::stream_truncated;
        fail(lost ? WebSocketErrorKind::Connect
                  : (IsTlsError(ec) ? WebSocketErrorKind::Tls : WebSocketErrorKind::Protocol),
             "Connection lost: " + ec.message());
      }
      co_return;
    }
    Deliver([text = beast::buffers_to_string(buffer.data())](BeastWebSocket& w) { w.MessageReceived.Raise(text); });
    buffer.consume(buffer.size());
    // Once our close is under way the close operation reads what is left
    // (a new read started now would wait on it forever) and reports the end.
    if (state == WebSocketState::Closing) co_return;
  }
}

}  // namespace

std::unique_ptr<WebSocket> WebSocket::Create(std::string url, WebSocketOptions options) {
  return std::make_unique<BeastWebSocket>(std::move(url), std::move(options));
}

}  // namespace Engine
