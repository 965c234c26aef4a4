/*
 * Enters the bridge in the type registry under a text name, together with its interface and start
 * order.
 */
#include "sdk/plugins/PluginsTypes.h"

#include <string>
#include <vector>

#include "core/ServiceAttributes.h"
#include "core/reflection/TypeRegistry.h"
#include "sdk/plugins/PluginsService.h"

namespace PM::CoreModule {

void RegisterPluginsTypes() {
  using namespace ::Orvandel;
  // The required list is empty; the two services named last only declare what this one initialises
  // after.
  TypeRegistry::Register<PluginsService>("PM.CoreModule.PluginsService")
      .Implements<IPluginsService>()
      .Declare<RequiredServicesAttribute>(std::vector<std::string>{})
      .Declare<InitializeAfterServicesAttribute>(std::vector<std::string>{
          "Orvandel.Logging.ILoggerConfiguratorService", "QZSDK.NativeStore.INativeStoreService"});
}

}  // namespace PM::CoreModule
