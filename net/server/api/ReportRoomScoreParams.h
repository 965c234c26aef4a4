#pragma once
// The room-score form of a multi-player room: "Rid", the players' results
// under "rr" in the order given, joined with ";", and "EC".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/server/api/SignedWWWForm.h"

namespace OPLUX {

class ReportRoomScoreParams : public SignedWWWForm {
 public:
  // One player's result; the form joins them with ";".
  struct Result {
    std::string id;
    std::optional<int32_t> position;
    float score = 0;
    // id + "," + position + "," + score, or id + ",-,-" without a position;
    // invariant culture, so "," only ever separates the parts.
    std::string ToString() const;
  };

  ReportRoomScoreParams(const std::optional<std::string>& roomId, const std::vector<Result>& results,
                        const std::optional<std::string>& eloCategory);
};

}  // namespace OPLUX
