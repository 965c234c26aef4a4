#pragma once
// The open sockets of a loopback server, known for as long as their
// coroutine runs so that stopping the server (or refusing connections) can
// end them all. Server thread only.

#include <optional>
#include <set>

#include <boost/asio/ip/tcp.hpp>

namespace TestSupport {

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
