#include "engine/crypto/Base64.h"

#include <array>
#include <cstdint>

namespace Engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kInvalid = -1;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& entry : table) entry = kInvalid;
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

// Saved containers are Base64 text of a megabyte and more: the quads before
// the last are decoded straight into the sized output, four table lookups and
// one check each; only the last quad carries padding.
template <typename Out>
bool DecodeInto(std::string_view text, Out& out) {
  out.clear();
  if (text.size() % 4 != 0) return false;
  if (text.empty()) return true;
  const size_t padding = text.back() != '=' ? 0 : text[text.size() - 2] == '=' ? 2 : 1;
  out.resize(text.size() / 4 * 3 - padding);
  auto* to = reinterpret_cast<unsigned char*>(out.data());
  const auto* from = reinterpret_cast<const unsigned char*>(text.data());
  for (size_t quads = text.size() / 4 - 1; quads > 0; --quads, from += 4, to += 3) {
    const int32_t a = kDecode[from[0]], b = kDecode[from[1]], c = kDecode[from[2]], d = kDecode[from[3]];
    if ((a | b | c | d) < 0) return false;  // includes a '=' before the end
    const uint32_t quad = (static_cast<uint32_t>(a) << 18) | (static_cast<uint32_t>(b) << 12) |
                          (static_cast<uint32_t>(c) << 6) | static_cast<uint32_t>(d);
    to[0] = static_cast<unsigned char>(quad >> 16);
    to[1] = static_cast<unsigned char>(quad >> 8);
    to[2] = static_cast<unsigned char>(quad);
  }
  const size_t real = 4 - padding;
  uint32_t quad = 0;
  for (size_t j = 0; j < 4; ++j) {
    uint32_t sextet = 0;
    if (j < real) {
      const int8_t v = kDecode[from[j]];
      if (v == kInvalid) return false;
      sextet = static_cast<uint32_t>(v);
    }
    quad = (quad << 6) | sextet;
  }
  // Canonical form only: the bits the padding hides must be zero.
  if (real == 2 && (quad & 0xFFFF) != 0) return false;
  if (real == 3 && (quad & 0xFF) != 0) return false;
  to[0] = static_cast<unsigned char>(quad >> 16);
  if (real >= 3) to[1] = static_cast<unsigned char>(quad >> 8);
  if (real == 4) to[2] = static_cast<unsigned char>(quad);
  return true;
}

}  // namespace

std::string Base64::Encode(ByteView bytes) {
  // Saved containers go through here whole at every save: the text is sized
  // once and written in place, without a capacity check per character.
  const uint8_t* p = bytes.data();
  const size_t n = bytes.size();
  std::string out((n + 2) / 3 * 4, '\0');
  char* to = out.data();
  size_t i = 0;
  for (; i + 3 <= n; i += 3, to += 4) {
    const uint32_t triple = (uint32_t{p[i]} << 16) | (uint32_t{p[i + 1]} << 8) | p[i + 2];
    to[0] = kAlphabet[(triple >> 18) & 63];
    to[1] = kAlphabet[(triple >> 12) & 63];
    to[2] = kAlphabet[(triple >> 6) & 63];
    to[3] = kAlphabet[triple & 63];
  }
  if (const size_t rest = n - i; rest > 0) {
    uint32_t triple = uint32_t{p[i]} << 16;
    if (rest == 2) triple |= uint32_t{p[i + 1]} << 8;
    to[0] = kAlphabet[(triple >> 18) & 63];
    to[1] = kAlphabet[(triple >> 12) & 63];
    to[2] = rest == 2 ? kAlphabet[(triple >> 6) & 63] : '=';
    to[3] = '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  std::vector<uint8_t> out;
  if (!DecodeInto(text, out)) return std::nullopt;
  return out;
}

std::optional<std::string> Base64::DecodeToString(std::string_view text) {
  std::string out;
  if (!DecodeInto(text, out)) return std::nullopt;
  return out;
}

}  // namespace Engine
