/*
 * Turns texts and bytes into Base64, with or without LZF compression, and back, and builds guest
 * names and picture addresses. Encoding a text first narrows it to ASCII, so a round trip returns
 * an ASCII text unchanged. Decoding undoes Base64 first and hands bytes to CompressionHelper only
 * when that worked. The only state written here is MultiplayerSettings::multiplayerBlocked, set
 * from the remote switch.
 */
#include "net/server/api/OPLUXUtil.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/crypto/Base64.h"
#include "engine/random/Random.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Utf8.h"
#include "net/server/CompressionHelper.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/api/OPLUXNodeSettings.h"
#include "sdk/manager/PluginManager.h"

namespace OPLUX {
namespace {

std::string Ascii(std::string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    // Decode moves pos past the character it reads, which is why the loop has no step of its own.
    // A multi-byte character gives a single "?", so "é1", three bytes long, becomes "?1".
    char32_t c = ::Engine::Utf8::Decode(text, pos);
    ascii.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  }
  return ascii;
}

}  // namespace

std::optional<std::string> OPLUXUtil::CompressBytes(const std::optional<std::vector<uint8_t>>& bytes) {
  if (!bytes) return std::nullopt;
  // Answered before the compressor, so that empty and absent input stay distinct; DecompressString
  // maps the empty text back to no bytes.
  if (bytes->empty()) return std::string();
  return ::Engine::Base64::Encode(CompressionHelper::CompressBytes(*bytes));
}

std::string OPLUXUtil::CompressString(std::string_view text) {
  const std::string ascii = Ascii(text);
  return ::Engine::Base64::Encode(CompressionHelper::CompressBytes(ascii));
}

std::optional<std::vector<uint8_t>> OPLUXUtil::DecompressString(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  if (text->empty()) return std::vector<uint8_t>{};
  auto bytes = ::Engine::Base64::Decode(*text);
  if (!bytes) {
    ::Engine::Debug::LogError("DecompressString: the text is not Base64");
    return std::nullopt;
  }
  // The helper names what is wrong with the stream.
  return CompressionHelper::DecompressBytes(*bytes);
}

void OPLUXUtil::DecompressStringAsync(std::string_view text,
                                      std::function<void(std::optional<std::vector<uint8_t>>)> callback) {
  auto bytes = ::Engine::Base64::Decode(text);
  if (!bytes) {
    ::Engine::Debug::LogError("DecompressStringAsync: the text is not Base64");
    // This answer comes on the calling thread, before the function returns, so a receiver must
    // cope with being called from here as well as from the worker.
    if (callback) callback(std::nullopt);
    return;
  }
  CompressionHelper::DecompressBytesAsync(std::move(*bytes), std::move(callback));
}

std::string OPLUXUtil::EncodeTo64(std::string_view text) { return ::Engine::Base64::Encode(Ascii(text)); }

std::string OPLUXUtil::DecodeFrom64(std::string_view encoded) {
  auto decoded = ::Engine::Base64::DecodeToString(encoded);
  if (!decoded) {
    ::Engine::Debug::LogError("DecodeFrom64: the text is not Base64");
    return {};
  }
  for (char& c : *decoded)
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
  return *decoded;
}

std::string OPLUXUtil::CreateGuestName() {
  std::string name = "Guest_";
  // Digits are drawn one at a time, so leading zeros stay and the name is 11 characters long.
  for (int32_t i = 0; i < numberOfDigitsInDefaultGuestName; ++i)
    name.push_back(static_cast<char>('0' + ::Engine::Random::Range(0, 10)));
  return name;
}

std::optional<std::string> OPLUXUtil::GetPictureURL(std::string_view id) {
  const int32_t size = MultiplayerSettings::facebookPictureResolution;
  return GetPictureURL(id, size, size);
}

std::optional<std::string> OPLUXUtil::GetPictureURL(std::string_view id, int32_t width, int32_t height,
                                                    std::optional<std::string_view> type) {
  if (id.empty()) return std::nullopt;
  std::string url = OPLUXNodeSettings::PictureBaseUrl();
  url.append("/").append(id).append("/picture?g&width=").append(std::to_string(width));
  url.append("&height=").append(std::to_string(height));
  if (type) url.append("&type=").append(*type);
  return url;
}

void OPLUXUtil::GetRemoteParameters() {
  auto enabled = ::Engine::ParseBool(::PM::PluginManager::GetRemoteParameter("OPLUX_ENABLED"));
  // Written on every call, so a later call that finds the switch missing or unreadable lifts an
  // earlier block.
  MultiplayerSettings::multiplayerBlocked = enabled ? !*enabled : false;
}

}  // namespace OPLUX
