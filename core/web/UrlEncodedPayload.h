#pragma once
// A query string payload: "?key=value&key=value", values percent-encoded by
// the URI data rules, sent with GET as part of the address.

#include <utility>
#include <vector>
#include <string>
#include <string_view>

#include "core/web/IWebRequestPayload.h"

namespace Orvandel::Web {

class UrlEncodedPayload : public IWebRequestPayload {
 public:
  UrlEncodedPayload() = default;
  explicit UrlEncodedPayload(std::string payload) : payload_(std::move(payload)) {}

  // In the given order. Keys go in unchanged; values are escaped (all but letters, digits and
  // "-._~"). An empty dictionary gives an empty query.
  static UrlEncodedPayload CreateFromDictionary(const std::vector<std::pair<std::string, std::string>>& parameters);
  static std::string EscapeDataString(std::string_view text);

  std::string Payload() const override { return payload_; }
  std::string ContentType() const override { return "application/x-www-form-urlencoded"; }
  std::string DefaultMethod() const override { return "GET"; }
  bool AttachToUri() const override { return true; }
  const std::optional<std::vector<uint8_t>>& BinaryData() const override { return none_; }

 private:
  std::string payload_;
  std::optional<std::vector<uint8_t>> none_;
};

}  // namespace Orvandel::Web
