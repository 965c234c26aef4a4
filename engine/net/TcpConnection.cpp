#include "engine/net/TcpConnection.h"

#include <array>
#include <map>
#include <mutex>
#include <thread>

#include <boost/asio.hpp>

namespace Engine {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

constexpr const char* kConnectFailed = "connect failed";
constexpr const char* kPeerClosed = "relay closed the connection";
constexpr const char* kBadFrame = "bad frame";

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
      self->writes_.pop_front();
      if (!self->writes_.empty() && !self->closed_) return self->WriteNext();
      if (self->writes_.empty() && self->shutWhenWritten_) self->Shut();
    });
  }
  void Fail(const char* reason) {
    if (closed_) return;
    Shut();
    writes_.clear();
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

class AsioTcpConnection final : public TcpConnection {
 public:
  AsioTcpConnection(std::string host, uint16_t port, size_t maxFrame)
      : host_(std::move(host)), port_(port), maxFrame_(maxFrame), work_(asio::make_work_guard(io_)) {}
  ~AsioTcpConnection() override {
    Close();
    work_.reset();
    io_.stop();
    if (worker_.joinable()) worker_.join();
  }

  void Connect() override {
    if (worker_.joinable()) return;
    worker_ = std::thread([this] { io_.run(); });
    asio::post(io_, [this] {
      boost::system::error_code ec;
      tcp::resolver resolver(io_);
      const auto endpoints = resolver.resolve(host_, std::to_string(port_), ec);
      if (ec) return Report({TcpEvent::Type::Closed, kConnectFailed});
      tcp::socket socket(io_);
      asio::connect(socket, endpoints, ec);
      if (ec) return Report({TcpEvent::Type::Closed, kConnectFailed});
      socket.set_option(tcp::no_delay(true), ec);
      socket_ = std::make_shared<FramedSocket>(std::move(socket), maxFrame_);
      Report({TcpEvent::Type::Opened, {}});
      socket_->Start([this](std::string payload) { Report({TcpEvent::Type::Frame, std::move(payload)}); },
                     [this](const std::string& reason) { Report({TcpEvent::Type::Closed, reason}); });
    });
  }
  void Send(std::string payload) override {
    asio::post(io_, [this, payload = std::move(payload)]() mutable {
      if (socket_) socket_->Write(std::move(payload));
    });
  }
  void Close() override {
    {
      std::lock_guard lock(mutex_);
      closed_ = true;
      events_.clear();
    }
    asio::post(io_, [this] {
      if (socket_) socket_->Shut();
    });
  }
  std::deque<TcpEvent> Drain() override {
    std::lock_guard lock(mutex_);
    return std::exchange(events_, {});
  }

 private:
  void Report(TcpEvent event) {
    std::lock_guard lock(mutex_);
    if (!closed_) events_.push_back(std::move(event));
  }

  std::string host_;
  uint16_t port_;
  size_t maxFrame_;
  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_;
  std::shared_ptr<FramedSocket> socket_;  // worker thread only
  std::mutex mutex_;
  std::deque<TcpEvent> events_;
  bool closed_ = false;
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
    Accept();
    Tick();
    worker_ = std::thread([this] { io_.run(); });
    return true;
  }

  uint16_t Port() const override { return port_; }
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
      boost::system::error_code ignored;
      acceptor_.close(ignored);
      timer_.cancel();
      for (auto& [id, socket] : clients_) socket->Shut();
      clients_.clear();
      io_.stop();
    });
    worker_.join();
  }

 private:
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
