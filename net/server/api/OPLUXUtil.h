#pragma once
// Small static utilities of the game-server client: Base64 and compressed
// Base64 texts (a raw LZF stream, no header, then Base64), guest names, the
// social network's picture address and the client's remote on/off switch.
// Absent inputs give absent results. Main thread (DecompressStringAsync
// answers on a worker thread).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OPLUX {

class OPLUXUtil {
 public:
  static constexpr int32_t numberOfDigitsInDefaultGuestName = 5;

  // Base64 of the LZF-compressed bytes; "" for no bytes.
  static std::optional<std::string> CompressBytes(const std::optional<std::vector<uint8_t>>& bytes);
  // Base64 of the LZF-compressed ASCII bytes of the text: each character
  // beyond ASCII becomes "?".
  static std::string CompressString(std::string_view text);
  // The LZF-decompressed bytes of the Base64 text; none (with an error
  // line) when it is not Base64 or not an LZF stream.
  static std::optional<std::vector<uint8_t>> DecompressString(const std::optional<std::string>& text);
  // The same with the decompression on the compression helper's worker
  // thread: the text is Base64-decoded here, and the callback answers once,
  // on that thread (the receiver hands the bytes to the main thread itself).
  // A text that is not Base64 answers none at once, with its error line; an
  // empty text answers no bytes.
  static void DecompressStringAsync(std::string_view text,
                                    std::function<void(std::optional<std::vector<uint8_t>>)> callback);

  // Base64 of the ASCII bytes of the text, and back.
  static std::string EncodeTo64(std::string_view text);
  static std::string DecodeFrom64(std::string_view encoded);

  // "Guest_" and five random digits, for example "Guest_40721".
  static std::string CreateGuestName();

  // The public picture address of a social id, square at the settings'
  // resolution; none for an empty id.
  static std::optional<std::string> GetPictureURL(std::string_view id);
  // base + "/" + id + "/picture?g&width=" + width + "&height=" + height, then
  // "&type=" + type when given; none for an empty id.
  static std::optional<std::string> GetPictureURL(std::string_view id, int32_t width, int32_t height,
                                                  std::optional<std::string_view> type = std::nullopt);

  // Reads the remote switch "OPLUX_ENABLED": a boolean ("true"/"false", any
  // case, blanks around) blocks the client when false; anything else,
  // missing included, leaves it unblocked.
  static void GetRemoteParameters();
};

}  // namespace OPLUX
