/*
 * Gives the registry a callback that makes both tester counters; nothing is created until the
 * registry calls it.
 */
#include "sdk/testing/CounterHooks.h"

#include "engine/core/GameObject.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/providers/PMProvidersManager.h"
#include "sdk/testing/FPSCounter.h"
#include "sdk/testing/MemoryCounter.h"

namespace PM {

void InstallCounterHooks() {
  PMProvidersManager::CreateCounters = [](::Engine::Transform* registry) {
    // A counter already alive, say one made by ShowFPS, is left alone and gets no new parent.
    if (!FPSCounter::Instance())
      ::Engine::GameObject::Create(FPSCounter::ObjectName)->AddComponent<FPSCounter>()->Initialize(registry);
    if (PluginManager::GetLocalParameter("MEM_COUNTER_OFF") != "TRUE")
      ::Engine::GameObject::Create(MemoryCounter::ObjectName, registry)->AddComponent<MemoryCounter>();
  };
}

}  // namespace PM
