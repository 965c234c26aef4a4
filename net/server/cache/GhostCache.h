#pragma once
// Recorded fights of other players (ghosts) and the cache that downloads
// them from the addresses the server names. A ghost travels as JSON: "GV"
// its version, "AD" its bytes LZF-compressed and in Base64. Bytes of a ghost
// newer than this client's ghost version are not read. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "net/server/cache/Cache.h"
#include "net/server/json/JsonModel.h"

namespace OPLUX {

struct Ghost {
  Ghost() = default;
  // The client's own recording, at its configured ghost version.
  explicit Ghost(std::optional<std::vector<uint8_t>> bytes);

  int32_t version = 0;
  std::optional<std::vector<uint8_t>> data;

  std::optional<std::string> CompressedData() const;
  // Read only when `version` is not above the configured ghost version.
  void SetCompressedData(const std::optional<std::string>& text);
};

// A ghost of a transitive battle; the same record.
struct TransitiveGhost : Ghost {
  using Ghost::Ghost;
};

class GhostCache final : public Cache<std::optional<Ghost>> {
 public:
  static constexpr const char* ObjectName = "GhostCache";

  // The run's cache, made on the first request on an object that survives
  // scene loads.
  static GhostCache& instance();
  static void GetGhost(const std::string& link, SuccessHandler success) { GetGhost(link, std::move(success), {}); }
  static void GetGhost(const std::string& link, SuccessHandler success, ErrorHandler failed);

 protected:
  // The text bound to a ghost; none for an empty text or one that does not bind.
  std::optional<Ghost> ParseData(const ::Engine::HttpResponse& download) override;
};

const JsonModel& DescribeJson(std::type_identity<Ghost>);
const JsonModel& DescribeJson(std::type_identity<TransitiveGhost>);

}  // namespace OPLUX
