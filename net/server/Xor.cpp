#include "net/server/Xor.h"

#include "core/Core.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "engine/core/Runtime.h"
#include "engine/crypto/ByteView.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/text/Blanks.h"
#include "engine/text/Utf8.h"
#include "net/server/Client.h"

namespace OPLUX {
namespace {

// A byte from 0 to 254, drawn apart from the gameplay random stream so that
// making it never moves a fight.
int32_t DrawXorByte() {
  for (;;) {
    const std::vector<uint8_t> drawn = ::Engine::SecureRandom::Bytes(1);
    if (drawn.empty()) return 0;
    if (drawn[0] != 255) return drawn[0];
  }
}

// ---------------------------------------------------------------- WTF-8
// The scrambled text may hold lone surrogates, which UTF-8 cannot carry; the
// generalised form (WTF-8) writes them as three-byte sequences, so the text
// goes through storage and back unchanged. Well-formed UTF-8 reads the same
// under both.

std::u16string ToUnits(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[pos]);
    const auto continuation = [&](size_t at) {
      return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    const auto bits = [&](size_t at) { return static_cast<char32_t>(static_cast<unsigned char>(text[at]) & 0x3F); };
    // A three-byte lead with its continuations, the surrogate range included.
    if (b0 >= 0xE0 && b0 <= 0xEF && continuation(pos + 1) && continuation(pos + 2)) {
      const char32_t c = (static_cast<char32_t>(b0 & 0x0F) << 12) | (bits(pos + 1) << 6) | bits(pos + 2);
      if (c >= 0x800) {
        units.push_back(static_cast<char16_t>(c));
        pos += 3;
        continue;
      }
    }
    const char32_t c = ::Engine::Utf8::Decode(text, pos);
    if (c >= 0x10000) {
      units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(c));
    }
  }
  return units;
}

std::string FromUnits(const std::u16string& units) {
  std::string text;
  text.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    const char32_t u = units[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      ::Engine::Utf8::Append(text, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      text.push_back(static_cast<char>(0xE0 | (u >> 12)));
      text.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    } else {
      ::Engine::Utf8::Append(text, u);
    }
  }
  return text;
}

}  // namespace

uint8_t Xor::xorByte() {
  auto* data = ::Engine::Runtime::Current() ? ::Orvandel::Core::Data() : nullptr;
  const std::string& container = Client::Config().dataContainerKey;
  if (!data || container.empty()) {
    ::Orvandel::Log::Error("Xor: no data service or client container yet; records are not scrambled");
    return 0;
  }
  if (!data->ContainsPropertyKey(XorByteKey)) {
    data->SetPropertyValue<int32_t>(XorByteKey, DrawXorByte(), container);
    data->Save(container);
  }
  const int32_t stored = data->GetPropertyValue<int32_t>(XorByteKey, 0, container);
  return static_cast<uint8_t>(stored);
}

std::vector<uint8_t> Xor::XorBytes(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return {};
  const uint8_t key = xorByte();
  std::vector<uint8_t> out(bytes);
  for (uint8_t& b : out) b ^= key;
  return out;
}

std::string Xor::XOR(const std::vector<uint8_t>& bytes) {
  std::string text = ::Engine::BytesToText(XorBytes(bytes));
  // Unscrambled with another byte the text is noise; it is still handed on as text.
  ::Engine::Utf8::SanitizeInPlace(text);
  return text;
}

std::vector<uint8_t> Xor::XOR(std::string_view text) {
  return XorBytes(std::vector<uint8_t>(text.begin(), text.end()));
}

std::string ExtensionMethods::Xor(std::string_view text, uint16_t key) {
  std::u16string units = ToUnits(text);
  for (char16_t& unit : units) unit = static_cast<char16_t>(unit ^ key);
  return FromUnits(units);
}

bool ExtensionMethods::IsNullOrWhiteSpace(std::string_view text) {
  for (size_t pos = 0; pos < text.size();)
    if (!::Engine::IsWhiteSpace(::Engine::Utf8::Decode(text, pos))) return false;
  return true;
}

}  // namespace OPLUX
