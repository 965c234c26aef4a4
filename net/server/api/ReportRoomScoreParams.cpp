#include "net/server/api/ReportRoomScoreParams.h"

#include "engine/text/GeneralFormat.h"

namespace OPLUX {

std::string ReportRoomScoreParams::Result::ToString() const {
  if (!position) return id + ",-,-";
  return id + "," + std::to_string(*position) + "," + ::Engine::FloatToText(score);
}

}  // namespace OPLUX
