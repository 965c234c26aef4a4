/*
 * Writes each result as text and posts the joined list between the room id and the category, after
 * the fields of the base constructor.
 */
#include "net/server/api/ReportRoomScoreParams.h"

#include "engine/text/GeneralFormat.h"
#include "net/server/api/FormValue.h"

namespace OPLUX {

std::string ReportRoomScoreParams::Result::ToString() const {
  if (!position) return id + ",-,-";
  return id + "," + std::to_string(*position) + "," + ::Engine::FloatToText(score);
}

ReportRoomScoreParams::ReportRoomScoreParams(const std::optional<std::string>& roomId,
                                             const std::vector<Result>& results,
                                             const std::optional<std::string>& eloCategory) {
  std::string joined;
  for (size_t i = 0; i < results.size(); ++i) {
    // The separator goes before each result but the first, so none trails: "a,1,10;b,-,-". No
    // results leave the text empty.
    if (i > 0) joined += ';';
    joined += results[i].ToString();
  }
  AddField("Rid", FormValue::Text(roomId));
  AddField("rr", joined);
  AddField("EC", FormValue::Text(eloCategory));
}

}  // namespace OPLUX
