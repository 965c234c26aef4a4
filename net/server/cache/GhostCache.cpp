/*
 * Serves ghosts from the run's shared cache and maps them to and from JSON. GetGhost hands the
 * link to the base cache, which calls ParseData after a download; the JSON model reads the bytes
 * through SetCompressedData and writes them through CompressedData.
 */
#include "net/server/cache/GhostCache.h"

#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "net/server/api/MultiplayerSettings.h"
#include "net/server/api/OPLUXUtil.h"
#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

Ghost::Ghost(std::optional<std::vector<uint8_t>> bytes) : version(MultiplayerSettings::ghostVersion), data(std::move(bytes)) {}

std::optional<std::string> Ghost::CompressedData() const { return OPLUXUtil::CompressBytes(data); }

void Ghost::SetCompressedData(const std::optional<std::string>& text) {
  // Tests the version the object holds at this moment; when that is above the configured one, data
  // stays as it was.
  if (version > MultiplayerSettings::ghostVersion) return;
  data = OPLUXUtil::DecompressString(text);
}

GhostCache& GhostCache::instance() { return *::Engine::GameObject::SurvivingComponent<GhostCache>(ObjectName); }

void GhostCache::GetGhost(const std::string& link, SuccessHandler success, ErrorHandler failed) {
  instance().Get(link, std::move(success), std::move(failed));
}

// An empty result still counts as a successful download: the base cache keeps it and passes it to
// the success handler. Callers must therefore test the optional, and the same link gives the same
// answer until its entry leaves the cache.
std::optional<Ghost> GhostCache::ParseData(const ::Engine::HttpResponse& download) {
  if (download.body.empty()) return std::nullopt;
  const ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(download.body);
  if (!read.ok) {
    ::Orvandel::Log::Error("GhostCache: the ghost is not JSON: " + read.error);
    return std::nullopt;
  }
  return JsonSerializer::Deserialize<Ghost>(read.value).value;
}

const JsonModel& DescribeJson(std::type_identity<Ghost>) {
  using T = Ghost;
  // "AD" before "GV": the version test sees the version from before the read.
  static const JsonModel model = JsonModelBuilder<T>("Ghost")
                                     .Property<std::optional<std::string>>(
                                         "CompressedData", {"AD"}, [](const T& t) { return t.CompressedData(); },
                                         [](T& t, std::optional<std::string> text) { t.SetCompressedData(text); })
                                     .Field("version", &T::version, {"GV"});
  return model;
}
const JsonModel& DescribeJson(std::type_identity<TransitiveGhost>) {
  static const JsonModel model = JsonModelBuilder<TransitiveGhost>("TransitiveGhost").Inherit<Ghost>();
  return model;
}

}  // namespace OPLUX
