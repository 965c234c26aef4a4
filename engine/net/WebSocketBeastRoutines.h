/*
 * Carries a connection from host lookup to its end as coroutines that share the session's state
 * without locks, since they all run on the one io thread. Connect takes the stream through TCP,
 * TLS where used, and the upgrade, and ReadLoop then delivers messages while Enqueue starts a
 * WriteLoop whenever items wait. Either loop may see the connection end, so state and ended decide
 * which of them reports it.
 */
#pragma once
// The connection's routines on the io thread, for either transport: connect
// and upgrade (Connect), read until the end (ReadLoop), both in turn (Run),
// and the write queue (WriteLoop). Included only by the units that
// instantiate them.

#include "engine/net/WebSocketBeastSession.h"

namespace Engine::BeastWebSockets {

inline bool IsAddress(const std::string& host) {
  beast::error_code ec;
  asio::ip::make_address(host, ec);
  return !ec;
}

inline bool IsTlsError(const beast::error_code& ec) {
  return ec.category() == asio::error::get_ssl_category() || ec.category() == asio::ssl::error::get_stream_category();
}

template <class Ws>
asio::awaitable<void> Session::WriteLoop(Ws& stream) {
  while (!queue.empty()) {
    // Moved out of the queue because the write only refers to the bytes: the item must stay alive
    // and in place until the co_await finishes, while Enqueue may add to the queue.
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
        // A control frame holds at most 125 payload bytes, so a longer ping is cut: 200 bytes go
        // out as the first 125.
        if (item.data.size() > 125) item.data.resize(125);
        std::tie(ec) = co_await stream.async_ping(websocket::ping_data(item.data.data(), item.data.size()),
                                                  asio::as_tuple(asio::use_awaitable));
        break;
      case Outgoing::Kind::Close: {
        // The close code takes 2 of the 125 bytes a control frame may carry, which leaves 123 for
        // the reason.
        websocket::close_reason reason(static_cast<websocket::close_code>(item.code), item.data.substr(0, 123));
        std::tie(ec) = co_await stream.async_close(reason, asio::as_tuple(asio::use_awaitable));
        // Nothing may follow a close frame, and the emptied queue also ends the loop.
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
  // Nothing suspends between the loop's last check and this line, so Enqueue cannot add an item in
  // between and leave it without a writer.
  writing = false;
}

template <class Ws>
asio::awaitable<void> Session::Run(Ws& stream) {
  // Awaited as a statement: g++ 12 never resumed this routine when the
  // awaited result was the condition of the if itself.
  const bool open = co_await Connect(stream);
  // When Connect returns false it leaves nothing to read, and the end has been dealt with there.
  if (open) co_await ReadLoop(stream);
}

// Each step waits for the one before. After a wait both the error and abandoned matter: a step may
// already have succeeded when the posted Close runs, and then only the flag tells. Fail reports
// the end in either case, without an Error if abandoned.
template <class Ws>
asio::awaitable<bool> Session::Connect(Ws& stream) {
  // Zero or a negative setting means no limit.
  const auto limit = std::chrono::milliseconds(options.connectTimeoutMs > 0 ? options.connectTimeoutMs : 0);

  auto [resolveError, endpoints] =
      co_await resolver->async_resolve(url.host, std::to_string(url.port), asio::as_tuple(asio::use_awaitable));
  if (resolveError || abandoned) {
    Fail(WebSocketErrorKind::Connect, "Cannot resolve " + url.host + ": " + resolveError.message());
    co_return false;
  }
  auto& lowest = beast::get_lowest_layer(stream);
  // Armed once, after the lookup, this timer runs on through the TCP connect and the TLS handshake
  // together, until expires_never below.
  if (limit.count() > 0) lowest.expires_after(limit);
  {
    auto [ec, endpoint] = co_await lowest.async_connect(endpoints, asio::as_tuple(asio::use_awaitable));
    (void)endpoint;
    if (ec || abandoned) {
      Fail(ec == beast::error::timeout ? WebSocketErrorKind::Timeout : WebSocketErrorKind::Connect,
           "Cannot connect to " + url.HostHeader() + ": " + ec.message());
      co_return false;
    }
  }
  // Sends small frames at once instead of holding them back to be merged with later ones.
  lowest.socket().set_option(tcp::no_delay(true));
  if constexpr (std::is_same_v<Ws, TlsWs>) {
    auto& tlsStream = stream.next_layer();
    // The server name extension carries host names only, so a literal address is left out. The
    // name check on the next line applies to both and must be set before the handshake.
    if (!IsAddress(url.host)) SSL_set_tlsext_host_name(tlsStream.native_handle(), url.host.c_str());
    tlsStream.set_verify_callback(ssl::host_name_verification(url.host));
    auto [ec] = co_await tlsStream.async_handshake(ssl::stream_base::client, asio::as_tuple(asio::use_awaitable));
    if (ec || abandoned) {
      Fail(ec == beast::error::timeout ? WebSocketErrorKind::Timeout : WebSocketErrorKind::Tls,
           "TLS handshake with " + url.HostHeader() + " failed: " + ec.message());
      co_return false;
    }
  }
  // From here the WebSocket stream keeps its own time; left armed, the lower timer would cut off
  // an open connection that had merely gone quiet.
  lowest.expires_never();

  websocket::stream_base::timeout timeouts{};
  timeouts.handshake_timeout = limit.count() > 0 ? std::chrono::duration_cast<websocket::stream_base::duration>(limit)
                                                 : websocket::stream_base::none();
  // With no idle limit and no pings of its own, a silent connection stays open. The handshake
  // limit above also covers the close handshake.
  timeouts.idle_timeout = websocket::stream_base::none();
  timeouts.keep_alive_pings = false;
  stream.set_option(timeouts);
  stream.set_option(websocket::stream_base::decorator([headers = options.headers](websocket::request_type& request) {
    // set replaces a field of the same name, so when two option headers share a name only the last
    // is sent.
    for (const auto& h : headers) request.set(h.name, h.value);
  }));
  // Called from within a read, so pongs arrive only while ReadLoop is reading. The payload view
  // ends with the call, hence the copy.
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
        Fail(WebSocketErrorKind::Timeout, "The upgrade timed out");
      } else if (ec == websocket::error::upgrade_declined) {
        const int status = static_cast<int>(response.result_int());
        Fail(WebSocketErrorKind::Handshake, "The server refused the upgrade with HTTP " + std::to_string(status),
             status);
      }
      else
        Fail(IsTlsError(ec) ? WebSocketErrorKind::Tls : WebSocketErrorKind::Handshake,
             "The upgrade failed: " + ec.message());
      co_return false;
    }
  }
  // Shutdown has set ended, so nothing more is reported and the socket is already closed.
  if (ended) co_return false;
  if (abandoned) {
    // Closed while the upgrade was under way: say goodbye properly.
    state = WebSocketState::Closing;
    websocket::close_reason reason(websocket::close_code::normal);
    // The result is not looked at: an abandoned attempt ends with 1006 whatever the peer answers.
    co_await stream.async_close(reason, asio::as_tuple(asio::use_awaitable));
    ReportClosed(WebSocket::AbnormalClosure, {});
    co_return false;
  }
  // Set before Opened is delivered, so that a handler calling Send finds the connection open.
  state = WebSocketState::Open;
  Deliver([](BeastWebSocket& w) { w.Opened.Raise(); });
  co_return true;
}

