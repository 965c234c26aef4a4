#pragma once
// The WebSocket client on Boost.Beast, shared by its units: the client and
// its session here and in WebSocketBeast.cpp, the connection routines
// (WebSocketBeastRoutines.h) instantiated plain in WebSocketBeastPlain.cpp and
// over TLS in WebSocketBeastTls.cpp and WebSocketBeastTlsTraffic.cpp, so that
// no unit compiles for minutes. Only these units include it.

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

namespace Engine::BeastWebSockets {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

using PlainWs = websocket::stream<beast::tcp_stream>;
using TlsWs = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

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

  // Reports a failure to connect or a lost connection, and the end.
  void Fail(WebSocketErrorKind kind, std::string message, int status = 0);

  template <class Ws>
  asio::awaitable<void> Run(Ws& ws);
  template <class Ws>
  asio::awaitable<bool> Connect(Ws& ws);  // true once open
  template <class Ws>
  asio::awaitable<void> ReadLoop(Ws& ws);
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

// Instantiated in WebSocketBeastPlain.cpp, and for TLS in
// WebSocketBeastTls.cpp (Run, Connect) and WebSocketBeastTlsTraffic.cpp.
extern template asio::awaitable<void> Session::Run<PlainWs>(PlainWs&);
extern template asio::awaitable<bool> Session::Connect<PlainWs>(PlainWs&);
extern template asio::awaitable<void> Session::ReadLoop<PlainWs>(PlainWs&);
extern template asio::awaitable<void> Session::WriteLoop<PlainWs>(PlainWs&);
extern template asio::awaitable<void> Session::Run<TlsWs>(TlsWs&);
extern template asio::awaitable<bool> Session::Connect<TlsWs>(TlsWs&);
extern template asio::awaitable<void> Session::ReadLoop<TlsWs>(TlsWs&);
extern template asio::awaitable<void> Session::WriteLoop<TlsWs>(TlsWs&);

}  // namespace Engine::BeastWebSockets
