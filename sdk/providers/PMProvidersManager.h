#pragma once
// The provider registry, on the scene object "PMProvidersManager" under the
// platform engine. It reads the provider records of the platform's
// providers data (on the desktop resources/PluginManager/common/
// pm_editor_providers_data.json: {"providers": [{"tag", "className",
// "keys"}]}) and starts them one a frame, in the document's order, while
// the game is not in gameplay and the frame-rate gate is open. A provider
// is born from the class table, which each provider's own code fills with
// its class name; a record whose class the table does not know is passed
// over. Live providers are kept by tag while their objects live.
// Main thread.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/RunWide.h"
#include "engine/core/SceneSingleton.h"
#include "sdk/providers/IProvider.h"
#include "sdk/providers/PMProvider.h"

namespace PM {

class PMProvidersManager final : public ::Engine::Behaviour, public ::Engine::SceneSingleton<PMProvidersManager> {
 public:
  static constexpr const char* ObjectName = "PMProvidersManager";
  // 3: the desktop, whose records the editor's file holds.
  static constexpr int DesktopPlatform = 3;

  // The class table: a provider's code names its class and how to add it
  // to an object.
  using Factory = std::function<IProvider*(::Engine::GameObject&)>;
  static void RegisterProviderClass(const std::string& className, Factory factory);
  template <class T>
  static void RegisterProviderClass(const std::string& className) {
    RegisterProviderClass(className, [](::Engine::GameObject& object) -> IProvider* {
      return object.AddComponent<T>();
    });
  }
  static bool KnowsProviderClass(const std::string& className);
  // Adds the class's component to the object; null for an unknown class.
  static IProvider* CreateProvider(const std::string& className, ::Engine::GameObject& object);

  // Reads the records and queues each for its start; the counters are made
  // first where their tool fills the hook.
  void Initialize();
  // Reads a providers document's records; malformed records are passed over.
  static std::vector<PMProvider> ParseProvidersData(std::string_view text);

  // The live provider of the tag; null when there is none (a declared one
  // not started yet is then moved to the front of the queue).
  IProvider* Item(const std::string& tag);
  bool IsRegistered(const std::string& tag) const;
  void Register(const std::string& tag, IProvider* provider, ::Engine::GameObject* object);
  // The live providers, by tag.
  std::vector<std::pair<std::string, IProvider*>> LiveProviders() const;
  const std::map<std::string, PMProvider>& providersData() const { return providersData_; }
  size_t QueuedCount() const { return queue_.size(); }

  // Filled at boot by the testers' counters (InstallCounterHooks): makes
  // "FPSCounter" (and "MemCounter" unless "MEM_COUNTER_OFF" is "TRUE")
  // under the registry.
  static inline std::function<void(::Engine::Transform*)> CreateCounters;
  // Filled by the frame-rate counter FPSCounter while it lives: whether the
  // frame rate lets the next provider start; without one the gate is open.
  static inline std::function<bool()> FrameRateAllowsNextStart;

 protected:
  void Update() override;

 private:
  struct Live {
    ::Engine::Handle<::Engine::GameObject> object;
    IProvider* provider = nullptr;
  };
  const Live* Find(const std::string& tag) const;

  std::map<std::string, PMProvider> providersData_;
  std::deque<std::string> queue_;
  std::map<std::string, Live> providers_;

  static inline std::map<std::string, Factory> classes_;

 public:
  static inline ::Engine::RunWide runWide_{classes_, CreateCounters, FrameRateAllowsNextStart};
};

}  // namespace PM
