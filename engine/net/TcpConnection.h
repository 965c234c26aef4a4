#pragma once
// Length-framed TCP: a payload travels as a 4-byte big-endian length (1 to
// maxFrame) and its bytes. Boost.Asio lives only in TcpConnection.cpp.
//
// TcpConnection is a client: looking up, connecting, reading and writing
// run on its own worker thread, which hands what happened (opened, each
// frame, the close), stamped as it arrived, to a queue the main thread
// empties with Drain(), in order. Close causes: "connect failed" (refused,
// unreachable or no such host), "relay closed the connection" (the peer
// ended it), "bad frame" (a length out of bounds), "network error" (the
// worker failed; logged). Destroying it drops the connection at once,
// whatever the network is doing: it never waits on a connect or a lookup.
// The caller keeps its payloads within the frame's bounds.
//
// TcpFrameServer listens on 127.0.0.1 only and, once started, runs every
// handler on its one worker thread, so a handler's state needs no lock; a
// frame whose length is out of bounds closes its sender ("bad frame").

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

struct TcpEvent {
  enum class Type : uint8_t { Opened, Frame, Closed };
  Type type = Type::Frame;
  std::string data;  // a frame's payload, or a close's cause
  int64_t atMs = 0;  // TcpClockMs() when it arrived
};

// Milliseconds of the steady clock, the one that stamps each TcpEvent.
int64_t TcpClockMs();

class TcpConnection {
 public:
  static std::unique_ptr<TcpConnection> Create(std::string host, uint16_t port, size_t maxFrame);
  virtual ~TcpConnection() = default;
  // Starts connecting without waiting; once only.
  virtual void Connect() = 0;
  // Any thread; frames leave in the order queued. Dropped once closed.
  virtual void Send(std::string payload) = 0;
  // Ends the connection; nothing more is reported.
  virtual void Close() = 0;
  virtual std::deque<TcpEvent> Drain() = 0;
};

class TcpFrameServer {
 public:
  struct Handlers {
    std::function<void(int32_t client)> opened;
    std::function<void(int32_t client, std::string payload)> frame;
    std::function<void(int32_t client, const std::string& reason)> closed;
    // Every tickMs, for time-outs.
    std::function<void()> tick;
  };
  // Binds the port (0 takes a free one); null, with the reason in error,
  // when it cannot be bound. Clients that come now wait for Start().
  static std::unique_ptr<TcpFrameServer> Listen(uint16_t port, size_t maxFrame, int32_t tickMs, Handlers handlers,
                                                std::string& error);
  virtual ~TcpFrameServer() = default;
  virtual uint16_t Port() const = 0;
  // Starts the worker thread that accepts, reads and ticks: call it once
  // everything the handlers use is in place, the server itself included.
  virtual void Start() = 0;
  // From a handler only (the worker thread).
  virtual void Send(int32_t client, std::string payload) = 0;
  // From a handler only: closes the client without reporting it closed.
  virtual void Drop(int32_t client) = 0;
  // Any thread: stops and joins the worker; the open clients are closed.
  virtual void Stop() = 0;
};

}  // namespace Engine
