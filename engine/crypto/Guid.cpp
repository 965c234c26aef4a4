/*
 * Makes, reads and writes identifiers as sixteen bytes. The parser and the writer take their dash
 * positions from the same helper, so Parse gives back equal bytes for whatever ToString wrote.
 */
#include "engine/crypto/Guid.h"

#include <random>

#include "engine/crypto/SecureRandom.h"

namespace Engine {
namespace {

// Byte positions at which the text form has a dash before the byte.
constexpr bool DashBefore(size_t byteIndex) {
  return byteIndex == 4 || byteIndex == 6 || byteIndex == 8 || byteIndex == 10;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Guid Guid::NewGuid() {
  std::array<uint8_t, 16> bytes{};
  if (!SecureRandom::Fill(bytes)) {
    // Still unique enough for an identifier when the secure generator is
    // down; the failure itself has been logged.
    std::random_device entropy;
    for (auto& b : bytes) b = static_cast<uint8_t>(entropy());
  }
  // Version and variant bits go in last, whichever source filled the bytes: 0xFF becomes 0x4F in
  // byte 6 and 0xBF in byte 8, and the other 122 bits stay as drawn.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  return Guid(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
  // Braces count only as a pair; a text with one brace fails the length check below.
  if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
  if (text.size() != 36) return std::nullopt;
  std::array<uint8_t, 16> bytes{};
  size_t pos = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // pos steps over a dash only where one is due. Sixteen digit pairs and four dashes make
    // exactly 36, so no read passes the end.
    if (DashBefore(i) && text[pos++] != '-') return std::nullopt;
    int high = HexValue(text[pos]), low = HexValue(text[pos + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = static_cast<uint8_t>(high << 4 | low);
    pos += 2;
  }
  return Guid(bytes);
}

std::string Guid::ToString() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (size_t i = 0; i < bytes_.size(); ++i) {
    if (DashBefore(i)) text.push_back('-');
    text.push_back(kDigits[bytes_[i] >> 4]);
    text.push_back(kDigits[bytes_[i] & 15]);
  }
  return text;
}

bool Guid::IsEmpty() const {
  for (uint8_t b : bytes_)
    if (b != 0) return false;
  return true;
}

}  // namespace Engine
