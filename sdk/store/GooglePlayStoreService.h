#pragma once
// The native store service. The desktop has no platform store: this stand-in
// starts and stops, so that the services that start after the native store
// find one, and consumes through the development store (PluginManager::Store).

#include "core/AsyncCoreService.h"
#include "sdk/store/INativeStoreService.h"

namespace QZSDK::NativeStore::Android {

class GooglePlayStoreService : public ::Orvandel::AsyncCoreService, public INativeStoreService {
 public:
  void ConsumeAll() override;

 protected:
  void OnInitialize(std::function<void(bool)> done) override;
  void OnDeinitialize(std::function<void()> done) override;
};

}  // namespace QZSDK::NativeStore::Android
