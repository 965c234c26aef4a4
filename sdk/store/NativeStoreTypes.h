#pragma once

namespace QZSDK::NativeStore {

// Registers the native store's core services: purchase reporting, then the
// store service and its identifying interface.
void RegisterNativeStoreTypes();

}  // namespace QZSDK::NativeStore
