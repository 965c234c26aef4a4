#pragma once
// The native store service. The desktop has no platform store: this stand-in
// only starts and stops, so that the services that start after the native
// store find one.

#include "core/AsyncCoreService.h"
#include "sdk/store/INativeStoreService.h"

namespace QZSDK::NativeStore::Android {

class GooglePlayStoreService : public ::Orvandel::AsyncCoreService, public INativeStoreService {
 protected:
  void OnInitialize(std::function<void(bool)> done) override;
  void OnDeinitialize(std::function<void()> done) override;
};

}  // namespace QZSDK::NativeStore::Android
