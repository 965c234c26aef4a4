#pragma once
// A 128-bit identifier in its 36-character text form,
// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (lower-case hex). The bytes are
// kept in text order. New GUIDs are random (version 4, RFC 4122 variant)
// from the secure generator.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Guid {
 public:
  Guid() = default;  // the empty GUID, all zeros
  explicit Guid(const std::array<uint8_t, 16>& bytes) : bytes_(bytes) {}

  static Guid NewGuid();
  // Reads the 36-character form, in either case, optionally in braces;
  // anything else gives no result.
  static std::optional<Guid> Parse(std::string_view text);

  std::string ToString() const;
  const std::array<uint8_t, 16>& Bytes() const { return bytes_; }
  bool IsEmpty() const;
  // 4 for a random GUID.
  int Version() const { return bytes_[6] >> 4; }

  bool operator==(const Guid&) const = default;

 private:
  std::array<uint8_t, 16> bytes_{};
};

}  // namespace Engine
