// The fake game-host server's endpoints over several aliases at once.

#include <nlohmann/json.hpp>

#include "tests/support/GameHostServerFake.h"

namespace TestSupport {
namespace {

using Json = nlohmann::json;
using Alias = std::pair<std::string, std::string>;

// A missing key and a value that is not a string both read as empty text, so a number sent as an
// id never throws here.
std::string Text(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<ScriptedReply> GameHostServerFake::AnswerAliases(const Exchange& e) {
  if (e.endpoint != "GetDatapointsInfo" && e.endpoint != "ManageDatapointsAliases") return std::nullopt;
  const char* listField = e.endpoint == "GetDatapointsInfo" ? "DataPointsData" : "DataPointsInfo";
  // With exceptions off, text that does not parse gives a discarded value. That is not an array,
  // so it gets the same 803 as a wrong type.
  Json list = Json::parse(e.Field(listField).value_or(""), nullptr, false);
  if (!list.is_array()) return Envelope(false, 803);

  // Walks every data point and takes no lock itself, so the caller's lock must cover it. An empty
  // result means that nobody holds the alias.
  auto holder = [&](const Alias& alias) -> std::string {
    for (const auto& [id, point] : dataPoints_)
      for (const auto& a : point.aliases)
        if (a == alias) return id;
    return {};
  };

  if (e.endpoint == "GetDatapointsInfo") {
    Json info = Json::array();
    for (const auto& entry : list) {
      if (!entry.is_object()) return Envelope(false, 803);
      const Alias alias{Text(entry, "DataPointXType"), Text(entry, "DataPointXId")};
      // An alias nobody holds is still listed, with an empty "DataPoint", so the reply has one
      // entry per requested alias, in the same order.
      info.push_back({{"DataPoint", holder(alias)}, {"DataPointXType", alias.first}, {"DataPointXId", alias.second}});
    }
    return Envelope(true, 0, Json{{"DataPointsInfo", info}}.dump());
  }

  // All entries are checked before anything changes: a rejected request
  // leaves the server as it was.
  const std::string mode = e.Field("UpdateMode").value_or("");
  if (mode != "Add" && mode != "Remove" && mode != "Replace") return Envelope(false, 803);
  struct Entry {
    std::string dataPoint;
    Alias alias;
  };
  std::vector<Entry> entries;
  for (const auto& item : list) {
    if (!item.is_object()) return Envelope(false, 803);
    Entry entry{Text(item, "DataPoint"), {Text(item, "DataPointXType"), Text(item, "DataPointXId")}};
    // Only "Replace" may leave the data point out: it then just detaches the alias.
    const bool needsPoint = mode != "Replace" || !entry.dataPoint.empty();
    if (needsPoint && !dataPoints_.count(entry.dataPoint)) return Envelope(false, 802);
    if (mode == "Add") {
      // Adding an alias to the point that already holds it passes; one held by another point is
      // refused.
      const std::string owner = holder(entry.alias);
      if (!owner.empty() && owner != entry.dataPoint) return Envelope(false, 803);
    }
    entries.push_back(std::move(entry));
  }
  for (const auto& entry : entries) {
    if (mode == "Remove") {
      // Removal goes by type alone and ignores the id sent: an entry with type "x" and id "1" also
      // removes ("x", "2") from that point.
      std::erase_if(dataPoints_[entry.dataPoint].aliases,
                    [&](const Alias& a) { return a.first == entry.alias.first; });
      continue;
    }
    // The alias is taken from every point before it is given to the new one. Moving it from A to B
    // without this would leave it on both.
    if (mode == "Replace")
      for (auto& [id, point] : dataPoints_) std::erase_if(point.aliases, [&](const Alias& a) { return a == entry.alias; });
    if (entry.dataPoint.empty()) continue;
    auto& aliases = dataPoints_[entry.dataPoint].aliases;
    // Keeps a repeated entry from storing the same alias twice.
    if (std::find(aliases.begin(), aliases.end(), entry.alias) == aliases.end()) aliases.push_back(entry.alias);
  }
  return Envelope(true, 0);
}

}  // namespace TestSupport
