#include "engine/crypto/Base64.h"

#include <array>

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

template <typename Out>
bool DecodeInto(std::string_view text, Out& out) {
  if (text.size() % 4 != 0) return false;
  size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    size_t real = last ? 4 - padding : 4;
    uint32_t quad = 0;
    for (size_t j = 0; j < 4; ++j) {
      uint32_t sextet = 0;
      if (j < real) {
        int8_t v = kDecode[static_cast<uint8_t>(text[i + j])];
        if (v == kInvalid) return false;  // includes a '=' before the end
        sextet = static_cast<uint32_t>(v);
      }
      quad = (quad << 6) | sextet;
    }
    out.push_back(static_cast<typename Out::value_type>(quad >> 16));
    if (real >= 3) out.push_back(static_cast<typename Out::value_type>((quad >> 8) & 0xFF));
    if (real == 4) out.push_back(static_cast<typename Out::value_type>(quad & 0xFF));
    // Canonical form only: the bits the padding hides must be zero.
    if (real == 2 && (quad & 0xFFFF) != 0) return false;
    if (real == 3 && (quad & 0xFF) != 0) return false;
  }
  return true;
}

}  // namespace

std::string Base64::Encode(ByteView bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  const uint8_t* p = bytes.data();
  size_t n = bytes.size();
  size_t i = 0;
  for (; i + 3 <= n; i += 3) {
    uint32_t triple = (uint32_t{p[i]} << 16) | (uint32_t{p[i + 1]} << 8) | p[i + 2];
    out.push_back(kAlphabet[(triple >> 18) & 63]);
    out.push_back(kAlphabet[(triple >> 12) & 63]);
    out.push_back(kAlphabet[(triple >> 6) & 63]);
    out.push_back(kAlphabet[triple & 63]);
  }
  if (size_t rest = n - i; rest > 0) {
    uint32_t triple = uint32_t{p[i]} << 16;
    if (rest == 2) triple |= uint32_t{p[i + 1]} << 8;
    out.push_back(kAlphabet[(triple >> 18) & 63]);
    out.push_back(kAlphabet[(triple >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(triple >> 6) & 63] : '=');
    out.push_back('=');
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
