/*
 * Converts the player's user data to and from a text of parts joined by a separator, with the JSON
 * record as the second part. Statistics travel inside it as a JSON value, which SetStats fills and
 * GetStats turns back into a record of the type that Statistics::statsType selects.
 */
#include "net/server/UserData.h"

#include <vector>

#include "engine/json/JsonReader.h"
#include "net/server/Statistics.h"

namespace OPLUX {

namespace {
constexpr std::string_view Separator = "|||";
}  // namespace

const JsonModel& DescribeJson(std::type_identity<UserData>) {
  static const JsonModel model = JsonModelBuilder<UserData>("UserData")
                                     .Field("avatarId", &UserData::avatarId, {"A"})
                                     .Field("stats", &UserData::stats, {"S"})
                                     .Field("dataPointId", &UserData::dataPointId, {"DP"})
                                     .Field("customData", &UserData::customData, {"CD"});
  return model;
}

UserData UserData::FromString(const std::string& text) {
  UserData data;
  const size_t first = text.find(Separator);
  // Every failure from here on returns the default UserData, so a caller cannot tell unreadable
  // text from empty data.
  if (first == std::string::npos) return data;
  // The second part ends at the next separator, if any.
  const size_t start = first + Separator.size();
  // In -1|||{} the first separator is at 2, so the part starts at 5 and, with no further
  // separator, runs to the end.
  const size_t next = text.find(Separator, start);
  const std::string second = text.substr(start, next == std::string::npos ? std::string::npos : next - start);
  if (second.empty()) return data;
  const ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(second);
  if (!read.ok) return data;
  JsonBindResult<UserData> bound = JsonSerializer::Deserialize<UserData>(read.value);
  // Moved over only after a complete bind, so a half-filled object never gets out.
  if (bound.ok() && bound.value) data = std::move(*bound.value);
  return data;
}

// FromString skips the part before the first separator, so the -1 is not read back there.
std::string UserData::ToString() const { return "-1|||" + JsonSerializer::Serialize(*this).ToJson(); }

// Keeps a snapshot: later changes to record do not show here.
void UserData::SetStats(const Stats& record) { stats = record.ToJsonValue(); }

std::unique_ptr<Stats> UserData::GetStats() const {
  if (!stats.IsObject()) return nullptr;
  std::unique_ptr<Stats> record = Statistics::statsType().create();
  try {
    record->ReadJson(stats);
  } catch (const JsonBindingError&) {
    return nullptr;
  }
  return record;
}

}  // namespace OPLUX
