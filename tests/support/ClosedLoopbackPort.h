#pragma once
// A loopback port where nothing listens, for "connection refused" cases.
// The port stays bound (without listening) for as long as this object lives,
// so no server of a test running beside this one can be given it: a port
// taken from a stopped server may be handed to the next server that asks,
// which would answer, or hang, instead of refusing.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace TestSupport {

class ClosedLoopbackPort {
 public:
  ClosedLoopbackPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0) throw std::runtime_error("ClosedLoopbackPort: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ::close(fd_);
      throw std::runtime_error("ClosedLoopbackPort: cannot bind a loopback port");
    }
    port_ = ntohs(address.sin_port);
  }
  ~ClosedLoopbackPort() { ::close(fd_); }
  ClosedLoopbackPort(const ClosedLoopbackPort&) = delete;
  ClosedLoopbackPort& operator=(const ClosedLoopbackPort&) = delete;

  uint16_t Port() const { return port_; }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::string Url(std::string_view pathAndQuery) const { return BaseUrl() + std::string(pathAndQuery); }

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
};

}  // namespace TestSupport
