/*
 * Runs the life of one connection: it builds the plain or TLS stream, starts the io thread, takes
 * in outgoing items and tears everything down. Calls from the client's thread are posted to the io
 * loop, which alone touches the queue and its flags; results go back through Deliver. Start comes
 * once per session, and Shutdown must finish before the session is destroyed.
 */
#include "engine/net/WebSocketBeastSession.h"

namespace Engine {
namespace BeastWebSockets {

void Session::ReportError(WebSocketErrorKind kind, std::string message, int status) {
  Deliver([error = WebSocketError{kind, std::move(message), status}](BeastWebSocket& w) { w.Error.Raise(error); });
}

// The reading and the writing routine can both see the end; ended lets only the first report
// through. The state changes here at once, before the Closed event is delivered.
void Session::ReportClosed(uint16_t code, std::string reason) {
  if (ended) return;
  ended = true;
  state = WebSocketState::Closed;
  Deliver([code, reason = std::move(reason)](BeastWebSocket& w) { w.Closed.Raise(code, reason); });
}

void Session::Fail(WebSocketErrorKind kind, std::string message, int status) {
  if (ended) return;
  if (!abandoned) ReportError(kind, std::move(message), status);
  ReportClosed(WebSocket::AbnormalClosure, {});
}

void Session::Start() {
  // The work guard keeps io.run() from returning while no operation is pending, so later posts
  // still find a running loop.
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
    // The session owns the stream, so it outlives the routine that holds the reference and
    // CloseSocket can reach it.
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

// Makes the pending lookup, connect, read or write complete with an error, which is how the
// routines get to unwind. Errors are ignored because the socket may not be open yet.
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
  // There is no thread when the address was refused before Start, or when Shutdown has already
  // run.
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
    // Counted before the routine is queued, so Shutdown cannot see zero while one is still waiting
    // to run.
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
    // Closing the socket fails the step in progress; Connect then reports Closed with 1006, and
    // abandoned suppresses the Error.
    if (item.kind == Outgoing::Kind::Close && state == WebSocketState::Connecting) {
      abandoned = true;
      CloseSocket();
      return;
    }
    // Checked again on the io thread: an item accepted while open is dropped if the connection has
    // ended or begun closing since.
    if (state != WebSocketState::Open) return;
    if (item.kind == Outgoing::Kind::Close) state = WebSocketState::Closing;
    queue.push_back(std::move(item));
    // The stream allows one write at a time; a running WriteLoop picks up the new item itself.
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

}  // namespace BeastWebSockets

std::unique_ptr<WebSocket> WebSocket::Create(std::string url, WebSocketOptions options) {
  return std::make_unique<BeastWebSockets::BeastWebSocket>(std::move(url), std::move(options));
}

}  // namespace Engine
