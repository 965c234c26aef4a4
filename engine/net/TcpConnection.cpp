#include "engine/net/TcpConnection.h"

#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <boost/asio.hpp>

#include "engine/core/Guarded.h"

namespace Engine {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

constexpr const char* kConnectFailed = "connect failed";
constexpr const char* kPeerClosed = "relay closed the connection";
constexpr const char* kBadFrame = "bad frame";
constexpr const char* kNetworkError = "network error";

std::string Prefixed(std::string payload) {
  const size_t n = payload.size();
  std::string framed(4, '\0');
  for (int i = 0; i < 4; ++i) framed[static_cast<size_t>(3 - i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
  framed += payload;
  return framed;
}

size_t LengthOf(const std::array<unsigned char, 4>& header) {
  return (static_cast<size_t>(header[0]) << 24) | (static_cast<size_t>(header[1]) << 16) |
         (static_cast<size_t>(header[2]) << 8) | static_cast<size_t>(header[3]);
}

// One socket's framed reading and queued writing, on its io_context's thread.
class FramedSocket : public std::enable_shared_from_this<FramedSocket> {
 public:
  using OnFrame = std::function<void(std::string)>;
  using OnClosed = std::function<void(const std::string&)>;

  FramedSocket(tcp::socket socket, size_t maxFrame) : socket_(std::move(socket)), maxFrame_(maxFrame) {}

  void Start(OnFrame onFrame, OnClosed onClosed) {
    onFrame_ = std::move(onFrame);
    onClosed_ = std::move(onClosed);
    ReadHeader();
  }
  void Write(std::string payload) {
    if (closed_) return;
    const bool idle = writes_.empty();
    writes_.push_back(Prefixed(std::move(payload)));
    if (idle) WriteNext();
  }
  // Closes without reporting once what is queued has left.
  void ShutAfterWrites() {
    if (writes_.empty()) return Shut();
    shutWhenWritten_ = true;
  }
  // Closes without reporting.
  void Shut() {
    closed_ = true;
    boost::system::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
  }

 private:
  void ReadHeader() {
    auto self = shared_from_this();
    asio::async_read(socket_, asio::buffer(header_), [self](boost::system::error_code ec, size_t) {
      if (ec) return self->Fail(kPeerClosed);
      const size_t length = LengthOf(self->header_);
      if (length == 0 || length > self->maxFrame_) return self->Fail(kBadFrame);
      self->body_.resize(length);
      self->ReadBody();
    });
  }
  void ReadBody() {
    auto self = shared_from_this();
    asio::async_read(socket_, asio::buffer(body_), [self](boost::system::error_code ec, size_t) {
      if (ec) return self->Fail(kPeerClosed);
      if (self->closed_) return;
      self->onFrame_(std::move(self->body_));
      if (!self->closed_) self->ReadHeader();
    });
  }
  void WriteNext() {
    auto self = shared_from_this();
    asio::async_write(socket_, asio::buffer(writes_.front()), [self](boost::system::error_code ec, size_t) {
      if (ec) return self->Fail(kPeerClosed);
      // Closed meanwhile (a read failed): what is left stays unsent.
      if (self->closed_) return;
      self->writes_.pop_front();
      if (!self->writes_.empty() && !self->closed_) return self->WriteNext();
      if (self->writes_.empty() && self->shutWhenWritten_) self->Shut();
    });
  }
  void Fail(const char* reason) {
    if (closed_) return;
    // The queue stays: a write under way still reads its front.
    Shut();
    if (onClosed_) onClosed_(reason);
  }

  tcp::socket socket_;
  size_t maxFrame_;
  std::array<unsigned char, 4> header_{};
  std::string body_;
  std::deque<std::string> writes_;
  bool closed_ = false;
  bool shutWhenWritten_ = false;
  OnFrame onFrame_;
  OnClosed onClosed_;
};

// Everything a client's worker thread touches. The worker holds it to its
// own end, so a connection that goes never waits for the network: a name
// lookup cannot be interrupted, and the io context waits for one still
// running when it is destroyed.
class ClientState {
 public:
  ClientState(std::string host, uint16_t port, size_t maxFrame)
      : host_(std::move(host)), port_(port), maxFrame_(maxFrame), work_(asio::make_work_guard(io_)) {
    boost::system::error_code ec;
    address_ = asio::ip::make_address(host_, ec);
    needsLookup_ = static_cast<bool>(ec);
  }

  // The worker thread's whole life.
  void Run() {
    // Nothing thrown leaves the thread: the connection ends instead.
    if (!Guarded("TCP connection", [this] {
          Connect();
          io_.run();
        }))
      Report({TcpEvent::Type::Closed, kNetworkError});
  }
  // Main thread: the worker runs out as soon as what it is doing returns.
  void Stop() {
    work_.reset();
    io_.stop();
  }
  // A host name, not an address: connecting starts with a lookup.
  bool NeedsLookup() const { return needsLookup_; }

  void Send(std::string payload) {
    asio::post(io_, [this, payload = std::move(payload)]() mutable {
      if (socket_) socket_->Write(std::move(payload));
      else if (!dropping_) early_.push_back(std::move(payload));
    });
  }
  void Close() {
    {
      std::lock_guard lock(mutex_);
      closed_ = true;
      events_.clear();
    }
    asio::post(io_, [this] {
      boost::system::error_code ignored;
      dropping_ = true;
      early_.clear();
      resolver_.cancel();
      connecting_.close(ignored);
      if (socket_) socket_->Shut();
    });
  }
  std::deque<TcpEvent> Drain() {
    std::lock_guard lock(mutex_);
    return std::exchange(events_, {});
  }

 private:
  // Worker thread from here on.
  void Connect() {
    if (!needsLookup_) return ConnectTo({tcp::endpoint(address_, port_)});
    resolver_.async_resolve(host_, std::to_string(port_),
                            [this](boost::system::error_code ec, tcp::resolver::results_type results) {
                              if (ec) return Fail(kConnectFailed);
                              ConnectTo(std::vector<tcp::endpoint>(results.begin(), results.end()));
                            });
  }
  void ConnectTo(std::vector<tcp::endpoint> endpoints) {
    // Kept here: the connect reads the list by reference until it ends.
    endpoints_ = std::move(endpoints);
    asio::async_connect(connecting_, endpoints_, [this](boost::system::error_code ec, const tcp::endpoint&) {
      if (ec) return Fail(kConnectFailed);
      connecting_.set_option(tcp::no_delay(true), ec);
      socket_ = std::make_shared<FramedSocket>(std::move(connecting_), maxFrame_);
      Report({TcpEvent::Type::Opened, {}});
      socket_->Start([this](std::string payload) { Report({TcpEvent::Type::Frame, std::move(payload)}); },
                     [this](const std::string& reason) { Report({TcpEvent::Type::Closed, reason}); });
      for (std::string& payload : std::exchange(early_, {})) socket_->Write(std::move(payload));
    });
  }
  void Fail(const char* reason) {
    dropping_ = true;
    early_.clear();
    Report({TcpEvent::Type::Closed, reason});
  }
  void Report(TcpEvent event) {
    // Stamped as it arrives: the reader may come to it a frame later.
    event.atMs = TcpClockMs();
    std::lock_guard lock(mutex_);
    if (!closed_) events_.push_back(std::move(event));
  }

  std::string host_;
  uint16_t port_;
  size_t maxFrame_;
  asio::ip::address address_;
  bool needsLookup_ = false;
  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_;
  tcp::resolver resolver_{io_};
  tcp::socket connecting_{io_};
  std::vector<tcp::endpoint> endpoints_;
  std::shared_ptr<FramedSocket> socket_;
  // Sent before the connection opened: they leave first once it does.
  std::deque<std::string> early_;
  bool dropping_ = false;  // failed or closed: what is sent goes nowhere
  std::mutex mutex_;
  std::deque<TcpEvent> events_;
  bool closed_ = false;
};

class AsioTcpConnection final : public TcpConnection {
 public:
  AsioTcpConnection(std::string host, uint16_t port, size_t maxFrame)
      : state_(std::make_shared<ClientState>(std::move(host), port, maxFrame)) {}
  ~AsioTcpConnection() override {
    state_->Close();
    state_->Stop();
    if (!worker_.joinable()) return;
    const bool lookup = state_->NeedsLookup();
    // The worker lets go of the state last, after this has let go of it.
    state_.reset();
    released_->store(true);
    released_->notify_one();
    // A lookup cannot be interrupted and its end is awaited when the state
    // goes: the worker waits for it on its own, unjoined.
    if (lookup) worker_.detach();
    else worker_.join();
  }

  void Connect() override {
    if (worker_.joinable()) return;
    worker_ = std::thread([state = state_, released = released_] {
      state->Run();
      released->wait(false);
    });
  }
  void Send(std::string payload) override { state_->Send(std::move(payload)); }
  void Close() override { state_->Close(); }
  std::deque<TcpEvent> Drain() override { return state_->Drain(); }

 private:
  std::shared_ptr<ClientState> state_;
  std::shared_ptr<std::atomic<bool>> released_ = std::make_shared<std::atomic<bool>>(false);
  std::thread worker_;
};

class AsioFrameServer final : public TcpFrameServer {
 public:
  AsioFrameServer(size_t maxFrame, int32_t tickMs, Handlers handlers)
      : maxFrame_(maxFrame), tickMs_(tickMs), handlers_(std::move(handlers)), acceptor_(io_), timer_(io_) {}
  ~AsioFrameServer() override { Stop(); }

  bool Bind(uint16_t port, std::string& error) {
    boost::system::error_code ec;
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
    acceptor_.open(endpoint.protocol(), ec);
    if (!ec) acceptor_.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor_.bind(endpoint, ec);
    if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
      error = ec.message();
      return false;
    }
    port_ = acceptor_.local_endpoint().port();
    return true;
  }

  uint16_t Port() const override { return port_; }
  void Start() override {
    if (worker_.joinable()) return;
    Accept();
    Tick();
    worker_ = std::thread([this] {
      // Nothing thrown leaves the thread: the server stops serving instead.
      if (!Guarded("TCP frame server", [this] { io_.run(); })) ShutAll();
    });
  }
  void Send(int32_t client, std::string payload) override {
    const auto it = clients_.find(client);
    if (it != clients_.end()) it->second->Write(std::move(payload));
  }
  void Drop(int32_t client) override {
    const auto it = clients_.find(client);
    if (it == clients_.end()) return;
    // Let what was queued (a farewell) leave before the socket goes.
    auto socket = it->second;
    clients_.erase(it);
    asio::post(io_, [socket] { socket->ShutAfterWrites(); });
  }
  void Stop() override {
    if (!worker_.joinable()) return;
    asio::post(io_, [this] {
      ShutAll();
      io_.stop();
    });
    worker_.join();
  }

 private:
  void ShutAll() {
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    timer_.cancel();
    for (auto& [id, socket] : clients_) socket->Shut();
    clients_.clear();
  }
  void Accept() {
    acceptor_.async_accept([this](boost::system::error_code ec, tcp::socket socket) {
      if (ec) return;
      boost::system::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      const int32_t id = nextClient_++;
      auto framed = std::make_shared<FramedSocket>(std::move(socket), maxFrame_);
      clients_[id] = framed;
      if (handlers_.opened) handlers_.opened(id);
      framed->Start(
          [this, id](std::string payload) {
            if (clients_.contains(id) && handlers_.frame) handlers_.frame(id, std::move(payload));
          },
          [this, id](const std::string& reason) {
            if (clients_.erase(id) && handlers_.closed) handlers_.closed(id, reason);
          });
      Accept();
    });
  }
  void Tick() {
    timer_.expires_after(std::chrono::milliseconds(tickMs_));
    timer_.async_wait([this](boost::system::error_code ec) {
      if (ec) return;
      if (handlers_.tick) handlers_.tick();
      Tick();
    });
  }

  size_t maxFrame_;
  int32_t tickMs_;
  Handlers handlers_;
  asio::io_context io_;
  tcp::acceptor acceptor_;
  asio::steady_timer timer_;
  std::map<int32_t, std::shared_ptr<FramedSocket>> clients_;
  int32_t nextClient_ = 1;
  uint16_t port_ = 0;
  std::thread worker_;
};

}  // namespace

int64_t TcpClockMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::unique_ptr<TcpConnection> TcpConnection::Create(std::string host, uint16_t port, size_t maxFrame) {
  return std::make_unique<AsioTcpConnection>(std::move(host), port, maxFrame);
}

std::unique_ptr<TcpFrameServer> TcpFrameServer::Listen(uint16_t port, size_t maxFrame, int32_t tickMs,
                                                       Handlers handlers, std::string& error) {
  auto server = std::make_unique<AsioFrameServer>(maxFrame, tickMs, std::move(handlers));
  if (!server->Bind(port, error)) return nullptr;
  return server;
}

}  // namespace Engine
