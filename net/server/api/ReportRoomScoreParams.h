#pragma once
// The room-score form of a multi-player room. Debt: only the result text is
// here; the form's own fields come with the room endpoints.

#include <cstdint>
#include <optional>
#include <string>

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
};

}  // namespace OPLUX
