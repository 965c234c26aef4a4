/*
 * Keeps named materials in one table behind a mutex, with an atomic counter that tells callers of
 * changes without locking.
 */
#include "engine/ui/Material.h"

#include <atomic>
#include <map>
#include <mutex>

namespace Engine {
namespace {
std::mutex& Lock() {
  static std::mutex mutex;
  return mutex;
}
std::map<std::string, Material, std::less<>>& Table() {
  static std::map<std::string, Material, std::less<>> table;
  return table;
}
std::atomic<uint64_t> gVersion{0};
}  // namespace

void Materials::Register(Material material) {
  std::lock_guard lock(Lock());
  std::string name = material.name;
  // The key is a copy, so the stored material keeps its own name.
  Table()[std::move(name)] = std::move(material);
  ++gVersion;
}

std::optional<Material> Materials::Find(std::string_view name) {
  std::lock_guard lock(Lock());
  auto it = Table().find(name);
  if (it == Table().end()) return std::nullopt;
  return it->second;
}

void Materials::Unregister(std::string_view name) {
  std::lock_guard lock(Lock());
  if (auto it = Table().find(name); it != Table().end()) Table().erase(it);
  ++gVersion;
}

// Read this before Find, so that a change between the two still shows as a newer number.
uint64_t Materials::Version() { return gVersion.load(); }

}  // namespace Engine
