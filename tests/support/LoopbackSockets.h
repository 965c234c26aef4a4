#pragma once
// What both loopback servers share: their TLS context, the thread that runs
// their io context, and their open sockets, known for as long as their
// coroutine runs so that stopping the server (or refusing connections) can
// end them all (server thread only).

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

namespace TestSupport {

// A server-side TLS context over a PEM certificate chain and key.
inline std::unique_ptr<boost::asio::ssl::context> MakeLoopbackTls(const std::filesystem::path& certFile,
                                                                  const std::filesystem::path& keyFile) {
  namespace ssl = boost::asio::ssl;
  auto tls = std::make_unique<ssl::context>(ssl::context::tls_server);
  tls->use_certificate_chain_file(certFile.string());
  tls->use_private_key_file(keyFile.string(), ssl::context::pem);
  return tls;
}

// Runs the context on a thread of its own until it runs out of work; nothing
// it throws leaves the thread.
inline std::thread RunLoopbackIo(boost::asio::io_context& io) {
  return std::thread([&io] {
    try {
      io.run();
    } catch (...) {
    }
  });
}

struct LoopbackSockets {
  using tcp = boost::asio::ip::tcp;

  bool stopping = false;
  std::set<tcp::socket*> open;

  // Keeps one socket known while it lives; a socket that arrives while the
  // server stops is closed at once.
  class Registration {
   public:
    Registration(LoopbackSockets& sockets, tcp::socket& socket) : sockets_(sockets), socket_(socket) {
      sockets_.open.insert(&socket_);
      if (sockets_.stopping) {
        boost::system::error_code ec;
        socket_.close(ec);
      }
    }
    ~Registration() { sockets_.open.erase(&socket_); }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

   private:
    LoopbackSockets& sockets_;
    tcp::socket& socket_;
  };

  // Ends every open connection; with an acceptor, nothing listens any more.
  void CloseAll(std::optional<tcp::acceptor>& acceptor) {
    boost::system::error_code ec;
    if (acceptor) acceptor->close(ec);
    for (tcp::socket* socket : open) {
      socket->shutdown(tcp::socket::shutdown_both, ec);
      socket->close(ec);
    }
  }
};

}  // namespace TestSupport
