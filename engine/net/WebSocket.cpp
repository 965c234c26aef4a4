#include "engine/net/WebSocket.h"

#include <charconv>

namespace Engine {

std::optional<WebSocketUrl> WebSocketUrl::Parse(std::string_view url) {
  // Refusing blanks and control characters also keeps line breaks out of the request built from
  // these parts.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return std::nullopt;
  WebSocketUrl out;
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return std::nullopt;
  std::string scheme(url.substr(0, schemeEnd));
  for (char& c : scheme) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (scheme == "wss")
    out.secure = true;
  else if (scheme != "ws")
    return std::nullopt;
  std::string_view rest = url.substr(schemeEnd + 3);
  const size_t targetStart = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, targetStart);
  std::string_view target = targetStart == std::string_view::npos ? std::string_view() : rest.substr(targetStart);
  if (authority.find('@') != std::string_view::npos) return std::nullopt;

  std::string_view portText;
  // Brackets keep an IPv6 host's colons apart from the port's: [::1]:8080 gives host ::1 and port
  // 8080. Without them the first colon splits, so ::1 has an empty host and is refused.
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    out.host = std::string(authority.substr(1, close - 1));
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      portText = after.substr(1);
    }
  } else {
    const size_t colon = authority.find(':');
    out.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
  }
  if (out.host.empty()) return std::nullopt;
  out.port = out.secure ? 443 : 80;
  // A bare trailing colon keeps the default port. Otherwise the whole text must be a number from 1
  // to 65535: 80a, 0 and 70000 are refused.
  if (!portText.empty()) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
    if (ec != std::errc() || end != portText.data() + portText.size() || value == 0 || value > 65535)
      return std::nullopt;
    out.port = static_cast<uint16_t>(value);
  }
  const size_t fragment = target.find('#');
  target = target.substr(0, fragment);
  // A query straight after the host gains its slash: ?x=1 becomes /?x=1.
  if (target.empty() || target.front() != '/') out.target = "/" + std::string(target);
  else out.target = std::string(target);
  return out;
}

std::string WebSocketUrl::HostHeader() const {
  std::string name = host.find(':') != std::string::npos ? "[" + host + "]" : host;
  if (port != (secure ? 443 : 80)) name += ":" + std::to_string(port);
  return name;
}

}  // namespace Engine