template <class Ws>
asio::awaitable<void> Session::ReadLoop(Ws& stream) {
  beast::flat_buffer buffer;
  for (;;) {
    auto [ec, bytes] = co_await stream.async_read(buffer, asio::as_tuple(asio::use_awaitable));
    (void)bytes;
    if (ec) {
      if (ended) co_return;
      // Our own close aborts the pending read; WriteLoop has the peer's answer and reports the
      // end.
      if (state == WebSocketState::Closing && ec == asio::error::operation_aborted) co_return;
      if (ec == websocket::error::closed) {
        const auto& reason = stream.reason();
        ReportClosed(static_cast<uint16_t>(reason.code), std::string(reason.reason.c_str(), reason.reason.size()));
      } else if (ec == beast::error::timeout) {
        Fail(WebSocketErrorKind::Timeout, "The close handshake timed out");
      } else {
        // A connection that ends without a close frame counts as Connect: a bare end of stream, a
        // reset, an abort or a cut TLS stream. What remains is a TLS error or a breach of the
        // protocol.
        const bool lost = ec == asio::error::eof || ec == asio::error::connection_reset ||
                          ec == asio::error::operation_aborted || ec == asio::ssl::error::stream_truncated;
        Fail(lost ? WebSocketErrorKind::Connect
                  : (IsTlsError(ec) ? WebSocketErrorKind::Tls : WebSocketErrorKind::Protocol),
             "Connection lost: " + ec.message());
      }
      co_return;
    }
    Deliver([text = beast::buffers_to_string(buffer.data())](BeastWebSocket& w) { w.MessageReceived.Raise(text); });
    // The buffer is reused and reads append to it; without this the next message would start with
    // the text of this one.
    buffer.consume(buffer.size());
    // Once our close is under way the close operation reads what is left
    // (a new read started now would wait on it forever) and reports the end.
    if (state == WebSocketState::Closing) co_return;
  }
}

}  // namespace Engine::BeastWebSockets
