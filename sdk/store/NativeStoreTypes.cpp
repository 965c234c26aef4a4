/*
 * Describes the native store's interface, purchase reporting and Google Play service to the type
 * registry, with the bases, interfaces and attributes of each.
 */
#include "sdk/store/NativeStoreTypes.h"

#include <string>
#include <vector>

#include "core/AsyncCoreService.h"
#include "core/CoreService.h"
#include "core/ServiceAttributes.h"
#include "core/reflection/TypeRegistry.h"
#include "sdk/store/AndroidPurchaseReporting.h"
#include "sdk/store/GooglePlayStoreService.h"
#include "sdk/store/INativeStoreService.h"

namespace QZSDK::NativeStore {

void RegisterNativeStoreTypes() {
  using namespace ::Orvandel;
  TypeRegistry::Register<INativeStoreService>("QZSDK.NativeStore.INativeStoreService")
      .Interface()
      .Implements<ICoreService>()
      .Declare<ServiceIdentifyingTypeAttribute>();
  // The required service is named by text the compiler can't check, so it must stay letter for
  // letter the name the interface is registered under above.
  TypeRegistry::Register<AndroidPurchaseReporting>("QZSDK.NativeStore.AndroidPurchaseReporting")
      .Base<CoreService>()
      .Declare<RequiredServicesAttribute>(std::vector<std::string>{"QZSDK.NativeStore.INativeStoreService"});
  // The empty list states that this service requires no other.
  TypeRegistry::Register<Android::GooglePlayStoreService>("QZSDK.NativeStore.Android.GooglePlayStoreService")
      .Base<AsyncCoreService>()
      .Implements<INativeStoreService>()
      .Declare<RequiredServicesAttribute>(std::vector<std::string>{});
}

}  // namespace QZSDK::NativeStore
