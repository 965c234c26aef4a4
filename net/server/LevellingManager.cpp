#include "net/server/LevellingManager.h"

#include <string>

#include "core/logging/Log.h"
#include "net/server/PlayerProfileStore.h"

namespace OPLUX {
namespace {

using Store = PlayerProfileStore;

// The level lives in the client's own container: with none configured it
// reads 0 and takes no writes.
template <class T>
T Read(const char* key) {
  return Store::ContainerKey().empty() ? T() : Store::Get<T>(key, T());
}

template <class T>
void Write(const char* key, T value) {
  if (Store::ContainerKey().empty()) {
    ::Orvandel::Log::Error(std::string("LevellingManager: no data container to store ") + key + " in");
    return;
  }
  Store::Set<T>(key, value, false);
}

}  // namespace

int64_t LevellingManager::level() { return Read<int64_t>(LevelKey); }

void LevellingManager::SetLevel(int64_t value) { Write<int64_t>(LevelKey, value); }

int32_t LevellingManager::experience() { return Read<int32_t>(ExperienceKey); }

void LevellingManager::SetExperience(int32_t value) { Write<int32_t>(ExperienceKey, value); }

void LevellingManager::ResetExperience() {
  SetExperience(0);
  SetLevel(0);
}

}  // namespace OPLUX
