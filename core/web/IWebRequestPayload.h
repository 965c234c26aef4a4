#pragma once
// What a web request carries: its text (a query appended to the address, or a
// body) and the raw body bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvandel::Web {

class IWebRequestPayload {
 public:
  virtual ~IWebRequestPayload() = default;
  virtual std::string Payload() const = 0;
  virtual std::string ContentType() const = 0;
  virtual std::string DefaultMethod() const = 0;
  // True: Payload is appended to the address instead of sent as a body.
  virtual bool AttachToUri() const = 0;
  // The body; nothing for a request without one.
  virtual const std::optional<std::vector<uint8_t>>& BinaryData() const = 0;
};

}  // namespace Orvandel::Web
