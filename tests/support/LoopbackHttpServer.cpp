/*
 * Runs a single-threaded asio server: an accept coroutine starts one coroutine per connection,
 * which reads, answers and writes in a loop until the client, the scripted reply or a shutdown
 * ends it. The route table and the recorded requests are shared with the test's thread under one
 * mutex. Sockets, timers and the acceptor belong to the server thread while it runs, so control
 * calls post their work there and wait for it. The parsers at the top turn a request's query or
 * body into fields on demand. Start must come before BaseUrl is of use, since the port is chosen
 * there.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <future>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <zlib.h>

#include <map>
#include <set>
#include <stdexcept>
#include <strings.h>

#include "tests/support/LoopbackSockets.h"

namespace TestSupport {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

bool SameText(std::string_view a, std::string_view b) {
  // The length test comes first, so a prefix does not match, and the bounded compare suits views,
  // which need not end in a null.
  return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string GzipEncode(std::string_view data) {
  z_stream z{};
  // 15 is the largest window (32 KB); adding 16 makes zlib write a gzip header and trailer instead
  // of its own.
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2 failed");
  // deflateBound covers the worst case, so a single deflate call with Z_FINISH can complete;
  // total_out then trims the buffer to what was written.
  std::string out(deflateBound(&z, data.size()) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  // Freed before the result is checked, so the throw below does not leak zlib's state.
  deflateEnd(&z);
  if (rc != Z_STREAM_END) throw std::runtime_error("gzip encoding failed");
  return out;
}

std::string GzipDecode(std::string_view data) {
  z_stream z{};
  if (inflateInit2(&z, 15 + 16) != Z_OK) throw std::runtime_error("inflateInit2 failed");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  std::string out;
  char buffer[16384];
  int rc = Z_OK;
  // Each pass yields up to 16 KB, until inflate reports the end of the stream. Empty or truncated
  // input stops the loop without that end and throws below.
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    rc = inflate(&z, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - z.avail_out);
    if (rc == Z_BUF_ERROR && z.avail_in == 0) break;
  }
  inflateEnd(&z);
  if (rc != Z_STREAM_END) throw std::runtime_error("gzip decoding failed");
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string FormDecode(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      // A plus sent as data arrives as %2B and is decoded by the branch below, so it is not
      // mistaken for a space.
      out.push_back(' ');
    } else if (c == '%' && i + 2 < text.size() + 0 && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, the letter A. A percent sign without two hex digits after it,
      // as in "100%", is kept as it stands.
      out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// Splits before decoding, so an encoded & or = stays inside its name or value. "a=1&&b=x=y&c"
// gives a with "1", b with "x=y" and c with an empty value; the empty piece is skipped.
std::vector<std::pair<std::string, std::string>> DecodePairs(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> out;
  size_t start = 0;
  while (start <= text.size() && !text.empty()) {
    size_t end = text.find('&', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view pair = text.substr(start, end - start);
    if (!pair.empty()) {
      const size_t eq = pair.find('=');
      if (eq == std::string_view::npos)
        out.emplace_back(FormDecode(pair), std::string());
      else
        out.emplace_back(FormDecode(pair.substr(0, eq)), FormDecode(pair.substr(eq + 1)));
    }
    // For the last piece end is the text's size, so start passes it and the loop ends.
    start = end + 1;
  }
  return out;
}

// The value of a parameter such as boundary="x" in a header value.
std::string HeaderParameter(std::string_view value, std::string_view name) {
  size_t pos = 0;
  // Starts after the first semicolon, so the header's main value is not taken for a parameter.
  while ((pos = value.find(';', pos)) != std::string_view::npos) {
    ++pos;
    while (pos < value.size() && value[pos] == ' ') ++pos;
    // The "=" must follow directly, so looking for "name" does not stop at a longer parameter that
    // begins with it; "filename" already fails the text compare.
    if (value.size() - pos > name.size() && SameText(value.substr(pos, name.size()), name) &&
        value[pos + name.size()] == '=') {
      std::string_view rest = value.substr(pos + name.size() + 1);
      if (!rest.empty() && rest.front() == '"') {
        const size_t close = rest.find('"', 1);
        // In "\"x\"" the closing quote is at 2, so one character is taken. Without a closing quote
        // the rest of the value is returned.
        return std::string(rest.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
      }
      return std::string(rest.substr(0, rest.find(';')));
    }
  }
  return {};
}

// Walks from delimiter to delimiter. A part lacking its blank line or a following delimiter ends
// the walk, and the fields read so far are returned.
std::vector<FormField> ParseMultipart(std::string_view body, const std::string& boundary) {
  std::vector<FormField> fields;
  const std::string delimiter = "--" + boundary;
  size_t pos = body.find(delimiter);
  while (pos != std::string_view::npos) {
    pos += delimiter.size();
    if (body.substr(pos, 2) == "--") break;  // closing delimiter
    if (body.substr(pos, 2) == "\r\n") pos += 2;
    const size_t headEnd = body.find("\r\n\r\n", pos);
    if (headEnd == std::string_view::npos) break;
    // The line break before a delimiter belongs to the delimiter, not to the value, so it is
    // searched for together with it and binary values keep their own line breaks.
    const size_t next = body.find("\r\n" + delimiter, headEnd + 4);
    if (next == std::string_view::npos) break;
    FormField field;
    std::string_view head = body.substr(pos, headEnd - pos);
    size_t lineStart = 0;
    while (lineStart <= head.size()) {
      size_t lineEnd = head.find("\r\n", lineStart);
      if (lineEnd == std::string_view::npos) lineEnd = head.size();
      std::string_view line = head.substr(lineStart, lineEnd - lineStart);
      const size_t colon = line.find(':');
      if (colon != std::string_view::npos) {
        std::string_view name = line.substr(0, colon);
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        if (SameText(name, "Content-Disposition")) {
          field.name = HeaderParameter(value, "name");
          field.fileName = HeaderParameter(value, "filename");
        } else if (SameText(name, "Content-Type")) {
          field.contentType = std::string(value);
        }
      }
      lineStart = lineEnd + 2;
    }
    field.value = std::string(body.substr(headEnd + 4, next - headEnd - 4));
    fields.push_back(std::move(field));
    // Skips only the line break, leaving pos on the delimiter, which the top of the loop steps
    // over.
    pos = next + 2;
  }
  return fields;
}

}  // namespace

std::optional<std::string> ReceivedRequest::Header(std::string_view name) const {
  for (const auto& [n, v] : headers)
    if (SameText(n, name)) return v;
  return std::nullopt;
}

// Throws std::runtime_error on a damaged gzip body; inside a handler, Answer turns that into a 500
// reply.
std::string ReceivedRequest::DecodedBody() const {
  auto encoding = Header("Content-Encoding");
  if (encoding && SameText(*encoding, "gzip")) return GzipDecode(body);
  return body;
}

// A body not marked as multipart is read as URL-encoded, even with no Content-Type, so call this
// only on requests known to carry a form.
std::vector<FormField> ReceivedRequest::FormFields() const {
  const std::string type = Header("Content-Type").value_or("");
  const std::string content = DecodedBody();
  if (type.rfind("multipart/form-data", 0) == 0) return ParseMultipart(content, HeaderParameter(type, "boundary"));
  std::vector<FormField> fields;
  for (auto& [name, value] : DecodePairs(content)) fields.push_back(FormField{name, value, {}, {}});
  return fields;
}

std::vector<std::pair<std::string, std::string>> ReceivedRequest::QueryParams() const { return DecodePairs(query); }

ScriptedReply ScriptedReply::Text(int status, std::string body, std::string contentType) {
  ScriptedReply reply;
  reply.status = status;
  reply.body = std::move(body);
  reply.headers.emplace_back("Content-Type", std::move(contentType));
  return reply;
}

struct LoopbackHttpServer::Impl {
  Options options;
  // Atomic because ConnectionCount reads it from the test's thread without the mutex.
  std::atomic<size_t> connections{0};
  uint64_t nextConnection = 0;
  // Neither atomic nor under the mutex: Start, Stop and SetAcceptingConnections are to be called
  // from one controlling thread.
  bool running = false;

  // Guards routes, fallback and requests, which the test's thread and the server thread both use.
  mutable std::mutex mutex;
  std::map<std::pair<std::string, std::string>, RouteHandler> routes;
  RouteHandler fallback;
  std::vector<ReceivedRequest> requests;

  // Touched on the server thread only. Declared before the context so they
  // outlive anything it still holds.
  LoopbackSockets sockets;
  std::set<asio::steady_timer*> timers;
  std::unique_ptr<ssl::context> tls;

  asio::io_context io{1};
  std::optional<tcp::acceptor> acceptor;
  // Keeps the context running while no socket is open (connections refused).
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> keepRunning;
  std::thread thread;

  // Runs on the server thread: everything in flight ends with an error, so
  // every coroutine returns and the context runs out of work.
  void CloseEverything() {
    sockets.stopping = true;
    sockets.CloseAll(acceptor);
    // Cancelling queues the waits' completions rather than resuming them here, so the set does not
    // change while it is being walked.
    for (asio::steady_timer* timer : timers) timer->cancel();
  }

  // False when the server is stopping.
  asio::awaitable<bool> Sleep(std::chrono::milliseconds duration) {
    asio::steady_timer timer(io, duration);
    // Registered for the length of the wait, so that stopping can cut a long delay short; it must
    // be erased before the local timer is destroyed.
    timers.insert(&timer);
    co_await timer.async_wait(asio::as_tuple(asio::use_awaitable));
    timers.erase(&timer);
    co_return !sockets.stopping;
  }

  ScriptedReply Answer(const ReceivedRequest& request) {
    RouteHandler handler;
    {
      std::lock_guard lock(mutex);
      // Recorded before the reply goes out, so a client that has its answer can count on finding
      // the request in Requests().
      requests.push_back(request);
      auto it = routes.find({request.method, request.path});
      // An exact method wins over a route for any method, and the fallback comes last.
      if (it == routes.end()) it = routes.find({std::string(), request.path});
      if (it != routes.end())
        handler = it->second;
      else
        handler = fallback;
    }
    try {
      // Runs on a copy, outside the lock, so a handler may itself call Route or Requests without
      // deadlock, and replacing a route does not disturb it.
      if (handler) return handler(request);
      return ScriptedReply::Text(404, "Not Found");
    } catch (const std::exception& e) {
      return ScriptedReply::Text(500, std::string("handler failed: ") + e.what());
    }
  }

  asio::awaitable<void> AcceptLoop() {
    for (;;) {
      auto [ec, socket] = co_await acceptor->async_accept(asio::as_tuple(asio::use_awaitable));
      // Closing the acceptor completes the pending accept with an error, which ends this loop;
      // reopening starts a new one.
      if (ec || sockets.stopping) co_return;
      beast::error_code ignored;
      // Small writes leave at once instead of being gathered by the system, which matters to
      // replies sent in timed pieces.
      socket.set_option(tcp::no_delay(true), ignored);
      if (tls) {
        asio::co_spawn(io, ServeTls(std::move(socket)), asio::detached);
      } else {
        asio::co_spawn(io, ServePlain(std::move(socket)), asio::detached);
      }
    }
  }

  asio::awaitable<void> ServePlain(tcp::socket socket) {
    beast::tcp_stream stream(std::move(socket));
    // Declared after the stream, so it is destroyed first, while the socket still exists.
    LoopbackSockets::Registration registration(sockets, stream.socket());
    connections.fetch_add(1);
    co_await Serve(stream);
    beast::error_code ec;
    stream.socket().shutdown(tcp::socket::shutdown_both, ec);
  }

  asio::awaitable<void> ServeTls(tcp::socket socket) {
    beast::ssl_stream<beast::tcp_stream> stream(beast::tcp_stream(std::move(socket)), *tls);
    // Registered before the handshake, so a client that stalls in it can still be closed.
    LoopbackSockets::Registration registration(sockets, beast::get_lowest_layer(stream).socket());
    auto [ec] = co_await stream.async_handshake(ssl::stream_base::server, asio::as_tuple(asio::use_awaitable));
    if (ec) co_return;
    connections.fetch_add(1);
    co_await Serve(stream);
    beast::error_code ignored;
    beast::get_lowest_layer(stream).socket().shutdown(tcp::socket::shutdown_both, ignored);
  }

  template <class Stream>
  asio::awaitable<void> Serve(Stream& stream) {
    // Numbers start at 1 and are given on the server thread alone. A connection whose handshake
    // fails gets none.
    const uint64_t connectionId = ++nextConnection;
    // Outlives the single request, because a read may already take in the first bytes of the next
    // one.
    beast::flat_buffer buffer;
    for (;;) {
      // A parser serves one message, so each request gets a new one.
      http::request_parser<http::string_body> parser;
      // Raises Beast's 1 MB default for requests to 256 MB. A request over either limit is a read
      // error: the connection ends without a reply and nothing is recorded.
      parser.body_limit(256u * 1024 * 1024);
      parser.header_limit(64 * 1024);
      auto [readError, readBytes] =
          co_await http::async_read(stream, buffer, parser, asio::as_tuple(asio::use_awaitable));
      (void)readBytes;
      if (readError || sockets.stopping) co_return;
      auto& message = parser.get();
      ReceivedRequest request;
      request.method = std::string(message.method_string());
      request.target = std::string(message.target());
      const size_t q = request.target.find('?');
      // "/a?x=1" gives path "/a" and query "x=1". Without a "?" the position is npos and the whole
      // target is the path. It is not percent-decoded, so routes match it as sent.
      request.path = request.target.substr(0, q);
      if (q != std::string::npos) request.query = request.target.substr(q + 1);
      for (const auto& field : message)
        request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
      request.body = std::move(message.body());
      request.connectionId = connectionId;
      const bool keepAlive = message.keep_alive();

      ScriptedReply reply = Answer(request);
      if (reply.delay.count() > 0 && !co_await Sleep(reply.delay)) co_return;
      // Polls once a millisecond; each wait gives the thread back, so other connections are served
      // and a stop is noticed.
      while (reply.holdUntil && !reply.holdUntil->load()) {
        if (!co_await Sleep(std::chrono::milliseconds(1))) co_return;
      }
      // The request is already recorded by now, so a test can see it although the client gets no
      // answer.
      if (reply.dropBeforeReply) co_return;

      std::string body = reply.gzip ? GzipEncode(reply.body) : std::move(reply.body);
      // The head is written by hand, so a script can send headers that disagree with the body,
      // such as a false Content-Length.
      std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " +
                         std::string(http::obsolete_reason(http::int_to_status(static_cast<unsigned>(reply.status)))) +
                         "\r\n";
      bool hasLength = false;
      for (const auto& [name, value] : reply.headers) {
        if (SameText(name, "Content-Length")) hasLength = true;
        head += name + ": " + value + "\r\n";
      }
      if (reply.gzip) head += "Content-Encoding: gzip\r\n";
      // Counts the whole encoded body, even when less of it will be sent: that is how a client
      // notices a stall or a drop.
      if (!hasLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
      // A drop is not announced in the head; to the client the connection simply breaks off.
      const bool closeAfter = !keepAlive || reply.stallAfter || reply.dropAfter;
      if (!keepAlive) head += "Connection: close\r\n";
      head += "\r\n";
      // Cleared only after the length was written, since a HEAD reply states the size of the body
      // it leaves out.
      if (request.method == "HEAD") body.clear();

      auto [headError, headBytes] =
          co_await asio::async_write(stream, asio::buffer(head), asio::as_tuple(asio::use_awaitable));
      (void)headBytes;
      if (headError) co_return;

      // With a body of 10 bytes and stallAfter 4, the head promises 10 and 4 are sent. If both
      // limits are set, the smaller one counts.
      size_t limit = body.size();
      if (reply.stallAfter) limit = std::min(limit, *reply.stallAfter);
      if (reply.dropAfter) limit = std::min(limit, *reply.dropAfter);
      // Without a chunk size everything goes in one piece. With 10 bytes and chunkBytes 4 the
      // pieces are 4, 4 and 2, with a pause after the first two.
      const size_t piece = reply.chunkBytes > 0 ? reply.chunkBytes : std::max<size_t>(limit, 1);
      for (size_t sent = 0; sent < limit;) {
        const size_t n = std::min(piece, limit - sent);
        auto [writeError, written] = co_await asio::async_write(stream, asio::buffer(body.data() + sent, n),
                                                                asio::as_tuple(asio::use_awaitable));
        (void)written;
        if (writeError) co_return;
        sent += n;
        if (sent < limit && reply.chunkInterval.count() > 0 && !co_await Sleep(reply.chunkInterval)) co_return;
      }
      if (reply.stallAfter) {
        // Silent until the client hangs up (the read then ends) or the server stops.
        char byte;
        // Reads beneath TLS, so raw bytes arriving from the client end the wait without being
        // decrypted.
        co_await beast::get_lowest_layer(stream).socket().async_read_some(asio::buffer(&byte, 1),
                                                                           asio::as_tuple(asio::use_awaitable));
        co_return;
      }
      if (closeAfter) co_return;
    }
  }
};

LoopbackHttpServer::LoopbackHttpServer() : LoopbackHttpServer(Options{}) {}

LoopbackHttpServer::LoopbackHttpServer(Options options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
}

// The thread has to be joined before Impl is destroyed, since it works on Impl's members.
LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

void LoopbackHttpServer::Route(std::string method, std::string path, RouteHandler handler) {
  std::lock_guard lock(impl_->mutex);
  // A second call for the same method and path replaces the handler.
  impl_->routes[{std::move(method), std::move(path)}] = std::move(handler);
}

void LoopbackHttpServer::SetFallback(RouteHandler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->fallback = std::move(handler);
}

void LoopbackHttpServer::Start() {
  if (impl_->running) return;
  Impl& impl = *impl_;
  if (impl.options.tls) impl.tls = MakeLoopbackTls(impl.options.certFile, impl.options.keyFile);
  // Port 0 lets the system choose a free one, read back on the next line. The socket listens from
  // here on, so clients can connect as soon as Start returns. A failure throws with running still
  // false.
  impl.acceptor.emplace(impl.io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
  port_ = impl.acceptor->local_endpoint().port();
  // Only queued here; it first runs once the thread below drives the context.
  asio::co_spawn(impl.io, impl.AcceptLoop(), asio::detached);
  impl.keepRunning.emplace(impl.io.get_executor());
  impl.running = true;
  impl.thread = RunLoopbackIo(impl.io);
}

// Must not be called from a handler: the server thread would be joining itself.
void LoopbackHttpServer::Stop() {
  Impl& impl = *impl_;
  if (!impl.running) return;
  impl.running = false;
  asio::post(impl.io, [&impl] {
    impl.CloseEverything();
    // With the guard gone, the context returns once the closed connections' coroutines have
    // finished, which lets the join complete.
    impl.keepRunning.reset();
  });
  if (impl.thread.joinable()) impl.thread.join();
  // The thread has ended, so the acceptor can be touched from here.
  impl.acceptor.reset();
}

void LoopbackHttpServer::SetAcceptingConnections(bool accepting) {
  Impl& impl = *impl_;
  if (!impl.running) return;
  // Waiting on this makes the change complete when the call returns, and keeps the captured
  // reference valid. From a handler the wait would block the very thread that must fulfil it.
  std::promise<void> done;
  const uint16_t port = port_;
  asio::post(impl.io, [&impl, &done, accepting, port] {
    beast::error_code ec;
    if (!accepting) {
      // Nothing listens on the port any more and open connections end, so
      // every new attempt is refused.
      impl.sockets.CloseAll(impl.acceptor);
    } else if ((!impl.acceptor || !impl.acceptor->is_open()) && !impl.sockets.stopping) {
      tcp::acceptor acceptor(impl.io);
      const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
      acceptor.open(endpoint.protocol(), ec);
      // Lets the same port be bound again while the system still holds remains of its closed
      // connections.
      acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
      acceptor.bind(endpoint, ec);
      if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
      if (!ec) {
        impl.acceptor.emplace(std::move(acceptor));
        asio::co_spawn(impl.io, impl.AcceptLoop(), asio::detached);
      }
    }
    // Set whichever branch ran, or the caller would wait forever.
    done.set_value();
  });
  done.get_future().wait();
}

std::string LoopbackHttpServer::BaseUrl() const {
  return std::string(impl_->options.tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

// Returns a copy taken under the lock, so the caller can go through it while more requests arrive.
std::vector<ReceivedRequest> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

size_t LoopbackHttpServer::RequestCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests.size();
}

size_t LoopbackHttpServer::ConnectionCount() const { return impl_->connections.load(); }

}  // namespace TestSupport
