#pragma once
// Reversible scrambling of stored records with a per-install byte, and the
// two text helpers the stored records need. Main thread (the byte lives in
// the client's data container).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace OPLUX {

class Xor {
 public:
  static constexpr const char* XorByteKey = "oplux_xor_byte";

  // The per-install byte, 0 to 254: drawn on first use into the client's
  // data container, which is then saved.
  static uint8_t xorByte();
  // Every byte XORed with xorByte (the name is not `xor`, a C++ keyword).
  static std::vector<uint8_t> XorBytes(const std::vector<uint8_t>& bytes);
  // XorBytes of the bytes, read as UTF-8 text.
  static std::string XOR(const std::vector<uint8_t>& bytes);
  // XorBytes of the text's UTF-8 bytes.
  static std::vector<uint8_t> XOR(std::string_view text);
};

class ExtensionMethods {
 public:
  // Every UTF-16 unit of the text XORed with the key (the older scrambled
  // form of the statistics). Units that end up as lone surrogates are kept
  // in the generalised UTF-8 form (WTF-8), so applying it twice with one key
  // always gives the text back.
  static std::string Xor(std::string_view text, uint16_t key);
  // True for the empty text and a text of white-space characters only.
  static bool IsNullOrWhiteSpace(std::string_view text);
};

}  // namespace OPLUX
