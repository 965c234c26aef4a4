/*
 * Keeps the folder paths and the batch-mode flag in one static record that the accessors read and
 * write directly. CacheRuntimeValues fills the four paths from the engine; until then they are
 * empty unless set by hand. No lock is taken, so writes belong before other threads start reading.
 */
#include "core/platform/Application.h"

#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/resources/Resources.h"

namespace Orvandel::Utility {
namespace {
struct Values {
  bool batchMode = false;
  std::string dataPath;
  std::string persistentDataPath;
  std::string temporaryCachePath;
  std::string streamingAssetsPath;
};
Values& Cached() {
  static Values values;
  return values;
}
}  // namespace

// Overwrites paths set earlier but leaves the batch-mode flag alone.
void Application::CacheRuntimeValues() {
  auto& v = Cached();
  const std::filesystem::path content = Engine::Resources::Root();
  const Engine::Runtime* runtime = Engine::Runtime::Current();
  // With no running engine, the device's default folder stands in.
  const std::filesystem::path data = runtime ? runtime->DataFolder() : Engine::Device::DefaultDataFolder();
  v.dataPath = content.generic_string();
  v.persistentDataPath = data.generic_string();
  // A data folder of "/data/app" gives "/data/app/Cache"; generic_string writes forward slashes on
  // every platform.
  v.temporaryCachePath = (data / "Cache").generic_string();
  v.streamingAssetsPath = (content / "StreamingAssets").generic_string();
}

bool Application::IsBatchMode() { return Cached().batchMode; }
void Application::SetIsBatchMode(bool value) { Cached().batchMode = value; }
const std::string& Application::DataPath() { return Cached().dataPath; }
void Application::SetDataPath(std::string value) { Cached().dataPath = std::move(value); }
const std::string& Application::PersistentDataPath() { return Cached().persistentDataPath; }
// Does not move the cache path, which was derived from the data folder when the values were
// cached.
void Application::SetPersistentDataPath(std::string value) { Cached().persistentDataPath = std::move(value); }
const std::string& Application::TemporaryCachePath() { return Cached().temporaryCachePath; }
void Application::SetTemporaryCachePath(std::string value) { Cached().temporaryCachePath = std::move(value); }
const std::string& Application::StreamingAssetsPath() { return Cached().streamingAssetsPath; }
void Application::SetStreamingAssetsPath(std::string value) { Cached().streamingAssetsPath = std::move(value); }

}  // namespace Orvandel::Utility
