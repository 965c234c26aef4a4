/*
 * Fills the registry's class table with the providers built in here. It has to run before a
 * provider is created, since an unlisted class name yields null.
 */
#include "sdk/providers/ProviderClasses.h"

#include "sdk/crosspromo/PMCrossPromoIVProvider.h"
#include "sdk/providers/PMProvidersManager.h"
#include "sdk/providers/VMMoreGamesProvider.h"
#include "sdk/radio/VPlayerProvider.h"

namespace PM {

void RegisterProviderClasses() {
  PMProvidersManager::RegisterProviderClass<VMMoreGamesProvider>("VMMoreGamesProvider");
  PMProvidersManager::RegisterProviderClass<VPlayerProvider>("VPlayerProvider");
  PMProvidersManager::RegisterProviderClass<PMCrossPromoIVProvider>("PMCrossPromoIVProvider");
}

}  // namespace PM
