/*
 * Calls each module's registration function in one fixed sequence, so the order of the lines is
 * itself the data this code carries. A single flag guards the whole sequence, and the
 * registrations passed in by the caller are run in the middle of it, between the game-host
 * services and the configuration types.
 */
#include "framework/FrameworkTypes.h"

#include "core/CoreTypes.h"
#include "core/DataCommands.h"
#include "core/SelectorAttributes.h"
#include "core/assets/download/DownloadAssetsTypes.h"
#include "core/localization/LocalizationCommands.h"
#include "core/localization/LocalizationTypes.h"
#include "core/logging/LoggingTypes.h"
#include "data/DataTypes.h"
#include "data/consent/PrivacyTypes.h"
#include "data/datapoints/DataPointTypes.h"
#include "data/gamehost/GameHostTypes.h"
#include "engine/core/RunWide.h"

namespace Orvandel {
namespace {
// The run-wide reset takes the registrations back, and with them this.
bool registered = false;
Engine::RunWide runWide{registered};
}  // namespace

void RegisterFrameworkTypes(std::initializer_list<void (*)()> modulesAfterGameHost) {
  if (registered) return;
  // Set before the first registration runs, so a nested call from inside one of them returns at
  // once instead of registering everything twice.
  registered = true;
  FilteredLogger::RegisterLoggingTypes();
  CoreTypes::RegisterServiceContract();
  CoreTypes::RegisterServiceInterfaces();
  Data::RegisterDataTypes();
  // The plain services, each group where it starts.
  CoreTypes::RegisterFrameworkServices();
  GameHost::RegisterGameHostServices();
  // Run in the order given, with null entries skipped. Boot passes three, so those three run here
  // before the first configuration types.
  for (auto registration : modulesAfterGameHost)
    if (registration) registration();
  CoreTypes::RegisterConfigurationTypes();
  GameHost::RegisterGameHostConfiguration();
  Privacy::RegisterConsentService();
  DataPoints::RegisterDataPointServices();
  DataPoints::RegisterDataPointConfiguration();
  CoreTypes::RegisterLogConfiguration();
  Localization::RegisterLocalizationTypes();
  CoreTypes::RegisterAssetsTypes();
  Privacy::RegisterPrivacyTypes();
  // The game's content-bundle downloader starts after the assets service.
  DownloadAssetsManagerSpace::RegisterDownloadAssetsTypes();
  Data::RegisterDataCommands();
  Localization::RegisterLocalizationCommands();
  RegisterSelectorAttributes();
}

}  // namespace Orvandel
