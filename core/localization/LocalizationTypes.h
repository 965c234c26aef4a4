#pragma once

namespace Orvandel::Localization {

// Registers the localization service, its section and records with the type
// registry. Called from the core's registration; safe to call again.
void RegisterLocalizationTypes();

}  // namespace Orvandel::Localization
