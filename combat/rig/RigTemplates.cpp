#include "combat/rig/RigTemplates.h"

#include <fmt/format.h>

#include <memory>

#include "combat/rig/RigTable.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "state/SharedManager.h"

namespace Quenthal::RigTemplates {
namespace {

constexpr std::string_view kPlayersFolder = "Prefabs/Players/";
constexpr std::string_view kWorldBossesFolder = "Prefabs/WorldBosses/";
constexpr std::string_view kSuffix = "Skeleton";
// Every class has three outfits.
constexpr int32_t kOutfits = 3;

// One template per body the bodies file names. A body's table is read when
// its rig is first asked for, not at start-up: most runs build few rigs, and
// a fight reads its fighters' tables anyway. A body whose table does not
// read has no template, as when the bodies were registered one by one.
class RigFamily final : public Engine::TemplateFamily {
 public:
  Engine::Templates::Builder Find(std::string_view path) const override {
    std::string_view name = path;
    if (name.starts_with(kPlayersFolder)) {
      name.remove_prefix(kPlayersFolder.size());
    } else if (name.starts_with(kWorldBossesFolder)) {
      name.remove_prefix(kWorldBossesFolder.size());
    } else {
      return {};
    }
    // "{Body}Skeleton_{outfit}": the body in one of its class's outfits.
    int32_t outfit = 0;
    if (const size_t mark = name.rfind(kSuffix); mark != std::string_view::npos && mark + kSuffix.size() + 2 == name.size() &&
                                                 name[mark + kSuffix.size()] == '_') {
      const char digit = name.back();
      if (digit < '1' || digit > '0' + kOutfits) return {};
      outfit = digit - '0';
      name.remove_suffix(2);
    }
    if (!name.ends_with(kSuffix)) return {};
    name.remove_suffix(kSuffix.size());
    const auto body = EnumByName<EnumSkeleton>(name);
    // A body the bodies file lacks is no template, without a log line.
    if (!body || RigTable::RigNameOf(*body).empty()) return {};
    if ((outfit ? fmt::format("{}_{}", PathOf(*body), outfit) : PathOf(*body)) != path) return {};
    if (!RigTable::ForBody(*body)) return {};
    return [body = *body, outfit]() -> Engine::GameObject* {
      const RigTable* table = RigTable::ForBody(body);
      SkeletonController* rig = table ? SkeletonController::BuildFromTable(body, *table, outfit) : nullptr;
      return rig ? rig->GetGameObject() : nullptr;
    };
  }

  // The bodies' own templates; their outfits' are found by path only.
  std::vector<std::string> Paths() const override {
    std::vector<std::string> paths;
    for (EnumSkeleton body : RigTable::KnownBodies())
      if (RigTable::ForBody(body)) paths.push_back(PathOf(body));
    return paths;
  }
};

}  // namespace

std::string PathOf(EnumSkeleton body) {
  return fmt::format("{}{}{}",
                     SharedManager::IsWorldBossCharacter(body) ? kWorldBossesFolder : kPlayersFolder,
                     EnumName(body), kSuffix);
}

void Register() {
  const auto family = std::make_shared<const RigFamily>();
  Engine::Templates::RegisterFamily(std::string(kPlayersFolder), family);
  Engine::Templates::RegisterFamily(std::string(kWorldBossesFolder), family);
}

std::vector<std::string> Paths() {
  const auto family = Engine::Templates::FamilyAt(kPlayersFolder);
  return family ? family->Paths() : std::vector<std::string>{};
}

void EnsureRegistered() {
  if (!Engine::Templates::FamilyAt(kPlayersFolder)) Register();
}

void Unregister() {
  Engine::Templates::UnregisterFamily(kPlayersFolder);
  Engine::Templates::UnregisterFamily(kWorldBossesFolder);
}

}  // namespace Quenthal::RigTemplates
