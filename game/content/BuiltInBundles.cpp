#include "game/content/BuiltInBundles.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "combat/fight/GameManager.h"
#include "combat/rig/RigTable.h"
#include "config/EnumNames.h"
#include "engine/resources/Resources.h"
#include "game/content/ArenaTemplates.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

Engine::ContentBundleWriter WorldBosses() {
  Engine::ContentBundleWriter writer(GameManager::WorldBossesBundle);
  for (EnumSkeleton body : RigTable::KnownBodies()) {
    if (!SharedManager::IsWorldBossCharacter(body)) continue;
    // The bundle carries the table's text as authored: the rig is built from
    // it as from the built-in template.
    const auto table = Engine::Resources::LoadText("Rig/" + RigTable::RigNameOf(body));
    if (table) writer.AddAsset(std::string(EnumName(body)) + "Skeleton", *table);
  }
  const int32_t arena = GameManager::WorldBossEnvironmentID;
  writer.AddAsset(fmt::format(GameManager::ArenaAssetFormat, arena), BundledArenaTemplatePath(arena));
  return writer;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
}

}  // namespace

std::vector<BuiltInBundle> BuiltInBundles() {
  std::vector<BuiltInBundle> bundles;
  bundles.push_back({"world_bosses.bundle", WorldBosses()});
  return bundles;
}

bool WriteBuiltInBundles(const std::filesystem::path& folder, std::string& error) {
  std::error_code code;
  std::filesystem::create_directories(folder, code);
  if (code) {
    error = fmt::format("cannot make {}: {}", folder.string(), code.message());
    return false;
  }
  for (const BuiltInBundle& bundle : BuiltInBundles()) {
    const std::filesystem::path file = folder / bundle.file;
    // An unchanged file keeps its time, so nothing that depends on it rebuilds.
    if (std::filesystem::is_regular_file(file, code) && ReadFile(file) == bundle.writer.Build()) continue;
    if (!bundle.writer.Write(file)) {
      error = "cannot write " + file.string();
      return false;
    }
  }
  return true;
}

}  // namespace Quenthal
