#pragma once
// The game's small custom data on the game server: the summed power of the
// player's party, which other players' games read to match opponents. Its
// JSON form is {"power":<whole number>}. It sits beside its base, as the
// rules below the game-server client must not reach into it.

#include <cstdint>
#include <optional>
#include <string_view>

#include "net/server/SmallCustomData.h"

namespace Quenthal {

class ZuliCustomData final : public OPLUX::SmallCustomData {
 public:
  static constexpr const char* PowerKey = "power";

  ZuliCustomData() = default;
  explicit ZuliCustomData(int64_t power) : power(power) {}

  Engine::JsonValue ToJsonValue() const override;
  // The form ToJson writes; none (with an error line) for text that is not
  // an object whose "power" is a whole number in range.
  static std::optional<ZuliCustomData> FromJson(std::string_view text);

  int64_t power = 0;
};

}  // namespace Quenthal
