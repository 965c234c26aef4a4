#include "sdk/store/GooglePlayStoreService.h"

namespace QZSDK::NativeStore::Android {

void GooglePlayStoreService::OnInitialize(std::function<void(bool)> done) { done(true); }

void GooglePlayStoreService::OnDeinitialize(std::function<void()> done) { done(); }

}  // namespace QZSDK::NativeStore::Android
