#include "game/content/BuiltInBundles.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "combat/fight/GameManager.h"
#include "combat/rig/RigTable.h"
#include "config/EnumNames.h"
#include "engine/resources/Resources.h"
#include "app/popups/PopupTemplates.h"
#include "game/content/ArenaTemplates.h"
#include "screens/events/HopaManager.h"
#include "state/SharedManager.h"
#include "state/events/Event_Manager.h"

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

// The heroic challenge's shared bundle: the scene's machinery, the map's
// chunk, the shared currency icon and the node summary.
Engine::ContentBundleWriter EventShared() {
  Engine::ContentBundleWriter writer(Event_Manager::SharedBundle);
  const std::string folder = Event_Manager::TemplateFolder;
  writer.AddAsset("EventManager", folder + "EventManager");
  writer.AddAsset("ChunkNodes", folder + "ChunkNodes");
  writer.AddAsset("Currency_Shared", folder + "Currency_Shared");
  writer.AddAsset("SummaryPopup", std::string(kPopupTemplateFolder) + "SummaryPopup");
  return writer;
}

// One event design's bundle: its background and its currency icon.
Engine::ContentBundleWriter EventDesign(int32_t id) {
  Engine::ContentBundleWriter writer(Event_Manager::EventBundleName(id));
  const std::string folder = Event_Manager::TemplateFolder;
  const std::string suffix = Event_Manager::EventAssetSuffix(id);
  writer.AddAsset("BG_E" + suffix, folder + "BG_E" + suffix);
  writer.AddAsset("Currency_E" + suffix, folder + "Currency_E" + suffix);
  return writer;
}

// The holiday scene's bundle: its atlas, named by the picture the scene's
// material draws.
Engine::ContentBundleWriter HolidayScene() {
  Engine::ContentBundleWriter writer(HopaManager::BundleName);
  writer.AddAsset(HopaManager::AtlasAsset, "Holidays/hopaBackground");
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
  bundles.push_back({std::string(Event_Manager::SharedBundle) + ".bundle", EventShared()});
  for (int32_t id = 1; id <= kBuiltInEventDesigns; ++id)
    bundles.push_back({Event_Manager::EventBundleName(id) + ".bundle", EventDesign(id)});
  bundles.push_back({std::string(HopaManager::BundleName) + ".bundle", HolidayScene()});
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
