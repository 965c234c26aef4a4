#include "net/server/LevellingManager.h"

#include <string>

#include "core/Core.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "engine/core/Runtime.h"
#include "net/server/Client.h"

namespace OPLUX {
namespace {

::Orvandel::Data::IDataService* Data() {
  return ::Engine::Runtime::Current() ? ::Orvandel::Core::Data() : nullptr;
}

template <class T>
T Read(const char* key) {
  auto* data = Data();
  const std::string& container = Client::Config().dataContainerKey;
  if (!data || container.empty()) return T();
  return data->GetPropertyValue<T>(key, T(), container);
}

template <class T>
void Write(const char* key, T value) {
  auto* data = Data();
  const std::string& container = Client::Config().dataContainerKey;
  if (!data || container.empty()) {
    ::Orvandel::Log::Error(std::string("LevellingManager: no data container to store ") + key + " in");
    return;
  }
  data->SetPropertyValue<T>(key, value, container);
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
