#pragma once
// An in-process HTTP or HTTPS server on 127.0.0.1 with an ephemeral port, for
// tests and the protocol fakes built on it. Routes map a method and an exact
// path to a handler that sees the received request and returns a scripted
// reply: status, headers, body (optionally gzip-coded) and misbehaviour on
// purpose (a delay, a stall, a dropped connection, a slow trickle).
//
// Handlers run on the server's own thread, one at a time; they must not
// block (use the reply's delay instead). Connections are kept alive between
// requests, so clients can reuse them.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/StdFunction.h"

namespace TestSupport {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct FormField {
  std::string name;
  std::string value;
  std::string fileName;     // multipart file parts only
  std::string contentType;  // multipart parts that carry one
};

struct ReceivedRequest {
  std::string method;
  std::string target;  // as sent: path and query
  std::string path;    // without the query
  std::string query;   // without the "?"
  HeaderList headers;  // in arrival order
  std::string body;    // as received
  uint64_t connectionId = 0;  // which accepted connection carried it

  // First header of that name, compared without regard to case.
  std::optional<std::string> Header(std::string_view name) const;
  // The body with a gzip Content-Encoding removed.
  std::string DecodedBody() const;
  // The form fields in the order sent (repeats kept), from a URL-encoded or
  // multipart/form-data body.
  std::vector<FormField> FormFields() const;
  // The query's name=value pairs, decoded, in order.
  std::vector<std::pair<std::string, std::string>> QueryParams() const;
};

struct ScriptedReply {
  int status = 200;
  HeaderList headers;
  std::string body;
  bool gzip = false;  // send the body gzip-coded with "Content-Encoding: gzip"
  std::chrono::milliseconds delay{0};  // wait this long before answering at all
  // Answer only once this is set (by the test, any thread); the other
  // connections are served meanwhile.
  std::shared_ptr<const std::atomic<bool>> holdUntil;
  // Send the head and this many body bytes, then go silent (the connection
  // stays open until the client gives up or the server stops).
  std::optional<size_t> stallAfter;
  // Send the head and this many body bytes, then close the connection.
  std::optional<size_t> dropAfter;
  // Close the connection without answering.
  bool dropBeforeReply = false;
  // Send the body in pieces of this size with a pause between them.
  size_t chunkBytes = 0;
  std::chrono::milliseconds chunkInterval{0};

  static ScriptedReply Text(int status, std::string body, std::string contentType = "text/plain");
};

using RouteHandler = std::function<ScriptedReply(const ReceivedRequest&)>;

class LoopbackHttpServer {
 public:
  struct Options {
    bool tls = false;
    std::filesystem::path certFile;  // PEM, for tls
    std::filesystem::path keyFile;   // PEM, for tls
  };

  LoopbackHttpServer();
  explicit LoopbackHttpServer(Options options);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // method "" matches any method. Routes may be added while running.
  void Route(std::string method, std::string path, RouteHandler handler);
  // Answers requests no route matches (default: 404 "Not Found").
  void SetFallback(RouteHandler handler);

  void Start();
  // Closes every connection, stops the thread. Idempotent.
  void Stop();
  // False closes the listening socket and every open connection, so that
  // connecting is refused (the network is unreachable); true listens on the
  // same port again.
  void SetAcceptingConnections(bool accepting);

  uint16_t Port() const { return port_; }
  // "http://127.0.0.1:<port>" (or https), without a trailing slash.
  std::string BaseUrl() const;
  std::string Url(std::string_view pathAndQuery) const { return BaseUrl() + std::string(pathAndQuery); }

  std::vector<ReceivedRequest> Requests() const;
  size_t RequestCount() const;
  // Connections accepted so far (TLS ones counted after their handshake).
  size_t ConnectionCount() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  uint16_t port_ = 0;
};

}  // namespace TestSupport
